// Chains links by pairing the ends that share a key, in one pass over a hash table rather than a sort.
#include "geometry/ChainLinks.h"

#include "geometry/HashSlots.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint32_t None = UINT32_MAX;

} // namespace

void VEKChainLinker::FindPartners(const std::vector<std::uint64_t>& ends) {
    // A table of the ends still waiting for a partner finds it without sorting.
    const VEKHashSlots slots(ends.size());
    // A slot's mark is naught while it is free, one while no end waits in it, and two more than the end that waits;
    // the table starts as zeros, cleared at once: in one fill, where a vector would copy a cleared slot to each.
    constexpr std::uint32_t Free = 0;
    constexpr std::uint32_t Met = 1;
    constexpr std::uint32_t Waiting = 2;
    _table.resize(slots.GetCount());
    std::memset(_table.data(), 0, _table.size() * sizeof(Slot));
    _partners.assign(ends.size(), None);
    for (std::uint32_t end = 0; end < ends.size(); ++end) {
        std::size_t index = slots.GetHome(ends[end]);
        while (_table[index].mark != Free && _table[index].key != ends[end])
            index = slots.GetNext(index);
        Slot& slot = _table[index];
        slot.key = ends[end];
        if (slot.mark < Waiting) {
            slot.mark = end + Waiting;
        } else {
            const std::uint32_t waiting = slot.mark - Waiting;
            _partners[waiting] = end;
            _partners[end] = waiting;
            slot.mark = Met;
        }
    }
}

std::span<const VEKChain> VEKChainLinker::Link(const std::vector<std::uint64_t>& ends) {
    FindPartners(ends);
    _taken.assign(ends.size() / 2, 0);
    std::size_t count = 0;
    // Open chains go first, from their loose ends; what is left then are loops, unless the open chains took all.
    std::size_t left = _taken.size();
    for (const bool closed : {false, true}) {
        for (std::size_t start = 0; start < ends.size() && left > 0; ++start) {
            if (_taken[start / 2] || (_partners[start] != None) != closed)
                continue;
            if (count == _chains.size())
                _chains.emplace_back();
            VEKChain& chain = _chains[count++];
            chain.entries.clear();
            chain.closed = closed;
            for (std::size_t end = start; end != None && !_taken[end / 2]; end = _partners[end ^ 1]) {
                _taken[end / 2] = 1;
                chain.entries.push_back(end);
            }
            left -= chain.entries.size();
        }
    }
    return {_chains.data(), count};
}

std::vector<VEKChain> VEKChainLinks(const std::vector<std::uint64_t>& ends) {
    VEKChainLinker linker;
    const std::span<const VEKChain> chains = linker.Link(ends);
    return {chains.begin(), chains.end()};
}
