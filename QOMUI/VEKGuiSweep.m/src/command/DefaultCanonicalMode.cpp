// The canonical detection mode that the command and the panel both start a sweep with.
#include "SweepTypes.h"
#include "part/Settings.h"

VEKCanonicalMode GetDefaultCanonicalMode(VEKQOMUISweepKind kind) {
    if (NoDefaultCanonicalMode)
        return VEKCanonicalMode::Off;
    const VEKQOMUIDefaultValues defaults;
    return kind == VEKQOMUISweepKind::Explicit ? defaults.GetDefaultCanonicalDetectionModeForExplicitSweep()
                                               : defaults.GetDefaultCanonicalDetectionMode();
}
