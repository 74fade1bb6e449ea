// Cuts the rows into strips at gaps and kinks of the spine, and joins the strips into pieces.
#include "geometry/sweep/Pieces.h"

#include "geometry/sweep/Joints.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// The two ends of a loop are made one when they lie no farther apart than this.
constexpr double SeamTolerance = 0.02;

enum class Joint { Seam, Mitre, Blend, Open };

struct Strip {
    Rows rows;
    /// To the next strip; for the last, to the first.
    Joint joint = Joint::Mitre;
};

class Assembler {
public:
    Assembler(const Track& track, const Columns& columns, const Rows& rows)
        : _track(track), _columns(columns), _rows(rows) {}

    /// Nothing when a corner cannot be mitred.
    std::optional<std::vector<Piece>> Run(const std::vector<Gap>& gaps) {
        const std::size_t blends = gaps.size() - std::ranges::count(gaps, Filling::Open, &Gap::filling);
        RequireRoom(_track.GetWalk(), _rows.size() + blends * BlendSteps, _columns.GetCount());
        CutStrips(gaps);
        std::vector<Rows> links;
        for (std::size_t index = 0; index < _strips.size(); ++index) {
            std::optional<Rows> link = Join(_strips[index], _strips[(index + 1) % _strips.size()].rows);
            if (!link) {
                _corner = _strips[index].rows.back().origin;
                return std::nullopt;
            }
            links.push_back(std::move(*link));
        }
        return Gather(std::move(links));
    }

    /// Where the last run gave up.
    const VEKMathPoint& GetCorner() const { return _corner; }

private:
    void CutStrips(const std::vector<Gap>& gaps) {
        const auto jointOver = [](const Gap& gap) { return gap.filling == Filling::Open ? Joint::Open : Joint::Blend; };
        const Range range = _track.GetRange();
        _strips.clear();
        double from = range.low;
        for (const Gap& gap : gaps) {
            AddStrips({from, gap.range.low}, jointOver(gap));
            from = gap.range.high;
        }
        Joint closure = _rows.front().kink == Kink::None ? Joint::Seam : Joint::Mitre;
        if (!gaps.empty() && gaps.front().range.low == range.low)
            closure = jointOver(gaps.front());
        AddStrips({from, range.high}, _track.GetWalk().IsLoop() ? closure : Joint::Open);
        if (_strips.empty())
            Fail("AllTwisted", {_track.GetWalk().GetGuide()});
    }

    /// Adds the strips of a stretch that is kept, and the joint that follows it.
    void AddStrips(const Range& kept, Joint joint) {
        if (kept.GetLength() < VEKResolution)
            return;
        // A row within the resolution of an end serves as that end: the nearest one, since a small sweep, or one
        // whose sections move fast towards a grazing end, has rows closer together than that, which are all kept.
        const auto nearestRow = [&](double abscissa, Rows::const_iterator beyond) {
            const auto low = std::ranges::lower_bound(_rows, abscissa - VEKResolution, {}, &Row::abscissa);
            const auto high = std::ranges::upper_bound(_rows, abscissa + VEKResolution, {}, &Row::abscissa);
            return low == high ? beyond : std::ranges::min_element(low, high, {}, [&](const Row& row) {
                return std::abs(row.abscissa - abscissa);
            });
        };
        auto first = nearestRow(kept.low, std::ranges::upper_bound(_rows, kept.low, {}, &Row::abscissa) - 1);
        const auto last = nearestRow(kept.high, std::ranges::lower_bound(_rows, kept.high, {}, &Row::abscissa));
        const auto rowAt = [&](double abscissa, const Row& nearest) {
            return std::abs(nearest.abscissa - abscissa) <= VEKResolution ? nearest
                                                                          : _columns.Sample(_track.At(abscissa));
        };
        if (first >= last)
            return;

        Rows rows{rowAt(kept.low, *first)};
        const auto endStrip = [&] {
            if (rows.size() > 1)
                _strips.push_back({std::move(rows)});
            rows = {};
        };
        while (first++ != last) {
            if (first->kink != Kink::None)
                endStrip();
            rows.push_back(first == last ? rowAt(kept.high, *last) : *first);
        }
        endStrip();
        if (!_strips.empty())
            _strips.back().joint = joint;
    }

    /// The rows that lie between a strip and the next.
    std::optional<Rows> Join(Strip& strip, Rows& next) const {
        if (strip.joint == Joint::Mitre)
            return Mitre(strip.rows, next, std::holds_alternative<Segment>(_track.GetSections().front().shape));
        if (strip.joint == Joint::Blend)
            return Blend(strip.rows, next);
        if (strip.joint == Joint::Seam && DistanceBetween(strip.rows.back(), next.front()) <= SeamTolerance)
            strip.rows.back().points = next.front().points;
        else
            strip.joint = Joint::Open;
        return Rows{};
    }

    std::vector<Piece> Gather(std::vector<Rows> links) {
        const std::size_t count = _strips.size();
        // Trimming one end of a short strip may have moved its other end, which a link has to follow.
        for (std::size_t index = 0; index < count; ++index) {
            if (!links[index].empty()) {
                links[index].front().points = _strips[index].rows.back().points;
                links[index].back().points = _strips[(index + 1) % count].rows.front().points;
            }
        }

        const std::size_t opening =
            std::ranges::find(_strips.rbegin(), _strips.rend(), Joint::Open, &Strip::joint).base() - _strips.begin();
        std::vector<Piece> pieces(1);
        pieces.front().closed = opening == 0;
        for (std::size_t step = 0; step < count; ++step) {
            const std::size_t index = (opening + step) % count;
            pieces.back().strips.push_back(std::move(_strips[index].rows));
            if (!links[index].empty())
                pieces.back().strips.push_back(std::move(links[index]));
            if (_strips[index].joint == Joint::Open && step + 1 < count)
                pieces.emplace_back();
        }
        return pieces;
    }

    const Track& _track;
    const Columns& _columns;
    const Rows& _rows;
    std::vector<Strip> _strips;
    VEKMathPoint _corner;
};

} // namespace

std::vector<Piece> AssemblePieces(const Track& track, const Columns& columns, const Rows& rows,
                                  const std::vector<Gap>& gaps) {
    std::vector<Gap> unmitred = gaps;
    std::erase_if(unmitred, [](const Gap& gap) { return gap.filling == Filling::Mitred; });

    Assembler assembler(track, columns, rows);
    std::optional<std::vector<Piece>> pieces = assembler.Run(unmitred);
    if (!pieces && unmitred.size() < gaps.size())
        pieces = assembler.Run(gaps);
    if (!pieces)
        Fail("SharpCorner", {track.GetWalk().GetSpine().input}, assembler.GetCorner());
    return std::move(*pieces);
}

} // namespace VEKSweeping
