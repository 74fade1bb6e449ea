// Finds where the section moves backwards, and merges that with the setback and the stored cuts.
#include "geometry/sweep/Gaps.h"

#include "geometry/sweep/Areas.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// Gaps with less than this between them are one.
constexpr double MinKept = 5.0 * VEKResolution;
/// The twisted area of a corner reaches at least this far to either side.
constexpr double MinCornerReach = 0.05;

/// How far the sweeps before and after a corner run into one another on its inner side.
double OverlapAt(const Row& before, const Row& after) {
    // The sum of two unit tangents, left unnormalized because its length cancels out in the
    // division at the end.
    const VEKMathVector bisector = before.tangent + after.tangent;
    double depth = 0.0;
    for (std::size_t column = 0; column < before.points.size(); ++column)
        depth = std::max({depth, (before.points[column] - before.origin).Dot(bisector),
                          (after.origin - after.points[column]).Dot(bisector)});
    // The divisor is one plus the cosine of the corner's angle. At a right angle, a point 2 units
    // out on the inner side has depth 2 and divisor 1, so the overlap is 2. The floor under the
    // divisor matters where the walk nearly doubles back and it tends to zero.
    return std::max(depth / std::max(before.tangent.Dot(bisector), ParallelSine), MinCornerReach);
}

// Works in two measures: gaps are stretches of the walk's abscissa, areas are shares of the
// guide's length. The list of gaps is shared by all steps and first holds the cores alone, then
// the cuts and intervals as well.
class GapFinder {
public:
    explicit GapFinder(const Track& track)
        : _definition(track.GetDefinition()), _walk(track.GetWalk()), _range(track.GetRange()),
          _closedGuide(_walk.GetRatioWire().IsClosed()) {}

    Gaps Run(const Rows& rows) {
        FindCores(rows);
        // Has to be read before anything is added below, while the gaps are still the bare cores.
        const Areas cores = AreasOfGaps();
        const Areas openCuts = AreasOf(_definition.cutPairs);
        const Areas filledCuts = AreasOf(_definition.fillPairs);
        Areas cuts = openCuts;
        cuts.insert(cuts.end(), filledCuts.begin(), filledCuts.end());
        const Areas intervals = Replace(Widen(cores, _definition.setback, _closedGuide), cuts, _closedGuide);

        // The cores stay among the gaps, since a cut need not cover the whole of the area that it replaces.
        Add(intervals, Filling::Mitred);
        Add(filledCuts, Filling::Blended);
        Add(openCuts, Filling::Open);
        MergeGaps();
        // The statuses below read the settled fillings, so this has to come first.
        SettleFillings();

        Gaps result{_gaps, ToLists(cores), {ToLists(intervals)}};
        for (const Area& interval : intervals)
            result.cutIntervals.statuses.push_back(StatusOf(interval));
        return result;
    }

private:
    void FindCores(const Rows& rows) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // The first row is paired with the last, which serves a corner at a loop's closure.
            // The test for moving backwards leaves that pair out.
            const Row& before = rows[(index + rows.size() - 1) % rows.size()];
            const Row& row = rows[index];
            if (row.kink == Kink::Corner && _definition.c0VerticesAsTwistedAreas)
                AddCorner(row.abscissa, OverlapAt(before, row));
            else if (row.kink == Kink::None && index > 0 && MovesBackwards(before, row))
                _gaps.push_back({{before.abscissa, row.abscissa}, Filling::Blended});
        }
        MergeGaps();
    }

    void AddCorner(double abscissa, double reach) {
        // The shifted copies catch the part of a corner's reach that passes a loop's closure. On a
        // loop from 0 to 10, a corner at 0 with reach 1 gives 0 to 1 and, shifted by 10, 9 to 10;
        // the third copy comes out with a negative length and is dropped.
        for (const int turn : {-1, 0, 1}) {
            const double at = abscissa + turn * _range.GetLength();
            const Range range{std::max(at - reach, _range.low), std::min(at + reach, _range.high)};
            if ((turn == 0 || _walk.IsLoop()) && range.GetLength() > 0.0)
                _gaps.push_back({range, Filling::Mitred});
        }
    }

    Areas AreasOfGaps() const {
        // The ends of a loop lie just beside a corner at its closure, yet their areas have to meet there.
        const auto ratioAt = [&](double abscissa) {
            const double ratio = _walk.RatioOf(_walk.At(abscissa));
            const bool atClosure = _walk.IsLoop() && (abscissa <= _range.low || abscissa >= _range.high);
            // Rounding takes 0.0003 to 0 and 0.9998 to 1, so that areas on both sides of the
            // closure touch and can be united.
            return atClosure ? std::round(ratio) : ratio;
        };
        Areas areas;
        for (const Gap& gap : _gaps) {
            const double from = ratioAt(gap.range.low);
            const double to = ratioAt(gap.range.high);
            areas.push_back(AreaBetween(std::min(from, to), std::max(from, to), _closedGuide));
        }
        return Unite(std::move(areas), _closedGuide);
    }

    Areas AreasOf(const std::vector<VEKSweepCut>& cuts) const {
        Areas areas;
        for (const VEKSweepCut& cut : cuts) {
            Area area{RatioNear(_walk.GetRatioWire(), cut.before), RatioNear(_walk.GetRatioWire(), cut.after)};
            // On a closed guide a start beyond the end is kept, as it means an area through the
            // closure; on an open one it only means that the points came in the other order.
            if (!_closedGuide && area.end < area.start)
                std::swap(area.start, area.end);
            if (area.start != area.end)
                areas.push_back(area);
        }
        return areas;
    }

    /// The stretches of the walk that lie in an area.
    std::vector<Range> RangesOf(const Area& area) const {
        std::vector<Range> ranges;
        const auto abscissaOf = [&](double ratio) {
            return std::clamp(_walk.AbscissaOf(ratio), _range.low, _range.high);
        };
        // An area through the closure may reach past 1, so on a closed guide it is also tried one
        // turn lower and higher. Copies that miss the walk are clamped to nothing and fall to the
        // length test.
        for (const double turn : {-1.0, 0.0, 1.0}) {
            if (turn != 0.0 && !_closedGuide)
                continue;
            const Range range{abscissaOf(area.start + turn), abscissaOf(area.GetReach() + turn)};
            if (range.GetLength() > MinStep)
                ranges.push_back(range);
        }
        return ranges;
    }

    void Add(const Areas& areas, Filling filling) {
        for (const Area& area : areas)
            for (const Range& range : RangesOf(area))
                _gaps.push_back({range, filling});
    }

    void MergeGaps() {
        // Each gap is compared only with the last one merged, which is enough only in rising
        // order.
        std::ranges::sort(_gaps, {}, [](const Gap& gap) { return gap.range.low; });
        std::vector<Gap> merged;
        for (const Gap& gap : _gaps) {
            if (merged.empty() || gap.range.low > merged.back().range.high + MinKept)
                merged.push_back(gap);
            // The larger end wins, since a gap may lie inside the one before: 0 to 8 and 2 to 5
            // stay 0 to 8. The larger filling wins too, so the order of the enumerators decides
            // that open beats blended and blended beats mitred.
            merged.back().range.high = std::max(merged.back().range.high, gap.range.high);
            merged.back().filling = std::max(merged.back().filling, gap.filling);
        }
        _gaps = std::move(merged);
        // Snapping to the exact ends leaves no sliver there, and the equality tests in
        // SettleFillings depend on it.
        if (!_gaps.empty() && _gaps.front().range.low < _range.low + MinKept)
            _gaps.front().range.low = _range.low;
        if (!_gaps.empty() && _gaps.back().range.high > _range.high - MinKept)
            _gaps.back().range.high = _range.high;
    }

    /// A gap needs a section on either side to be bridged.
    void SettleFillings() {
        const auto atStart = [&](const Gap& gap) { return gap.range.low == _range.low; };
        const auto atEnd = [&](const Gap& gap) { return gap.range.high == _range.high; };
        for (Gap& gap : _gaps)
            if (!_definition.fillTwistedAreas || (!_walk.IsLoop() && (atStart(gap) || atEnd(gap))))
                gap.filling = Filling::Open;
        // The first and last gap are then one gap through the closure, so they must not be filled
        // differently.
        if (_walk.IsLoop() && !_gaps.empty() && atStart(_gaps.front()) && atEnd(_gaps.back()))
            _gaps.front().filling = _gaps.back().filling = std::max(_gaps.front().filling, _gaps.back().filling);
    }

    VEKCutStatus StatusOf(const Area& interval) const {
        const std::vector<Range> ranges = RangesOf(interval);
        if (ranges.empty())
            return VEKCutStatus::Open;
        // Run has added every interval to the gaps, so the first gap that ends at or after the
        // stretch's middle exists and holds it. One stretch is enough, as gaps that meet at a
        // loop's closure share their filling.
        const auto gap = std::ranges::lower_bound(_gaps, ranges.front().At(0.5), {},
                                                  [](const Gap& each) { return each.range.high; });
        return gap->filling == Filling::Open ? VEKCutStatus::Open : VEKCutStatus::Bridged;
    }

    const VEKSweepDefinition& _definition;
    const Walk& _walk;
    Range _range;
    // Apart from whether the walk is a loop: this one governs the arithmetic of shares, that one
    // the ends of the walk.
    bool _closedGuide;
    std::vector<Gap> _gaps;
};

} // namespace

Gaps FindGaps(const Track& track, const Rows& rows) {
    return GapFinder(track).Run(rows);
}

double RatioNear(const VEKWire& wire, const VEKMathPoint& point) {
    // The clamp keeps rounding in the projection from giving a share just outside 0 to 1.
    return std::clamp(wire.Project(point) / wire.GetLength(), 0.0, 1.0);
}

} // namespace VEKSweeping
