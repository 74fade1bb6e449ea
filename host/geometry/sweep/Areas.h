// Stretches of the sweeping ratio, which on a closed guide may run through the closure point.
#pragma once

#include "geometry/sweep/Operator.h"

namespace VEKSweeping {

struct Area {
    double start = 0.0;
    double end = 0.0;

    bool operator==(const Area&) const = default;
    /// The end, counted on past 1 when the area runs through the closure point.
    double GetReach() const { return end < start ? end + 1.0 : end; }
    double GetLength() const { return GetReach() - start; }
    double GetMiddle() const { return std::fmod(start + GetLength() / 2.0, 1.0); }
    bool Holds(double ratio) const {
        return end < start ? ratio >= start || ratio <= end : ratio >= start && ratio <= end;
    }
    bool Overlaps(const Area& other) const { return Holds(other.start) || other.Holds(start); }
};

using Areas = std::vector<Area>;

/// The area between two ratios that may lie outside 0 to 1: wrapped round a closed guide, clamped on an open one.
Area AreaBetween(double from, double to, bool closedGuide);

/// In the order of their middles, with those that overlap made one. Every ratio that remains is unchanged to the bit.
Areas Unite(Areas areas, bool closedGuide);

Areas Widen(const Areas& areas, double setback, bool closedGuide);

/// The cuts, and the areas that none of them overlaps.
Areas Replace(const Areas& areas, const Areas& cuts, bool closedGuide);

VEKSweepAreas ToLists(const Areas& areas);

} // namespace VEKSweeping
