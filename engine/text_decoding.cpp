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
#include "platform/threads.h"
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
  // The same input from byte nStart on, read at places (CanReadAt), so that
  // it can be read beside the reader it was made from.
  ByteReader(const ByteReader& whole, std::uint64_t nStart)
      : m_pFile(whole.m_pFile), m_memory(whole.m_memory), m_bAt(true), m_nStart(nStart), m_nOffset(nStart) {}

  // Reads up to nMax bytes into p, fewer only at the end; false on a read
  // error (Errno, Offset).
  bool Read(char* p, std::size_t nMax, std::size_t* pGot) {
    if (m_pFile) {
      const platform::ReadResult r = m_bAt ? m_pFile->ReadAt(p, nMax, m_nOffset) : m_pFile->Read(p, nMax);
      m_nOffset += r.nBytes;
      *pGot = r.nBytes;
      m_nErrno = r.nErrno;
      return r.nErrno == 0;
    }
    const std::size_t nFrom = static_cast<std::size_t>(std::min<std::uint64_t>(m_nOffset, m_memory.size()));
    *pGot = std::min(nMax, m_memory.size() - nFrom);
    std::memcpy(p, m_memory.data() + nFrom, *pGot);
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
  bool CanReadAt() const noexcept { return !m_pFile || m_pFile->CanReadAt(); }
  bool AtStart() const noexcept { return m_nOffset == m_nStart; }
  bool Rewind() {
    if (m_pFile && !m_bAt && !m_pFile->Rewind(&m_nErrno)) return false;
    m_nOffset = m_nStart;
    return true;
  }

  // The input's size as far as known (a file may change as it is read).
  std::uint64_t SizeHint() const noexcept { return m_pFile ? m_pFile->SizeHint() : m_memory.size(); }
  std::uint64_t Start() const noexcept { return m_nStart; }
  std::uint64_t Offset() const noexcept { return m_nOffset; }  // of the next byte, in the whole input
  int Errno() const noexcept { return m_nErrno; }

 private:
  platform::InputFile* m_pFile = nullptr;
  std::string_view m_memory;
  bool m_bAt = false;  // reads at places, from m_nStart on
  std::uint64_t m_nStart = 0;
  std::uint64_t m_nOffset = 0;
  int m_nErrno = 0;
};

// From this size on, UTF-8 is decoded in two halves side by side.
constexpr std::uint64_t kTwoHalvesBytes = std::uint64_t{1} << 20;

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
      std::u16string text;
      Outcome outcome;
      if (!DecodeInput(nEncoding, bReplace, nSkip, text, &outcome)) return {};
      if (outcome.bNoConverter) {
        m_report.lstTried.push_back({nEncoding, 0, true});
        continue;
      }
      if (!outcome.nBad) {
        m_report.nStatus = TextReadReport::kOk;
        m_report.nEncoding = nEncoding;
        m_report.bGuessed = bDetect && nEncoding != TextEncoding::kUtf8;
        m_report.nReplaced = outcome.nReplaced;
        m_report.lstTried.clear();
        return text;
      }
      m_report.lstTried.push_back({nEncoding, *outcome.nBad, false});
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
    if (!m_in.AtStart() && !m_in.Rewind()) return ReadFailed();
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

  struct Outcome {
    bool bNoConverter = false;           // the system has none for the encoding
    std::optional<std::uint64_t> nBad;   // the first byte the decoding refused
    std::uint64_t nReplaced = 0;
  };

  // Decodes the input in nEncoding from byte nSkip of the first block (in the
  // buffer) to its end. false on a read error (reported).
  bool DecodeInput(TextEncoding nEncoding, bool bReplace, std::size_t nSkip, std::u16string& text, Outcome* pOutcome) {
    const std::unique_ptr<StreamDecoder> pDecoder = MakeDecoder(nEncoding, bReplace);
    if (!pDecoder) {
      pOutcome->bNoConverter = true;
      return true;
    }
    const std::uint64_t nCut = nEncoding == TextEncoding::kUtf8 ? Utf8Cut() : 0;
    if (nCut == 0) {
      const bool bRead = DecodeAll(*pDecoder, nSkip, text, &pOutcome->nBad);
      pOutcome->nReplaced = pDecoder->Replaced();
      return bRead;
    }
    // A long text in two halves at the same time, cut where a character
    // starts: each half decodes as it would within the whole, bad sequences
    // at the same offsets. The first problem in the input's order counts.
    TextReadReport secondReport;
    std::u16string second;
    // Its room taken here, where the caller's allocator settings hold.
    second.reserve(m_in.SizeHint() - nCut);
    Outcome secondOutcome;
    bool bSecondRead = false;
    auto decodeSecond = [&] {
      ByteReader fromCut(m_in, nCut);
      TextReader half(fromCut, m_nBlock, secondReport);
      const std::unique_ptr<StreamDecoder> pSecond = MakeDecoder(nEncoding, bReplace);
      bSecondRead = half.FillFirstBlock() && half.DecodeAll(*pSecond, 0, second, &secondOutcome.nBad);
      secondOutcome.nReplaced = pSecond->Replaced();
    };
    bool bRead = false;
    RunSideBySide([&] { bRead = DecodeAll(*pDecoder, nSkip, text, &pOutcome->nBad, nCut); }, decodeSecond);
    pOutcome->nReplaced = pDecoder->Replaced() + secondOutcome.nReplaced;
    if (!bRead || pOutcome->nBad) return bRead;
    if (!bSecondRead) {
      m_report = secondReport;
      return false;
    }
    pOutcome->nBad = secondOutcome.nBad;
    text += second;
    return true;
  }

  // Where to cut a long UTF-8 input in two: the first character start at or
  // after its middle; 0 when it is short, the system cannot read it at two
  // places, or no character starts there.
  std::uint64_t Utf8Cut() {
    const std::uint64_t nSize = m_in.SizeHint();
    if (m_bEnd || nSize < kTwoHalvesBytes || !m_in.CanReadAt()) return 0;
    char probe[4];
    std::size_t nGot = 0;
    ByteReader atMiddle(m_in, nSize / 2);
    if (!atMiddle.Read(probe, sizeof probe, &nGot)) return 0;
    for (std::size_t k = 0; k < nGot; ++k)
      if (!IsUtf8Continuation(probe[k])) return nSize / 2 + k;
    return 0;
  }

  // Decodes the input from byte nSkip of the first block (in the buffer) to
  // its end, or to nEnd. false on a read error; *pBad gets the offset of the
  // first byte the decoder refused.
  bool DecodeAll(StreamDecoder& decoder, std::size_t nSkip, std::u16string& text, std::optional<std::uint64_t>* pBad,
                 std::uint64_t nEnd = UINT64_MAX) {
    // No encoding here gives more code units than bytes.
    const std::uint64_t nSize = m_in.SizeHint();
    text.reserve(std::max<std::uint64_t>(nSize > m_in.Start() ? nSize - m_in.Start() : 0, m_nHave));
    std::size_t nStart = nSkip;
    std::uint64_t nBufferOffset = m_in.Start();  // of the buffer's first byte in the input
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
      const std::size_t nWant = static_cast<std::size_t>(std::min<std::uint64_t>(m_nBlock, nEnd - m_in.Offset()));
      std::size_t nGot = 0;
      if (!m_in.Read(m_buffer.get() + nCarry, nWant, &nGot)) return ReadFailed();
      m_nHave = nCarry + nGot;
      m_bEnd = nGot < nWant || m_in.Offset() == nEnd;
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
