// The sections of an explicit sweep: the profile, moved from the frame it has on the guide to that of each station.
#include "geometry/sweep/Solver.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// A profile whose normal has a larger share along the spine than this stands across it.
constexpr double AcrossCosine = 0.5;
/// One whose normal has a smaller share than this lies along it.
constexpr double AlongCosine = 1e-3;
/// An anchor this near to the first guide lies on it.
constexpr double OnGuideTolerance = 10.0 * VEKResolution;

/// The profile as it stands before it is swept: where it was drawn, or where positioning carries it.
class Profile {
public:
    explicit Profile(const Job& job) : _job(job), _wire(WireOf(job.definition.profile)) {
        const VEKMathTangent start = job.walk.GetRatioWire().Evaluate(0.0);
        _plane = _wire->GetMeanPlane(start.direction);
        _positioning.wire = _wire.get();
        if (!job.definition.positioned)
            return;
        const VEKMathDirection tangent = job.walk.TangentsNear(start.point).back();
        const VEKMathDirection normal = _plane.GetNormal() * SignOf(_plane.GetNormal().Dot(tangent));
        const VEKMathDirection first = normal.Perpendicular();
        _positioning.source = FrameAlong(job.definition.positioningOrigin.value_or(_plane.GetOrigin()), first, normal);
        _positioning.target = FrameAlong(start.point, Swung(first, normal, tangent), tangent);
        _plane = {_positioning.Place(_plane.GetOrigin()), tangent};
    }

    const VEKWire& GetWire() const { return *_wire; }
    /// Its origin is the profile's centre.
    const VEKMathPlane& GetPlane() const { return _plane; }
    const PlacedProfile& GetPositioning() const { return _positioning; }

    /// The frame that, for the profile as drawn, is what the given one is for the profile as it stands.
    VEKMathAxis AsDrawn(const VEKMathAxis& frame) const {
        const PlacedProfile back{nullptr, _positioning.target, _positioning.source};
        return {back.Place(frame.origin), back.Turn(frame.first), back.Turn(frame.second), back.Turn(frame.third)};
    }

    /// The direction of sweeping beside a point; at a corner, that of the side which the profile faces more.
    VEKMathDirection TangentNear(const VEKMathPoint& point) const {
        const auto [before, after] = _job.walk.TangentsNear(point);
        return Facing(before) > Facing(after) + ParallelSine ? before : after;
    }

    /// From 1 when the profile stands square across a direction to 0 when it lies along it.
    double Facing(const VEKMathDirection& direction) const {
        if (_wire->IsStraight())
            return _positioning.Turn(_wire->Evaluate(0.0).direction).Cross(direction).Norm();
        return std::abs(_plane.GetNormal().Dot(direction));
    }

    /// Where the first guide crosses the profile's plane nearest to its centre.
    std::optional<VEKMathPoint> FindCrossing() const {
        const VEKWire& guide = _job.walk.GetRatioWire();
        const std::optional<double> foot = guide.CrossNear(_plane, _plane.GetOrigin());
        return foot ? std::optional(guide.Evaluate(*foot).point) : std::nullopt;
    }

    /// Fails when sweeping in the direction would give no surface, or one that lies on itself.
    void RequireAcross(const VEKMathTangent& sweeping) const {
        if (Facing(sweeping.direction) < AlongCosine && _wire->IsPlanar() && !RunsOneWay(sweeping.direction))
            Fail("ProfileAlongGuide", {_job.definition.profile, _job.walk.GetGuide()}, sweeping.point);
    }

private:
    /// Whether a curved profile that lies along a direction keeps advancing across it.
    bool RunsOneWay(const VEKMathDirection& direction) const {
        const VEKMathVector sideways = _plane.GetNormal().Cross(direction);
        const std::vector<VEKMathPoint>& points = _wire->GetPolyline();
        double travel = 0.0;
        for (std::size_t to = 1; to < points.size(); ++to)
            travel += std::abs((points[to] - points[to - 1]).Dot(sideways));
        return !_wire->IsStraight() &&
               travel < std::abs((points.back() - points.front()).Dot(sideways)) + VEKResolution;
    }

    const Job& _job;
    VEKWire_var _wire;
    VEKMathPlane _plane;
    PlacedProfile _positioning;
};

/// The point of the first guide whose section the profile is. `contacts` are the points that the two share.
VEKMathPoint FindFoot(const Job& job, const Profile& profile, const std::vector<VEKMathPoint>& contacts) {
    const VEKWire& guide = job.walk.GetRatioWire();
    if (job.definition.positioned)
        return guide.Evaluate(0.0).point;

    const VEKMathPoint& centre = profile.GetPlane().GetOrigin();
    const VEKMathPoint nearest =
        contacts.empty()
            ? guide.Evaluate(guide.Project(centre)).point
            : std::ranges::min(contacts, {}, [&](const VEKMathPoint& contact) { return contact.DistanceTo(centre); });
    const std::optional<VEKMathPoint> crossing = profile.FindCrossing();
    if (!crossing || profile.GetWire().IsStraight() || !profile.GetWire().IsPlanar())
        return nearest;
    const double facing = profile.Facing(profile.TangentNear(*crossing));
    const bool square = facing > AcrossCosine && facing >= profile.Facing(profile.TangentNear(nearest)) - ParallelSine;
    return square ? *crossing : nearest;
}

/// The reference normal of the explicit types ReferenceSurface and PullingDirection, as a direction in the section
/// plane at a point of the first guide.
using Upright = std::function<VEKMathDirection(const VEKMathTangent&)>;

Upright UprightAlong(const Job& job, const VEKMathDirection& direction, const char* failure) {
    return [&job, direction, failure](const VEKMathTangent& at) {
        if (AreParallel(direction, at.direction))
            Fail(failure, {job.walk.GetSpine().input}, at.point);
        return Across(direction, at.direction).Normalized();
    };
}

Solver CarryProfile(const Job& job, const Profile& profile) {
    const VEKSweepDefinition& definition = job.definition;
    const VEKWire& spine = *job.walk.GetSpine().wire;
    const VEKMathDirection heading = spine.Evaluate(0.0).direction;
    const VEKMathPlane meanPlane =
        spine.GetMeanPlane(AreParallel(heading, VEKMathK) ? heading.Perpendicular() : VEKMathK);
    const bool pulled = IsType(definition, VEKExplicitType::PullingDirection);
    Upright upright = UprightAlong(job, meanPlane.GetNormal(), "AlongMeanNormal");
    if (pulled)
        upright = UprightAlong(job, *VEKDirectionOf(*definition.direction), "AlongDirection");
    else if (definition.reference)
        upright = [&job](const VEKMathTangent& at) { return NormalInPlane(job, job.definition.reference, at); };

    const std::vector<VEKMathPoint> contacts = VEKIntersect(*definition.profile.body, *definition.guides[0].body);
    const VEKMathPoint foot = FindFoot(job, profile, contacts);
    const VEKMathTangent home{foot, profile.TangentNear(foot)};
    profile.RequireAcross(home);
    const VEKMathAxis source = profile.AsDrawn(FrameAlong(foot, upright(home), home.direction));

    // The solution arrows of a profile that meets its guide turn about the spine's own tangent.
    const int sense = !pulled && definition.reference && !contacts.empty() && job.walk.IsReversed() ? -1 : 1;
    const auto solve = [&job, wire = &profile.GetWire(), upright, source, sense](const Station& station,
                                                                                 const Section*) {
        const double turn = TurnOfSolution(job.definition, job.walk.ValueOf(job.definition.angles[0], station));
        const VEKMathDirection first =
            Turned(upright({station.points[0], station.tangent}), station.tangent, turn * sense);
        return PlacedProfile{wire, source, FrameAlong(station.points[0], first, station.tangent)};
    };
    return {solve, {}, {profile.GetPlane(), meanPlane}};
}

VEKMathPoint FindFirstAnchor(const Job& job, const Profile& profile) {
    if (job.definition.anchors[0])
        return profile.GetPositioning().Place(*job.definition.anchors[0]);
    if (job.definition.positioned)
        return job.walk.GetRatioWire().Evaluate(0.0).point;
    const std::optional<VEKMathPoint> crossing = profile.FindCrossing();
    if (!crossing)
        Fail("AnchorMissing", {job.definition.profile, job.definition.guides[0]});
    return *crossing;
}

/// From a point to where the second guide crosses the plane through it that is normal to the sweeping.
VEKMathVector SpanToSecondGuide(const Job& job, const VEKMathTangent& from) {
    const VEKWire_var guide = WireOf(job.definition.guides[1]);
    const std::optional<double> foot = guide->CrossNear({from.point, from.direction}, from.point);
    if (!foot)
        Fail("GuideMissed", {job.definition.guides[1], job.walk.GetSpine().input}, from.point);
    return guide->Evaluate(*foot).point - from.point;
}

/// From the first anchor to the second. An anchor direction has no length of its own, so it takes the distance between
/// the guides beside the profile, which thus keeps its size there.
VEKMathVector FindAnchorSpan(const Job& job, const Profile& profile, const VEKMathTangent& first) {
    const VEKSweepDefinition& definition = job.definition;
    if (definition.anchoredByDirection && definition.direction) {
        const VEKWire& guide = job.walk.GetRatioWire();
        const VEKMathPoint beside = guide.Evaluate(guide.Project(first.point)).point;
        return profile.GetPositioning().Turn(VEKDirectionOf(*definition.direction).value_or(VEKMathVector{})) *
               SpanToSecondGuide(job, {beside, first.direction}).Norm();
    }
    if (!definition.anchoredByDirection && definition.anchors[1])
        return profile.GetPositioning().Place(*definition.anchors[1]) - first.point;
    return SpanToSecondGuide(job, first);
}

Solver StretchProfile(const Job& job, const Profile& profile) {
    const VEKMathPoint anchor = FindFirstAnchor(job, profile);
    const VEKMathDirection tangent = profile.TangentNear(anchor);
    const VEKMathVector span = FindAnchorSpan(job, profile, {anchor, tangent});

    // A profile that stands on the guide keeps its slant; one that was drawn elsewhere is laid into the section plane.
    const bool standing = job.walk.GetRatioWire().DistanceTo(anchor) < OnGuideTolerance;
    VEKMathDirection forward = profile.GetPlane().GetNormal() * SignOf(profile.GetPlane().GetNormal().Dot(tangent));
    if (profile.Facing(tangent) > AlongCosine && (standing || profile.GetWire().IsStraight()))
        forward = tangent;
    if (span.Norm() < VEKResolution || AreParallel(span.Normalized(), forward))
        Fail("AnchorsCoincide", {job.definition.profile}, anchor);
    const VEKMathAxis source = profile.AsDrawn(FrameAlong(anchor, span.Normalized(), forward));

    const auto solve = [&job, wire = &profile.GetWire(), source, width = span.Norm()](const Station& station,
                                                                                      const Section*) {
        const VEKMathDirection first = DirectionTo(job, station, 1);
        const double scale = station.points[0].DistanceTo(station.points[1]) / width;
        return PlacedProfile{wire, source, FrameAlong(station.points[0], first, station.tangent), scale};
    };
    return {solve, {}, {profile.GetPlane()}};
}

} // namespace

Solvers SolveExplicit(const Job& job) {
    const Profile profile(job);
    return {IsType(job.definition, VEKExplicitType::TwoGuides) ? StretchProfile(job, profile)
                                                               : CarryProfile(job, profile)};
}

} // namespace VEKSweeping
