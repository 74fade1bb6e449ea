// What the sections of each type of sweep make of the inputs that the table of types says it needs.
#include "geometry/sweep/Inputs.h"

#include "geometry/sweep/TypeInputs.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// What the sections make of the reference, beside what the table of types says is needed.
enum class ReferenceUse { None, Surface, Curve, Touched };

// A row is found by `kind` and `type` together. `type` is a bare int because each kind of sweep
// numbers its types in an enum of its own, so the number alone would be ambiguous.
struct Use {
    VEKSweepKind kind;
    int type;
    ReferenceUse reference;
    bool radius;
};

// The overload follows from the enum, so a row cannot pair a type with the wrong kind. Line types
// never ask for a radius.
constexpr Use UseOf(VEKLineType type, ReferenceUse reference) {
    return {VEKSweepKind::Line, static_cast<int>(type), reference, false};
}

constexpr Use UseOf(VEKCircleType type, ReferenceUse reference, bool radius) {
    return {VEKSweepKind::Circle, static_cast<int>(type), reference, radius};
}

// clang-format off
/// The types that are not listed have no reference in their sections and no radius.
constexpr Use UsesOfTypes[] = {
    UseOf(VEKLineType::ReferenceSurface,       ReferenceUse::Surface),
    UseOf(VEKLineType::TangencySurface,        ReferenceUse::Touched),
    UseOf(VEKLineType::TwoTangencySurfaces,    ReferenceUse::Touched),
    UseOf(VEKCircleType::TwoGuidesAndRadius,   ReferenceUse::None,    true),
    UseOf(VEKCircleType::CentreAndAngles,      ReferenceUse::Curve,   false),
    UseOf(VEKCircleType::CentreAndRadius,      ReferenceUse::None,    true),
    UseOf(VEKCircleType::TwoGuidesAndTangency, ReferenceUse::Surface, false),
    UseOf(VEKCircleType::GuideAndTangency,     ReferenceUse::Touched, true),
    UseOf(VEKCircleType::LimitAndTangency,     ReferenceUse::Surface, true),
};
// clang-format on

struct Needs {
    // Copied from the table of types. The two fields below come from `UsesOfTypes` and keep their
    // defaults when the type is not listed there.
    VEKTypeInputs inputs;
    ReferenceUse reference = ReferenceUse::None;
    bool radius = false;
};

// Joins the two tables. Nothing comes back only when the table of types has no row for the kind
// and type; a type missing from `UsesOfTypes` is still valid.
std::optional<Needs> FindNeeds(const VEKSweepDefinition& definition) {
    const VEKTypeRow* row = VEKFindTypeRow(definition.kind, definition.type);
    if (!row)
        return std::nullopt;
    Needs needs{row->needs};
    const auto* use = std::ranges::find_if(
        UsesOfTypes, [&](const Use& each) { return each.kind == definition.kind && each.type == definition.type; });
    if (use != std::end(UsesOfTypes)) {
        needs.reference = use->reference;
        needs.radius = use->radius;
    }
    return needs;
}

/// Without a guide, the spine.
std::vector<VEKSweepInput> GuidesOf(const VEKSweepDefinition& definition, const Needs& needs) {
    // The count comes from the type, not from what is filled in. Guides past it are ignored, and
    // those within it may still be empty, which `HoldsAll` has to catch.
    const auto count = static_cast<std::size_t>(needs.inputs.CountGuides());
    // Thanks to this fallback the list is never empty, so there is always a first curve to measure
    // ratios on.
    if (count == 0)
        return {definition.spine};
    return {definition.guides.data(), definition.guides.data() + count};
}

// Only a draft limit of type `UpTo` needs an element. For every other type of sweep this is false,
// whatever the limits hold.
bool LacksDraftLimit(const VEKSweepDefinition& definition) {
    return IsType(definition, VEKLineType::Draft) &&
           std::ranges::any_of(definition.draftLimits, [](const VEKSweepDraftLimit& limit) {
               return limit.type == VEKDraftLengthType::UpTo && !limit.element;
           });
}

// Gathers the inputs that the type needs and tests them together. The spine is among them only
// when the type has no guides.
bool HoldsAll(const VEKSweepDefinition& definition, const Needs& needs) {
    using enum VEKTypeInput;
    std::vector<VEKSweepInput> inputs = GuidesOf(definition, needs);
    if (needs.inputs.Has(Profile))
        inputs.push_back(definition.profile);
    if (needs.inputs.Has(Reference))
        inputs.push_back(definition.reference);
    if (needs.inputs.Has(SecondSurface))
        inputs.push_back(definition.secondSurface);
    // The count is 0 for anything but a conic, so no check of the kind is needed. A support past
    // the count may stay empty.
    for (std::size_t end = 0; end < CountConicTangencies(definition); ++end)
        inputs.push_back(definition.tangencies[end].support);
    // The order matters for the direction: it must be set before it is dereferenced, and
    // `VEKDirectionOf` must then make something of it.
    return std::ranges::all_of(inputs, &VEKSweepInput::operator bool) && (!needs.radius || definition.radius) &&
           (!needs.inputs.Has(Direction) || (definition.direction && VEKDirectionOf(*definition.direction))) &&
           !LacksDraftLimit(definition);
}

} // namespace

// The order of `curves` is a contract: guides or spine first, then a reference curve, then the
// curves that support a conic's tangents.
Crossed FindCrossed(const VEKSweepDefinition& definition) {
    // Dereferenced without a check, as the bodies are below, so `VEKIsSweepComplete` must have
    // answered true first.
    const Needs needs = *FindNeeds(definition);
    Crossed crossed{GuidesOf(definition, needs)};
    if (needs.reference == ReferenceUse::Curve)
        crossed.curves.push_back(definition.reference);
    // A support that has a surface goes into neither list; only the others have to be cut as
    // curves.
    for (std::size_t end = 0; end < CountConicTangencies(definition); ++end)
        if (const VEKSweepInput& support = definition.tangencies[end].support; !support.body->GetSurface())
            crossed.curves.push_back(support);
    // A reference marked `Surface` is left out here, unlike one marked `Touched`.
    if (needs.reference == ReferenceUse::Touched)
        crossed.surfaces.push_back(definition.reference);
    if (needs.inputs.Has(VEKTypeInput::SecondSurface))
        crossed.surfaces.push_back(definition.secondSurface);
    return crossed;
}

bool IsType(const VEKSweepDefinition& definition, VEKExplicitType type) {
    return definition.kind == VEKSweepKind::Explicit && definition.type == static_cast<int>(type);
}

bool IsType(const VEKSweepDefinition& definition, VEKLineType type) {
    return definition.kind == VEKSweepKind::Line && definition.type == static_cast<int>(type);
}

// Conic types are numbered by their guides: type 0 has `VEKMinConicGuides`, and type 2 has two
// more. The kind is not checked, so ask only for a conic.
std::size_t CountConicGuides(const VEKSweepDefinition& definition) {
    return static_cast<std::size_t>(definition.type + VEKMinConicGuides);
}

// Answers 0 for other kinds and for unknown types, so that callers can loop up to it
// unconditionally.
std::size_t CountConicTangencies(const VEKSweepDefinition& definition) {
    if (definition.kind != VEKSweepKind::Conic)
        return 0;
    const VEKTypeRow* row = VEKFindTypeRow(definition.kind, definition.type);
    return row ? static_cast<std::size_t>(row->needs.CountTangencies()) : 0;
}

VEKWire_var WireOf(const VEKSweepInput& input) {
    VEKWire_var wire = input.body->GetGuideWire();
    if (!wire)
        Fail("NotACurve", {input});
    return wire;
}

// `Fail` throws, so the dereference is reached only with a surface. The input itself must hold a
// body.
const VEKSurface& SurfaceOf(const VEKSweepInput& input) {
    const VEKSurface* surface = input.body->GetSurface();
    if (!surface)
        Fail("NotASurface", {input});
    return *surface;
}

} // namespace VEKSweeping

// An unknown kind or type counts as incomplete.
bool VEKIsSweepComplete(const VEKSweepDefinition& definition) {
    const std::optional<VEKSweeping::Needs> needs = VEKSweeping::FindNeeds(definition);
    return needs && VEKSweeping::HoldsAll(definition, *needs);
}
