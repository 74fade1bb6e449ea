// Puts a failure together from the inputs and the place at fault.
#include "geometry/sweep/Failure.h"

#include <cstdio>

namespace VEKSweeping {
namespace {

std::string Describe(const VEKMathPoint& place) {
    // Adding zero turns a negative zero into a plain one.
    const auto rounded = [](double value) { return std::round(value / VEKResolution) * VEKResolution + 0.0; };
    constexpr std::size_t Capacity = 64;
    std::array<char, Capacity> text{};
    std::snprintf(text.data(), text.size(), "(%g, %g, %g)", rounded(place.x), rounded(place.y), rounded(place.z));
    return text.data();
}

} // namespace

void Fail(const char* key, const std::vector<VEKSweepInput>& inputs, const std::optional<VEKMathPoint>& place) {
    VEKSweepFailure failure{key};
    for (const VEKSweepInput& input : inputs) {
        failure.parameters.push_back(input.name);
        if (input)
            failure.inputs.push_back(input.body);
    }
    if (place) {
        failure.parameters.push_back(Describe(*place));
        if (VEKBody_var point = VEKBody::FromPoint(*place))
            failure.places.push_back(std::move(point));
    }
    throw failure;
}

VEKSweepInput InputOf(const VEKSweepLaw& law, const char* valueName) {
    const bool named = law.type == VEKQOMBasicLawType::Feature && !law.name.empty();
    return {nullptr, named ? law.name : valueName};
}

} // namespace VEKSweeping
