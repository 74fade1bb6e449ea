// The walk along the spine: the stretch that is swept, and where its section planes cut the guides.
#pragma once

#include "geometry/sweep/Spine.h"

namespace VEKSweeping {

/// No walk has more stations, and no mesh more rows, than this.
inline constexpr std::size_t MaxStations = 100'000;

/// A step along the spine is not halved below this length.
inline constexpr double MinStep = 1e-6;

/// A guide that ends this near to a section plane still counts as cut, since coordinates are typed rounded.
inline constexpr double EndTolerance = 10.0 * VEKResolution;

/// Whether the spine's tangent jumps just before a station: by so little that it is a slight kink, or at a corner.
enum class Kink { None, Slight, Corner };

/// A section plane, with the points at which it cuts the crossed curves.
struct Station {
    /// Along the spine, in the direction in which the first guide runs.
    double abscissa = 0.0;
    VEKMathPoint origin;
    VEKMathDirection tangent;
    Kink kink = Kink::None;
    std::array<VEKMathPoint, VEKMaxGuides> points;
    /// The points' abscissae on their curves, which go on counting past a closure.
    std::array<double, VEKMaxGuides> feet{};

    VEKMathPlane GetPlane() const { return {origin, tangent}; }
    /// Where a point of this plane gets to when the plane is moved to another station.
    VEKMathPoint Carry(const VEKMathPoint& point, const Station& to) const;
};

class Walk {
public:
    /// Fails when the first guide and the spine have no stretch in common, or another curve is missed in it.
    explicit Walk(const VEKSweepDefinition& definition);

    const Spine& GetSpine() const { return _spine; }
    /// The curve that sweeping ratios are measured on.
    const VEKSweepInput& GetGuide() const { return _crossed.curves.front(); }
    /// The curve that a station's point of that index lies on.
    const VEKSweepInput& GetCurve(std::size_t index) const { return _crossed.curves[index]; }
    const VEKWire& GetRatioWire() const { return *_wires.front(); }
    /// Whether the walk runs against the spine's own direction.
    bool IsReversed() const { return _sense < 0; }
    /// Whether the walk comes back to where it started; the first station then has the kink of the closure.
    bool IsLoop() const { return _loop; }
    Range GetRange() const { return {_stations.front().abscissa, _stations.back().abscissa}; }
    /// The scale of the box of the points where the stations cross the curves.
    double GetScale() const { return _scale; }

    /// Close enough together to miss no feature of the spine, the guides or the laws. A kink has one on either side.
    const std::vector<Station>& GetStations() const { return _stations; }
    /// The index of the last station at or before an abscissa; 0 before the first.
    std::size_t IndexAt(double abscissa) const;
    Station At(double abscissa) const;

    /// The direction of walking at the spine's point nearest to a point, just before and just after it.
    std::array<VEKMathDirection, 2> TangentsNear(const VEKMathPoint& point) const;

    /// The sweeping ratio, which exceeds 1 once the walk has passed the closure of a closed guide.
    double RatioOf(const Station& station) const;
    Range GetRatios() const { return {RatioOf(_stations.front()), RatioOf(_stations.back())}; }
    /// The reverse of RatioOf, kept within the walk.
    double AbscissaOf(double ratio) const;
    /// Fails on a value beyond all use.
    double ValueOf(const VEKSweepLaw& law, const Station& station) const;

private:
    /// An abscissa at which the walk has to have a station.
    struct Stop {
        double abscissa;
        Kink kink = Kink::None;
    };

    /// An input that a section plane does not cut, and the plane's origin.
    struct Miss {
        const VEKSweepInput* input;
        VEKMathPoint origin;
    };

    Station PlaneAt(double abscissa) const;
    /// Follows on from a neighbouring station when there is one. Unless strict, a curve may end a little short.
    std::optional<Miss> CrossCurves(Station& station, const Station* from, bool strict) const;
    std::optional<Miss> CrossSurfaces(const Station& station) const;
    std::optional<Miss> FindLeap(const Station& from, const Station& to) const;
    /// Both add stations for as far as they get. Scouting is the first pass, which finds where the guides end.
    std::optional<Miss> Advance(std::vector<Station>& stations, const Stop& stop, bool scouting) const;
    std::optional<Miss> Follow(std::vector<Station>& stations, double to, bool scouting) const;
    [[noreturn]] void FailOn(const Miss& miss) const;

    std::vector<Stop> FindKinks(const Range& range) const;
    std::vector<Stop> FindStops(const Range& range) const;
    /// The abscissa itself, or the one just beside it in the given way when it lies on a kink.
    double Beside(double abscissa, int way) const;

    std::vector<double> ProposeSeeds(const Range& range) const;
    /// Of the planes that cut every input, the one that does so nearest to the spine.
    Station FindSeed(const std::vector<double>& abscissae) const;
    /// The farthest station that can be reached on the way to an abscissa.
    Station Scout(const Station& seed, double to) const;
    /// Whether the miss is that of a further curve, at a point from which the first guide goes on towards an abscissa.
    bool EndsBeforeGuide(const Miss& miss, const Station& last, double to) const;
    void WalkStretch(std::optional<Range> range);
    bool WalkLoop();
    bool PassesClosure() const;
    void AddLawStations(const VEKSweepDefinition& definition);

    Spine _spine;
    Crossed _crossed;
    std::vector<VEKWire_var> _wires;
    /// In the spine's own abscissa.
    std::vector<Stop> _kinks;
    int _sense = 1;
    bool _loop = false;
    /// The whole turns of a closed first guide that lie before the first station.
    double _turns = 0.0;
    std::vector<Station> _stations;
    double _scale = 1.0;
};

} // namespace VEKSweeping
