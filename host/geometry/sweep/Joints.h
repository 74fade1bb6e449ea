// Joins the rows before and after a corner or a gap.
#pragma once

#include "geometry/sweep/Grid.h"

namespace VEKSweeping {

/// How many steps a blend takes from one side of its gap to the other.
inline constexpr int BlendSteps = 24;

// Each reshapes the end of `before` and the start of `after`, which are the same rows on a loop, and answers the rows
// that lie between the two, their end rows included.

/// Extends the outer side of a corner and trims the inner side, up to the plane in which they meet. Nothing when they
/// do not meet, and the rows are then unfit for use. `ruled` says that the sections are segments.
std::optional<Rows> Mitre(Rows& before, Rows& after, bool ruled);

/// Blends from one side of a gap to the other, after trimming the sides where they run into one another.
Rows Blend(Rows& before, Rows& after);

} // namespace VEKSweeping
