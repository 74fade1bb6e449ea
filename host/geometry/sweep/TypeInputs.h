// What each type of sweep reads and needs, and what a change from one type to another makes of the inputs: one row per
// kind and type, read by the feature, the operator, and the command and its panel.
#pragma once

#include "geometry/sweep/Types.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

/// An input of a sweep, or a group of values that come and go together. Guides and a conic's tangencies count from 1.
enum class VEKTypeInput : std::uint8_t {
    Profile,
    Guide1,
    Guide2,
    Guide3,
    Guide4,
    Guide5,
    /// The support of a conic's tangency at a guide, with its angle.
    Tangency1,
    Tangency2,
    Tangency3,
    Tangency4,
    Tangency5,
    /// The reference surface, a line's first surface, or a circle's reference curve or tangency surface.
    Reference,
    /// The second tangency surface of the line between two tangency surfaces.
    SecondSurface,
    Trim1,
    Trim2,
    /// The pulling or the draft direction.
    Direction,
    Spine,
    /// Both relimiters, with the flags that turn their arrows round.
    Relimiters,
    /// The two anchor points, and the anchor point and direction of the positioning.
    Anchors,
    DraftLengths,
    DraftMode,
    DraftAngles,
    GuideProjection,
};

inline constexpr int VEKTypeInputCount = static_cast<int>(VEKTypeInput::GuideProjection) + 1;

/// A set of inputs.
class VEKTypeInputs {
public:
    constexpr VEKTypeInputs() = default;
    constexpr VEKTypeInputs(std::initializer_list<VEKTypeInput> inputs) {
        for (const VEKTypeInput input : inputs)
            _bits |= BitOf(input);
    }

    static constexpr VEKTypeInput Guide(int number) {
        return static_cast<VEKTypeInput>(static_cast<int>(VEKTypeInput::Guide1) + number - 1);
    }
    static constexpr VEKTypeInput Tangency(int guide) {
        return static_cast<VEKTypeInput>(static_cast<int>(VEKTypeInput::Tangency1) + guide - 1);
    }
    /// Guides 1 to the number.
    static constexpr VEKTypeInputs Guides(int count) {
        VEKTypeInputs guides;
        for (int number = 1; number <= count; ++number)
            guides._bits |= BitOf(Guide(number));
        return guides;
    }

    constexpr bool Has(VEKTypeInput input) const { return (_bits & BitOf(input)) != 0; }
    constexpr bool Contains(VEKTypeInputs inputs) const { return (_bits & inputs._bits) == inputs._bits; }
    constexpr bool IsEmpty() const { return _bits == 0; }
    /// The number of the last guide in the set, 0 for none.
    constexpr int CountGuides() const {
        int count = 0;
        for (int number = 1; number <= VEKMaxGuides; ++number)
            count = Has(Guide(number)) ? number : count;
        return count;
    }
    constexpr int CountTangencies() const {
        int count = 0;
        for (int guide = 1; guide <= VEKMaxGuides; ++guide)
            count += Has(Tangency(guide)) ? 1 : 0;
        return count;
    }

    constexpr VEKTypeInputs operator|(VEKTypeInputs other) const { return FromBits(_bits | other._bits); }
    constexpr VEKTypeInputs operator&(VEKTypeInputs other) const { return FromBits(_bits & other._bits); }
    /// What this set holds and the other lacks.
    constexpr VEKTypeInputs operator-(VEKTypeInputs other) const { return FromBits(_bits & ~other._bits); }
    constexpr VEKTypeInputs& operator|=(VEKTypeInputs other) { return *this = *this | other; }
    constexpr bool operator==(const VEKTypeInputs&) const = default;

private:
    static constexpr std::uint32_t BitOf(VEKTypeInput input) { return std::uint32_t{1} << static_cast<int>(input); }
    static constexpr VEKTypeInputs FromBits(std::uint32_t bits) {
        VEKTypeInputs inputs;
        inputs._bits = bits;
        return inputs;
    }

    std::uint32_t _bits = 0;
};

/// How a change of type carries an input over into another that the new type reads in its place. Each is made before
/// the change drops what the new type does not read.
enum class VEKTypeConversion {
    /// An infinite element that gave the pulling direction becomes the reference.
    PullingDirectionToReference,
    /// An infinite reference becomes the element of the pulling direction.
    ReferenceToPullingDirection,
    /// A plane that gave the draft direction becomes the first surface.
    DraftDirectionToSurface,
    /// The draft gets a direction, through the first surface when that is a plane, and the length types of the panel.
    SurfaceToDraftDirection,
    /// The angle of a draft counts from its direction, that of the other types from the surface across it.
    DraftAngleComplement,
    /// The spine of the line between two tangency surfaces becomes the guide, and carries the points on it along.
    SpineToGuide,
    /// The guide becomes the spine of the line between two tangency surfaces, unless it has one.
    GuideToSpine,
    /// A conic with fewer guides keeps its first and last guide, and drops those in between.
    LastGuideStaysLast,
};

/// One type of one kind.
struct VEKTypeRow {
    VEKSweepKind kind;
    /// The type code; for a conic, its number of guides minus 2.
    int type;
    /// What the type reads. A change into the type drops everything else.
    VEKTypeInputs reads;
    /// What must be given before the type can be built.
    VEKTypeInputs needs;
    /// What a change into the type drops although the type reads it.
    VEKTypeInputs dropsOnEntry;
};

/// Null for a type that the kind does not have.
const VEKTypeRow* VEKFindTypeRow(VEKSweepKind kind, int type);

/// What a type reads; nothing for a type that the kind does not have.
VEKTypeInputs VEKReadsOf(VEKSweepKind kind, int type);

/// What a change from one type to another of the kind keeps: what the new type reads, less what it drops on entry.
VEKTypeInputs VEKKeptByChange(VEKSweepKind kind, int from, int to);

/// The conversions of a change from one type to another of the kind, in the order in which they are made.
std::vector<VEKTypeConversion> VEKConversionsOf(VEKSweepKind kind, int from, int to);

/// What a lock that holds a line's type by its trims keeps through a change between the two types that it offers: the
/// trims as they are, and so the surface that the second one trims.
inline constexpr VEKTypeInputs VEKHeldByTrimLock{VEKTypeInput::Trim1, VEKTypeInput::Trim2, VEKTypeInput::SecondSurface};
