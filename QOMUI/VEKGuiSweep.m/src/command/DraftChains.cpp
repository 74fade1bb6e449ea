// One draft angle for each tangent-continuous chain of the guide: making them, and repairing those of a sweep in error.
#include "VEKQOMUISweep.h"

#include "VEKQOMUISweepPanel.h"
#include "part/Utilities.h"

#include <algorithm>
#include <charconv>

namespace {

using namespace VEKZylUtilitiesBody;

bool Holds(const VEKListOfCells& cells, const VEKCell& cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

VEKListOfCells GetEdges(const VEKISpecObject_var& element) {
    return GetAllCellsFromBody(GetFirstBody(element), VEKDimension::Curve);
}

void NameChainAngle(VEKINuvParm& angle, int number) {
    // Renaming needs an access of its own, so the former one is noted and put back afterwards.
    // Without that, a read-only angle would come out of this changed.
    const VEKNuvAccess access = angle.GetAccess();
    angle.SetAccess(VEKNuvAccess::Rename);
    angle.Rename("Angle##" + std::to_string(number) + "##");
    angle.SetAccess(access);
}

/// The highest number that follows the dot in the name of one of the angles; 0 when there is none.
int GetHighestNumber(const VEKQOMDraftAngleLocations& locations) {
    int highest = 0;
    for (const VEKQOMDraftAngleLocation& location : locations) {
        const VEKString name = location.angle ? location.angle->GetName() : VEKString();
        int number = 0;
        // The name "Angle.12" gives 12. A name without a dot, or with no digits right after it,
        // leaves the number at 0, since a failed from_chars does not change it.
        if (const std::size_t dot = name.rfind('.'); dot != VEKString::npos)
            std::from_chars(name.data() + dot + 1, name.data() + name.size(), number);
        highest = std::max(highest, number);
    }
    return highest;
}

/// The angle of the first location that shares an edge with the chain.
VEKINuvParm_var FindAngle(const VEKQOMDraftAngleLocations& locations, const VEKListOfCells& chain) {
    // The chain's edges lead the search, not the locations. If several former angles lie on one
    // chain, the one on its earliest edge is taken.
    for (const VEKCell& edge : chain) {
        for (const VEKQOMDraftAngleLocation& location : locations) {
            if (location.angle && Holds(GetEdges(location.element), edge))
                return location.angle;
        }
    }
    return nullptr;
}

} // namespace

// The list must not be empty, as the chain starts from its front edge. The chain's edges are
// removed from the list, which is what brings the callers' loops to an end: each pass has to
// remove at least the edge it started from.
VEKListOfCells VEKQOMUISweep::TakeFirstChain(const VEKBody_var& body, VEKListOfCells& edges) {
    VEKListOfCells chain;
    ComputePropagatedWire(body, edges.front(), chain);
    std::erase_if(edges, [&](const VEKCell& edge) { return Holds(chain, edge); });
    return chain;
}

void VEKQOMUISweep::CreateG1DraftAngles() {
    const VEKIQOMSweepSegment_var line = _sweep;
    if (!line || !_panel || _panel->GetDraftAnglePage() != DraftAnglePage::PerChain)
        return;
    const VEKISpecObject_var guide = line->GetFirstGuide();
    // A guide that is itself a picked edge serves as the support directly. It then belongs to the
    // sweep's input and was not made here, so the clean-up below must not remove it.
    const bool guideIsEdge = static_cast<bool>(VEKHandle<VEKIMfBRep>(guide));
    VEKListOfCells edges = GetEdges(guide);

    // One pass handles one chain, so a guide of five edges in chains of three and two gets two
    // angles, numbered 1 and 2.
    for (int number = 1; !edges.empty(); ++number) {
        const VEKISpecObject_var support = guideIsEdge ? guide : VEKIFeaturize::Featurize(edges.front(), guide);
        const VEKINuvParm_var angle = CopyDraftAngle(_parameters[PairOf(Law::LineAngle).start]);
        if (angle)
            NameChainAngle(*angle, number);
        // A location needs both parts. If only the support was made, it is removed, and if only
        // the angle was, it is deleted, so that a failure leaves no stray feature or parameter
        // behind.
        if (support && angle)
            line->AddDraftAngleLocation(support, angle);
        else if (support && !guideIsEdge)
            support->Remove();
        else
            DeleteLiteralIfUnused(angle);
        TakeFirstChain(GetFirstBody(guide), edges);
    }
}

void VEKQOMUISweep::RepairDraftAngleLocations() {
    const VEKIQOMSweepSegment_var line = _sweep;
    if (!line || !line->GetUpdateError())
        return;
    // This is a copy, because the loop below adds locations to the sweep while the former ones are
    // still being searched. Only locations on curves are repaired; a first location on a point
    // means that the angles do not go by chain.
    const VEKQOMDraftAngleLocations former = line->GetDraftAngleLocations();
    if (former.empty() || GetHigherDimFromSpec(former.front().element) != VEKDimension::Curve)
        return;
    const VEKISpecObject_var guide = line->GetFirstGuide();
    const VEKINuvParm_var sweepAngle = line->GetLaw({VEKQOMLawRole::Angle}).start;
    int highest = GetHighestNumber(former);

    for (VEKListOfCells edges = GetEdges(guide); !edges.empty();) {
        const VEKListOfCells chain = TakeFirstChain(GetFirstBody(guide), edges);
        VEKINuvParm_var angle = FindAngle(former, chain);
        if (!angle) {
            // A chain without a former angle gets a new one with the sweep's start angle, or 0 if
            // there is none. Its number follows the highest in use: after 4 comes 5, so existing
            // names are not repeated.
            angle = InstanciateLitteral("Angle", VEKRadians(sweepAngle ? sweepAngle->GetValue() : 0.0));
            if (angle)
                NameChainAngle(*angle, ++highest);
        }
        const VEKISpecObject_var support = VEKIFeaturize::Featurize(chain.front(), guide);
        // New locations must end up behind the former ones, since the loop below removes location
        // 1 once for each former one. With two former and three new locations, the first two go
        // and the three new ones stay.
        if (support && angle)
            line->AddDraftAngleLocation(support, angle);
    }
    // The former locations go last, so that the angles which the new ones share are not deleted with them.
    for (std::size_t count = former.size(); count > 0; --count)
        line->RemoveDraftAngleLocation(1);
}
