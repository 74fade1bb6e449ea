// Widens and merges stretches of the sweeping ratio.
#include "geometry/sweep/Areas.h"

#include <algorithm>

namespace VEKSweeping {
namespace {

constexpr Area Whole{0.0, 1.0};

/// Turns a closed guide's list round so that it starts as the one it was made from, entry for entry. Without this an
/// area that grows across the closure point would change places with the others.
Areas InOrderOf(Areas areas, const Areas& origins) {
    if (areas.size() == origins.size() && !areas.empty())
        std::ranges::rotate(
            areas, std::ranges::find_if(areas, [&](const Area& area) { return area.Overlaps(origins.front()); }));
    return areas;
}

Areas FromLists(const VEKSweepAreas& lists) {
    Areas areas;
    for (std::size_t index = 0; index < std::min(lists.starts.size(), lists.ends.size()); ++index)
        areas.push_back({lists.starts[index], lists.ends[index]});
    return areas;
}

/// The stretches between the cuts, the last of them through the closure point.
Areas PairedOtherWay(const Areas& cuts) {
    Areas others;
    for (std::size_t index = 0; index < cuts.size(); ++index)
        others.push_back({cuts[index].end, cuts[(index + 1) % cuts.size()].start});
    return others;
}

/// How well cuts agree with the areas: how many equal one, how many hold one, and how little they leave out.
std::tuple<int, int, double> Fit(const Areas& cuts, const Areas& areas) {
    int equal = 0;
    int holding = 0;
    double length = 0.0;
    for (const Area& cut : cuts) {
        equal += std::ranges::count(areas, cut) > 0;
        holding += std::ranges::any_of(areas, [&](const Area& area) { return cut.Holds(area.GetMiddle()); });
        length += cut.GetLength();
    }
    return {equal, holding, -length};
}

} // namespace

Area AreaBetween(double from, double to, bool closedGuide) {
    if (!closedGuide)
        return {std::clamp(from, 0.0, 1.0), std::clamp(to, 0.0, 1.0)};
    if (to - from >= 1.0)
        return Whole;
    return {from - std::floor(from), to - (std::ceil(to) - 1.0)};
}

Areas Unite(Areas areas, bool closedGuide) {
    std::ranges::sort(areas, {}, &Area::start);
    Areas united;
    double reach = 0.0;
    const auto extend = [&](const Area& area, double turn) {
        if (area.GetReach() + turn > reach) {
            reach = area.GetReach() + turn;
            united.back().end = area.end;
        }
    };
    for (const Area& area : areas) {
        if (united.empty() || area.start > reach)
            united.push_back(area);
        extend(area, 0.0);
    }
    while (closedGuide && united.size() > 1 && united.front().start + 1.0 <= reach) {
        extend(united.front(), 1.0);
        united.erase(united.begin());
    }
    if (!united.empty() && reach - united.back().start >= 1.0)
        return {Whole};
    std::ranges::sort(united, {}, closedGuide ? &Area::GetMiddle : &Area::GetReach);
    return united;
}

Areas Widen(const Areas& areas, double setback, bool closedGuide) {
    if (!(setback > 0.0))
        return areas;
    Areas widened;
    for (const Area& area : areas)
        widened.push_back(AreaBetween(area.start - setback, area.GetReach() + setback, closedGuide));
    return InOrderOf(Unite(std::move(widened), closedGuide), areas);
}

Areas Replace(const Areas& areas, const Areas& cuts, bool closedGuide) {
    Areas merged = cuts;
    for (const Area& area : areas)
        if (std::ranges::none_of(cuts, [&](const Area& cut) { return cut.Overlaps(area); }))
            merged.push_back(area);
    merged = Unite(std::move(merged), closedGuide);
    return closedGuide ? InOrderOf(std::move(merged), areas) : merged;
}

VEKSweepAreas ToLists(const Areas& areas) {
    VEKSweepAreas lists;
    for (const Area& area : areas) {
        lists.starts.push_back(area.start);
        lists.ends.push_back(area.end);
    }
    return lists;
}

} // namespace VEKSweeping

VEKSweepAreas VEKZylUtilitiesSweep::GetAreasWithSetback(double setback, const VEKSweepAreas& areas, bool closedGuide) {
    using namespace VEKSweeping;
    return ToLists(Widen(FromLists(areas), setback, closedGuide));
}

VEKSweepAreas VEKZylUtilitiesSweep::GetMergedAreas(const VEKSweepAreas& cuts, const VEKSweepAreas& areas,
                                                   bool closedGuide) {
    using namespace VEKSweeping;
    const Areas known = FromLists(areas);
    Areas pairs = FromLists(cuts);
    if (closedGuide && !known.empty())
        if (Areas others = PairedOtherWay(pairs); Fit(others, known) > Fit(pairs, known))
            pairs = std::move(others);
    return ToLists(Replace(known, pairs, closedGuide));
}
