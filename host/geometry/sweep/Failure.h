// How the operator gives up: it throws a VEKSweepFailure, which never leaves the operator as an exception.
#pragma once

#include "geometry/sweep/Operator.h"

namespace VEKSweeping {

/// The one failure that an end of the sweep gets over, by stopping just short of the point where it fails.
inline constexpr const char* GuidesMeet = "GuidesMeet";

/// The message's parameters are the names of the inputs, then the point at fault.
[[noreturn]] void Fail(const char* key, const std::vector<VEKSweepInput>& inputs,
                       const std::optional<VEKMathPoint>& at = std::nullopt);

/// A law as the input at fault: its feature, or else the given name of the value.
VEKSweepInput InputOf(const VEKSweepLaw& law, const char* valueName);

} // namespace VEKSweeping
