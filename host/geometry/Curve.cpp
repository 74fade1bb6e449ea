// Lines, arcs, polylines and moved copies of curves.
#include "geometry/Curve.h"

#include <algorithm>

namespace {

constexpr double FullTurn = 360.0;

// The ends must be distinct, since the direction is their difference normalised; VEKCreateLine
// sees to that. One chord is exact, so sampling ignores the sag.
class Line final : public VEKCurve {
public:
    Line(const VEKMathPoint& from, const VEKMathPoint& to)
        : _from(from), _direction((to - from).Normalized()), _length(from.DistanceTo(to)) {}

    double GetLength() const override { return _length; }
    VEKMathTangent Evaluate(double abscissa) const override { return {_from + _direction * abscissa, _direction}; }
    std::vector<double> Sample(double) const override { return {0.0, _length}; }

private:
    VEKMathPoint _from;
    VEKMathDirection _direction;
    double _length;
};

// Points are the centre plus a turning mix of two perpendicular unit vectors, the first towards
// the start. This holds only if the axis is a unit vector square to that radius, which
// VEKCreateArc arranges by moving the centre.
class Arc final : public VEKCurve {
public:
    Arc(const VEKMathPoint& centre, const VEKMathDirection& axis, const VEKMathPoint& start, double radians)
        : _centre(centre), _first((start - centre).Normalized()), _second(axis.Cross(_first)),
          _radius(start.DistanceTo(centre)), _radians(radians) {}

    double GetLength() const override { return _radius * _radians; }

    VEKMathTangent Evaluate(double abscissa) const override {
        const double cosine = std::cos(abscissa / _radius);
        const double sine = std::sin(abscissa / _radius);
        return {_centre + (_first * cosine + _second * sine) * _radius, _second * cosine - _first * sine};
    }

    std::vector<double> Sample(double sag) const override {
        // One chord would make a shallow arc look straight.
        constexpr double MinChords = 2.0;
        // A chord that turns by t on radius r strays by about r * t * t / 8, solved here for t.
        // With radius 100 and sag 0.01, t is about 0.0283, so a quarter turn takes 56 chords. A
        // sag of zero ends at VEKMaxChords, and fmin passes over the NaN of a negative one.
        const double turn = std::fmin(std::sqrt(8.0 * sag / _radius), VEKMaxChordTurn);
        const double chords = std::clamp(std::ceil(_radians / turn), MinChords, VEKMaxChords);
        std::vector<double> abscissae;
        // The share is worked out first, so that the last one is exactly 1 and the last abscissa
        // exactly the length.
        for (int chord = 0; chord <= chords; ++chord)
            abscissae.push_back(GetLength() * (chord / chords));
        return abscissae;
    }

private:
    VEKMathPoint _centre;
    VEKMathDirection _first;
    VEKMathDirection _second;
    double _radius;
    double _radians;
};

/// Its points are on the chords, but its tangent turns evenly, as that of the curve it stands for does.
class Polyline final : public VEKCurve {
public:
    // Needs two points or more, with no two successive ones equal: chords are divided by their
    // lengths here and in Evaluate.
    explicit Polyline(std::vector<VEKMathPoint> points) : _points(std::move(points)), _abscissae{0.0} {
        const std::size_t last = _points.size() - 1;
        for (std::size_t chord = 0; chord < last; ++chord)
            _abscissae.push_back(_abscissae.back() + GetChord(chord).Norm());

        // With two points this is already the answer. Otherwise the inner tangents must come
        // before the end ones, which are mirrored from them.
        _tangents.assign(_points.size(), GetChord(0).Normalized());
        for (std::size_t vertex = 1; vertex < last; ++vertex)
            _tangents[vertex] = TangentBetween(GetChord(vertex - 1), GetChord(vertex));
        if (last == 1)
            return;
        const VEKMathDirection closure = TangentBetween(GetChord(last - 1), GetChord(0));
        // The seam counts as smooth if it turns no more sharply than the sharpest inner vertex,
        // give or take VEKCornerAngle, so a coarse ring is not taken for one with a corner.
        const bool smoothlyClosed = _points.front().DistanceTo(_points.back()) < VEKResolution &&
                                    GetChord(last - 1).AngleTo(GetChord(0)) <= GetSharpestTurn() + VEKCornerAngle;
        _tangents[0] = smoothlyClosed ? closure : Mirrored(_tangents[1], GetChord(0));
        _tangents[last] = smoothlyClosed ? closure : Mirrored(_tangents[last - 1], GetChord(last - 1));
    }

    double GetLength() const override { return _abscissae.back(); }

    // Leaving the first and last abscissae out of the search keeps `to` between 1 and the last
    // vertex, even at the curve's ends. With abscissae 0, 2 and 5, abscissa 2 gives the second
    // chord at share 0, and 5 gives it at share 1.
    VEKMathTangent Evaluate(double abscissa) const override {
        const std::size_t to =
            std::upper_bound(_abscissae.begin() + 1, _abscissae.end() - 1, abscissa) - _abscissae.begin();
        const double share = (abscissa - _abscissae[to - 1]) / (_abscissae[to] - _abscissae[to - 1]);
        return {VEKInterpolate(_points[to - 1], _points[to], share),
                VEKInterpolate(_tangents[to - 1], _tangents[to], share).Normalized()};
    }

    std::vector<double> Sample(double) const override { return _abscissae; }

private:
    VEKMathVector GetChord(std::size_t chord) const { return _points[chord + 1] - _points[chord]; }

    double GetSharpestTurn() const {
        double sharpest = 0.0;
        for (std::size_t chord = 1; chord + 1 < _points.size(); ++chord)
            sharpest = std::max(sharpest, GetChord(chord - 1).AngleTo(GetChord(chord)));
        return sharpest;
    }

    /// The tangent of the circle through the ends of two successive chords, at the point they share.
    static VEKMathDirection TangentBetween(const VEKMathVector& before, const VEKMathVector& after) {
        // Dividing by the squared length weights each direction by the inverse of its chord's
        // length, so the shorter chord counts for more: (1, 0) and then (0, 2) give the direction
        // of (2, 1).
        return (before / before.SquareNorm() + after / after.SquareNorm()).Normalized();
    }

    /// The tangent at one end of an arc, from its chord and its tangent at the other.
    static VEKMathDirection Mirrored(const VEKMathDirection& tangent, const VEKMathVector& chord) {
        // Reflects the tangent about the chord, which works from either end and keeps its length:
        // tangent (0, 1) over chord (1, 1) gives (1, 0).
        return chord * (2.0 * tangent.Dot(chord) / chord.SquareNorm()) - tangent;
    }

    std::vector<VEKMathPoint> _points;
    std::vector<double> _abscissae;
    std::vector<VEKMathDirection> _tangents;
};

// Holds the given curve rather than a copy of its points, and converts each abscissa s to the
// length less s. The shift moves points only; directions are just negated.
class ReturnCurve final : public VEKCurve {
public:
    ReturnCurve(VEKCurve_var curve, const VEKMathVector& shift) : _curve(std::move(curve)), _shift(shift) {}

    double GetLength() const override { return _curve->GetLength(); }

    VEKMathTangent Evaluate(double abscissa) const override {
        const VEKMathTangent original = _curve->Evaluate(GetLength() - abscissa);
        return {original.point + _shift, -original.direction};
    }

    std::vector<double> Sample(double sag) const override {
        std::vector<double> abscissae = _curve->Sample(sag);
        // Reversing first keeps the result rising: 0, 2, 5 becomes 5, 2, 0 and then 0, 3, 5.
        std::ranges::reverse(abscissae);
        for (double& abscissa : abscissae)
            abscissa = GetLength() - abscissa;
        return abscissae;
    }

private:
    VEKCurve_var _curve;
    VEKMathVector _shift;
};

} // namespace

VEKCurve_var VEKCreateLine(const VEKMathPoint& from, const VEKMathPoint& to) {
    if (!from.IsInModel() || !to.IsInModel() || from.DistanceTo(to) < VEKResolution)
        return nullptr;
    return std::make_shared<Line>(from, to);
}

VEKCurve_var VEKCreateArc(const VEKMathPoint& centre, const VEKMathVector& axis, const VEKMathPoint& start,
                          double degrees) {
    const std::optional<VEKMathDirection> direction = VEKDirectionOf(axis);
    // Written as a negated range so that a NaN angle is refused too.
    if (!direction || !centre.IsInModel() || !start.IsInModel() || !(degrees > 0.0 && degrees <= FullTurn))
        return nullptr;
    // The centre may lie anywhere along the axis. With axis z, centre (0, 0, 0) and start (3, 0,
    // 4), the pivot is (0, 0, 4) and the radius 3, not 5.
    const VEKMathPoint pivot = VEKMathPlane(start, *direction).Project(centre);
    // Below one radian this tests the arc's length, above it the radius, so a large turn cannot
    // make up for a tiny radius.
    if (pivot.DistanceTo(start) * std::min(VEKRadians(degrees), 1.0) < VEKResolution)
        return nullptr;
    return std::make_shared<Arc>(pivot, *direction, start, VEKRadians(degrees));
}

VEKCurve_var VEKCreatePolyline(const std::vector<VEKMathPoint>& points) {
    if (!std::ranges::all_of(points, &VEKMathPoint::IsInModel))
        return nullptr;
    std::vector<VEKMathPoint> distinct;
    // Each point is compared with the last one kept, not the last one given, so small steps add up
    // until one is kept. A ring keeps both its first and last points, as only neighbours are
    // compared.
    for (const VEKMathPoint& point : points)
        if (distinct.empty() || distinct.back().DistanceTo(point) >= VEKResolution)
            distinct.push_back(point);
    if (distinct.size() < 2)
        return nullptr;
    return std::make_shared<Polyline>(std::move(distinct));
}

VEKCurve_var VEKCreateReturnCurve(VEKCurve_var curve, const VEKMathVector& shift) {
    if (!curve || !shift.IsFinite())
        return nullptr;
    return std::make_shared<ReturnCurve>(std::move(curve), shift);
}
