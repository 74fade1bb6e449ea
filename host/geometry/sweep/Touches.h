// The places in a section plane at which a line or a circle touches a surface.
#pragma once

#include "geometry/sweep/Solver.h"

namespace VEKSweeping {

struct Touch {
    VEKMathPoint point;
    /// The surface's normal, brought into the section plane.
    VEKMathDirection normal;
    /// 1 where the surface curves away from its normal or is flat, -1 where it curves towards it.
    int bulge = 1;
};

/// Where a section plane cuts a surface.
class Outline {
public:
    /// A straight stretch gets a point at the foot of the focus, so that a circle about it cuts each half only once.
    Outline(const VEKSweepInput& surface, const Station& station, const VEKMathPoint& focus);

    /// The single places at which a function of the point and normal is zero.
    std::vector<Touch> FindZeros(const std::function<double(const VEKSurfacePoint&)>& function) const;
    /// Where the lines from a point touch the outline, away from that point.
    std::vector<Touch> FindTangents(const VEKMathPoint& from) const;
    /// Points spread over the outline, about as many as asked for or all that it has.
    std::vector<VEKMathPoint> Spread(std::size_t count) const;
    std::size_t CountPoints() const;

private:
    std::vector<std::vector<VEKSurfacePoint>> _traces;
};

/// The outline at a station, kept for the other solutions when the station is one of the walk's.
const Outline& OutlineAt(const Job& job, const VEKSweepInput& surface, const Station& station,
                         const VEKMathPoint& focus, std::shared_ptr<const Outline>& holder);

/// Null when there is none.
const Touch* FindNearest(const std::vector<Touch>& touches, const VEKMathPoint& point);

/// Sorts solvers by their orientation values, and appends to each its rank among those that have the same.
void RankSolvers(Solvers& solvers);

} // namespace VEKSweeping
