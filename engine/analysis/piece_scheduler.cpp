// The piece scheduler: threads, shares and the parts taken off the back.
#include "analysis/piece_scheduler.h"

#include <algorithm>
#include <future>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/threads.h"

namespace lexorin {

std::vector<std::size_t> PieceBounds(std::u16string_view strText, std::size_t nParts, std::size_t nMinPartUnits) {
  const std::size_t nLen = strText.size();
  // The first piece's thread merges the other pieces' stores into its own,
  // which takes about a tenth of the time of analysing a piece: its share
  // is smaller by that much.
  constexpr std::size_t kFirstWeight = 9, kOtherWeight = 10;
  const std::size_t nWeights = kFirstWeight + (nParts - 1) * kOtherWeight;
  std::vector<std::size_t> bounds{0};
  for (std::size_t k = 1; k < nParts; ++k) {
    const std::size_t nShareEnd = nLen / nWeights * (kFirstWeight + (k - 1) * kOtherWeight);
    const std::size_t nPos =
        PieceStartFrom(strText, std::max(nShareEnd, bounds.back() + std::max<std::size_t>(nMinPartUnits, 1)), nLen);
    if (nPos >= nLen) break;
    bounds.push_back(nPos);
  }
  bounds.push_back(nLen);
  return bounds;
}

std::vector<PieceStore> AnalyseInPieces(std::u16string_view strText, const std::vector<std::size_t>& bounds,
                                        std::size_t nStepUnits,
                                        const std::function<PieceStore(std::size_t, const StepSource&)>& analyse,
                                        const std::function<void(const StepSource&)>& analyseFirst) {
  struct Work {
    PieceStore pieceOwn;
    std::vector<std::pair<TextRange, PieceStore>> arrTaken;
  };
  // The pieces, and the parts taken so far; the list grows while threads
  // run, so it is read and grown under its lock, and each thread keeps a
  // pointer to the piece it works through.
  std::vector<std::unique_ptr<CSharedPiece>> shared;
  std::mutex sharedLock;
  for (std::size_t k = 0; k + 1 < bounds.size(); ++k)
    shared.push_back(std::make_unique<CSharedPiece>(strText, bounds[k], bounds[k + 1], nStepUnits));
  std::vector<CSharedPiece*> pieces;
  for (const auto& pPiece : shared) pieces.push_back(pPiece.get());

  auto stepsOf = [](CSharedPiece& piece) -> StepSource {
    return [&piece](const std::function<void(TextRange)>& extract) {
      for (TextRange step = piece.NextStep(); !step.empty(); step = piece.NextStep()) extract(step);
    };
  };
  auto takeParts = [&](std::vector<std::pair<TextRange, PieceStore>>& taken) {
    for (;;) {
      CSharedPiece* pPart = nullptr;
      TextRange range;
      {
        const std::lock_guard lock(sharedLock);
        CSharedPiece* pMost = nullptr;
        std::size_t nMost = 0;
        for (const auto& pPiece : shared) {
          const TextRange left = pPiece->Left();
          if (left.nEnd - left.nBegin > nMost) pMost = pPiece.get(), nMost = left.nEnd - left.nBegin;
        }
        // Half of what is left each time, while that is worth a store.
        range = pMost ? pMost->TakeBackHalf(2 * nStepUnits) : TextRange{};
        if (range.empty()) return;
        shared.push_back(std::make_unique<CSharedPiece>(strText, range.nBegin, range.nEnd, nStepUnits));
        pPart = shared.back().get();
      }
      taken.emplace_back(range, analyse(range.nEnd - range.nBegin, stepsOf(*pPart)));
    }
  };

  // The threads start first, so that the first piece's setting up runs
  // beside theirs.
  std::vector<std::future<Work>> later;
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    later.push_back(StartOnOwnThread([&, k] {
      Work work;
      work.pieceOwn = analyse(bounds[k + 1] - bounds[k], stepsOf(*pieces[k]));
      takeParts(work.arrTaken);
      return work;
    }));
  }
  analyseFirst(stepsOf(*pieces[0]));
  std::vector<std::pair<TextRange, PieceStore>> taken;
  takeParts(taken);

  // The other stores in text order: each piece's own, then the parts taken
  // off its end.
  std::vector<Work> works;
  for (std::future<Work>& future : later) works.push_back(future.get());
  std::vector<std::pair<std::size_t, PieceStore*>> stores;
  for (auto& [range, piece] : taken) stores.emplace_back(range.nBegin, &piece);
  for (std::size_t k = 0; k < works.size(); ++k) {
    stores.emplace_back(bounds[k + 1], &works[k].pieceOwn);
    for (auto& [range, piece] : works[k].arrTaken) stores.emplace_back(range.nBegin, &piece);
  }
  std::sort(stores.begin(), stores.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<PieceStore> result;
  result.reserve(stores.size());
  for (auto& [nBegin, pPiece] : stores) result.push_back(std::move(*pPiece));
  return result;
}

}  // namespace lexorin
