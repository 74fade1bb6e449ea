// The slots of an open-addressed hash table, in which the weld files its blocks and the chain links their ends.
#pragma once

#include <cstddef>
#include <cstdint>

/// 2^64 over the golden ratio, rounded to odd: the top bits of a key times this differ for keys that differ in any
/// bits, and keys that follow one another land far apart. Odd, so that no two keys share a product.
inline constexpr std::uint64_t VEKGoldenSpreader = 0x9E3779B97F4A7C15ULL;

/// A power of two of slots, at least twice as many as the entries, probed in turn from the one that a key's hash
/// spreads to.
class VEKHashSlots {
public:
    explicit VEKHashSlots(std::size_t entries) {
        while ((std::size_t{1} << _bits) < 2 * entries)
            ++_bits;
    }

    std::size_t GetCount() const { return GetMask() + 1; }
    std::size_t GetHome(std::uint64_t hash) const {
        constexpr int Bits = 64;
        return static_cast<std::size_t>((hash * VEKGoldenSpreader) >> (Bits - _bits));
    }
    std::size_t GetNext(std::size_t slot) const { return (slot + 1) & GetMask(); }

private:
    std::size_t GetMask() const { return (std::size_t{1} << _bits) - 1; }

    int _bits = 4;
};
