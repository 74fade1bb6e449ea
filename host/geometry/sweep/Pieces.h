// The connected pieces of a solution, once its gaps are left out or bridged and its corners mitred.
#pragma once

#include "geometry/sweep/Gaps.h"

namespace VEKSweeping {

struct Piece {
    /// Smooth runs of two rows or more; each starts with the points that the one before ends with.
    std::vector<Rows> strips;
    /// Whether the first strip also follows the last.
    bool closed = false;
};

/// At least one piece, or a failure.
std::vector<Piece> AssemblePieces(const Track& track, const Columns& columns, const Rows& rows,
                                  const std::vector<Gap>& gaps);

/// The pieces as one body; in volume mode a solid.
VEKBody_var BuildBody(const Track& track, const Columns& columns, const std::vector<Piece>& pieces);

} // namespace VEKSweeping
