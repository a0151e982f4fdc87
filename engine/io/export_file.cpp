// Export text as bytes: the mark FF FE and the text as UTF-16LE, or UTF-8,
// a block at a time through the platform's writer.
#include "io/export_file.h"

#include <algorithm>
#include <cstring>

#include "text/utf8_text.h"

namespace lexorin {
namespace {

using platform::OutputFile;
using platform::WriteFailure;

// Writes the mark and the code units low byte first, a block at a time.
bool WriteUtf16Le(OutputFile& out, std::u16string_view text, WriteFailure* pFailure) {
  // The size is even and put adds two bytes at a time, so nFill reaches 65536 exactly, after 32768
  // units, and the test for a full block can be an equality.
  unsigned char block[64 * 1024];
  std::size_t nFill = 0;
  auto put = [&](char16_t u) {
    block[nFill++] = static_cast<unsigned char>(u & 0xFF);
    block[nFill++] = static_cast<unsigned char>(u >> 8);
  };
  // The mark takes the same path as the text, so U+FEFF comes out as FF FE and counts towards the
  // first block.
  put(u'\uFEFF');
  for (char16_t u : text) {
    // Testing before put means a full block is written only when another unit follows. The last
    // Write therefore has at least two bytes, even for an empty text, where it holds the mark
    // alone.
    if (nFill == sizeof block) {
      if (!out.Write(block, nFill, pFailure)) return false;
      nFill = 0;
    }
    put(u);
  }
  return out.Write(block, nFill, pFailure);
}

// Writes the text as UTF-8, a block at a time, after the mark EF BB BF when
// bMark.
bool WriteUtf8Text(OutputFile& out, std::u16string_view text, bool bMark, WriteFailure* pFailure) {
  constexpr std::size_t kUnitsPerBlock = 16 * 1024;
  // WriteUtf8 is given no size, so the block must hold the longest UTF-8 that kUnitsPerBlock units
  // can give.
  char block[kMaxUtf8PerUnit * kUnitsPerBlock];
  if (bMark && !out.Write("\xEF\xBB\xBF", 3, pFailure)) return false;
  // An empty text skips the loop: the output is then the mark alone, or nothing without bMark, and
  // still counts as success.
  for (std::size_t nPos = 0; nPos < text.size();) {
    // Short of the end of the text nUnits is the full 16384, so giving up a high surrogate leaves
    // 16383 and the loop still advances. A high surrogate that is the very last unit has no
    // partner to wait for and stays in its block.
    std::size_t nUnits = std::min(kUnitsPerBlock, text.size() - nPos);
    // A surrogate pair stays in one block, so that it is written as one character.
    if (nPos + nUnits < text.size() && text[nPos + nUnits - 1] >= 0xD800 && text[nPos + nUnits - 1] <= 0xDBFF) --nUnits;
    const char* pEnd = WriteUtf8(block, text.substr(nPos, nUnits));
    if (!out.Write(block, static_cast<std::size_t>(pEnd - block), pFailure)) return false;
    nPos += nUnits;
  }
  return true;
}

// The line that says why, naming the target.
std::string FailureText(const std::string& strTarget, const WriteFailure& failure, bool bReplacing) {
  // Zero means the system gave no reason; strerror would still return some text for it.
  const std::string strReason = failure.nErrno != 0 ? std::strerror(failure.nErrno) : "";
  const std::string strKept = bReplacing ? "; nothing was replaced" : "";
  switch (failure.nStep) {
    case WriteFailure::kOpen: return strTarget + ": " + strReason;
    case WriteFailure::kOntoSource: return OntoSourceText(strTarget);
    case WriteFailure::kNoFolder: return strTarget + ": cannot find the folder that holds it";
    case WriteFailure::kCreate:
      return strTarget + ": cannot create a file in " + failure.folder.string() + ": " + strReason;
    case WriteFailure::kWrite: return strTarget + ": cannot write: " + strReason + strKept;
    case WriteFailure::kChanged:
      return strTarget + ": replaced or removed by another program while the export was written; left as it is";
    case WriteFailure::kReplace: return strTarget + ": cannot replace: " + strReason + strKept;
    // With no default, a compiler can warn here about a step that lacks a case; kNone gets the
    // general line below.
    case WriteFailure::kNone: break;
  }
  return strTarget + ": cannot write";
}

// write(out, &failure) writes the content; then the output is committed.
template <class Write>
WriteResult WriteTo(OutputFile& out, const std::string& strTarget, Write write) {
  WriteFailure failure;
  // Asked before write and Commit run, so the failure text does not depend on the state they leave
  // behind.
  const bool bReplacing = out.Replaces();
  // A failed write skips Commit, so an incomplete output is not committed and failure keeps what
  // the write put there.
  if (write(out, &failure) && out.Commit(&failure)) return {};
  return {WriteResult::kFailed, FailureText(strTarget, failure, bReplacing), failure, bReplacing};
}

// The returned function holds a view of text, not a copy, so the text must live until it has run;
// the callers here run it before they return.
auto TextWriter(std::u16string_view text, ExportEncoding nEncoding) {
  return [text, nEncoding](OutputFile& out, WriteFailure* pFailure) {
    return nEncoding == ExportEncoding::kUtf16Le ? WriteUtf16Le(out, text, pFailure)
                                                 : WriteUtf8Text(out, text, nEncoding == ExportEncoding::kUtf8Bom, pFailure);
  };
}

auto BytesWriter(std::string_view bytes) {
  return [bytes](OutputFile& out, WriteFailure* pFailure) { return out.Write(bytes.data(), bytes.size(), pFailure); };
}

// Opens the target first and calls write only if that succeeds. A target that is one of the
// sources gets its own status, so that a caller can tell it from a system failure.
template <class Write>
WriteResult WriteToFile(const std::filesystem::path& path, std::span<const platform::FileIdentity> sources,
                        Write write) {
  OutputFile out;
  WriteFailure failure;
  if (!out.Open(path, sources, &failure))
    return {failure.nStep == WriteFailure::kOntoSource ? WriteResult::kOntoSource : WriteResult::kFailed,
            FailureText(path.string(), failure, false), failure, false};
  return WriteTo(out, path.string(), write);
}

}  // namespace

// With the default words and "in.txt" this gives "in.txt: is the input file, which stays as it
// was; write the export to another file".
std::string OntoSourceText(const std::string& strTarget, std::string_view strInput, std::string_view strOutput) {
  return strTarget + ": is " + std::string(strInput) + ", which stays as it was; write " + std::string(strOutput) +
         " to another file";
}

// Stops at the first match; an empty span gives false.
bool NamesOneOf(const std::filesystem::path& path, std::span<const platform::FileIdentity> files) {
  return std::any_of(files.begin(), files.end(),
                     [&path](const platform::FileIdentity& file) { return file.IsNamedBy(path); });
}

WriteResult WriteExportFile(const std::filesystem::path& path, std::u16string_view text, ExportEncoding nEncoding,
                            std::span<const platform::FileIdentity> sources) {
  return WriteToFile(path, sources, TextWriter(text, nEncoding));
}

// There is no path to open and no source to compare with; a failure names the target as "standard
// output".
WriteResult WriteExportToStandardOutput(std::u16string_view text, ExportEncoding nEncoding) {
  OutputFile out = OutputFile::StandardOutput();
  return WriteTo(out, "standard output", TextWriter(text, nEncoding));
}

WriteResult WriteBytesFile(const std::filesystem::path& path, std::string_view bytes,
                           std::span<const platform::FileIdentity> sources) {
  return WriteToFile(path, sources, BytesWriter(bytes));
}

WriteResult WriteBytesToStandardOutput(std::string_view bytes) {
  OutputFile out = OutputFile::StandardOutput();
  return WriteTo(out, "standard output", BytesWriter(bytes));
}

}  // namespace lexorin
