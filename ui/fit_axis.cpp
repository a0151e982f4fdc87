#include "fit_axis.h"

#include <algorithm>
#include <map>
#include <vector>

namespace lexorin::ui {

namespace {

// The fitted coordinate of `to` is at least that of `from` plus `nLength`.
struct Bound {
  int from, to, nLength;
};

bool CrossOverlap(const AxisBox& a, const AxisBox& b) {
  return a.nCrossStart < b.nCrossEnd && b.nCrossStart < a.nCrossEnd;
}

}  // namespace

int FitAxis(std::span<AxisBox> boxes, int nExtent) {
  std::vector<Bound> lstBounds;
  for (const AxisBox& box : boxes) {
    lstBounds.push_back({box.nStart, box.nEnd, std::max(box.nEnd - box.nStart, box.nNeed)});
    if (box.nEnd <= nExtent) lstBounds.push_back({box.nEnd, nExtent, nExtent - box.nEnd});
    for (const AxisBox& next : boxes)
      if (&next != &box && CrossOverlap(box, next) && box.nEnd <= next.nStart)
        lstBounds.push_back({box.nEnd, next.nStart, next.nStart - box.nEnd});
  }
  // Every bound leads from a smaller template coordinate to a larger one (or
  // to the same one, with length 0), so one pass in template order settles
  // every coordinate after all the coordinates it depends on.
  std::map<int, int> mapFitted;
  for (const AxisBox& box : boxes) mapFitted[box.nStart] = box.nStart, mapFitted[box.nEnd] = box.nEnd;
  mapFitted[nExtent] = nExtent;
  std::sort(lstBounds.begin(), lstBounds.end(), [](const Bound& a, const Bound& b) { return a.to < b.to; });
  auto it = lstBounds.begin();
  for (auto& [nTemplate, nFitted] : mapFitted)
    for (; it != lstBounds.end() && it->to == nTemplate; ++it)
      if (it->from < it->to) nFitted = std::max(nFitted, mapFitted[it->from] + it->nLength);

  for (AxisBox& box : boxes) {
    box.nStart = mapFitted[box.nStart];
    box.nEnd = mapFitted[box.nEnd];
  }
  return mapFitted[nExtent];
}

}  // namespace lexorin::ui
