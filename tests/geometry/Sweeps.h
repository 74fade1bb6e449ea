// Short ways to write sweep definitions and to read their results.
#pragma once

#include "Shapes.h"
#include "geometry/sweep/Operator.h"

#include <algorithm>
#include <stdexcept>

namespace sweeps {

using shapes::IsAt;
using Definition = VEKSweepDefinition;

inline constexpr double Pi = VEKPI;
// Allowed distance between a meshed result and a point of the exact shape; looser than the
// tolerances for points computed from ratios.
inline constexpr double MeshTolerance = 0.02;

// The edges are expected in order, each starting where the one before ends, as the wire is made
// from the list as given.
inline VEKSweepInput Curve(const VEKListPtrVEKCurve& edges, std::string name = "Curve") {
    return {VEKPGMCreateTopWire(edges), std::move(name)};
}

inline VEKSweepInput Path(const std::vector<VEKMathPoint>& points, std::string name = "Path") {
    return {VEKBody::FromWire(shapes::Path(points)), std::move(name)};
}

/// 100 long, parallel to the x axis.
inline VEKSweepInput Rail(double y, double z, std::string name = "Rail") {
    return Path({{0, y, z}, {100, y, z}}, std::move(name));
}

/// About the z axis, from the x axis.
inline VEKSweepInput Ring(double radius, double z = 0, double degrees = 360) {
    // A full ring closes at (radius, 0, z), which is therefore ratio 0 and 1. Fewer degrees leave
    // an open arc.
    return Curve({VEKCreateArc({0, 0, z}, VEKMathK, {radius, 0, z}, degrees)}, "Ring");
}

inline VEKSweepInput Circle(const VEKMathPoint& centre, const VEKMathVector& axis, double radius) {
    // The closure point falls wherever the axis's perpendicular leads, so a test that depends on
    // its place should use Ring().
    return Curve({VEKCreateArc(centre, axis, centre + axis.Perpendicular() * radius, 360)}, "Circle");
}

inline VEKSweepInput Point(const VEKMathPoint& point) {
    return {VEKBody::FromPoint(point), "Point"};
}

inline VEKSweepInput Plane(const VEKMathPoint& origin, const VEKMathVector& normal) {
    return {VEKBody::FromSurface(VEKCreatePlane(origin, normal)), "Plane"};
}

inline VEKSweepInput Extrusion(const VEKSweepInput& curve, const VEKMathVector& vector) {
    return {VEKBody::FromSurface(VEKCreateExtrusion(curve.body->GetGuideWire(), vector)), "Extrusion"};
}

/// Beside a rail, and as long.
inline VEKSweepInput Cylinder(double y, double z, double radius) {
    return Extrusion(Circle({0, y, z}, VEKMathI, radius), {100, 0, 0});
}

inline VEKSweepInput Rectangle() {
    // Repeating the first point closes the path, which puts one of the four corners at the
    // closure.
    return Path({{0, 0, 0}, {60, 0, 0}, {60, 40, 0}, {0, 40, 0}, {0, 0, 0}}, "Rectangle");
}

inline VEKSweepInput Elbow() {
    // The only corner is at (50, 0, 0), halfway along, with no arc to round it.
    return Path({{0, 0, 0}, {50, 0, 0}, {50, 50, 0}}, "Elbow");
}

inline VEKSweepLaw Constant(double value) {
    // Sets the start value alone; the law's type and its other fields keep their defaults.
    return {.start = value};
}

inline VEKSweepLaw Linear(double start, double end) {
    return {VEKQOMBasicLawType::Linear, start, end};
}

inline VEKSweepLaw Feature(std::vector<std::pair<double, double>> points) {
    return {.type = VEKQOMBasicLawType::Feature, .points = std::move(points), .name = "Law"};
}

/// Builds a definition one input at a time.
struct Sweep : Definition {
    // The curves overwrite the first slots of guides and the rest keep their defaults. The copy
    // neither grows guides nor checks its size, so there must be no more curves than slots.
    Sweep(VEKSweepKind ofKind, int ofType, const std::vector<VEKSweepInput>& curves) {
        kind = ofKind;
        type = ofType;
        std::ranges::copy(curves, guides.begin());
    }

    // Value defaults to Member because a braced list such as {Constant(a), Constant(b)} gives
    // nothing to deduce from. A plain argument is deduced, and may be of another type that can be
    // assigned to the member.
    template <class Member, class Value = Member>
    Sweep With(Member Definition::*member, Value value) const {
        // Changing a copy leaves the original as it was, so one sweep can be the base of several.
        // Calls can be chained in any order, but a second call for the same member replaces the
        // first.
        Sweep changed = *this;
        changed.*member = std::move(value);
        return changed;
    }

    Sweep On(const VEKSweepInput& input) const { return With(&Definition::reference, input); }
    Sweep Along(const VEKSweepInput& input) const { return With(&Definition::spine, input); }
    Sweep Towards(const VEKMathVector& vector) const { return With(&Definition::direction, vector); }
    Sweep Radius(const VEKSweepLaw& law) const { return With(&Definition::radius, law); }
    Sweep Radius(double value) const { return Radius(Constant(value)); }
    Sweep Angle(const VEKSweepLaw& law) const { return With(&Definition::angles, {law}); }
    // Leaving out b stores a constant law of 0, whereas Angle() stores just the one law it is
    // given.
    Sweep Angles(double a, double b = 0) const { return With(&Definition::angles, {Constant(a), Constant(b)}); }
    Sweep Lengths(double a, double b = 0) const { return With(&Definition::lengths, {Constant(a), Constant(b)}); }
    Sweep Solution(int number) const { return With(&Definition::solution, number); }
    Sweep Solid() const { return With(&Definition::volume, true); }
    // Applies to the areas found; a stored cut pair stays open even so, and a stored fill pair is
    // bridged.
    Sweep Filled() const { return With(&Definition::fillTwistedAreas, true); }
    Sweep CuttingCorners() const { return With(&Definition::c0VerticesAsTwistedAreas, true); }
    // A ratio of the guide's length, added on both sides of an area: 0.1 on a guide of 107.85
    // widens it by 10.79 each way.
    Sweep Setback(double value) const { return With(&Definition::setback, value); }

    // Both relimiters are written at once, so leaving out the second resets it to an empty one.
    Sweep Between(const VEKSweepRelimiter& first, const VEKSweepRelimiter& second = {}) const {
        return With(&Definition::relimiters, {first, second});
    }

    Sweep Tangent(const VEKSweepTangency& first, const VEKSweepTangency& last = {}) const {
        return With(&Definition::tangencies, {first, last});
    }

    // Replaces the whole list with a single limit, so two calls do not add up.
    Sweep Limit(VEKDraftLengthType length, const VEKSweepInput& element = {}) const {
        return With(&Definition::draftLimits, {VEKSweepDraftLimit{length, element}});
    }
};

inline Sweep Explicit(int type, const VEKSweepInput& profile, const std::vector<VEKSweepInput>& guides) {
    return Sweep(VEKSweepKind::Explicit, type, guides).With(&Definition::profile, profile);
}

inline Sweep Line(int type, const std::vector<VEKSweepInput>& guides) {
    return {VEKSweepKind::Line, type, guides};
}

inline Sweep Round(int type, const std::vector<VEKSweepInput>& guides) {
    return {VEKSweepKind::Circle, type, guides};
}

inline Sweep Conic(const std::vector<VEKSweepInput>& guides, double parameter = 0.5) {
    // The type follows from the number of guides: two give 0, five give 3. The cast comes before
    // the subtraction to keep it signed.
    return Sweep(VEKSweepKind::Conic, static_cast<int>(guides.size()) - 2, guides)
        .With(&Definition::conicParameter, Constant(parameter));
}

inline Sweep Pipe(const VEKSweepInput& guide, double radius) {
    // The guide is the pipe's centre line. A bend of smaller radius than the pipe, as 5 against
    // 10, makes a twisted area.
    return Round(6, {guide}).Radius(radius);
}

/// Solution 1 rises along z, and leans to the left of the guide.
inline Sweep Draft(const VEKSweepInput& guide, double degrees, double length) {
    return Line(6, {guide}).Towards(-VEKMathK).Angles(degrees).Lengths(length);
}

/// The first solution. Throws, and so fails the test, when there is none.
inline VEKIPGMFrFTopologicalSweep_var Solve(const Definition& definition) {
    const VEKSweepOutcome outcome = VEKRunSweep(definition);
    // The failure's key and parameters go into the exception's text, so the test's report tells
    // why the sweep failed.
    if (outcome.failure)
        throw std::runtime_error(outcome.failure->key + testing::PrintToString(outcome.failure->parameters));
    // at() throws as well if there is neither a failure nor a solution.
    return outcome.solutions.at(0);
}

// Hands out a reference and no copy, so the caller has to hold the sweep for as long as it reads
// the mesh.
inline const VEKMesh& MeshOf(const VEKIPGMFrFTopologicalSweep_var& sweep) {
    return sweep->GetResult()->GetSurface()->GetMesh();
}

/// Runs a check on each named row of a table.
template <class Case, class Check>
void ForEach(const std::vector<Case>& cases, Check check) {
    // Rows are built before this loop starts, so an exception thrown while filling the table is
    // not caught here and ends the whole test.
    for (const Case& each : cases) {
        // Adds the row's name to each failure reported inside the check, which is why every Case
        // needs a name.
        SCOPED_TRACE(each.name);
        // An exception, such as one from Solve(), counts as a failure of this row alone, and the
        // rows after it still run.
        EXPECT_NO_THROW(check(each));
    }
}

} // namespace sweeps
