// The points and curves of a section.
#include "geometry/sweep/Section.h"

#include "geometry/sweep/Vectors.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

// An edge of the profile seen through its placement. Abscissae outside are placed lengths, so they
// are divided by the scale on the way in and multiplied on the way out: at scale 2 an edge of 10
// measures 20, and abscissa 6 reads the edge at 3.
class PlacedCurve final : public VEKCurve {
public:
    PlacedCurve(VEKCurve_var curve, const PlacedProfile& placement) : _curve(std::move(curve)), _placement(placement) {}

    double GetLength() const override { return _curve->GetLength() * _placement.scale; }

    VEKMathTangent Evaluate(double abscissa) const override {
        const VEKMathTangent at = _curve->Evaluate(abscissa / _placement.scale);
        // The direction is turned but not scaled, so placing does not stretch it.
        return {_placement.Place(at.point), _placement.Turn(at.direction)};
    }

    std::vector<double> Sample(double sag) const override {
        // Scaling magnifies the sag as well: for 0.1 at scale 2, the edge itself is sampled to
        // 0.05.
        std::vector<double> abscissae = _curve->Sample(sag / _placement.scale);
        for (double& abscissa : abscissae)
            abscissa *= _placement.scale;
        return abscissae;
    }

private:
    VEKCurve_var _curve;
    // A copy, so that the curve does not depend on the life of the section it came from.
    PlacedProfile _placement;
};

VEKListPtrVEKCurve CurvesOf(const Segment& segment) {
    return {VEKCreateLine(segment.from, segment.to)};
}

VEKListPtrVEKCurve CurvesOf(const Arc& arc) {
    // The cap keeps rounding from passing a full turn.
    const double degrees = std::min(VEKDegrees(std::abs(arc.radians)), VEKDegrees(FullTurn));
    // The sign goes into the axis and the angle stays positive: a quarter turn of negative radians
    // becomes 90 degrees about the opposite axis.
    return {VEKCreateArc(arc.centre, arc.axis * SignOf(arc.radians), arc.centre + arc.spoke, degrees)};
}

VEKListPtrVEKCurve CurvesOf(const Conic& conic) {
    constexpr int Chords = 64;
    std::vector<VEKMathPoint> points;
    // Both ends are included, so 64 chords take 65 points, evenly spaced in share rather than in
    // length.
    for (int index = 0; index <= Chords; ++index)
        points.push_back(conic.At(static_cast<double>(index) / Chords));
    return {VEKCreatePolyline(points)};
}

VEKListPtrVEKCurve CurvesOf(const PlacedProfile& profile) {
    VEKListPtrVEKCurve curves;
    // A profile scaled down to less than the resolution yields no curves.
    if (profile.wire->GetLength() * profile.scale >= VEKResolution)
        for (const VEKCurve_var& edge : profile.wire->GetEdges())
            curves.push_back(std::make_shared<PlacedCurve>(edge, profile));
    return curves;
}

} // namespace

VEKMathPoint Arc::At(double share) const {
    // The spoke is at right angles to the axis, so the rotation needs no term along the axis.
    return centre + spoke * std::cos(radians * share) + axis.Cross(spoke) * std::sin(radians * share);
}

VEKMathPoint Conic::At(double share) const {
    const double rest = 1.0 - share;
    const double blend = 2.0 * share * rest;
    // Summing offsets from the start keeps the apex out of the formula. With weight 0, share 0.5
    // gives from + pull + (to - from) / 2, which is still finite.
    return from + (pull * blend + (to - from) * (share * share)) / (rest * rest + blend * weight + share * share);
}

VEKMathPoint Section::At(double share) const {
    return std::visit([&](const auto& curve) { return curve.At(share); }, shape);
}

VEKListPtrVEKCurve Section::GetCurves() const {
    VEKListPtrVEKCurve curves = std::visit([](const auto& curve) { return CurvesOf(curve); }, shape);
    // Null curves are dropped here, so callers need not test the entries.
    std::erase(curves, nullptr);
    return curves;
}

} // namespace VEKSweeping
