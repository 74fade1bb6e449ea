// Chains links by pairing the ends that share a key, in one pass over a hash table rather than a sort.
#include "geometry/ChainLinks.h"

#include "geometry/HashSlots.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

constexpr std::uint32_t None = UINT32_MAX;

/// For each end, the end that it meets, or None.
std::vector<std::uint32_t> FindPartners(const std::vector<std::uint64_t>& ends) {
    // A table of the ends still waiting for a partner finds it without sorting.
    const VEKHashSlots slots(ends.size());
    // A slot's mark is naught while it is free, one while no end waits in it, and two more than the end that waits;
    // the table starts as zeros, cleared at once: in one fill, where a vector would copy a cleared slot to each.
    constexpr std::uint32_t Free = 0;
    constexpr std::uint32_t Met = 1;
    constexpr std::uint32_t Waiting = 2;
    struct Slot {
        std::uint64_t key;
        std::uint32_t mark;
    };
    const auto table = std::make_unique_for_overwrite<Slot[]>(slots.GetCount());
    std::memset(table.get(), 0, slots.GetCount() * sizeof(Slot));
    std::vector<std::uint32_t> partners(ends.size(), None);
    for (std::uint32_t end = 0; end < ends.size(); ++end) {
        std::size_t index = slots.GetHome(ends[end]);
        while (table[index].mark != Free && table[index].key != ends[end])
            index = slots.GetNext(index);
        Slot& slot = table[index];
        slot.key = ends[end];
        if (slot.mark < Waiting) {
            slot.mark = end + Waiting;
        } else {
            const std::uint32_t waiting = slot.mark - Waiting;
            partners[waiting] = end;
            partners[end] = waiting;
            slot.mark = Met;
        }
    }
    return partners;
}

} // namespace

std::vector<VEKChain> VEKChainLinks(const std::vector<std::uint64_t>& ends) {
    const std::vector<std::uint32_t> partners = FindPartners(ends);
    // Each open chain has two loose ends, and most cuts have no loops.
    std::vector<VEKChain> chains;
    chains.reserve(static_cast<std::size_t>(std::ranges::count(partners, None)) / 2 + 1);
    std::vector<std::uint8_t> taken(ends.size() / 2);
    // Each chain is gathered in one buffer and then copied out at its length.
    std::vector<std::size_t> entries;
    entries.reserve(ends.size() / 2);
    // Open chains go first, from their loose ends; what is left then are loops, unless the open chains took all.
    std::size_t left = taken.size();
    for (const bool closed : {false, true}) {
        for (std::size_t start = 0; start < ends.size() && left > 0; ++start) {
            if (taken[start / 2] || (partners[start] != None) != closed)
                continue;
            entries.clear();
            for (std::size_t end = start; end != None && !taken[end / 2]; end = partners[end ^ 1]) {
                taken[end / 2] = 1;
                entries.push_back(end);
            }
            left -= entries.size();
            chains.push_back({entries, closed});
        }
    }
    return chains;
}
