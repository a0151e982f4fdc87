#include "text_decoding.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "encoding_detection.h"
#include "legacy_decoding.h"
#include "platform/file_reading.h"
#include "stream_decoder.h"
#include "utf16_decoding.h"
#include "utf8_text.h"

namespace lexorin {
namespace {

// Read and decoded a block at a time: small enough to stay in the core's own
// cache between reading and decoding. The first block is also what the
// encoding is told from.
constexpr std::size_t kBlockBytes = std::size_t{256} << 10;

// Where every byte of an input comes from: a file read as it goes, or bytes
// in memory. Every read passes through Read, the one place to limit how
// much an input may hold.
class ByteReader {
 public:
  explicit ByteReader(platform::InputFile& file) : m_pFile(&file) {}
  explicit ByteReader(std::string_view bytes) : m_memory(bytes) {}

  // Reads up to nMax bytes into p, fewer only at the end; false on a read
  // error (Errno, Offset).
  bool Read(char* p, std::size_t nMax, std::size_t* pGot) {
    if (m_pFile) {
      const platform::ReadResult r = m_pFile->Read(p, nMax);
      m_nOffset += r.nBytes;
      *pGot = r.nBytes;
      m_nErrno = r.nErrno;
      return r.nErrno == 0;
    }
    *pGot = std::min(nMax, m_memory.size() - m_nOffset);
    std::memcpy(p, m_memory.data() + m_nOffset, *pGot);
    m_nOffset += *pGot;
    return true;
  }

  // Appends everything left to bytes.
  bool ReadRest(std::string& bytes) {
    for (;;) {
      const std::size_t nOld = bytes.size();
      bytes.resize(nOld + std::max<std::size_t>(nOld, kBlockBytes));
      std::size_t nGot = 0;
      const bool bOk = Read(bytes.data() + nOld, bytes.size() - nOld, &nGot);
      bytes.resize(nOld + nGot);
      if (!bOk) return false;
      if (nGot == 0) return true;
    }
  }

  // The start of the input that the encoding is told from: the first block
  // as read; of bytes in memory, as much as a block from a file would hold,
  // however small the blocks they are decoded in.
  std::string_view DetectionHead(std::string_view firstBlock) const noexcept {
    return m_pFile ? firstBlock : m_memory.substr(0, kBlockBytes);
  }

  bool CanRewind() const noexcept { return !m_pFile || m_pFile->CanRewind(); }
  bool Rewind() {
    if (m_pFile && !m_pFile->Rewind(&m_nErrno)) return false;
    m_nOffset = 0;
    return true;
  }

  // The input's size as far as known (a file may change as it is read).
  std::uint64_t SizeHint() const noexcept { return m_pFile ? m_pFile->SizeHint() : m_memory.size(); }
  std::uint64_t Offset() const noexcept { return m_nOffset; }
  int Errno() const noexcept { return m_nErrno; }

 private:
  platform::InputFile* m_pFile = nullptr;
  std::string_view m_memory;
  std::uint64_t m_nOffset = 0;
  int m_nErrno = 0;
};

std::unique_ptr<StreamDecoder> MakeDecoder(TextEncoding nEncoding, bool bReplace) {
  switch (nEncoding) {
    case TextEncoding::kUtf8: return MakeUtf8Decoder(bReplace);
    case TextEncoding::kUtf16Le: return MakeUtf16Decoder(false, bReplace);
    case TextEncoding::kUtf16Be: return MakeUtf16Decoder(true, bReplace);
    default: return MakeLegacyDecoder(nEncoding, bReplace);
  }
}

// Reads one input: tells or takes its encoding, then decodes it with each
// candidate in turn until one decodes it cleanly.
class TextReader {
 public:
  TextReader(ByteReader& in, std::size_t nBlock, TextReadReport& report)
      : m_in(in), m_nBlock(nBlock), m_buffer(new char[nBlock + kMaxCarryBytes]), m_report(report) {}

  std::u16string Read(const TextReadOptions& options) {
    if (!FillFirstBlock()) return {};
    // The mark is looked for in the first block itself: the decoding skips it there.
    const ByteOrderMark* pMark = FindByteOrderMark({m_buffer.get(), m_nHave});
    const bool bNamed = options.nEncoding != TextEncoding::kAuto;
    std::vector<TextEncoding> lstTry;
    if (bNamed) {
      lstTry.push_back(options.nEncoding);
      if (pMark && pMark->nEncoding != options.nEncoding) pMark = nullptr;  // not a mark in that encoding
    } else if (pMark) {
      lstTry.push_back(pMark->nEncoding);
    } else {
      lstTry = FirstCandidates(Head());
    }
    const std::size_t nSkip = pMark ? pMark->strBytes.size() : 0;
    if (pMark && pMark->nEncoding == TextEncoding::kUtf16Le) return ReadMarkedUtf16Le(nSkip);

    const bool bDetect = !bNamed && !pMark;
    const bool bReplace = bNamed && options.bReplace;
    bool bAtStart = true;  // the buffer holds the first block
    for (std::size_t k = 0; k < lstTry.size(); ++k) {
      const TextEncoding nEncoding = lstTry[k];
      if (!bAtStart && !FillFirstBlock()) return {};
      bAtStart = false;
      const std::unique_ptr<StreamDecoder> pDecoder = MakeDecoder(nEncoding, bReplace);
      if (!pDecoder) {
        m_report.lstTried.push_back({nEncoding, 0, true});
        continue;
      }
      std::u16string text;
      std::optional<std::uint64_t> nBad;
      if (!DecodeAll(*pDecoder, nSkip, text, &nBad)) return {};
      if (!nBad) {
        m_report.nStatus = TextReadReport::kOk;
        m_report.nEncoding = nEncoding;
        m_report.bGuessed = bDetect && nEncoding != TextEncoding::kUtf8;
        m_report.nReplaced = pDecoder->Replaced();
        m_report.lstTried.clear();
        return text;
      }
      m_report.lstTried.push_back({nEncoding, *nBad, false});
      // Not UTF-8: the legacy encodings next, in the order the start of the
      // input suggests.
      if (bDetect && nEncoding == TextEncoding::kUtf8) {
        if (!FillFirstBlock()) return {};
        bAtStart = true;
        for (TextEncoding nLegacy : LegacyCandidates(Head())) lstTry.push_back(nLegacy);
      }
    }
    m_report.nStatus = TextReadReport::kUndecodable;
    return {};
  }

 private:
  std::string_view Head() const { return m_in.DetectionHead({m_buffer.get(), m_nHave}); }

  // Reads the first block into the buffer, going back to the input's start
  // if need be. false on a read error (reported).
  bool FillFirstBlock() {
    if (m_in.Offset() != 0 && !m_in.Rewind()) return ReadFailed();
    std::size_t nGot = 0;
    if (!m_in.Read(m_buffer.get(), m_nBlock, &nGot)) return ReadFailed();
    m_nHave = nGot;
    m_bEnd = nGot < m_nBlock;
    return true;
  }

  bool ReadFailed() {
    m_report.nStatus = TextReadReport::kReadError;
    m_report.nErrno = m_in.Errno();
    m_report.nReadOffset = m_in.Offset();
    return false;
  }

  // Decodes the input from byte nSkip of the first block (in the buffer) to
  // its end. false on a read error; *pBad gets the offset of the first byte
  // the decoder refused.
  bool DecodeAll(StreamDecoder& decoder, std::size_t nSkip, std::u16string& text,
                 std::optional<std::uint64_t>* pBad) {
    // No encoding here gives more code units than bytes.
    text.reserve(std::max<std::uint64_t>(m_in.SizeHint(), m_nHave));
    std::size_t nStart = nSkip;
    std::uint64_t nBufferOffset = 0;  // of the buffer's first byte in the input
    for (;;) {
      bool bBad = false;
      nStart += decoder.Decode(std::string_view(m_buffer.get() + nStart, m_nHave - nStart), m_bEnd, text, &bBad);
      const std::size_t nCarry = m_nHave - nStart;
      if (bBad || nCarry > kMaxCarryBytes) {
        *pBad = nBufferOffset + nStart;
        return true;
      }
      if (m_bEnd) return true;
      // A character cut by the block's end moves to the buffer's start,
      // and the next block is read right behind it.
      std::memmove(m_buffer.get(), m_buffer.get() + nStart, nCarry);
      nBufferOffset += nStart;
      nStart = 0;
      std::size_t nGot = 0;
      if (!m_in.Read(m_buffer.get() + nCarry, m_nBlock, &nGot)) return ReadFailed();
      m_nHave = nCarry + nGot;
      m_bEnd = nGot < m_nBlock;
    }
  }

  // UTF-16LE after the mark FF FE: the bytes go straight into the text's
  // storage, unchecked; a final odd byte is dropped.
  std::u16string ReadMarkedUtf16Le(std::size_t nSkip) {
    std::u16string text;
    std::size_t nBytes = m_nHave - nSkip;
    // One spare unit, so that a file of the expected size ends with room
    // left and the read that meets its end needs no growth.
    std::size_t nUnits = std::max<std::uint64_t>(m_in.SizeHint(), m_nHave) / 2 + 1;
    text.resize(nUnits);
    std::memcpy(text.data(), m_buffer.get() + nSkip, nBytes);
    for (bool bEnd = m_bEnd; !bEnd;) {
      if (nBytes == 2 * nUnits) {  // more than the size said: a growing file
        nUnits += std::max<std::size_t>(nUnits, kBlockBytes);
        text.resize(nUnits);
      }
      const std::size_t nWant = 2 * nUnits - nBytes;
      std::size_t nGot = 0;
      if (!m_in.Read(reinterpret_cast<char*>(text.data()) + nBytes, nWant, &nGot)) {
        ReadFailed();
        return {};
      }
      nBytes += nGot;
      bEnd = nGot < nWant;
    }
    text.resize(nBytes / 2);
    if constexpr (std::endian::native == std::endian::big)
      for (char16_t& u : text) u = static_cast<char16_t>((u >> 8) | (u << 8));
    m_report.nStatus = TextReadReport::kOk;
    m_report.nEncoding = TextEncoding::kUtf16Le;
    return text;
  }

  ByteReader& m_in;
  const std::size_t m_nBlock;
  // A block and room for a character cut by the previous one; left
  // uninitialised, so that a short input touches only what it fills.
  const std::unique_ptr<char[]> m_buffer;
  std::size_t m_nHave = 0;     // bytes in the buffer
  bool m_bEnd = false;         // the input ends with the buffer's bytes
  TextReadReport& m_report;
};

// The block size for an input of about this many bytes: no bigger than the
// input needs (a short file takes a small buffer), but not so small that a
// file which grows while it is read takes many reads.
std::size_t BlockFor(std::uint64_t nSize) {
  return static_cast<std::size_t>(std::clamp<std::uint64_t>(nSize + 1, 4096, kBlockBytes));
}

std::u16string ReadFrom(ByteReader& in, const TextReadOptions& options, TextReadReport* pReport,
                        std::size_t nBlock = 0) {
  TextReadReport report;
  std::u16string text;
  if (in.CanRewind()) {
    text = TextReader(in, nBlock != 0 ? nBlock : BlockFor(in.SizeHint()), report).Read(options);
  } else {
    // A pipe, a terminal or a device cannot be read twice: read it whole.
    std::string bytes;
    if (in.ReadRest(bytes)) {
      ByteReader fromMemory(bytes);
      text = TextReader(fromMemory, nBlock != 0 ? nBlock : BlockFor(bytes.size()), report).Read(options);
    } else {
      report.nStatus = TextReadReport::kReadError;
      report.nErrno = in.Errno();
      report.nReadOffset = in.Offset();
    }
  }
  if (pReport) *pReport = std::move(report);
  return text;
}

}  // namespace

std::u16string ReadTextFile(const std::filesystem::path& path, const TextReadOptions& options,
                            TextReadReport* pReport) {
  platform::InputFile file;
  int nErrno = 0;
  if (!file.Open(path, &nErrno)) {
    if (pReport) {
      *pReport = TextReadReport();
      pReport->nStatus = TextReadReport::kCannotOpen;
      pReport->nErrno = nErrno;
    }
    return {};
  }
  ByteReader in(file);
  return ReadFrom(in, options, pReport);
}

std::u16string ReadStandardInput(const TextReadOptions& options, TextReadReport* pReport) {
  platform::InputFile file = platform::InputFile::StandardInput();
  ByteReader in(file);
  return ReadFrom(in, options, pReport);
}

std::u16string DecodeText(std::string_view bytes, const TextReadOptions& options, TextReadReport* pReport,
                          std::size_t nBlockBytes) {
  ByteReader in(bytes);
  return ReadFrom(in, options, pReport, nBlockBytes != 0 ? std::max(nBlockBytes, kMaxCarryBytes + 1) : 0);
}

}  // namespace lexorin
