// Keeps the outlines that the solutions of one job share.
#include "geometry/sweep/OutlineStore.h"

#include "geometry/sweep/Touches.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

/// Some tens of megabytes at most, for walks that try very many rows.
constexpr std::size_t MaxKeptPoints = 500'000;

} // namespace

// Starting from an empty store lets the point count begin at zero, so outlines left from earlier
// queries take no share of the bound.
OutlineStore::Build::Build(OutlineStore& store) : _store(store) {
    _store.Clear();
    _store._building = true;
}

OutlineStore::Build::~Build() {
    _store.Clear();
    _store._building = false;
}

std::shared_ptr<const Outline> OutlineStore::Find(const VEKSurface& surface, const Station& station,
                                                  const VEKMathPoint& focus) const {
    // The abscissa has to match to the bit; a near miss counts as not kept.
    const auto at = _outlines.find(station.abscissa);
    if (at == _outlines.end())
        return nullptr;
    const VEKMathPlane plane = station.GetPlane();
    // One abscissa can hold several outlines, so the surface's address, the focus and the exact
    // plane must all agree too.
    const auto found = std::ranges::find_if(at->second, [&](const Kept& each) {
        return each.surface == &surface && each.focus == focus && each.plane.GetOrigin() == plane.GetOrigin() &&
               each.plane.GetNormal() == plane.GetNormal();
    });
    return found == at->second.end() ? nullptr : found->outline;
}

void OutlineStore::Keep(const VEKSurface& surface, const Station& station, const VEKMathPoint& focus,
                        std::shared_ptr<const Outline> outline) {
    // Outside a build, a new abscissa empties the store first, while further outlines at the same
    // abscissa are added beside the others.
    if (!_building && !_outlines.contains(station.abscissa))
        Clear();
    // An outline that would pass the bound is left out and nothing is evicted: at 499,990 points
    // one of 20 is refused, yet one of 10 still fits.
    if (_points + outline->CountPoints() > MaxKeptPoints)
        return;
    // Counted before the next line moves the outline away.
    _points += outline->CountPoints();
    _outlines[station.abscissa].push_back({&surface, station.GetPlane(), focus, std::move(outline)});
}

void OutlineStore::Clear() {
    _outlines.clear();
    _points = 0;
}

} // namespace VEKSweeping
