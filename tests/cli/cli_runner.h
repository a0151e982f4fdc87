// Runs the built lexorin-cli in a shell and captures what it prints.
#pragma once

#include <cstdlib>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace lexorin::test {

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::string ReadFileBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFileBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A scratch folder removed with the object.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "lexorin-test-XXXXXX").string();
    m_path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() { std::filesystem::remove_all(m_path); }
  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

// args is appended to the command line as it stands (quote as needed).
inline CliResult RunCli(const std::string& args, const std::string* pStdin = nullptr) {
  TempDir dir;
  std::string cmd = std::string("'") + LEXORIN_CLI_PATH + "' " + args;
  if (pStdin) {
    WriteFileBytes(dir / "in", *pStdin);
    cmd += " < '" + (dir / "in").string() + "'";
  } else {
    cmd += " < /dev/null";
  }
  cmd += " > '" + (dir / "out").string() + "' 2> '" + (dir / "err").string() + "'";
  CliResult r;
  const int raw = std::system(cmd.c_str());
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = ReadFileBytes(dir / "out");
  r.err = ReadFileBytes(dir / "err");
  return r;
}

// A usage error: one line that says what is wrong, and one that points to
// --help, not the whole usage text.
inline void ExpectUsageError(const CliResult& r, const std::string& args) {
  EXPECT_EQ(r.status, 2) << args;
  const std::size_t nFirst = r.err.find('\n');
  EXPECT_TRUE(r.err.starts_with("lexorin-cli: ")) << args << ": " << r.err;
  EXPECT_EQ(r.err.substr(nFirst + 1), "Try 'lexorin-cli --help' for more information.\n") << args;
}

}  // namespace lexorin::test
