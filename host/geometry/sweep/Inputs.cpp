// The table of what each type of sweep needs.
#include "geometry/sweep/Inputs.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

enum Need : unsigned {
    Profile = 1U << 0U,
    Direction = 1U << 1U,
    Radius = 1U << 2U,
    ReferenceSurface = 1U << 3U,
    ReferenceCurve = 1U << 4U,
    TouchedSurface = 1U << 5U,
    SecondSurface = 1U << 6U,
};

struct Needs {
    VEKSweepKind kind;
    int type;
    /// Without a guide, the spine is needed.
    std::size_t guides;
    unsigned others;

    bool Has(unsigned needs) const { return (others & needs) != 0; }
};

constexpr Needs Row(VEKExplicitType type, std::size_t guides, unsigned others = 0) {
    return {VEKSweepKind::Explicit, static_cast<int>(type), guides, others | Profile};
}

constexpr Needs Row(VEKLineType type, std::size_t guides, unsigned others = 0) {
    return {VEKSweepKind::Line, static_cast<int>(type), guides, others};
}

constexpr Needs Row(VEKCircleType type, std::size_t guides, unsigned others = 0) {
    return {VEKSweepKind::Circle, static_cast<int>(type), guides, others};
}

constexpr int MinConicGuides = 2;

constexpr Needs ConicRow(int guides) {
    return {VEKSweepKind::Conic, guides - MinConicGuides, static_cast<std::size_t>(guides), 0};
}

// clang-format off
constexpr Needs NeedsOfTypes[] = {
    Row(VEKExplicitType::Unset,              1),
    Row(VEKExplicitType::ReferenceSurface,   1),
    Row(VEKExplicitType::TwoGuides,          2),
    Row(VEKExplicitType::PullingDirection,   1, Direction),
    Row(VEKLineType::TwoLimits,              2),
    Row(VEKLineType::ReferenceCurve,         2),
    Row(VEKLineType::LimitAndMiddle,         2),
    Row(VEKLineType::ReferenceSurface,       1, ReferenceSurface),
    Row(VEKLineType::TangencySurface,        1, TouchedSurface),
    Row(VEKLineType::Draft,                  1, Direction),
    Row(VEKLineType::TwoTangencySurfaces,    0, TouchedSurface | SecondSurface),
    Row(VEKCircleType::ThreeGuides,          3),
    Row(VEKCircleType::TwoGuidesAndRadius,   2, Radius),
    Row(VEKCircleType::CentreAndAngles,      1, ReferenceCurve),
    Row(VEKCircleType::CentreAndRadius,      1, Radius),
    Row(VEKCircleType::TwoGuidesAndTangency, 2, ReferenceSurface),
    Row(VEKCircleType::GuideAndTangency,     1, TouchedSurface | Radius),
    Row(VEKCircleType::LimitAndTangency,     1, ReferenceSurface | Radius),
    ConicRow(2), ConicRow(3), ConicRow(4), ConicRow(5),
};
// clang-format on

const Needs* FindNeeds(const VEKSweepDefinition& definition) {
    const Needs* found = std::ranges::find_if(NeedsOfTypes, [&](const Needs& needs) {
        return needs.kind == definition.kind && needs.type == definition.type;
    });
    return found == std::end(NeedsOfTypes) ? nullptr : found;
}

std::vector<VEKSweepInput> GuidesOf(const VEKSweepDefinition& definition, const Needs& needs) {
    if (needs.guides == 0)
        return {definition.spine};
    return {definition.guides.data(), definition.guides.data() + needs.guides};
}

bool LacksDraftLimit(const VEKSweepDefinition& definition) {
    return IsType(definition, VEKLineType::Draft) &&
           std::ranges::any_of(definition.draftLimits, [](const VEKSweepDraftLimit& limit) {
               return limit.type == VEKDraftLengthType::UpTo && !limit.element;
           });
}

bool HoldsAll(const VEKSweepDefinition& definition, const Needs& needs) {
    std::vector<VEKSweepInput> inputs = GuidesOf(definition, needs);
    if (needs.Has(Profile))
        inputs.push_back(definition.profile);
    if (needs.Has(ReferenceSurface | ReferenceCurve | TouchedSurface))
        inputs.push_back(definition.reference);
    if (needs.Has(SecondSurface))
        inputs.push_back(definition.secondSurface);
    for (std::size_t end = 0; end < CountConicTangencies(definition); ++end)
        inputs.push_back(definition.tangencies[end].support);
    return std::ranges::all_of(inputs, &VEKSweepInput::operator bool) && (!needs.Has(Radius) || definition.radius) &&
           (!needs.Has(Direction) || (definition.direction && VEKDirectionOf(*definition.direction))) &&
           !LacksDraftLimit(definition);
}

} // namespace

Crossed FindCrossed(const VEKSweepDefinition& definition) {
    const Needs& needs = *FindNeeds(definition);
    Crossed crossed{GuidesOf(definition, needs)};
    if (needs.Has(ReferenceCurve))
        crossed.curves.push_back(definition.reference);
    for (std::size_t end = 0; end < CountConicTangencies(definition); ++end)
        if (const VEKSweepInput& support = definition.tangencies[end].support; !support.body->GetSurface())
            crossed.curves.push_back(support);
    if (needs.Has(TouchedSurface))
        crossed.surfaces.push_back(definition.reference);
    if (needs.Has(SecondSurface))
        crossed.surfaces.push_back(definition.secondSurface);
    return crossed;
}

bool IsType(const VEKSweepDefinition& definition, VEKExplicitType type) {
    return definition.kind == VEKSweepKind::Explicit && definition.type == static_cast<int>(type);
}

bool IsType(const VEKSweepDefinition& definition, VEKLineType type) {
    return definition.kind == VEKSweepKind::Line && definition.type == static_cast<int>(type);
}

std::size_t CountConicGuides(const VEKSweepDefinition& definition) {
    return static_cast<std::size_t>(definition.type) + MinConicGuides;
}

std::size_t CountConicTangencies(const VEKSweepDefinition& definition) {
    if (definition.kind != VEKSweepKind::Conic)
        return 0;
    return std::min(definition.tangencies.size(), VEKMaxGuides - CountConicGuides(definition));
}

VEKWire_var WireOf(const VEKSweepInput& input) {
    VEKWire_var wire = input.body->GetGuideWire();
    if (!wire)
        Fail("NotACurve", {input});
    return wire;
}

const VEKSurface& SurfaceOf(const VEKSweepInput& input) {
    const VEKSurface* surface = input.body->GetSurface();
    if (!surface)
        Fail("NotASurface", {input});
    return *surface;
}

} // namespace VEKSweeping

bool VEKIsSweepComplete(const VEKSweepDefinition& definition) {
    const auto* needs = VEKSweeping::FindNeeds(definition);
    return needs && VEKSweeping::HoldsAll(definition, *needs);
}
