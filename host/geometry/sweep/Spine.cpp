// Chooses the spine: the guide's projection, the given spine or the first guide.
#include "geometry/sweep/Spine.h"

#include "geometry/sweep/Vectors.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// The projection of a curve on a plane. Its points and tangents are exact; its abscissa is measured along chords.
class ProjectedCurve final : public VEKCurve {
public:
    // The samples are abscissae on the original curve, spaced for a sag of VEKResolution;
    // _abscissae holds, index for index, the chord length of the projection up to each, starting
    // at 0.
    ProjectedCurve(VEKCurve_var curve, const VEKMathPlane& plane)
        : _curve(std::move(curve)), _plane(plane), _sources(_curve->Sample(VEKResolution)) {
        VEKMathPoint last = Project(0.0).point;
        for (const double source : _sources) {
            const VEKMathPoint point = Project(source).point;
            _abscissae.push_back(_abscissae.empty() ? 0.0 : _abscissae.back() + point.DistanceTo(last));
            last = point;
        }
    }

    double GetLength() const override { return _abscissae.back(); }

    // Finds the stretch that holds the abscissa and carries its share over to the original's
    // abscissae. With _abscissae 0, 3, 7 and _sources 0, 5, 10, abscissa 4 lies a quarter into the
    // second stretch, so the original is evaluated at 6.25.
    VEKMathTangent Evaluate(double abscissa) const override {
        // Leaving out the first and last entries keeps the index between 1 and the last, so an
        // abscissa at or beyond either end still gets a stretch, and the clamp below holds it to
        // the curve's end.
        const std::size_t to =
            std::upper_bound(_abscissae.begin() + 1, _abscissae.end() - 1, abscissa) - _abscissae.begin();
        // Two samples may project to the same point; the floor avoids a division by zero.
        const double chord = std::max(_abscissae[to] - _abscissae[to - 1], MinSeparation);
        const double share = std::clamp((abscissa - _abscissae[to - 1]) / chord, 0.0, 1.0);
        return Project(std::lerp(_sources[to - 1], _sources[to], share));
    }

    // The stretches are fixed at construction, so the sag asked for has no effect.
    std::vector<double> Sample(double /*sag*/) const override { return _abscissae; }

    /// A point of the original at which the projection stands still or turns back.
    std::optional<VEKMathPoint> FindCusp() const {
        VEKMathDirection last = Project(0.0).direction;
        for (const double source : _sources) {
            const VEKMathTangent at = _curve->Evaluate(source);
            const VEKMathVector heading = Across(at.direction, _plane.GetNormal());
            // The heading is left unnormalized on purpose: its length shrinks as the tangent nears
            // the plane's normal, so one comparison catches both a standstill and a turn of about
            // a right angle or more since the last sample.
            if (heading.Dot(last) < ParallelSine || GetLength() < VEKResolution)
                return at.point;
            last = heading.Normalized();
        }
        return std::nullopt;
    }

private:
    VEKMathTangent Project(double source) const {
        const VEKMathTangent at = _curve->Evaluate(source);
        return {_plane.Project(at.point), Across(at.direction, _plane.GetNormal()).Normalized()};
    }

    // Declared before _sources, whose initializer samples it.
    VEKCurve_var _curve;
    VEKMathPlane _plane;
    std::vector<double> _sources;
    std::vector<double> _abscissae;
};

VEKMathPlane FindProjectionPlane(const VEKSweepDefinition& definition, const VEKWire& guide) {
    const VEKMathPoint start = guide.Evaluate(0.0).point;
    if (IsType(definition, VEKExplicitType::PullingDirection))
        return {start, *VEKDirectionOf(*definition.direction)};
    if (!definition.reference)
        return guide.GetMeanPlane(guide.Evaluate(0.0).direction.Perpendicular());

    const VEKSurface& surface = SurfaceOf(definition.reference);
    const VEKSurfacePoint foot = surface.Project(start);
    const VEKMathPlane plane(foot.point, foot.normal);
    // A reference counts as planar only if its whole mesh lies within the resolution of the
    // tangent plane at the foot.
    for (const VEKMathPoint& point : surface.GetMesh().points)
        if (std::abs(plane.SignedDistanceTo(point)) > VEKResolution)
            Fail("ProjectionNotPlanar", {definition.reference});
    return plane;
}

VEKWire_var ProjectGuide(const VEKSweepDefinition& definition) {
    const VEKWire_var guide = WireOf(definition.guides[0]);
    // One plane serves all edges, so neighbouring edges still meet once projected.
    const VEKMathPlane plane = FindProjectionPlane(definition, *guide);
    VEKListPtrVEKCurve edges;
    for (const VEKCurve_var& edge : guide->GetEdges()) {
        const auto projected = std::make_shared<ProjectedCurve>(edge, plane);
        if (const std::optional<VEKMathPoint> cusp = projected->FindCusp())
            Fail("ProjectionDegenerate", {definition.guides[0]}, cusp);
        edges.push_back(projected);
    }
    return VEKWire::Create(std::move(edges));
}

} // namespace

Spine FindSpine(const VEKSweepDefinition& definition) {
    // Projection takes precedence over a given spine.
    if (definition.guideProjection && definition.kind == VEKSweepKind::Explicit &&
        !IsType(definition, VEKExplicitType::TwoGuides))
        return {definition.guides[0], ProjectGuide(definition)};
    if (definition.spine && !IsType(definition, VEKLineType::Draft))
        return {definition.spine, WireOf(definition.spine), true};
    return {definition.guides[0], WireOf(definition.guides[0])};
}

} // namespace VEKSweeping
