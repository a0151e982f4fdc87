#include "text/text_decoding.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "text/encoding_detection.h"
#include "text/legacy_decoding.h"
#include "platform/file_reading.h"
#include "platform/threads.h"
#include "text/stream_decoder.h"
#include "text/utf16_decoding.h"
#include "text/utf8_text.h"

namespace lexorin {
namespace {

// Read and decoded a block at a time: small enough to stay in the core's own
// cache between reading and decoding. The first block is also what the
// encoding is told from.
constexpr std::size_t kBlockBytes = std::size_t{256} << 10;

// Where every byte of an input comes from: a file read as it goes, or bytes
// in memory. Every read passes through Read, the one place to limit how
// much an input may hold.
//
// An input that cannot be read twice (a pipe, a terminal, a device) is kept
// as it is read, for a decoding that starts again with another encoding,
// until the reader is told that none will.
class ByteReader {
 public:
  ByteReader(platform::InputFile& file, std::uint64_t nMaxBytes)
      : m_pFile(&file), m_bKeep(!file.CanRewind()), m_nMaxBytes(nMaxBytes) {}
  explicit ByteReader(std::string_view bytes) : m_memory(bytes) {}
  // The same input from byte nStart on, read at places (CanReadAt), so that
  // it can be read beside the reader it was made from.
  ByteReader(const ByteReader& whole, std::uint64_t nStart)
      : m_pFile(whole.m_pFile), m_memory(whole.m_memory), m_bAt(true), m_nMaxBytes(whole.m_nMaxBytes),
        m_nStart(nStart), m_nOffset(nStart) {}

  // Reads up to nMax bytes into p, fewer only at the end or where the read
  // passed the limit on bytes (TooManyBytes: the bytes read are for the
  // decoding to look at, and the next read fails); false on a read error
  // (Errno, Offset) or once past that limit.
  bool Read(char* p, std::size_t nMax, std::size_t* pGot) {
    *pGot = 0;
    if (m_nOffset < m_kept.size()) {  // what was kept comes first
      *pGot = static_cast<std::size_t>(std::min<std::uint64_t>(nMax, m_kept.size() - m_nOffset));
      std::memcpy(p, m_kept.data() + m_nOffset, *pGot);
      m_nOffset += *pGot;
      p += *pGot;
      nMax -= *pGot;
    }
    if (!m_pFile) {
      const std::size_t nFrom = static_cast<std::size_t>(std::min<std::uint64_t>(m_nOffset, m_memory.size()));
      const std::size_t nGot = std::min(nMax, m_memory.size() - nFrom);
      std::memcpy(p, m_memory.data() + nFrom, nGot);
      m_nOffset += nGot;
      *pGot += nGot;
      return true;
    }
    if (nMax == 0) return true;
    if (m_bTooManyBytes) return *pGot > 0;
    // One byte past the limit tells that the input goes on past it.
    const std::size_t nAsk = static_cast<std::size_t>(std::min<std::uint64_t>(nMax, m_nMaxBytes + 1 - m_nOffset));
    const platform::ReadResult r = m_bAt ? m_pFile->ReadAt(p, nAsk, m_nOffset) : m_pFile->Read(p, nAsk);
    if (m_bKeep) m_kept.append(p, r.nBytes);
    m_nOffset += r.nBytes;
    *pGot += r.nBytes;
    m_nErrno = r.nErrno;
    m_bTooManyBytes = m_nOffset > m_nMaxBytes;
    return r.nErrno == 0;
  }

  // No decoding will start again: what is kept so far may go.
  void KeepNoMore() {
    if (!m_bKeep || m_nOffset < m_kept.size()) return;
    m_bKeep = false;
    m_bKeptGone = !m_kept.empty();
    m_kept = std::string();
  }

  // The start of the input that the encoding is told from: the first block
  // as read; of bytes in memory, as much as a block from a file would hold,
  // however small the blocks they are decoded in.
  std::string_view DetectionHead(std::string_view firstBlock) const noexcept {
    return m_pFile ? firstBlock : m_memory.substr(0, kBlockBytes);
  }

  bool CanRewind() const noexcept { return !m_pFile || m_pFile->CanRewind() || m_bKeep; }
  bool CanReadAt() const noexcept { return !m_pFile || m_pFile->CanReadAt(); }
  bool AtStart() const noexcept { return m_nOffset == m_nStart; }
  bool Rewind() {
    if (m_bKeptGone) return m_nErrno = ESPIPE, false;
    if (m_pFile && !m_bAt && !m_bKeep && !m_pFile->Rewind(&m_nErrno)) return false;
    m_nOffset = m_nStart;
    return true;
  }

  // The input's size as far as known (a file may change as it is read);
  // SizeKnown tells whether a pipe's 0 is only not known.
  std::uint64_t SizeHint() const noexcept { return m_pFile ? m_pFile->SizeHint() : m_memory.size(); }
  bool SizeKnown() const noexcept { return !m_pFile || m_pFile->CanRewind() || m_pFile->SizeHint() > 0; }
  std::uint64_t Start() const noexcept { return m_nStart; }
  std::uint64_t Offset() const noexcept { return m_nOffset; }  // of the next byte, in the whole input
  int Errno() const noexcept { return m_nErrno; }
  bool TooManyBytes() const noexcept { return m_bTooManyBytes; }
  std::uint64_t MaxBytes() const noexcept { return m_nMaxBytes; }

 private:
  platform::InputFile* m_pFile = nullptr;
  std::string_view m_memory;
  bool m_bAt = false;  // reads at places, from m_nStart on
  bool m_bKeep = false;  // keeps what it reads in m_kept
  bool m_bKeptGone = false;
  std::string m_kept;
  std::uint64_t m_nMaxBytes = UINT64_MAX - 1;
  bool m_bTooManyBytes = false;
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
  TextReader(ByteReader& in, std::size_t nBlock, std::uint64_t nMaxUnits, TextReadReport& report)
      : m_in(in), m_nBlock(nBlock), m_nMaxUnits(nMaxUnits), m_buffer(new char[nBlock + kMaxCarryBytes]),
        m_report(report) {}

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
    const bool bDetect = !bNamed && !pMark;
    if (!bDetect) m_in.KeepNoMore();  // one candidate: its decoding never starts again
    if (pMark && pMark->nEncoding == TextEncoding::kUtf16Le) return ReadMarkedUtf16Le(nSkip);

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
    m_bEnd = nGot < m_nBlock && !m_in.TooManyBytes();
    return true;
  }

  bool ReadFailed() {
    if (m_in.TooManyBytes()) {
      m_report.nStatus = TextReadReport::kTooLarge;
      m_report.nFound = 0;
      m_report.nLimit = m_in.MaxBytes();
      m_report.bBytes = true;
      return false;
    }
    m_report.nStatus = TextReadReport::kReadError;
    m_report.nErrno = m_in.Errno();
    m_report.nReadOffset = m_in.Offset();
    return false;
  }

  // Reports text over the limit: nUnits of it, or 0 when reading stopped
  // before the whole was known.
  bool TooLarge(std::uint64_t nUnits) {
    m_report.nStatus = TextReadReport::kTooLarge;
    m_report.nFound = nUnits;
    m_report.nLimit = m_nMaxUnits;
    m_report.bBytes = false;
    return false;
  }

  // Room for a text of about nUnits, limited to what the limit lets in and
  // one more block, which is the most one step of decoding can add.
  std::size_t Room(std::uint64_t nUnits) const {
    return static_cast<std::size_t>(std::min<std::uint64_t>(nUnits, m_nMaxUnits + m_nBlock + kMaxCarryBytes));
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
    second.reserve(Room(m_in.SizeHint() - nCut));
    Outcome secondOutcome;
    bool bSecondRead = false;
    auto decodeSecond = [&] {
      ByteReader fromCut(m_in, nCut);
      TextReader half(fromCut, m_nBlock, m_nMaxUnits, secondReport);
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
    if (!pOutcome->nBad && text.size() + second.size() > m_nMaxUnits) return TooLarge(text.size() + second.size());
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
    text.reserve(Room(std::max<std::uint64_t>(nSize > m_in.Start() ? nSize - m_in.Start() : 0, m_nHave)));
    std::size_t nStart = nSkip;
    std::uint64_t nBufferOffset = m_in.Start();  // of the buffer's first byte in the input
    const bool bWhole = m_in.Start() == 0 && nEnd == UINT64_MAX;  // not one of two halves
    for (;;) {
      // The growth is this loop's, so that a text that passes the limit
      // never takes room for twice the limit (no block gives more code
      // units than it has bytes).
      const std::size_t nNeed = text.size() + (m_nHave - nStart);
      if (nNeed > text.capacity()) text.reserve(Room(std::max<std::uint64_t>(nNeed, 2 * text.capacity())));
      bool bBad = false;
      nStart += decoder.Decode(std::string_view(m_buffer.get() + nStart, m_nHave - nStart), m_bEnd, text, &bBad);
      // Over the limit: the whole count is known only at the end of the whole input.
      if (text.size() > m_nMaxUnits) return TooLarge(m_bEnd && !bBad && bWhole ? text.size() : 0);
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
      m_bEnd = (nGot < nWant && !m_in.TooManyBytes()) || m_in.Offset() == nEnd;
    }
  }

  // UTF-16LE after the mark FF FE: the bytes go straight into the text's
  // storage, unchecked; a final odd byte is dropped.
  std::u16string ReadMarkedUtf16Le(std::size_t nSkip) {
    // Its size tells how long the text is before any room is taken.
    const std::uint64_t nKnownUnits = (std::max<std::uint64_t>(m_in.SizeHint(), m_nHave) - nSkip) / 2;
    if (nKnownUnits > m_nMaxUnits) {
      TooLarge(nKnownUnits);
      return {};
    }
    std::u16string text;
    std::size_t nBytes = m_nHave - nSkip;
    // One spare unit, so that a file of the expected size ends with room
    // left and the read that meets its end needs no growth.
    std::size_t nUnits = static_cast<std::size_t>(nKnownUnits) + 1;
    text.resize(nUnits);
    std::memcpy(text.data(), m_buffer.get() + nSkip, nBytes);
    for (bool bEnd = m_bEnd; !bEnd;) {
      if (nBytes == 2 * nUnits) {  // more than the size said: a growing file
        if (nUnits > m_nMaxUnits) {
          TooLarge(0);
          return {};
        }
        nUnits += static_cast<std::size_t>(std::min<std::uint64_t>(std::max<std::size_t>(nUnits, kBlockBytes),
                                                                   m_nMaxUnits + 1 - nUnits));
        text.resize(nUnits);
      }
      const std::size_t nWant = 2 * nUnits - nBytes;
      std::size_t nGot = 0;
      if (!m_in.Read(reinterpret_cast<char*>(text.data()) + nBytes, nWant, &nGot)) {
        ReadFailed();
        return {};
      }
      nBytes += nGot;
      bEnd = nGot < nWant && !m_in.TooManyBytes();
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
  const std::uint64_t m_nMaxUnits;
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
  const std::uint64_t nMaxBytes = MaxInputBytes(options.nMaxUnits);
  if (in.SizeHint() > nMaxBytes) {
    // Refused by its size alone, before anything is read.
    report.nStatus = TextReadReport::kTooLarge;
    report.nFound = in.SizeHint();
    report.nLimit = nMaxBytes;
    report.bBytes = true;
  } else {
    // A pipe's size is not known: blocks of the full size.
    if (nBlock == 0) nBlock = in.SizeKnown() ? BlockFor(in.SizeHint()) : kBlockBytes;
    text = TextReader(in, nBlock, options.nMaxUnits, report).Read(options);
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
  ByteReader in(file, MaxInputBytes(options.nMaxUnits));
  TextReadReport report;
  std::u16string text = ReadFrom(in, options, &report);
  // Text from a file that changed while it was read may be half of each.
  std::uint64_t nSizeNow = 0;
  if ((report.nStatus == TextReadReport::kOk || report.nStatus == TextReadReport::kUndecodable) &&
      file.ChangedSinceOpen(&nSizeNow)) {
    const std::uint64_t nSizeBefore = file.SizeHint();
    report = TextReadReport();
    report.nStatus = TextReadReport::kChanged;
    report.nSizeBefore = nSizeBefore;
    report.nSizeAfter = nSizeNow;
    text = {};
  }
  if (pReport) *pReport = std::move(report);
  return text;
}

std::u16string ReadStandardInput(const TextReadOptions& options, TextReadReport* pReport) {
  platform::InputFile file = platform::InputFile::StandardInput();
  ByteReader in(file, MaxInputBytes(options.nMaxUnits));
  return ReadFrom(in, options, pReport);
}

std::u16string DecodeText(std::string_view bytes, const TextReadOptions& options, TextReadReport* pReport,
                          std::size_t nBlockBytes) {
  ByteReader in(bytes);
  return ReadFrom(in, options, pReport, nBlockBytes != 0 ? std::max(nBlockBytes, kMaxCarryBytes + 1) : 0);
}

}  // namespace lexorin
