// A solution as a grid of points: a row for each section, a column for each point that is followed along the sweep.
#pragma once

#include "geometry/sweep/Track.h"

#include <algorithm>

namespace VEKSweeping {

/// The mesh strays from the exact surface by up to this much across the sweep, and as much again along it; along a
/// small sweep, by as much less as the walk's scale says.
inline constexpr double MeshSag = 0.007;
/// Radians by which the mesh turns from one row to the next at most, which keeps measures true on small radii.
inline constexpr double MeshTurn = 0.13;
/// Radians by which a section's arc turns from one point to the next at most. Points across cost far less than rows,
/// which each solve a section; these are close enough that a section of a small radius loses less than two ten
/// thousandths of its length to its chords.
inline constexpr double SectionTurn = 0.06;
inline constexpr std::size_t MaxColumns = 20'000;

/// Fails as a mesh too large for the walk.
[[noreturn]] void FailTooLarge(const Walk& walk);

/// Fails when a mesh would be too large. A long and winding walk is allowed more points than a plain one. Inline, as a
/// sweep's rows ask for every row that they add.
inline void RequireRoom(const Walk& walk, std::size_t rows, std::size_t columns) {
    constexpr std::size_t PlainPoints = 1'500'000;
    constexpr std::size_t PointsPerStation = 160;
    constexpr std::size_t MaxPoints = 4'000'000;
    const std::size_t room = std::clamp(walk.GetStations().size() * PointsPerStation, PlainPoints, MaxPoints);
    if (rows > MaxStations || columns > MaxColumns || rows * columns > room)
        FailTooLarge(walk);
}

struct Row {
    /// As at the row's station.
    double abscissa = 0.0;
    VEKMathPoint origin;
    VEKMathDirection tangent;
    Kink kink = Kink::None;
    std::vector<VEKMathPoint> points;

    /// The length of the section.
    double GetExtent() const;
};

using Rows = std::vector<Row>;

/// The shares at which every section of a solution is sampled. A corner of the profile has two columns.
class Columns {
public:
    explicit Columns(const Track& track);

    std::size_t GetCount() const { return _shares.size(); }
    /// Whether every section ends where it starts.
    bool AreClosed() const { return _closed; }
    Row Sample(const Section& section) const;

private:
    void SetShares(std::vector<double> shares, const Track& track);
    std::vector<double> SplitWhereWarped(const Track& track) const;

    std::vector<double> _shares;
    /// The points of the profile as drawn, when the sections are placed profiles.
    std::vector<VEKMathPoint> _profile;
    bool _closed = false;
};

/// Rows close enough together for the mesh's tolerance. Fails where the section jumps or turns inside out.
Rows SampleRows(const Track& track, const Columns& columns);

/// Whether a point of the section goes back against the walk from one row to the next.
bool MovesBackwards(const Row& from, const Row& to);

/// The longest way that a point goes from one row to another.
double DistanceBetween(const Row& a, const Row& b);

} // namespace VEKSweeping
