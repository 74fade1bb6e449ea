// New cutting points for a sweep.
#include "CuttingPoints.h"

#include "workbench/Services.h"

namespace {

// On an open guide the point lies on the curve and is driven by a ratio. On a closed guide it is
// given by three coordinates, with no link to the curve. UpdatePointFeature handles both kinds
// when a location moves.
VEKIQOMPoint_var CreatePoint(const VEKIQOMFactory& factory, const CuttingGuide& guide, const CuttingPlace& place) {
    if (!guide.closed)
        return factory.CreatePointOnCurve(guide.curve,
                                          factory.CreateParameter(VEKNuvMagnitude::Real, "Ratio", place.ratio));
    const VEKINuvParm_var x = factory.CreateParameter(VEKNuvMagnitude::Length, "X", place.position.x);
    const VEKINuvParm_var y = factory.CreateParameter(VEKNuvMagnitude::Length, "Y", place.position.y);
    const VEKINuvParm_var z = factory.CreateParameter(VEKNuvMagnitude::Length, "Z", place.position.z);
    return factory.CreatePointCoord(x, y, z);
}

} // namespace

// Gives either a complete pair or nothing: a missing factory or the failure of either point yields
// no value, so callers need not test the ends.
std::optional<VEKQOMCuttingPair> CreateCuttingPair(const CuttingGuide& guide, const CuttingPlace& before,
                                                   const CuttingPlace& after) {
    const VEKIQOMFactory* factory = VEKGuiUtilitiesServices::GetCurrentQOMFactory();
    if (!factory)
        return std::nullopt;
    VEKQOMCuttingPair pair{CreatePoint(*factory, guide, before), CreatePoint(*factory, guide, after)};
    if (!pair.before || !pair.after)
        return std::nullopt;
    return pair;
}
