// Finds the stretch of the spine that is swept, and converts between its abscissae and sweeping ratios.
#include "geometry/sweep/Walk.h"

#include "geometry/sweep/Vectors.h"

#include <algorithm>
#include <numeric>

namespace VEKSweeping {
namespace {

/// Radians. A smaller jump of the tangent moves no section by a visible amount.
constexpr double KinkAngle = 1e-5;

/// A ratio this near to a whole turn is that turn.
constexpr double RatioRounding = 1e-6;

bool IsClosed(const VEKWire_var& wire) {
    return wire->IsClosed();
}

/// The ratios at which a law feature changes slope.
void AddKnots(const VEKSweepLaw& law, std::vector<double>& ratios) {
    if (law.type == VEKQOMBasicLawType::Feature)
        for (const auto& [ratio, value] : law.points)
            ratios.push_back(law.inverted ? 1.0 - ratio : ratio);
}

/// Ratios between which an angle changes too little for a whole turn to go unseen.
void AddTurningSteps(const VEKSweepLaw& angle, std::vector<double>& ratios) {
    // A turn of 100 degrees between two knots gives ceil(100 / 15) = 7 steps, so six ratios in
    // between and then the knot itself. A turn that is not a number ends up with MaxSteps, because
    // fmin passes over a NaN.
    constexpr double MaxDegrees = 15.0;
    constexpr double MaxSteps = 1024.0;
    std::vector<double> knots{0.0, 1.0};
    AddKnots(angle, knots);
    std::ranges::sort(knots);
    for (std::size_t to = 1; to < knots.size() && ratios.size() < MaxStations; ++to) {
        const double turn = std::abs(angle.At(knots[to]) - angle.At(knots[to - 1]));
        const double steps = std::fmin(std::ceil(turn / MaxDegrees), MaxSteps);
        for (int step = 1; step < steps; ++step)
            ratios.push_back(std::lerp(knots[to - 1], knots[to], step / steps));
        ratios.push_back(knots[to]);
    }
}

std::vector<double> FindLawRatios(const VEKSweepDefinition& definition) {
    std::vector<double> ratios;
    for (std::size_t index = 0; index < definition.angles.size(); ++index) {
        AddTurningSteps(definition.angles[index], ratios);
        AddTurningSteps(definition.tangencies[index].angle, ratios);
        AddKnots(definition.lengths[index], ratios);
    }
    AddKnots(definition.conicParameter, ratios);
    if (definition.radius)
        AddKnots(*definition.radius, ratios);
    // AddLawStations takes the ratios in rising order. Duplicates may stay, since it skips those
    // that fall on a station it already has.
    std::ranges::sort(ratios);
    return ratios;
}

} // namespace

Walk::Walk(const VEKSweepDefinition& definition) : _spine(FindSpine(definition)), _crossed(FindCrossed(definition)) {
    for (const VEKSweepInput& curve : _crossed.curves)
        _wires.push_back(WireOf(curve));

    const VEKWire& spine = *_spine.wire;
    // The start of edge 0 is a joint only on a closed spine, where the last edge runs into it.
    for (std::size_t edge = spine.IsClosed() ? 0 : 1; edge < spine.GetEdges().size(); ++edge) {
        if (const double jump = spine.GetTurnAt(edge); jump > KinkAngle)
            _kinks.push_back({spine.GetEdgeStart(edge), jump > VEKCornerAngle ? Kink::Corner : Kink::Slight});
    }

    // WalkLoop comes last in the condition because it writes the stations and the sense. When it
    // gives up, WalkStretch starts afresh.
    const std::optional<Range> range = FindRelimitedRange(definition, _spine);
    _loop = !range && spine.IsClosed() && std::ranges::all_of(_wires, IsClosed) && WalkLoop();
    if (!_loop)
        WalkStretch(range);
    // RatioOf subtracts _turns, which is still 0 here, so this sees the raw ratio: a stretch that
    // starts at 2.3 gets 2 turns and then counts from 0.3. A loop starts about where the guide
    // does, perhaps slightly before, so it rounds to the nearest turn. AddLawStations needs the
    // result.
    if (GetRatioWire().IsClosed())
        _turns = std::floor(RatioOf(_stations.front()) + (_loop ? 0.5 : RatioRounding));
    AddLawStations(definition);

    VEKMathBox box;
    for (const Station& station : _stations)
        for (std::size_t curve = 0; curve < _crossed.curves.size(); ++curve)
            box.Add(station.points[curve]);
    _scale = ScaleOf(box);
}

bool Walk::WalkLoop() {
    const VEKMathTangent start = GetRatioWire().Evaluate(0.0);
    const double own = _spine.wire->Project(start.point);
    // The directions just before and at the point are added, so that at a corner neither side
    // alone decides the sense.
    _sense = SignOf(_spine.wire->Evaluate(own).direction.Dot(start.direction) +
                    _spine.wire->Evaluate(own - VEKResolution).direction.Dot(start.direction));
    // Abscissae of the walk are the spine's own times the sense. With own at 30, a length of 100
    // and a sense of -1, the loop runs from -30 to 70.
    const double low = own * _sense;
    const double high = low + _spine.wire->GetLength();

    _stations = {PlaneAt(Beside(low, 1))};
    const bool closes = !CrossCurves(_stations.front(), nullptr, false) && !Follow(_stations, Beside(high, -1), true);
    if (!closes) {
        // FindSeed and WalkStretch work in the spine's own direction until they have a seed, so
        // the sense must be back at 1.
        _sense = 1;
        return false;
    }
    // The first station was set just past any kink at the closure, so the kink is looked up around
    // the start and noted here.
    for (const Stop& kink : FindKinks({low - VEKResolution, low + VEKResolution}))
        _stations.front().kink = kink.kink;
    return true;
}

void Walk::WalkStretch(std::optional<Range> range) {
    const double length = _spine.wire->GetLength();
    Station seed = FindSeed(ProposeSeeds(range.value_or(Range{0.0, length})));
    // Only its guides can end a walk round a closed spine that they do not close with.
    const bool endless = !range && _spine.wire->IsClosed() && _spine.given;
    Range limits = endless ? Range{seed.abscissa - length, seed.abscissa + length} : range.value_or(Range{0.0, length});
    // The walk has to follow the first guide. Against the spine, limits of 10 to 40 become -40 to
    // -10, and the seed's abscissa and tangent change sign with them, while its points and feet
    // stay valid.
    if (_wires.front()->Evaluate(seed.feet[0]).direction.Dot(seed.tangent) < 0.0) {
        _sense = -1;
        limits = {-limits.high, -limits.low};
        seed.abscissa = -seed.abscissa;
        seed.tangent = -seed.tangent;
    }

    // The walk is first scouted backwards from the seed to find its start. Only the station
    // reached is kept, and Follow below lays all the others anew from there.
    _stations = {Scout(seed, Beside(limits.low, 1))};
    _stations.front().kink = Kink::None;
    double end = Beside(limits.high, -1);
    // On a closed spine the limits reach one length to either side of the seed, so the end is also
    // held to one length from the start, lest the walk cover a part twice.
    if (_spine.given)
        end = std::min(Scout(seed, end).abscissa, _stations.front().abscissa + length);
    if (end - _stations.front().abscissa < VEKResolution)
        FailOn({&_crossed.curves.back(), seed.origin});
    if (const std::optional<Miss> miss = Follow(_stations, end, false))
        FailOn(*miss);
}

std::vector<double> Walk::ProposeSeeds(const Range& range) const {
    constexpr int EvenSeeds = 8;
    std::vector<double> seeds;
    seeds.reserve(EvenSeeds);
    for (int seed = 0; seed < EvenSeeds; ++seed)
        seeds.push_back(range.At((seed + 0.5) / EvenSeeds));

    // A guide may lie beside a small part of the spine only, so the stretches between the inputs' ends are tried too.
    std::vector<double> ends{range.low, range.high};
    const auto addEnd = [&](const VEKMathPoint& point) {
        double own = _spine.wire->Project(point);
        // The projection is shifted by whole lengths to lie nearest the middle of the range. For a
        // length of 100 and a range of 80 to 120, an own abscissa of 10 becomes 110.
        if (_spine.wire->IsClosed())
            own = range.At(0.5) + std::remainder(own - range.At(0.5), _spine.wire->GetLength());
        ends.push_back(std::clamp(own, range.low, range.high));
    };
    for (const VEKWire_var& wire : _wires)
        for (const double share : {0.0, 0.5, 1.0})
            addEnd(wire->Evaluate(share * wire->GetLength()).point);
    for (const VEKSweepInput& surface : _crossed.surfaces)
        addEnd(surface.body->GetCenterOfGravity());
    std::ranges::sort(ends);
    // Ends clamped to the same place leave no gap and add nothing. Any other gap is tried at its
    // middle and just past its start, half a resolution in, which is still inside it.
    for (std::size_t to = 1; to < ends.size(); ++to)
        if (ends[to] - ends[to - 1] > VEKResolution)
            seeds.insert(seeds.end(), {std::midpoint(ends[to - 1], ends[to]), ends[to - 1] + VEKResolution / 2.0});
    return seeds;
}

Station Walk::FindSeed(const std::vector<double>& abscissae) const {
    std::optional<Station> best;
    std::optional<Miss> blamed;
    double least = HUGE_VAL;
    for (const double abscissa : abscissae) {
        Station station = PlaneAt(Beside(abscissa, 1));
        std::optional<Miss> miss = CrossCurves(station, nullptr, true);
        double spread = 0.0;
        for (std::size_t index = 0; index < _wires.size(); ++index)
            spread += station.points[index].DistanceTo(station.origin);
        // A plane must beat the best by more than the resolution, so the earlier of two equals
        // wins. Testing this first saves crossing the surfaces for a plane that would lose anyway.
        if (!miss && spread >= least - VEKResolution)
            continue;
        if (!miss)
            miss = CrossSurfaces(station);
        if (!miss) {
            best = station;
            least = spread;
        } else if (!blamed || blamed->input == &GetGuide()) {
            // A miss of the first guide gives way to a later one, so that the failure names
            // another input if any plane got as far as missing one.
            blamed = miss;
        }
    }
    // ProposeSeeds gives at least eight abscissae, so without a best plane there is a miss to
    // report.
    if (!best)
        FailOn(*blamed);
    return *best;
}

Station Walk::Scout(const Station& seed, double to) const {
    std::vector<Station> stations{seed};
    const std::optional<Miss> miss = Follow(stations, to, true);
    // With a given spine, running out of the first guide just ends the stretch. Without one, the
    // walk must reach its limit.
    if (miss && (!_spine.given || EndsBeforeGuide(*miss, stations.back(), to)))
        FailOn(*miss);
    return stations.back();
}

bool Walk::EndsBeforeGuide(const Miss& miss, const Station& last, double to) const {
    const auto isMissed = [&](const VEKSweepInput& curve) { return &curve == miss.input; };
    if (std::ranges::none_of(_crossed.curves, isMissed) || isMissed(GetGuide()) ||
        std::abs(to - last.abscissa) <= EndTolerance)
        return false;
    // The strict crossing a tolerance further on shows whether the first guide still goes on where
    // the other curve has ended.
    Station beyond = PlaneAt(last.abscissa + std::copysign(EndTolerance, to - last.abscissa));
    const std::optional<Miss> missedBeyond = CrossCurves(beyond, &last, true);
    return !missedBeyond || missedBeyond->input != &GetGuide();
}

void Walk::AddLawStations(const VEKSweepDefinition& definition) {
    const Range ratios = GetRatios();
    std::vector<Station> added;
    for (const double ratio : FindLawRatios(definition)) {
        // This undoes the mapping in ValueOf, so that a station lands where the law really has its
        // knot.
        const double abscissa = AbscissaOf(PassesClosure() ? ratios.At(ratio) : ratio);
        const std::size_t before = IndexAt(abscissa);
        const double last = std::max(_stations[before].abscissa, added.empty() ? -HUGE_VAL : added.back().abscissa);
        // The order of the tests matters: at the end of the walk there is no station after this
        // one, and the first test fails before it is read.
        if (abscissa > last + VEKResolution && abscissa < _stations[before + 1].abscissa - VEKResolution)
            added.push_back(At(abscissa));
    }
    const auto middle = _stations.insert(_stations.end(), added.begin(), added.end());
    std::ranges::inplace_merge(_stations, middle, {}, &Station::abscissa);
}

std::size_t Walk::IndexAt(double abscissa) const {
    // The search skips the first station, so that anything before it gives 0. With stations at 0,
    // 10 and 20, 10 gives 1 and 25 gives 2.
    return std::ranges::upper_bound(_stations.begin() + 1, _stations.end(), abscissa, {}, &Station::abscissa) -
           _stations.begin() - 1;
}

std::array<VEKMathDirection, 2> Walk::TangentsNear(const VEKMathPoint& point) const {
    const double abscissa = _spine.wire->Project(point) * _sense;
    return {PlaneAt(Beside(abscissa, -1)).tangent, PlaneAt(Beside(abscissa, 1)).tangent};
}

double Walk::RatioOf(const Station& station) const {
    return station.feet[0] / GetRatioWire().GetLength() - _turns;
}

double Walk::AbscissaOf(double ratio) const {
    // The binary search relies on ratios that rise from station to station.
    const auto after = std::partition_point(_stations.begin(), _stations.end(),
                                            [&](const Station& station) { return RatioOf(station) <= ratio; });
    if (after == _stations.begin() || after == _stations.end())
        return after == _stations.begin() ? GetRange().low : GetRange().high;
    const Station& before = *(after - 1);
    // The turns need not be added back, as they lead to the same point of a closed wire.
    const VEKMathPoint point = GetRatioWire().Evaluate(ratio * GetRatioWire().GetLength()).point;
    const auto height = [&](double abscissa) { return PlaneAt(abscissa).GetPlane().SignedDistanceTo(point); };
    const double first = height(before.abscissa);
    const double last = height(after->abscissa);
    // The plane swings abruptly at a kink, and heights of the same sign enclose no root, so the
    // station whose plane is nearer to the point is taken.
    if (after->kink != Kink::None || first * last >= 0.0)
        return std::abs(first) <= std::abs(last) ? before.abscissa : after->abscissa;
    return VEKFindRoot(height, before.abscissa, first, after->abscissa, last);
}

bool Walk::PassesClosure() const {
    return !_loop && GetRatios().high > 1.0 + RatioRounding;
}

double Walk::ValueOf(const VEKSweepLaw& law, const Station& station) const {
    // A law would jump at the closure, so there it is spread over the walk instead.
    const Range ratios = GetRatios();
    const double ratio = RatioOf(station);
    // For a walk from ratio 0.7 to 1.2, a station at 0.95 reads the law at 0.25 / 0.5 = 0.5. The
    // lower bound on the length keeps the division from being by zero.
    const double value =
        law.At(PassesClosure() ? (ratio - ratios.low) / std::max(ratios.GetLength(), RatioRounding) : ratio);
    // Written as a negation so that a value that is not a number fails as well.
    if (!(std::abs(value) <= VEKModelSize))
        Fail("TooLarge", {GetGuide()});
    return value;
}

} // namespace VEKSweeping
