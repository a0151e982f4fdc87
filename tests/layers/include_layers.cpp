// Checks the direction of every #include in engine/, cli/ and ui/:
//
//   engine/platform   includes platform/ only
//   engine/text       platform/, text/
//   engine/analysis   platform/, analysis/ (with analysis/rules/)
//   engine/io         platform/, text/, analysis/, io/
//   engine/glossary   all of the above and glossary/
//   cli/, ui/         any engine folder and their own files; not each other
//
// Inside engine/ an include names its folder ("analysis/term_engine.h"), and
// no files of one folder include each other in a circle (a file's .h and
// .cpp count as one). The headers of platform/posix/ and platform/portable/,
// one of which the build puts on the include path, are named as platform/
// headers ("platform/prefetch.h"). Prints each breach as file:line and fails
// if any.
//
// Usage: include_layers SOURCE_ROOT
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Which engine folders each engine folder may include from.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"platform", {"platform"}},
    {"text", {"platform", "text"}},
    {"analysis", {"platform", "analysis"}},
    {"io", {"platform", "text", "analysis", "io"}},
    {"glossary", {"platform", "text", "analysis", "io", "glossary"}},
};

struct Include {
  std::string strTarget;
  int nLine;
};

std::vector<Include> ReadIncludes(const fs::path& file) {
  static const std::regex reInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<Include> includes;
  std::ifstream in(file);
  std::string strLine;
  for (int nLine = 1; std::getline(in, strLine); ++nLine) {
    std::smatch match;
    if (std::regex_search(strLine, match, reInclude)) includes.push_back({match[1], nLine});
  }
  return includes;
}

bool IsSource(const fs::path& file) {
  const std::string ext = file.extension().string();
  return ext == ".h" || ext == ".cpp";
}

std::string FirstPart(const std::string& strPath) { return strPath.substr(0, strPath.find('/')); }

// The folders under engine/platform/ whose headers the build puts on the
// include path, one for each variant of the platform files.
constexpr const char* kPlatformVariants[] = {"platform/posix/", "platform/portable/"};

// A path under engine/ as includes name it: a variant's header without its
// variant folder.
std::string IncludedAs(const std::string& strPath) {
  for (const std::string strVariant : kPlatformVariants)
    if (strPath.starts_with(strVariant)) return strPath.substr(strVariant.size());
  return strPath;
}

// Whether an include names a file of engine/, in any variant.
bool IsEngineFile(const fs::path& engine, const std::string& strTarget) {
  if (fs::exists(engine / strTarget)) return true;
  for (const std::string strVariant : kPlatformVariants)
    if (fs::exists(engine / (strVariant + strTarget))) return true;
  return false;
}

// A file's node in the graph of its folder: its path under engine/ without
// the extension, so that a header and its .cpp are one.
std::string Node(const std::string& strPath) {
  return strPath.substr(0, strPath.rfind('.'));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: include_layers SOURCE_ROOT\n";
    return 2;
  }
  const fs::path root = argv[1];
  int nBreaches = 0;
  auto breach = [&](const fs::path& file, int nLine, const std::string& strWhy) {
    std::cout << fs::relative(file, root).generic_string() << ':' << nLine << ": " << strWhy << '\n';
    ++nBreaches;
  };

  // engine/: direction between folders, and the graph inside each.
  std::map<std::string, std::set<std::string>> edges;  // node -> nodes of the same folder
  std::map<std::string, std::string> firstLine;        // "from -> to" -> file:line, for the message
  const fs::path engine = root / "engine";
  for (const auto& entry : fs::recursive_directory_iterator(engine)) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string strSelf = IncludedAs(fs::relative(entry.path(), engine).generic_string());
    const std::string strFolder = FirstPart(strSelf);
    const auto allowed = kAllowed.find(strFolder);
    if (allowed == kAllowed.end()) {
      breach(entry.path(), 1, "a file outside the five engine folders");
      continue;
    }
    for (const Include& inc : ReadIncludes(entry.path())) {
      const std::string strTo = FirstPart(inc.strTarget);
      if (inc.strTarget.find('/') == std::string::npos || !kAllowed.contains(strTo)) {
        breach(entry.path(), inc.nLine, "\"" + inc.strTarget + "\" does not name an engine folder");
      } else if (!allowed->second.contains(strTo)) {
        breach(entry.path(), inc.nLine, "engine/" + strFolder + " may not include from engine/" + strTo + " (\"" +
                                            inc.strTarget + "\")");
      } else if (!IsEngineFile(engine, inc.strTarget)) {
        breach(entry.path(), inc.nLine, "\"" + inc.strTarget + "\" is not a file of engine/");
      } else if (strTo == strFolder && Node(inc.strTarget) != Node(strSelf)) {
        edges[Node(strSelf)].insert(Node(inc.strTarget));
        firstLine.emplace(Node(strSelf) + " -> " + Node(inc.strTarget),
                          fs::relative(entry.path(), root).generic_string() + ':' + std::to_string(inc.nLine));
      }
    }
  }

  // Circles inside a folder: a depth-first walk that meets a node still on
  // its path.
  std::map<std::string, int> state;  // 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    for (const std::string& next : edges[node]) {
      if (state[next] == 1) {
        const auto start = std::find(path.begin(), path.end(), next);
        std::cout << "circle of includes in engine/:";
        for (auto it = start; it != path.end(); ++it) std::cout << ' ' << *it << " ->";
        std::cout << ' ' << next << " (" << firstLine[path.back() + " -> " + next] << ")\n";
        ++nBreaches;
      } else if (state[next] == 0) {
        visit(next);
      }
    }
    path.pop_back();
    state[node] = 2;
  };
  for (const auto& [node, targets] : edges)
    if (state[node] == 0) visit(node);

  // The front ends: their own files, and the engine's by folder.
  for (const std::string strFront : {"cli", "ui"}) {
    const std::string strOther = strFront == "cli" ? "ui" : "cli";
    for (const auto& entry : fs::recursive_directory_iterator(root / strFront)) {
      if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
      for (const Include& inc : ReadIncludes(entry.path())) {
        if (fs::exists(entry.path().parent_path() / inc.strTarget)) continue;  // its own
        const std::string strTo = FirstPart(inc.strTarget);
        if (strTo == strOther) {
          breach(entry.path(), inc.nLine, strFront + "/ may not include from " + strOther + "/");
        } else if (kAllowed.contains(strTo) && IsEngineFile(engine, inc.strTarget)) {
          continue;
        } else if (strFront == "ui" && strTo == "res" && fs::exists(root / inc.strTarget)) {
          continue;
        } else if (fs::exists(root / strFront / inc.strTarget)) {
          continue;  // a file of its own, named from its top folder
        } else {
          breach(entry.path(), inc.nLine, "\"" + inc.strTarget + "\" is neither its own file nor an engine header");
        }
      }
    }
  }
  if (nBreaches == 0) std::cout << "every include runs downward\n";
  return nBreaches == 0 ? 0 : 1;
}
