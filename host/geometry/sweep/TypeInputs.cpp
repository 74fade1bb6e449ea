// The table of what each type of sweep reads and needs, and of the conversions that a change of type makes.
#include "geometry/sweep/TypeInputs.h"

#include <algorithm>
#include <array>

namespace {

using enum VEKTypeInput;
using Inputs = VEKTypeInputs;

/// Stands for every other type of the kind in a conversion's row.
constexpr int AnyType = -1;

constexpr VEKTypeRow Row(VEKExplicitType type, Inputs reads, Inputs needs, Inputs drops = {}) {
    const Inputs shared{Profile, Guide1, Spine, Relimiters};
    return {VEKSweepKind::Explicit, static_cast<int>(type), reads | shared, needs | Inputs{Profile, Guide1}, drops};
}

constexpr VEKTypeRow Row(VEKLineType type, Inputs reads, Inputs needs) {
    return {VEKSweepKind::Line, static_cast<int>(type), reads, needs, {}};
}

/// A change of circle type always drops the reference element, which the new type reads in another role.
constexpr VEKTypeRow Row(VEKCircleType type, Inputs reads, Inputs needs) {
    const Inputs shared{Guide1, Spine, Relimiters};
    return {VEKSweepKind::Circle, static_cast<int>(type), reads | shared, needs | Inputs{Guide1}, {Reference}};
}

/// Five conditions fix a conic: its guides, a tangency at the first unless it has five, one at the last while it has
/// fewer than four.
constexpr VEKTypeRow ConicRow(int guides) {
    constexpr int Conditions = 5;
    Inputs needs = Inputs::Guides(guides);
    if (guides + 1 <= Conditions)
        needs |= {Inputs::Tangency(1)};
    if (guides + 2 <= Conditions)
        needs |= {Inputs::Tangency(guides)};
    return {VEKSweepKind::Conic, guides - VEKMinConicGuides, needs | Inputs{Spine, Relimiters}, needs, {}};
}

constexpr Inputs LineLimits{Guide1, Guide2, Spine, Relimiters};

/// The guide is projected on a reference plane, which the reference surface type has yet to be given: the person ticks
/// the projection again once it has one.
constexpr Inputs ProjectionAwaitsPlane{GuideProjection};

// clang-format off
constexpr std::array Rows{
    //  type                                  reads                                                      needs
    Row(VEKExplicitType::Unset,               {},                                                        {}),
    Row(VEKExplicitType::ReferenceSurface,    {Reference, GuideProjection},                              {},
        ProjectionAwaitsPlane),
    Row(VEKExplicitType::TwoGuides,           {Guide2, Anchors},                                         {Guide2}),
    Row(VEKExplicitType::PullingDirection,    {Direction, GuideProjection},                              {Direction}),

    Row(VEKLineType::TwoLimits,               LineLimits,                                                {Guide1, Guide2}),
    Row(VEKLineType::ReferenceCurve,          LineLimits,                                                {Guide1, Guide2}),
    Row(VEKLineType::LimitAndMiddle,          LineLimits,                                                {Guide1, Guide2}),
    Row(VEKLineType::ReferenceSurface,        {Guide1, Reference, Spine, Relimiters},                    {Guide1, Reference}),
    Row(VEKLineType::TangencySurface,         {Guide1, Reference, Trim1, Spine, Relimiters},             {Guide1, Reference}),
    Row(VEKLineType::Draft,                   {Guide1, Direction, DraftLengths, DraftMode, DraftAngles}, {Guide1, Direction}),
    Row(VEKLineType::TwoTangencySurfaces,     {Spine, Reference, SecondSurface, Trim1, Trim2, Relimiters},
                                                                                      {Spine, Reference, SecondSurface}),

    Row(VEKCircleType::ThreeGuides,           {Guide2, Guide3},                                          {Guide2, Guide3}),
    Row(VEKCircleType::TwoGuidesAndRadius,    {Guide2},                                                  {Guide2}),
    Row(VEKCircleType::CentreAndAngles,       {Reference},                                               {Reference}),
    Row(VEKCircleType::CentreAndRadius,       {},                                                        {}),
    Row(VEKCircleType::TwoGuidesAndTangency,  {Guide2, Reference},                                       {Guide2, Reference}),
    Row(VEKCircleType::GuideAndTangency,      {Reference, Trim1},                                        {Reference}),
    Row(VEKCircleType::LimitAndTangency,      {Reference},                                               {Reference}),

    ConicRow(2), ConicRow(3), ConicRow(4), ConicRow(5),
};
// clang-format on

struct ConversionRow {
    VEKSweepKind kind;
    int from;
    int to;
    VEKTypeConversion conversion;
};

constexpr int Code(VEKExplicitType type) {
    return static_cast<int>(type);
}

constexpr int Code(VEKLineType type) {
    return static_cast<int>(type);
}

// In the order in which a change makes them: a draft gives up its direction before a spine or a guide moves, and a
// new draft takes the first surface only once a former spine is a guide again.
constexpr std::array Conversions{
    ConversionRow{VEKSweepKind::Explicit, AnyType, Code(VEKExplicitType::ReferenceSurface),
                  VEKTypeConversion::PullingDirectionToReference},
    ConversionRow{VEKSweepKind::Explicit, AnyType, Code(VEKExplicitType::PullingDirection),
                  VEKTypeConversion::ReferenceToPullingDirection},
    ConversionRow{VEKSweepKind::Line, Code(VEKLineType::Draft), AnyType, VEKTypeConversion::DraftDirectionToSurface},
    ConversionRow{VEKSweepKind::Line, Code(VEKLineType::Draft), AnyType, VEKTypeConversion::DraftAngleComplement},
    ConversionRow{VEKSweepKind::Line, AnyType, Code(VEKLineType::Draft), VEKTypeConversion::DraftAngleComplement},
    ConversionRow{VEKSweepKind::Line, Code(VEKLineType::TwoTangencySurfaces), AnyType, VEKTypeConversion::SpineToGuide},
    ConversionRow{VEKSweepKind::Line, AnyType, Code(VEKLineType::TwoTangencySurfaces), VEKTypeConversion::GuideToSpine},
    ConversionRow{VEKSweepKind::Line, AnyType, Code(VEKLineType::Draft), VEKTypeConversion::SurfaceToDraftDirection},
    ConversionRow{VEKSweepKind::Conic, AnyType, AnyType, VEKTypeConversion::LastGuideStaysLast},
};

bool Matches(int side, int type) {
    return side == AnyType || side == type;
}

} // namespace

const VEKTypeRow* VEKFindTypeRow(VEKSweepKind kind, int type) {
    const auto* found =
        std::ranges::find_if(Rows, [&](const VEKTypeRow& row) { return row.kind == kind && row.type == type; });
    return found == Rows.end() ? nullptr : found;
}

VEKTypeInputs VEKReadsOf(VEKSweepKind kind, int type) {
    const VEKTypeRow* row = VEKFindTypeRow(kind, type);
    return row ? row->reads : VEKTypeInputs();
}

VEKTypeInputs VEKKeptByChange(VEKSweepKind kind, int from, int to) {
    const VEKTypeRow* row = VEKFindTypeRow(kind, to);
    if (!row)
        return {};
    return from == to ? row->reads : row->reads - row->dropsOnEntry;
}

std::vector<VEKTypeConversion> VEKConversionsOf(VEKSweepKind kind, int from, int to) {
    std::vector<VEKTypeConversion> conversions;
    for (const ConversionRow& row : Conversions) {
        // A conic's subtype may change while its guide count stays; the others convert only between two types.
        const bool changes = from != to || kind == VEKSweepKind::Conic;
        if (row.kind == kind && changes && Matches(row.from, from) && Matches(row.to, to))
            conversions.push_back(row.conversion);
    }
    return conversions;
}
