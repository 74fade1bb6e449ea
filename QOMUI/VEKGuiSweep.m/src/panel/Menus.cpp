// The contextual menus, composed from the runs of entries that they share.
#include "Menus.h"

#include <map>

namespace {

using Entries = VEKGuiContextualMenuData;

// The entries are joined from left to right, so the menu follows the order of the arguments. An
// empty list gives an empty menu.
Entries Of(const char* category, std::initializer_list<const char*> headers) {
    Entries entries;
    for (const char* header : headers)
        entries = entries | Entries(category, header);
    return entries;
}

// The pack is expanded into a list of const char*, so an argument of another type does not
// compile. Operations and Surfaces work in the same way and differ only in the category.
Entries Wireframe(auto... headers) {
    return Of("VEKQOMWireframeCategory", {headers...});
}

Entries Operations(auto... headers) {
    return Of("VEKQOMOperationsCategory", {headers...});
}

Entries Surfaces(auto... headers) {
    return Of("VEKQOMSurfacesCategory", {headers...});
}

// Small runs are named first and then joined into larger ones. A change to a shared run reaches
// each menu built on it: a header added to extracts shows up in wires, profiles, curves, spines
// and surfaces, and from there in the menus that use them.
std::map<Menu, Entries> MakeMenus() {
    // Belongs to no category, and is joined last wherever it is used, so that removal closes the
    // menu.
    const Entries remove("", Entries::RemoveHeader);
    const Entries line = Wireframe("VEKQOMLineMenu");
    const Entries plane = Wireframe("VEKQOMPlaneMenu");
    const Entries intersect = Wireframe("VEKQOMIntersectMenu");
    const Entries project = Wireframe("VEKQOMProjectMenu");
    const Entries isopar = Wireframe("VEKQOMIsoparMenu");
    const Entries sketches = Wireframe("VEKQOMSketchMenu", "VEKQOMSketchPosMenu");
    const Entries assemble = Operations("VEKQOMAssembleMenu");
    const Entries smooth = Operations("VEKQOMCurveSmoothMenu");
    const Entries extrapolate = Operations("VEKQOMExtrapolMenu");
    // Kept apart from extracts because points offers these two headers without the three that
    // extracts adds.
    const Entries extract = Operations("VEKQOMExtractMenu", "VEKQOMTesselateMenu");

    const Entries extracts =
        extract | Operations("VEKQOMExtractC0Menu", "VEKQOMExtractC1Menu", "VEKQOMExtractMultiMenu");
    // Serves both as the start of wires and, unchanged, as the whole menu for the profile of a
    // volume.
    const Entries outlines = assemble | Operations("VEKQOMBoundaryMenu");
    const Entries wires = outlines | Wireframe("VEKQOMCurveMenu", "VEKQOMCurveParMenu") | extracts | project;
    const Entries axes =
        Wireframe("VEKQOMRefXAxisMenu", "VEKQOMRefYAxisMenu", "VEKQOMRefZAxisMenu", "VEKQOMRefLocalXAxisMenu",
                  "VEKQOMRefLocalYAxisMenu", "VEKQOMRefLocalZAxisMenu", "VEKQOMRefCompassDirMenu");
    const Entries planes = plane | Wireframe("VEKQOMRefXYPlaneMenu", "VEKQOMRefYZPlaneMenu", "VEKQOMRefZXPlaneMenu",
                                             "VEKQOMRefLocalXYPlaneMenu", "VEKQOMRefLocalYZPlaneMenu",
                                             "VEKQOMRefLocalZXPlaneMenu", "VEKQOMRefPlaneBrowserMenu");
    // Single headers are joined between the shared runs to hold a fixed order of entries; merging
    // the Wireframe calls would move extract, intersect and project.
    const Entries points = Wireframe("VEKQOMEndpointMenu") | extract | Wireframe("VEKQOMExtremumMenu") | intersect |
                           Wireframe("VEKQOMMidpointMenu", "VEKQOMPointMenu") | project |
                           Wireframe("VEKQOMSRSPointMenu");
    const Entries profiles = line | intersect | wires | isopar | sketches;
    const Entries curves = profiles | smooth | axes;
    // Not derived from profiles: it has no isopar entry, and smooth and extrapolate stand before
    // the sketches.
    const Entries spines =
        line | intersect | wires | smooth | extrapolate | sketches | Wireframe("VEKQOMSpineMenu") | axes;
    // The planes close this run, so Menu::Reference shows removal after them, and
    // Menu::SecondLimit shows the points after them.
    const Entries surfaces = extracts | assemble | extrapolate |
                             Surfaces("VEKQOMExtrudeMenu", "VEKQOMFillMenu", "VEKQOMLoftMenu", "VEKQOMOffsetMenu",
                                      "VEKQOMRevolMenu", "VEKQOMSweepMenu") |
                             planes;

    // Each value of Menu that is passed to GetMenu needs an entry here, since the lookup there
    // does not supply a default. Direction and RemovableDirection differ only in the final removal
    // entry.
    return {
        {Menu::Axes, axes},
        {Menu::Curve, curves},
        {Menu::SpineCurve, spines},
        {Menu::Spine, spines | remove},
        {Menu::Profile, profiles},
        {Menu::VolumeProfile, outlines},
        {Menu::ReferenceCurve, wires | smooth | intersect | isopar},
        {Menu::CurveAndPlane, curves | planes},
        {Menu::Plane, planes},
        {Menu::Surface, surfaces},
        {Menu::Reference, surfaces | remove},
        {Menu::Point, points | remove},
        {Menu::Relimiter, points | planes | remove},
        {Menu::Direction, line | plane},
        {Menu::RemovableDirection, line | plane | remove},
        {Menu::FirstLimit, points | planes},
        {Menu::SecondLimit, surfaces | points},
    };
}

} // namespace

// The map is built on the first call and kept for the rest of the program, so the returned
// reference stays valid and later calls only look it up. A value without an entry makes at() throw
// std::out_of_range.
const VEKGuiContextualMenuData& GetMenu(Menu menu) {
    static const std::map<Menu, Entries> menus = MakeMenus();
    return menus.at(menu);
}
