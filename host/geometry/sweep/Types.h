// The kinds, types and options of a sweep, with the codes under which the part stores them.
#pragma once

enum class VEKSweepKind { Explicit = 0, Line = 1, Circle = 2, Conic = 3 };

enum class VEKExplicitType { Unset = 0, ReferenceSurface = 1, TwoGuides = 2, PullingDirection = 3 };

enum class VEKLineType {
    Unset = 0,
    TwoLimits = 1,
    ReferenceCurve = 2,
    LimitAndMiddle = 3,
    ReferenceSurface = 4,
    TangencySurface = 5,
    Draft = 6,
    TwoTangencySurfaces = 7,
};

enum class VEKCircleType {
    Unset = 0,
    ThreeGuides = 2,
    TwoGuidesAndRadius = 3,
    CentreAndAngles = 5,
    CentreAndRadius = 6,
    TwoGuidesAndTangency = 7,
    GuideAndTangency = 8,
    LimitAndTangency = 9,
};

enum class VEKDraftLengthType { Unset = 0, Standard = 1, FromCurve = 2, UpTo = 3, Extremum = 4, AlongSurface = 5 };

enum class VEKDraftMode { Unset = 0, Square = 1, Cone = 2 };

enum class VEKConnectionStrategy { None = 0, Automatic = 1, Standard = 2, SimilarToGuide = 3 };

/// Unset counts as constant.
enum class VEKQOMBasicLawType { Unset = 0, Constant = 1, Linear = 2, SCurve = 3, Feature = 4 };

inline constexpr int VEKMaxGuides = 5;
/// A conic's subtype is its number of guides less this.
inline constexpr int VEKMinConicGuides = 2;

/// Whether a law of this type changes along the sweep.
constexpr bool VEKIsVarying(VEKQOMBasicLawType type) {
    return type > VEKQOMBasicLawType::Constant;
}

/// Whether the type has several solutions that are told apart by their orientation values.
constexpr bool VEKHasPreviewSolutions(VEKLineType type) {
    return type == VEKLineType::TangencySurface || type == VEKLineType::TwoTangencySurfaces;
}

constexpr bool VEKHasPreviewSolutions(VEKCircleType type) {
    return type == VEKCircleType::TwoGuidesAndRadius || type >= VEKCircleType::TwoGuidesAndTangency;
}
