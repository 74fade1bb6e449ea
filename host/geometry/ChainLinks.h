// Strings links into chains by their ends: the segments of a cut into traces, the free edges of a mesh into loops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

/// One number for two vertices, whichever comes first.
constexpr std::uint64_t VEKEdgeKey(std::uint32_t a, std::uint32_t b) {
    constexpr int VertexBits = 32;
    return a < b ? std::uint64_t{a} << VertexBits | b : std::uint64_t{b} << VertexBits | a;
}

/// Links that follow one another. Each is given by the end at which it is entered; `end ^ 1` is where it is left.
struct VEKChain {
    std::vector<std::size_t> entries;
    bool closed = false;
};

/// Ends 2i and 2i + 1 are those of link i, and ends with the same key meet; each end meets the next one with its key,
/// in the order of the ends, and a third with that key starts again. The open chains come first, each from its loose
/// end that comes first; then the loops, each from its first end.
std::vector<VEKChain> VEKChainLinks(const std::vector<std::uint64_t>& ends);

/// Chains as VEKChainLinks does, again and again, in buffers that it keeps from one time to the next: a walk's cuts
/// chain a few dozen links thousands of times.
class VEKChainLinker {
public:
    /// The chains stay as they are until the next call.
    std::span<const VEKChain> Link(const std::vector<std::uint64_t>& ends);

private:
    /// For each end, the end that it meets, or none.
    void FindPartners(const std::vector<std::uint64_t>& ends);

    struct Slot {
        std::uint64_t key;
        std::uint32_t mark;
    };
    std::vector<Slot> _table;
    std::vector<std::uint32_t> _partners;
    /// Of each link, whether a chain has it.
    std::vector<std::uint8_t> _taken;
    /// The chains made so far, of which the last call's come first; the others keep their buffers for later calls.
    std::vector<VEKChain> _chains;
};
