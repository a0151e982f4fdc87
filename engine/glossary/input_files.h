// The files behind a list of inputs: files as named, folders as the files
// they hold.
//
// What is left out, and why:
//   - in a folder, names that begin with a dot (hidden files and folders,
//     editors' and version control's own); a path named outright is kept;
//   - in a folder, count files (IsCountFile): they are counts, not texts;
//     they are listed in lstCountFiles for a front end to say so;
//   - in a folder, what is neither a regular file nor, with recursion, a
//     folder (devices, pipes, sockets: reading them could block or never end);
//   - with recursion, links to folders: a loop of links is never walked
//     (links to files are followed);
//   - a folder that cannot be listed: it is named in lstProblems.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/input_wording.h"

namespace lexorin {

struct InputFiles {
  // In the order named; a folder's files sorted by name (bytes), each
  // subfolder's after the files beside it. A named file stays in the list
  // even when it does not exist: reading it says why. "-" (standard input)
  // stays as it is.
  std::vector<std::string> lstFiles;
  // One message per folder that could not be listed.
  std::vector<std::string> lstProblems;
  // The count files found in folders, left out of lstFiles: a count file is
  // no text (IsCountFile).
  std::vector<std::string> lstCountFiles;
  // Whether the inputs are a corpus of documents: several paths, or a folder.
  bool bSeveral = false;
};

// With bRecurse, the folders within folders are read too. Names that begin
// with a dot, and count files, are left out of folders (not when named).
InputFiles ExpandInputs(const std::vector<std::string>& lstPaths, bool bRecurse);

// The one line that says which count files folders held and were left
// out, or "" for none; it says what reads them in wording's words.
std::string CountFilesLeftOut(const InputFiles& inputs, const InputWording& wording);

// The size of the largest regular file among the paths (0 for none).
std::uintmax_t LargestFileBytes(const std::vector<std::string>& lstFiles);

// Whether a regular file starts as a count file does, in any encoding
// (StartsAsCountFile, count_file.h). false for "-" and anything else.
bool IsCountFile(const std::string& strPath);

}  // namespace lexorin
