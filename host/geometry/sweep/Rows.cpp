// Adds rows between the stations until the facets between them lie on the surface.
#include "geometry/sweep/Grid.h"

#include <algorithm>
#include <numeric>

namespace VEKSweeping {
namespace {

/// How far the two triangles of a facet may stand off its middle.
constexpr double MaxWarp = 0.005;
/// A sag that is never worth another row, far below the resolution, on a sweep of any size.
constexpr double MinSag = 2e-5;
/// A section that moves by more than this in no step at all has jumped.
constexpr double MaxJump = 0.05;

/// What halving a step surely gains, also where a column has a kink rather than a curve.
constexpr double SagGain = 2.0;
constexpr double WarpGain = 2.0;

/// How far the columns pass beside their chords at the middle row.
double SagOf(const Row& from, const Row& middle, const Row& to) {
    double square = 0.0;
    for (std::size_t column = 0; column < from.points.size(); ++column) {
        const VEKMathVector chord = to.points[column] - from.points[column];
        const VEKMathVector offset = middle.points[column] - from.points[column];
        const double share =
            std::clamp(offset.Dot(chord) / (chord.SquareNorm() + MinSeparation * MinSeparation), 0.0, 1.0);
        square = std::max(square, (offset - chord * share).SquareNorm());
    }
    return std::sqrt(square);
}

double WarpOf(const Row& from, const Row& to) {
    double square = 0.0;
    for (std::size_t column = 1; column < from.points.size(); ++column) {
        const VEKMathVector normal =
            (to.points[column] - from.points[column - 1]).Cross(to.points[column - 1] - from.points[column]);
        const double gap = (from.points[column] - from.points[column - 1]).Dot(normal);
        square = std::max(square, gap * gap / (normal.SquareNorm() + MinSeparation * MinSeparation));
    }
    // The gap is that between the diagonals, and the surface passes halfway between them.
    return std::sqrt(square) / 2.0;
}

class Sampler {
public:
    Sampler(const Track& track, const Columns& columns) : _track(track), _columns(columns) {}

    Rows Run() {
        // A small sweep strays from its surface by a share of the tolerance as small as it is. Its size is that of the
        // box of its sections' ends and middles, which a plain section spans and a winding one nearly does.
        std::vector<Row> stationRows;
        stationRows.reserve(_track.GetSections().size());
        VEKMathBox box;
        for (const Section& section : _track.GetSections()) {
            const Row& row = stationRows.emplace_back(_columns.Sample(section));
            for (const VEKMathPoint* point :
                 {&row.points.front(), &row.points[row.points.size() / 2], &row.points.back()})
                box.Add(*point);
        }
        _mostSag = std::max(MinSag, MeshSag * ScaleOf(box));
        _rows.reserve(stationRows.size());
        for (Row& row : stationRows) {
            if (!_rows.empty() && row.kink == Kink::None)
                FillUpTo(row);
            Add(std::move(row));
        }
        if (!_shown)
            FailAt("SectionVanishes", _rows.front());
        return std::move(_rows);
    }

private:
    /// Adds the rows that are needed between the last one and the given one.
    void FillUpTo(const Row& to) {
        // A section that makes nearly all of its way in one half of a step may be jumping.
        constexpr double MaxHalfShare = 0.9;
        const Row& from = _rows.back();
        const double way = DistanceBetween(from, to);
        if (to.abscissa - from.abscissa < MinStep) {
            if (way > std::max(MaxJump, to.GetExtent() * MaxWarp))
                FailAt("SectionJumps", to);
            return;
        }
        Row middle = _columns.Sample(_track.At(std::midpoint(from.abscissa, to.abscissa)));
        const double sag = SagOf(from, middle, to) / std::clamp(way * MeshTurn / SagDivisor, MinSag, _mostSag);
        const double warp = WarpOf(from, to) / MaxWarp;
        const bool uneven =
            way > MaxJump && std::max(DistanceBetween(from, middle), DistanceBetween(middle, to)) > way * MaxHalfShare;
        // Facets that move backwards on both sides of the middle lie in a twisted area, which is never meshed; only
        // a jump is still sought there.
        const auto isTwisted = [&] { return MovesBackwards(from, middle) && MovesBackwards(middle, to); };
        if (uneven || ((sag > SagGain || warp > WarpGain) && !isTwisted())) {
            FillUpTo(middle);
            Add(std::move(middle));
            FillUpTo(to);
        } else if (sag > 1.0 || warp > 1.0) {
            Add(std::move(middle));
        }
    }

    void Add(Row&& row) {
        RequireRoom(_track.GetWalk(), _rows.size(), row.points.size());
        if (!std::ranges::all_of(row.points, &VEKMathPoint::IsInModel))
            FailTooLarge(_track.GetWalk());
        if (HasSize(row)) {
            if (_shown && row.kink == Kink::None && IsInsideOut(_rows[*_shown], row))
                FailAt("SectionVanishes", row);
            _shown = _rows.size();
        }
        _rows.push_back(std::move(row));
    }

    /// Whether a row's section is as long as the resolution: its length, added up only until it is, as most rows
    /// are at once.
    static bool HasSize(const Row& row) {
        double extent = 0.0;
        for (std::size_t column = 1; column < row.points.size() && extent < VEKResolution; ++column)
            extent += row.points[column].DistanceTo(row.points[column - 1]);
        return extent >= VEKResolution;
    }

    /// Between close rows, a section can only come to face the other way by shrinking to nothing.
    static bool IsInsideOut(const Row& from, const Row& to) {
        double agreement = 0.0;
        for (std::size_t column = 1; column < from.points.size(); ++column)
            agreement += (from.points[column] - from.points[column - 1]).Dot(to.points[column] - to.points[column - 1]);
        return agreement < 0.0;
    }

    [[noreturn]] void FailAt(const char* key, const Row& row) const {
        Fail(key, {_track.GetWalk().GetGuide()}, row.origin);
    }

    const Track& _track;
    const Columns& _columns;
    /// The most that the columns may sag between rows.
    double _mostSag = MeshSag;
    Rows _rows;
    /// The last row that has a size.
    std::optional<std::size_t> _shown;
};

} // namespace

bool MovesBackwards(const Row& from, const Row& to) {
    // A point that stands still, as on the axis of a bend, must not count through rounding.
    const double slack = ParallelSine * (to.abscissa - from.abscissa) + MinSeparation;
    const VEKMathVector forward = from.tangent + to.tangent;
    for (std::size_t column = 0; column < from.points.size(); ++column)
        if ((to.points[column] - from.points[column]).Dot(forward) < -slack)
            return true;
    return false;
}

void FailTooLarge(const Walk& walk) {
    Fail("TooLarge", {walk.GetGuide()});
}

double Row::GetExtent() const {
    double extent = 0.0;
    for (std::size_t column = 1; column < points.size(); ++column)
        extent += points[column].DistanceTo(points[column - 1]);
    return extent;
}

double DistanceBetween(const Row& a, const Row& b) {
    double square = 0.0;
    for (std::size_t column = 0; column < a.points.size(); ++column)
        square = std::max(square, (a.points[column] - b.points[column]).SquareNorm());
    return std::sqrt(square);
}

Rows SampleRows(const Track& track, const Columns& columns) {
    return Sampler(track, columns).Run();
}

} // namespace VEKSweeping
