// Where the four solution handles stand and point, type by type.
#include "SolutionFan.h"

#include "part/Utilities.h"

using namespace VEKZylUtilitiesBody;

namespace {

/// The fan at the guide's point nearest to the reference curve's first edge, based on the way to that edge.
SolutionFan ProjectPointOnCurve(const VEKISpecObject_var& curve, const VEKBody_var& guide) {
    // Only the first edge of the curve counts. A curve without an edge leaves this empty, and line
    // by line the test below then also covers the failed search on the guide.
    const auto edge = GetFirstCellFromSpec(curve, VEKDimension::Curve);
    const auto foot = edge ? GetTangent(guide, edge->EstimateCenter()) : std::nullopt;
    if (!foot)
        return {};
    // The members are the point, the axis to turn about and the base that turns. The axis is the
    // guide's own direction at the foot, and the base points from the foot towards the edge's
    // centre.
    return {foot->point, foot->direction, (edge->EstimateCenter() - foot->point).Normalized()};
}

/// The fan at the point where the profile meets the guide, based on the profile's tangent.
std::optional<SolutionFan> IntersectWithTangent(const VEKBody_var& profile, const VEKBody_var& guide,
                                                const VEKBody_var& spine) {
    if (!profile || !guide || !spine)
        return std::nullopt;
    // The curves may meet more than once; the first point returned serves as origin and as the
    // place where both tangents are taken.
    const std::vector<VEKMathPoint> points = VEKIntersect(*profile, *guide);
    if (points.empty())
        return std::nullopt;
    // A curve without a tangent there contributes the direction of a default VEKMathTangent, so
    // the fan is still returned.
    const auto tangentOf = [&](const VEKBody_var& curve) {
        return GetTangent(curve, points.front()).value_or(VEKMathTangent{}).direction;
    };
    return SolutionFan{points.front(), -tangentOf(spine), tangentOf(profile)};
}

// The flag exchanges 1 with 4 and 2 with 3 in GetDirections. It suits the fans whose solutions are
// numbered from the other side of the base.
SolutionFan Swapped(SolutionFan fan) {
    fan.swapped = true;
    return fan;
}

} // namespace

// Measured from the base about the axis, 30 degrees gives -30, 30, 150 and 210 for solutions 1 to
// 4. With the swap it is 210, 150, 30 and -30. At 0 solutions 1 and 2 coincide, as do 3 and 4; at
// 90 it is 1 with 4 and 2 with 3. GetStandIns relies on exactly these pairs.
std::array<VEKMathDirection, SolutionCount> SolutionFan::GetDirections(double angle) const {
    const auto turned = [this](double radians) {
        return VEKMathTransformation(radians, {point, axis}).ApplyToVector(base).Normalized();
    };
    VEKMathDirection first = turned(-VEKRadians(angle));
    VEKMathDirection fourth = turned(VEKRadians(angle) + VEKPI);
    // Has to come before the return, because the second and third directions are the opposites of
    // these two.
    if (swapped)
        std::swap(first, fourth);
    return {first, -fourth, -first, fourth};
}

// An empty optional means that the type has no fan here, while a default fan means that an input
// is still lacking. ComputeSolutionHandles draws both alike.
std::optional<SolutionFan> SolutionFanFinder::Find(const VEKIQOMSweepSegment& sweep, VEKQOMUISweepLineType type) {
    const VEKISpecObject_var guide = sweep.GetFirstGuide();
    switch (type) {
    case VEKQOMUISweepLineType::Draft: return FindAroundDirection(guide, sweep.GetDraftDirection());
    case VEKQOMUISweepLineType::ReferenceCurve:
        return Swapped(ProjectPointOnCurve(sweep.GetGuide(2), GetFirstBody(guide)));
    case VEKQOMUISweepLineType::ReferenceSurface: {
        if (!sweep.GetSurface(1))
            return SolutionFan{};
        // FindAroundNormal measures from the surface normal. This type measures from the surface
        // itself, so the base becomes the guide's tangent crossed with the normal, which lies in
        // the tangent plane and square to the guide.
        SolutionFan fan = FindAroundNormal(guide, sweep.GetSurface(1));
        fan.base = GetBoundaryEndTangent(guide).direction.Cross(fan.base).Normalized();
        return fan;
    }
    default: return std::nullopt;
    }
}

std::optional<SolutionFan> SolutionFanFinder::Find(const VEKIQOMSweepUnspec& sweep, VEKQOMUISweepExplicitType type) {
    const VEKISpecObject_var guide = sweep.GetFirstGuide();
    if (type == VEKQOMUISweepExplicitType::PullingDirection)
        return Swapped(FindAroundDirection(guide, sweep.GetDirection()));
    if (type != VEKQOMUISweepExplicitType::ReferenceSurface)
        return std::nullopt;
    if (!sweep.GetReference())
        return SolutionFan{};
    // The place where profile and guide meet is preferred. If a body is lacking or they do not
    // meet, the fan falls back to the start of the guide and the surface normal.
    const VEKBody_var spine = GetFirstBody(sweep.GetSpineOrFirstGuide());
    const auto atProfile = IntersectWithTangent(GetFirstBody(sweep.GetProfile()), GetFirstBody(guide), spine);
    return atProfile ? *atProfile : FindAroundNormal(guide, sweep.GetReference());
}

SolutionFan SolutionFanFinder::FindAroundDirection(const VEKISpecObject_var& guide,
                                                   const VEKIQOMDirection_var& direction) {
    // Both a missing direction and one without coordinates fall back to VEKMathI.
    const VEKMathDirection pull = direction ? direction->GetCoordinates().value_or(VEKMathI) : VEKMathI;
    const VEKMathTangent start = GetBoundaryEndTangent(guide);
    // The double product keeps the part of the tangent that is square to the pull: pull (0,0,1)
    // with tangent (1,0,1) gives the axis (1,0,0).
    return {start.point, pull.Cross(start.direction.Cross(pull)).Normalized(), -pull};
}

SolutionFan SolutionFanFinder::FindAroundNormal(const VEKISpecObject_var& guide, const VEKISpecObject_var& surface) {
    const VEKMathTangent start = GetBoundaryEndTangent(guide);
    const VEKMathDirection normal = GetNormal(surface, guide);
    // Here the double product points against the tangent: normal (0,0,1) with tangent (1,0,0)
    // gives the axis (-1,0,0). Changing the order of the factors would reverse the sense of the
    // angle.
    return {start.point, normal.Cross(normal.Cross(start.direction)).Normalized(), normal};
}

VEKMathTangent SolutionFanFinder::GetBoundaryEndTangent(const VEKISpecObject_var& guide) {
    // The tangent is kept until the guide yields another body, so repeated calls for one guide
    // cost a single computation. A failed one is remembered too, as a default tangent.
    if (const VEKBody_var body = GetFirstBody(guide); body != _tangentGuide) {
        _tangent = GetTangent(body, 0.0).value_or(VEKMathTangent{});
        _tangentGuide = body;
    }
    return _tangent;
}

VEKMathDirection SolutionFanFinder::GetNormal(const VEKISpecObject_var& surface, const VEKISpecObject_var& guide) {
    // The normal is taken at the guide's point, so a change of either body makes the stored one
    // stale.
    if (GetFirstBody(surface) != _normalSurface || GetFirstBody(guide) != _normalGuide) {
        _normalSurface = GetFirstBody(surface);
        _normalGuide = GetFirstBody(guide);
        _normal = VEKQOMGetNormale(_normalSurface, GetBoundaryEndTangent(guide).point).value_or(VEKMathI);
    }
    return _normal;
}
