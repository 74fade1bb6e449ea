// Mitres and blends.
#include "geometry/sweep/Joints.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// A column that meets a plane at a smaller sine than this would run on too far.
constexpr double MinMeetingSine = 0.02;
/// The cosine of half the turn beyond which a blend swings out no wider.
constexpr double MinHalfCosine = -0.75;

/// Where a column meets a plane, and how many of its points, counted from the joint, move there.
struct Meeting {
    VEKMathPoint point;
    std::size_t count = 0;
};

/// One side of a joint, seen from the joint inwards.
class Side {
public:
    /// `way` is 1 for the rows before the joint and -1 for those after it.
    Side(Rows& rows, int way) : _rows(rows), _way(way) {}

    /// Where each column meets the plane, whose normal points forwards; nothing when one of them does not.
    /// A column that stops short of the plane is either extended or left as it is.
    std::optional<std::vector<Meeting>> Meet(const VEKMathPlane& plane, bool extending) const {
        std::vector<Meeting> meetings(RowAt(0).points.size());
        for (std::size_t column = 0; column < meetings.size(); ++column) {
            const bool beyond = Excess(plane, 0, column) > MinSeparation;
            if (!beyond && !extending)
                continue;
            const std::optional<Meeting> meeting = beyond ? Trim(plane, column) : Extend(plane, column);
            if (!meeting)
                return std::nullopt;
            meetings[column] = *meeting;
        }
        return meetings;
    }

    void Apply(const std::vector<Meeting>& meetings) {
        for (std::size_t column = 0; column < meetings.size(); ++column)
            for (std::size_t depth = 0; depth < meetings[column].count; ++depth)
                RowAt(depth).points[column] = meetings[column].point;
    }

private:
    Row& RowAt(std::size_t depth) const { return _rows[_way > 0 ? _rows.size() - 1 - depth : depth]; }

    double Excess(const VEKMathPlane& plane, std::size_t depth, std::size_t column) const {
        return plane.SignedDistanceTo(RowAt(depth).points[column]) * _way;
    }

    std::optional<Meeting> Trim(const VEKMathPlane& plane, std::size_t column) const {
        for (std::size_t depth = 1; depth < _rows.size(); ++depth) {
            const double inner = Excess(plane, depth, column);
            if (inner > VEKResolution)
                continue;
            const double outer = Excess(plane, depth - 1, column);
            const double share = inner < 0.0 ? outer / (outer - inner) : 1.0;
            return Meeting{VEKInterpolate(RowAt(depth - 1).points[column], RowAt(depth).points[column], share), depth};
        }
        return std::nullopt;
    }

    std::optional<Meeting> Extend(const VEKMathPlane& plane, std::size_t column) const {
        const VEKMathPoint& end = RowAt(0).points[column];
        const VEKMathVector chord = end - RowAt(1).points[column];
        const VEKMathDirection outwards = chord.Norm() > VEKResolution ? chord.Normalized() : RowAt(0).tangent * _way;
        const double sine = outwards.Dot(plane.GetNormal()) * _way;
        if (sine < MinMeetingSine)
            return std::nullopt;
        return Meeting{end - outwards * (Excess(plane, 0, column) / sine), 1};
    }

    Rows& _rows;
    int _way;
};

/// Brings both sides to the plane, or neither.
bool MeetInPlane(Rows& before, Rows& after, const VEKMathPlane& plane, bool extending) {
    Side first(before, 1);
    Side second(after, -1);
    const auto firstMeetings = first.Meet(plane, extending);
    const auto secondMeetings = second.Meet(plane, extending);
    if (!firstMeetings || !secondMeetings)
        return false;
    first.Apply(*firstMeetings);
    second.Apply(*secondMeetings);
    return true;
}

/// Two ruled faces meet along their crease, which leaves the plane that halves the corner when their angles differ.
VEKMathVector MitreNormal(const Row& before, const Row& after, bool ruled) {
    const auto normalOf = [](const Row& row) {
        return (row.points.back() - row.points.front()).Cross(row.tangent).Normalized();
    };
    const VEKMathVector bisector = before.tangent + after.tangent;
    if (!ruled || AreParallel(normalOf(before), normalOf(after)))
        return bisector;
    return Across(bisector, normalOf(before).Cross(normalOf(after)).Normalized());
}

/// The length of the end tangents of a cubic that is as near to an arc as can be, and overshoots neither end.
double HandleLength(const VEKMathVector& chord, const VEKMathDirection& tangent, double halfCosine) {
    const double arcLike = chord.Norm() * 2.0 / (3.0 * (1.0 + halfCosine));
    const double needed = chord.Norm() * halfCosine;
    const double ahead = std::max(chord.Dot(tangent), 0.0);
    return ahead < needed && halfCosine > MinMeetingSine ? arcLike * ahead / needed : arcLike;
}

} // namespace

std::optional<Rows> Mitre(Rows& before, Rows& after, bool ruled) {
    // The share of a curved section's length by which its two sides may miss one another in the mitre's plane.
    constexpr double MaxMismatch = 0.05;
    if (DistanceBetween(before.back(), after.front()) > VEKResolution) {
        const VEKMathVector normal = MitreNormal(before.back(), after.front(), ruled);
        const VEKMathPlane plane(VEKInterpolate(before.back().origin, after.front().origin, 0.5), normal);
        if (normal.Norm() < MinMeetingSine || !MeetInPlane(before, after, plane, true))
            return std::nullopt;
    }
    const double mismatch = DistanceBetween(before.back(), after.front());
    if (!ruled && mismatch > MaxMismatch * before.back().GetExtent() + VEKResolution)
        return std::nullopt;
    if (mismatch > VEKResolution)
        return Rows{before.back(), after.front()};
    after.front().points = before.back().points;
    return Rows{};
}

Rows Blend(Rows& before, Rows& after) {
    const Row& from = before.back();
    const Row& to = after.front();
    const VEKMathVector bisector = from.tangent + to.tangent;
    // Over more than half a turn the two sides face away from one another, so there is no overlap to trim.
    const bool turnsBack = (to.origin - from.origin).Dot(bisector) < -VEKResolution;
    if (bisector.Norm() > MinMeetingSine && !turnsBack) {
        const double level = from.origin.Dot(from.tangent) + to.origin.Dot(to.tangent);
        MeetInPlane(before, after, {bisector * (level / bisector.SquareNorm()), bisector}, false);
    }

    Rows rows(BlendSteps + 1, from);
    rows.back() = to;
    const double halfCosine = turnsBack ? std::max(-bisector.Norm() / 2.0, MinHalfCosine) : bisector.Norm() / 2.0;
    for (std::size_t column = 0; column < from.points.size(); ++column) {
        const VEKMathPoint& start = from.points[column];
        const VEKMathVector chord = to.points[column] - start;
        const VEKMathVector leaving = from.tangent * HandleLength(chord, from.tangent, halfCosine);
        const VEKMathVector arriving = chord - to.tangent * HandleLength(chord, to.tangent, halfCosine);
        for (int step = 1; step < BlendSteps; ++step) {
            const double share = static_cast<double>(step) / BlendSteps;
            const double rest = 1.0 - share;
            rows[step].points[column] =
                start + (leaving * rest + arriving * share) * (3.0 * share * rest) + chord * (share * share * share);
        }
    }
    return rows;
}

} // namespace VEKSweeping
