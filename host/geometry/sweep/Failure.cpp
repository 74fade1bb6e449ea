// Puts a failure together from the inputs and the point at fault.
#include "geometry/sweep/Failure.h"

#include <cstdio>

namespace VEKSweeping {
namespace {

std::string Describe(const VEKMathPoint& at) {
    // Adding zero turns a negative zero into a plain one.
    const auto rounded = [](double value) { return std::round(value / VEKResolution) * VEKResolution + 0.0; };
    constexpr std::size_t Capacity = 64;
    std::array<char, Capacity> text{};
    std::snprintf(text.data(), text.size(), "(%g, %g, %g)", rounded(at.x), rounded(at.y), rounded(at.z));
    return text.data();
}

} // namespace

void Fail(const char* key, const std::vector<VEKSweepInput>& inputs, const std::optional<VEKMathPoint>& at) {
    VEKSweepFailure failure{key};
    for (const VEKSweepInput& input : inputs) {
        failure.parameters.push_back(input.name);
        if (input)
            failure.inputs.push_back(input.body);
    }
    if (at) {
        failure.parameters.push_back(Describe(*at));
        if (VEKBody_var point = VEKBody::FromPoint(*at))
            failure.places.push_back(std::move(point));
    }
    throw failure;
}

VEKSweepInput InputOf(const VEKSweepLaw& law, const char* valueName) {
    const bool named = law.type == VEKQOMBasicLawType::Feature && !law.name.empty();
    return {nullptr, named ? law.name : valueName};
}

} // namespace VEKSweeping
