// The workbench's settings, the user's default values and the journal. They last as long as the application.
#pragma once

#include "part/Sweep.h"

#include <map>
#include <set>

// The lock of one setting. It lies beside the value and not around it, so code that edits the
// value has to ask for the lock itself.
struct VEKSettingInfo {
    bool locked = false;
};

enum class VEKWOXConceptStrategyType { FillTwistedAreas = 3 };

/// The values that an administrator sets.
struct VEKQOMSettings {
    double deviation = 0.001;
    VEKSettingInfo deviationInfo;
    // A plain flag with no VEKSettingInfo, so it is read directly and not through IsLockedSetting.
    bool featureTypeLocked = false;
    /// The strategies that are imposed on every feature.
    std::set<VEKWOXConceptStrategyType> imposedStrategies;
    // Texts by key, as SetStringValue writes them; a second write under the same key replaces the
    // first.
    std::map<VEKString, VEKString> strings;

    static VEKQOMSettings& GetQOMSettings();
    double GetTMDeviationValue() const { return deviation; }
    const VEKSettingInfo& GetInfoTMDeviation() const { return deviationInfo; }
    // Static because it looks at nothing but the info passed in, so it serves the info of any
    // setting.
    static bool IsLockedSetting(const VEKSettingInfo& info) { return info.locked; }
};

namespace VEKWOXConceptServices {
bool GetActivatedModeFromStrategy(const VEKISpecObject_var& feature, VEKWOXConceptStrategyType strategy);
} // namespace VEKWOXConceptServices

inline constexpr const char* strQOMSweep = "QOMSweep";

namespace VEKQOMUIStandardServices {
void SetStringValue(const VEKString& key, VEKString value);
} // namespace VEKQOMUIStandardServices

// The values that apply until a setter of VEKQOMUIDefaultValues replaces them. The triples carry
// no labels, so their order has to match what that class documents at its getters.
struct VEKUserDefaults {
    using Triple = std::array<double, 3>;

    double explicitAngle = 0.0;
    // A radius of 20 mm, from 0 to 180 degrees.
    Triple circular{20.0, 0.0, 180.0};
    // An angle of 0 degrees, then lengths of 20 mm and 0 mm.
    Triple linear{0.0, 20.0, 0.0};
    // A parameter of 0.5, with both angles at 0 degrees.
    Triple conical{0.5, 0.0, 0.0};
    double smoothAngle = 0.5;
    double smoothDeviation = 0.001;
    // Activity is stored apart from the value: while this is false, smoothAngle still holds its
    // number, and setting that number does not switch the smoothing on.
    bool smoothAngleActive = false;
    bool deviationActive = false;
    bool fillTwistedAreas = true;
    bool c0VerticesAsTwistedAreas = true;
    VEKCanonicalMode canonicalMode = VEKCanonicalMode::On;
    // Explicit sweeps have a mode of their own, so changing canonicalMode leaves them as they
    // were.
    VEKCanonicalMode explicitCanonicalMode = VEKCanonicalMode::On;

    static VEKUserDefaults& Get();
};

/// A view of the user's default values, in millimetres and degrees.
class VEKQOMUIDefaultValues : public VEKBaseUnknown {
public:
    using Triple = VEKUserDefaults::Triple;

    double GetExplicitSweepAngle() const { return _values.explicitAngle; }
    void SetExplicitSweepAngle(double angle) { _values.explicitAngle = angle; }
    /// Radius, angle 1, angle 2.
    Triple GetCircularSweepValues() const { return _values.circular; }
    // All three numbers are replaced together. To change one, read the triple, alter that element
    // and pass the whole back.
    void SetCircularSweepValues(const Triple& values) { _values.circular = values; }
    /// Angle, length 1, length 2.
    Triple GetLinearSweepValues() const { return _values.linear; }
    void SetLinearSweepValues(const Triple& values) { _values.linear = values; }
    /// Parameter, angle 1, angle 2.
    Triple GetConicalSweepValues() const { return _values.conical; }
    void SetConicalSweepValues(const Triple& values) { _values.conical = values; }
    double GetAllSweepSmoothAngle() const { return _values.smoothAngle; }
    void SetAllSweepSmoothAngle(double angle) { _values.smoothAngle = angle; }
    double GetAllSweepSmoothDeviation() const { return _values.smoothDeviation; }
    void SetAllSweepSmoothDeviation(double deviation) { _values.smoothDeviation = deviation; }
    // This view can read the two activity flags but has no setter for them.
    bool GetTMSmoothAngleActivity() const { return _values.smoothAngleActive; }
    bool GetTMGuideDeviationActivity() const { return _values.deviationActive; }
    bool GetSweepFillTwistedAreas() const { return _values.fillTwistedAreas; }
    void SetSweepFillTwistedAreas(bool fill) { _values.fillTwistedAreas = fill; }
    bool GetSweepComputeC0VerticesAsTwistedAreas() const { return _values.c0VerticesAsTwistedAreas; }
    void SetSweepComputeC0VerticesAsTwistedAreas(bool compute) { _values.c0VerticesAsTwistedAreas = compute; }
    VEKCanonicalMode GetDefaultCanonicalDetectionMode() const { return _values.canonicalMode; }
    void SetDefaultCanonicalDetectionMode(VEKCanonicalMode mode) { _values.canonicalMode = mode; }
    VEKCanonicalMode GetDefaultCanonicalDetectionModeForExplicitSweep() const { return _values.explicitCanonicalMode; }
    void SetDefaultCanonicalDetectionModeForExplicitSweep(VEKCanonicalMode mode) {
        _values.explicitCanonicalMode = mode;
    }

private:
    // A reference to the shared defaults, not a copy: a value set through one view shows at once
    // in every other. It also means that a view cannot be assigned to another.
    VEKUserDefaults& _values = VEKUserDefaults::Get();
};

// The two flags are independent, and an entry is recorded only when active is true and forbidden
// is false. Forbidding therefore leaves the journal active and its earlier entries in place.
struct VEKQomJournaling {
    bool active = false;
    bool forbidden = false;
    std::vector<std::string> entries;

    static VEKQomJournaling& Get();
    // Tells whether the journal is active, whatever the state of forbidden; a true answer does not
    // mean that the next entry will be recorded.
    static bool TstIsJournalActif() { return Get().active; }
};

/// Nothing is recorded while logging is forbidden. The end of a command authorises it again.
namespace VEKIExecLogEnv {
void LogForbidden();
void LogAuthorized();
} // namespace VEKIExecLogEnv

/// Each records one entry: its own name and the sweep's.
class VEKQomSweepJournaling {
public:
    // The operation is spelled out as text, so renaming one of these methods does not change what
    // the journal says.
    void CreationExplicitSweep(const VEKISpecObject_var& sweep) { Record("CreationExplicitSweep", sweep); }
    void CreationLinearSweep(const VEKISpecObject_var& sweep) { Record("CreationLinearSweep", sweep); }
    void CreationCircularSweep(const VEKISpecObject_var& sweep) { Record("CreationCircularSweep", sweep); }
    void CreationConicSweep(const VEKISpecObject_var& sweep) { Record("CreationConicSweep", sweep); }

private:
    // Ignores a null sweep, so the methods above can be handed the result of a failed creation.
    void Record(std::string_view operation, const VEKISpecObject_var& sweep);

    VEKQomJournaling& _journal = VEKQomJournaling::Get();
};
