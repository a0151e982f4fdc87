/*
 * Turns the given paths into the list of files to analyse and keeps count files found in folders
 * apart from it. ExpandInputs hands each folder to AddFolder, which calls itself for subfolders
 * and adds to one shared InputFiles; IsCountFile decides by a file's first bytes. Paths given
 * directly are listed unchecked, even if they are count files or do not exist. CountFilesLeftOut
 * words the files set aside as one line.
 */
#include "glossary/input_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "glossary/count_file.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace fs = std::filesystem;
namespace {

// Appends the files of one folder, and with bRecurse those of its folders.
// Links to files are followed; links to folders are not, so no loop of links
// is ever walked.
void AddFolder(const fs::path& folder, bool bRecurse, InputFiles& inputs) {
  std::error_code ec;
  std::vector<fs::path> files, folders;
  fs::directory_iterator it(folder, ec), end;
  // Errors arrive in ec instead of as exceptions and end the loop; the folder is then reported
  // below and none of its texts or subfolders are added.
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    if (path.filename().native().starts_with('.')) continue;
    // Kept apart from ec, so that one entry whose type cannot be read does not end the walk.
    std::error_code ecType;
    if (it->is_regular_file(ecType)) {
      if (IsCountFile(path.string()))
        inputs.lstCountFiles.push_back(path.string());
      else
        files.push_back(path);
    } else if (bRecurse && !it->is_symlink(ecType) && it->is_directory(ecType)) {
      folders.push_back(path);
    }
  }
  if (ec) {
    inputs.lstProblems.push_back(folder.string() + ": cannot read the folder (" + ec.message() + ")");
    return;
  }
  // A directory is listed in no fixed order, so sorting makes runs repeatable. A folder's own
  // files come before those of its subfolders.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& file : files) inputs.lstFiles.push_back(file.string());
  for (const fs::path& sub : folders) AddFolder(sub, bRecurse, inputs);
}

}  // namespace

InputFiles ExpandInputs(const std::vector<std::string>& lstPaths, bool bRecurse) {
  InputFiles inputs;
  inputs.bSeveral = lstPaths.size() > 1;
  for (const std::string& strPath : lstPaths) {
    std::error_code ec;
    if (strPath != "-" && fs::is_directory(strPath, ec)) {
      inputs.bSeveral = true;
      AddFolder(strPath, bRecurse, inputs);
    } else {
      inputs.lstFiles.push_back(strPath);
    }
  }
  // AddFolder adds count files as it meets them, so they are sorted here, across all folders.
  std::sort(inputs.lstCountFiles.begin(), inputs.lstCountFiles.end());
  return inputs;
}

std::uintmax_t LargestFileBytes(const std::vector<std::string>& lstFiles) {
  std::uintmax_t nLargest = 0;
  for (const std::string& strPath : lstFiles) {
    std::error_code ec;
    if (strPath == "-" || !fs::is_regular_file(strPath, ec)) continue;
    const std::uintmax_t nBytes = fs::file_size(strPath, ec);
    // A file whose size cannot be read is passed over; with nothing to measure the result stays 0.
    if (!ec) nLargest = std::max(nLargest, nBytes);
  }
  return nLargest;
}

bool IsCountFile(const std::string& strPath) {
  std::error_code ec;
  if (strPath == "-" || !fs::is_regular_file(strPath, ec)) return false;
  std::ifstream in(strPath, std::ios::binary);
  std::string strStart(1024, '\0');
  in.read(strStart.data(), static_cast<std::streamsize>(strStart.size()));
  // A file shorter than 1024 bytes, or one that did not open, fills less of the buffer; the NULs
  // left over must not be tested as content.
  strStart.resize(static_cast<std::size_t>(in.gcount()));
  return StartsAsCountFile(strStart);
}

std::string CountFilesLeftOut(const InputFiles& inputs, const InputWording& wording) {
  const std::size_t n = inputs.lstCountFiles.size();
  if (n == 0) return {};
  std::string strLine = n == 1 ? "a count file in the folders left out: " : std::to_string(n) + " count files in the folders left out: ";
  // Names three files at most: with five, the line shows three and then the dots.
  for (std::size_t i = 0; i < n && i < 3; ++i) strLine += (i ? ", " : "") + inputs.lstCountFiles[i];
  if (n > 3) strLine += ", ...";
  if (!wording.strCountReaders.empty()) strLine += " (" + std::string(wording.strCountReaders) + " read count files)";
  return strLine;
}

}  // namespace lexorin
