// The workbench's settings, the user's default values and the journal.
#include "part/Settings.h"

// The one instance is built at the first call and handed out by reference, so a change made by one
// caller is seen by the others.
VEKQOMSettings& VEKQOMSettings::GetQOMSettings() {
    static VEKQOMSettings settings;
    return settings;
}

// The feature merely has to be non-null; the answer is the same for each one, since strategies are
// imposed on the whole application.
bool VEKWOXConceptServices::GetActivatedModeFromStrategy(const VEKISpecObject_var& feature,
                                                         VEKWOXConceptStrategyType strategy) {
    return feature && VEKQOMSettings::GetQOMSettings().imposedStrategies.contains(strategy);
}

void VEKQOMUIStandardServices::SetStringValue(const VEKString& key, VEKString value) {
    VEKQOMSettings::GetQOMSettings().strings[key] = std::move(value);
}

VEKUserDefaults& VEKUserDefaults::Get() {
    static VEKUserDefaults defaults;
    return defaults;
}

VEKQomJournaling& VEKQomJournaling::Get() {
    static VEKQomJournaling journal;
    return journal;
}

// This is a flag and not a count: one LogAuthorized ends any number of LogForbidden calls.
void VEKIExecLogEnv::LogForbidden() {
    VEKQomJournaling::Get().forbidden = true;
}

void VEKIExecLogEnv::LogAuthorized() {
    VEKQomJournaling::Get().forbidden = false;
}

// An entry reads like "CreationLinearSweep Sweep.1". What arrives while the journal is inactive or
// forbidden is dropped, not kept for later.
void VEKQomSweepJournaling::Record(std::string_view operation, const VEKISpecObject_var& sweep) {
    if (sweep && _journal.active && !_journal.forbidden)
        _journal.entries.push_back(std::string(operation) + " " + sweep->GetName());
}
