// Growing boxes along one axis without breaking their arrangement.
//
// Each box spans [nStart, nEnd) along the axis and [nCrossStart, nCrossEnd)
// across it. A box grows to its need; the boxes after it in the same band
// across move on by as much, so every gap keeps its size. Every coordinate
// of the template moves as one, so edges that meet or line up before still
// do afterwards; nothing shrinks and nothing moves back.
#pragma once

#include <span>

namespace lexorin::ui {

struct AxisBox {
  int nStart = 0, nEnd = 0;            // along the axis: in the template, then fitted
  int nCrossStart = 0, nCrossEnd = 0;  // across it
  int nNeed = 0;                       // the least length it needs
};

// Fits the boxes in place and returns where nExtent, the far edge of the
// area that holds them all, ends up.
int FitAxis(std::span<AxisBox> boxes, int nExtent);

}  // namespace lexorin::ui
