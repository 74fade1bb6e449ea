// Chooses where the sections are sampled.
#include "geometry/sweep/Grid.h"

#include <algorithm>
#include <complex>
#include <numeric>

namespace VEKSweeping {
namespace {

// std::get throws when a section holds another kind, so the sections of a track must all share the
// kind of the first, by which the constructor picks Kind.
template <class Kind>
std::vector<Kind> ShapesOf(const Track& track) {
    std::vector<Kind> shapes;
    for (const Section& section : track.GetSections())
        shapes.push_back(std::get<Kind>(section.shape));
    return shapes;
}

std::vector<double> ChooseShares(const std::vector<Segment>& /*segments*/) {
    return {0.0, 1.0};
}

// One set of shares serves every section, so the most demanding arc sets the count for all of
// them.
std::vector<double> ChooseShares(const std::vector<Arc>& arcs) {
    // A multiple of four has a point at the middle of an arc and at each quarter of a circle.
    constexpr double Multiple = 4.0;
    double count = 1.0;
    for (const Arc& arc : arcs) {
        // A chord's sag grows with the radius and with the square of its turn, so the columns
        // needed per radian grow with the square root of the radius. The turn limit takes over for
        // small arcs.
        const double perRadian = std::max(1.0 / SectionTurn, std::sqrt(arc.spoke.Norm() / (SagDivisor * MeshSag)));
        count = std::max(count, std::abs(arc.radians) * perRadian);
    }
    // Rounding up to the multiple turns a count of 5 into 8, and the least count of 1 into 4.
    count = Multiple * std::ceil(std::min<double>(count, MaxColumns) / Multiple);
    std::vector<double> shares;
    // The count is a double, so the division keeps its fraction and the last share is exactly 1.
    for (int index = 0; index <= count; ++index)
        shares.push_back(index / count);
    return shares;
}

/// Adds the shares after `from` up to `to`.
void AddConicShares(const std::vector<Conic>& conics, double from, double to, std::vector<double>& shares) {
    constexpr double MinWidth = 1e-9;
    const double middle = std::midpoint(from, to);
    // The permitted sag follows the chord's length, but stays between MinSeparation and MeshSag.
    const auto isCoarse = [&](const Conic& conic) {
        const VEKMathPoint start = conic.At(from);
        const VEKMathVector chord = conic.At(to) - start;
        const double sag = Across(conic.At(middle) - start, chord.Normalized()).Norm();
        return sag > std::clamp(chord.Norm() * MeshTurn / SagDivisor, MinSeparation, MeshSag);
    };
    // One coarse conic splits the interval for all. The width and size limits end the recursion;
    // an interval that may not be split still adds its end, so the shares always reach `to`.
    if (to - from > MinWidth && shares.size() <= MaxColumns && std::ranges::any_of(conics, isCoarse)) {
        // The lower half goes first, which keeps the shares rising.
        AddConicShares(conics, from, middle, shares);
        AddConicShares(conics, middle, to, shares);
    } else {
        shares.push_back(to);
    }
}

std::vector<double> ChooseShares(const std::vector<Conic>& conics) {
    std::vector<double> shares{0.0};
    AddConicShares(conics, 0.0, 1.0, shares);
    return shares;
}

std::vector<double> ChooseShares(const std::vector<PlacedProfile>& profiles) {
    const VEKWire& wire = *profiles.front().wire;
    // Placing a profile enlarges its sag by the scale, so the largest scale sets the tolerance: at
    // scale 2 the wire is sampled to half of MeshSag.
    std::vector<double> shares = wire.Sample(MeshSag / std::ranges::max(profiles, {}, &PlacedProfile::scale).scale);
    std::ranges::copy_if(wire.GetCorners(), std::back_inserter(shares), [](double corner) { return corner > 0.0; });
    // The corners were appended behind the samples, and later steps pair each share with its
    // predecessor.
    std::ranges::sort(shares);
    for (double& share : shares)
        share /= wire.GetLength();
    return shares;
}

/// Turns the spoke on from share to share: most steps are equal, so that few sines are needed.
void SampleArc(const Arc& arc, const std::vector<double>& shares, std::vector<VEKMathPoint>& points) {
    constexpr double Rounding = 1e-14;
    const VEKMathVector quarter = arc.axis.Cross(arc.spoke);
    std::complex<double> position = 1.0;
    std::complex<double> turn = 1.0;
    double step = 0.0;
    double last = 0.0;
    for (const double share : shares) {
        // Differences between equal steps vary by rounding; without the tolerance, nearly every
        // share would need its own sine and cosine. A first share of 0 keeps the turn at 1 and
        // gives the arc's start.
        if (std::abs(share - last - step) > Rounding) {
            step = share - last;
            turn = std::polar(1.0, arc.radians * step);
        }
        position *= turn;
        last = share;
        points.push_back(arc.centre + arc.spoke * position.real() + quarter * position.imag());
    }
}

// A profile is closed when its wire is, an arc when it makes a full turn either way within a tiny
// tolerance. Segments and conics count as open.
bool IsClosed(const Section& section) {
    if (const auto* profile = std::get_if<PlacedProfile>(&section.shape))
        return profile->wire->IsClosed();
    const auto* arc = std::get_if<Arc>(&section.shape);
    return arc && std::abs(arc->radians) > FullTurn - ParallelSine * ParallelSine;
}

/// Radians by which the surface's normal turns across the facet between two rows that ends at a column.
double WarpOf(const Row& from, const Row& to, std::size_t column) {
    const VEKMathVector first = to.points[column - 1] - from.points[column - 1];
    const VEKMathVector second = to.points[column] - from.points[column];
    // Where either side of the facet hardly advances along the tangent, or runs backwards, its
    // normal is no guide to warp.
    if (std::min(first.Dot(to.tangent), second.Dot(to.tangent)) < VEKResolution)
        return 0.0;
    const VEKMathVector width =
        to.points[column] - to.points[column - 1] + from.points[column] - from.points[column - 1];
    // The distance between two unit normals is close to their angle in radians when that is small.
    return width.Cross(first).Normalized().DistanceTo(width.Cross(second).Normalized());
}

} // namespace

Columns::Columns(const Track& track) : _closed(std::ranges::all_of(track.GetSections(), IsClosed)) {
    const auto choose = [&]<class Kind>(const Kind&) { return ChooseShares(ShapesOf<Kind>(track)); };
    SetShares(std::visit(choose, track.GetSections().front().shape), track);
    // Sampling for warp needs the first shares in place, so this second call must follow the
    // first.
    SetShares(SplitWhereWarped(track), track);
}

// The wire is evaluated here once per share, and Sample then only places these points. Both lists
// must therefore change together.
void Columns::SetShares(std::vector<double> shares, const Track& track) {
    RequireRoom(track.GetWalk(), track.GetSections().size(), shares.size());
    _shares = std::move(shares);
    _profile.clear();
    if (const auto* profile = std::get_if<PlacedProfile>(&track.GetSections().front().shape))
        for (const double share : _shares)
            _profile.push_back(profile->wire->Evaluate(share * profile->wire->GetLength()).point);
}

/// Even a straight stretch of the section needs several facets where it turns about the spine.
std::vector<double> Columns::SplitWhereWarped(const Track& track) const {
    constexpr double MaxWarp = MeshTurn / 2.0;
    std::vector<double> warps(_shares.size());
    Row last;
    for (const Section& section : track.GetSections()) {
        Row row = Sample(section);
        // A row with a kink is not compared with the one before it, though it still serves as the
        // start for the next.
        if (!last.points.empty() && row.kink == Kink::None)
            for (std::size_t column = 1; column < warps.size(); ++column)
                warps[column] = std::fmax(warps[column], WarpOf(last, row, column));
        last = std::move(row);
    }

    std::vector<double> shares{0.0};
    for (std::size_t column = 1; column < warps.size(); ++column) {
        // A warp of 2.5 times MaxWarp gives 3 parts, with new shares at one and two thirds. No
        // warp gives 0 parts and adds nothing. Old shares stay, so corners of the profile are
        // kept.
        const double parts = std::ceil(warps[column] / MaxWarp);
        for (int part = 1; part < parts; ++part)
            shares.push_back(std::lerp(_shares[column - 1], _shares[column], part / parts));
        shares.push_back(_shares[column]);
    }
    return shares;
}

Row Columns::Sample(const Section& section) const {
    const Station& station = section.station;
    Row row{station.abscissa, station.origin, station.tangent, station.kink};
    row.points.reserve(_shares.size());
    if (const auto* profile = std::get_if<PlacedProfile>(&section.shape))
        for (const VEKMathPoint& point : _profile)
            row.points.push_back(profile->Place(point));
    else if (const auto* arc = std::get_if<Arc>(&section.shape))
        SampleArc(*arc, _shares, row.points);
    else
        for (const double share : _shares)
            row.points.push_back(section.At(share));
    // Rounding could leave a gap between the two ends, so the first point is copied over the last.
    if (_closed)
        row.points.back() = row.points.front();
    return row;
}

} // namespace VEKSweeping
