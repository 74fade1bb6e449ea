// The enumerations and small types that the command, the panel and the cut locations share.
#pragma once

#include "part/Sweep.h"

// The panel and the feature count these the same way.
using VEKQOMUISweepKind = VEKSweepKind;
using VEKQOMUISweepExplicitType = VEKExplicitType;
using VEKQOMUISweepLineType = VEKLineType;
using VEKQOMUISweepCircleType = VEKCircleType;
using VEKQOMUISweepDraftLengthType = VEKDraftLengthType;
using VEKQOMUISweepDraftMode = VEKDraftMode;
using VEKQOMUISweepConnectionStrategy = VEKConnectionStrategy;

enum class VEKQOMUISweepDirCompMode { TwoPoints = 0, PointAndDirection = 1 };

/// A conic's subtype is its number of guides less this.
inline constexpr int ConicMinGuides = 2;

/// The input lines of the panel, from 1. What a line holds depends on the kind.
inline constexpr int InputLineCount = 10;
inline constexpr int Relimiter1Line = 9;
inline constexpr int Relimiter2Line = 10;
/// Stands for the panel's direction frame where an input line is asked for.
inline constexpr int DirectionInput = -1;

namespace ExplicitLine {
enum : int { Profile = 1, Guide, Reference, SecondGuide, Spine, FirstAnchor, SecondAnchor };
}
namespace SegmentLine {
enum : int { Guide = 1, SecondGuide, Surface, ReferenceCurve, Spine, FirstLimit, SecondLimit, SecondSurface };
}
namespace CircleLine {
enum : int { Guide = 1, SecondGuide, ThirdGuide, Centre, ReferenceCurve, Spine, Surface };
}
namespace ConicLine {
enum : int { Guide = 1, FirstTangency, LastGuide, LastTangency, SecondGuide, ThirdGuide, FourthGuide, Spine };
}

constexpr int GuideLineOf(VEKQOMUISweepKind kind) {
    constexpr std::array<int, 4> Lines{ExplicitLine::Guide, SegmentLine::Guide, CircleLine::Guide, ConicLine::Guide};
    return Lines.at(static_cast<std::size_t>(kind));
}

constexpr int SpineLineOf(VEKQOMUISweepKind kind) {
    constexpr std::array<int, 4> Lines{ExplicitLine::Spine, SegmentLine::Spine, CircleLine::Spine, ConicLine::Spine};
    return Lines.at(static_cast<std::size_t>(kind));
}

/// The pages of "OngletsDraftAngle".
enum class DraftAnglePage { None = -1, Constant = 0, PerChain = 1, AtLocations = 2 };

/// Whether the line stands at an angle to a reference surface or curve.
constexpr bool HasReference(VEKQOMUISweepLineType type) {
    return type == VEKLineType::ReferenceSurface || type == VEKLineType::ReferenceCurve;
}

/// Whether a draft's limit of this type takes its length from the parameter.
constexpr bool UsesLength(VEKQOMUISweepDraftLengthType type) {
    return type != VEKDraftLengthType::FromCurve && type != VEKDraftLengthType::UpTo;
}

/// Which line a draft-angle list selects after it is refilled.
enum class ListSelection { None = 0, Keep = 1, Last = 2 };

/// The inputs that anchor an explicit sweep with two guides.
enum class AnchorInput { FirstPoint = 1, SecondPoint = 2, Direction = 3 };

/// What an empty anchor input shows.
enum class AnchorText { Standard = 1, Computed = 2 };

/// The knowledge parameters. The first six belong to the kind's laws.
inline constexpr int ParameterCount = 8;
inline constexpr int SmoothAngleIndex = 6;
inline constexpr int DeviationIndex = 7;
using SweepParameters = std::array<VEKINuvParm_var, ParameterCount>;

/// Whether "VEK_QOM_SWEEP_NO_DEFAULT_CANONICAL_MODE" was set when the module was loaded.
extern const bool NoDefaultCanonicalMode;

/// The canonical mode that a new sweep of the kind starts with: the user's default, or Off under that switch.
VEKCanonicalMode GetDefaultCanonicalMode(VEKQOMUISweepKind kind);
