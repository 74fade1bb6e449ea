// Everything that the sweep operator needs, as plain values. Equal definitions give equal results.
#pragma once

#include "geometry/Body.h"
#include "geometry/sweep/Types.h"

#include <string>

/// An input element: its geometry, and the name by which errors speak of it.
struct VEKSweepInput {
    VEKBody_var body;
    std::string name;

    bool operator==(const VEKSweepInput&) const = default;
    explicit operator bool() const { return body != nullptr; }
};

/// A value along the sweep, in millimetres or degrees.
struct VEKSweepLaw {
    VEKQOMBasicLawType type = VEKQOMBasicLawType::Constant;
    double start = 0.0;
    double end = 0.0;
    /// The (ratio, value) pairs of a law feature, rising in ratio; linear between them and level beyond.
    std::vector<std::pair<double, double>> points;
    bool inverted = false;
    /// The law feature's name, for errors.
    std::string name;

    bool operator==(const VEKSweepLaw&) const = default;
    double At(double ratio) const;
};

struct VEKSweepTangency {
    /// A surface, or a curve that the tangent points to.
    VEKSweepInput support;
    VEKSweepLaw angle;

    bool operator==(const VEKSweepTangency&) const = default;
};

struct VEKSweepDraftLimit {
    VEKDraftLengthType type = VEKDraftLengthType::Unset;
    VEKSweepInput element;

    bool operator==(const VEKSweepDraftLimit&) const = default;
};

/// A draft angle that holds at a point of the guide, or along the tangent-continuous chain through one of its edges.
struct VEKSweepDraftAngle {
    VEKSweepInput location;
    double degrees = 0.0;

    bool operator==(const VEKSweepDraftAngle&) const = default;
};

struct VEKSweepRelimiter {
    VEKSweepInput element;
    /// The arrow runs along the spine at a point and to the side of a plane's normal; this turns it round.
    bool reversed = false;

    bool operator==(const VEKSweepRelimiter&) const = default;
};

/// The cutting points before and after a stretch that is left out.
struct VEKSweepCut {
    VEKMathPoint before;
    VEKMathPoint after;

    bool operator==(const VEKSweepCut&) const = default;
};

struct VEKSweepDefinition {
    VEKSweepKind kind = VEKSweepKind::Explicit;
    /// The code of the kind's type; for a conic, the number of guides minus 2.
    int type = 0;
    bool volume = false;

    VEKSweepInput profile;
    /// Guide 2 of the line ReferenceCurve is its reference curve; guide 1 of the circles CentreAndAngles and
    /// CentreAndRadius is their centre curve.
    std::array<VEKSweepInput, VEKMaxGuides> guides;
    VEKSweepInput spine;
    /// The reference or tangency surface, or the reference curve of the circle CentreAndAngles.
    VEKSweepInput reference;
    /// The second tangency surface of the line TwoTangencySurfaces.
    VEKSweepInput secondSurface;
    /// The pulling, draft or anchor direction.
    std::optional<VEKMathDirection> direction;
    std::array<VEKSweepRelimiter, 2> relimiters;

    /// The explicit and line angle comes first; a circle uses both.
    std::array<VEKSweepLaw, 2> angles;
    std::array<VEKSweepLaw, 2> lengths;
    std::optional<VEKSweepLaw> radius;
    VEKSweepLaw conicParameter;
    /// At a conic's first and last guide.
    std::array<VEKSweepTangency, 2> tangencies;
    /// Which of the four placements of an angled type, 1 to 4.
    int solution = 1;

    /// The explicit type TwoGuides computes the anchors that are not given. With a direction, the second is not used.
    std::array<std::optional<VEKMathPoint>, 2> anchors;
    /// Anchored by a point and a direction: the profile is turned to follow guide 2, and grows as the guides part.
    bool anchoredByDirection = false;
    bool guideProjection = false;
    bool positioned = false;
    /// The point of the profile that positioning carries to the guide's start; its centre when there is none.
    std::optional<VEKMathPoint> positioningOrigin;

    std::array<VEKSweepDraftLimit, 2> draftLimits;
    std::vector<VEKSweepDraftAngle> draftAngles;

    double setback = 0.0;
    bool fillTwistedAreas = false;
    bool c0VerticesAsTwistedAreas = false;
    std::vector<VEKSweepCut> cutPairs;
    std::vector<VEKSweepCut> fillPairs;

    bool operator==(const VEKSweepDefinition&) const = default;
};
