// What must hold after every step of any scenario.
#include "random/Invariants.h"

#include "part/Settings.h"

#include <algorithm>

namespace {

// After each scenario line the player checks the whole program state and throws at the first rule
// that fails. While a command runs, its panel, state chart and input lines must agree with the
// feature; once it ends, cancelling must restore the part, and OK must survive undo, redo and an
// unchanged edition. The table of kinds ties each kind to its radio button, state prefix and
// combos, and the panel and chart checks read it. The checks themselves go through Run and Ask
// rather than Play, so they do not set off further checks.
struct KindInPanel {
    const char* radio;
    const char* statePrefix;
    const char* combo;
    /// The type code of each line of the combo.
    std::vector<int> types;
    // Null for a kind without a volume combo. The line kind uses its ordinary combo, which then
    // holds the single type 6.
    const char* volumeCombo;
    std::vector<int> volumeTypes;
};

const std::array<KindInPanel, 4> Kinds{{
    {"MenuBExpl", "stateUN", "ComboExpl", {1, 2, 3}, "ComboExplVol", {1, 2, 3}},
    {"MenuBLine", "stateSE", "ComboLine", {1, 3, 4, 2, 5, 6, 7}, "ComboLine", {6}},
    {"MenuBCirc", "stateCI", "ComboCircle", {2, 3, 5, 6, 7, 8, 9}, "ComboCircleVol", {5, 6}},
    {"MenuBConi", "stateCO", "ComboConic", {0, 1, 2, 3}, nullptr, {}},
}};

/// How far the area of the same sweep may differ from one build to the next.
constexpr double AreaShare = 0.001;

/// What the line combo offers under the type lock.
const std::vector<int> LockedLineTypes{5, 7};

const KindInPanel& KindOf(const VEKIQOMSweep& sweep) {
    return Kinds.at(static_cast<std::size_t>(sweep.GetSweepKind()));
}

void Require(bool holds, const std::string& complaint) {
    if (!holds)
        throw std::runtime_error(complaint);
}

/// A lock that holds a line's type by its trims keeps them through a change of type, and so does an edition of what it
/// kept.
void CheckHeldInputs(const VEKIQOMSweep& sweep, int type, bool edition) {
    const bool trimmed =
        sweep.GetHeldInputs().Has(VEKTypeInput::Trim1) || sweep.GetHeldInputs().Has(VEKTypeInput::Trim2);
    // In an edition the setting does not matter, since the inputs may have been kept while the
    // lock was on.
    const bool locked = trimmed && (edition || VEKQOMSettings::GetQOMSettings().featureTypeLocked);
    const VEKTypeInputs kept = locked ? VEKHeldByTrimLock : VEKTypeInputs();
    Require((sweep.GetHeldInputs() - VEKReadsOf(sweep.GetSweepKind(), type) - kept).IsEmpty(),
            "the feature holds an input that its type does not read");
}

} // namespace

std::string WatchedPlayer::Run(const std::string& line) {
    // Emptied first, so that the returned text belongs to this line alone.
    _out.str("");
    if (const ScenarioResult failure = _player.PlayLine(line))
        throw std::runtime_error(line + ": " + failure->text);
    return _out.str();
}

std::string WatchedPlayer::Ask(const std::string& query) {
    const std::string answer = Run("show " + query);
    // Cuts off the last character, the line end of the printed answer. For an empty answer the
    // length wraps round to the largest value, and substr still returns an empty string.
    return answer.substr(0, answer.size() - 1);
}

std::string WatchedPlayer::Play(const std::string& line) {
    const bool wasRunning = GetStage().GetCommand() != nullptr;
    // Taken only while no command runs, so it keeps the part as it was before the start however
    // many lines the command lasts.
    if (!wasRunning)
        _before = GetStage().GetPart().Describe();
    // Kept aside before the checks, because they call Run themselves and overwrite the output.
    std::string printed = Run(line);

    if (const VEKQOMUIPreviewCommand* command = GetStage().GetCommand()) {
        _sweep = command->GiveMyFeature();
        Require(static_cast<bool>(_sweep), "the command has no feature");
        CheckPanel(*_sweep);
        CheckChart(*command, *_sweep);
        CheckInputLines(*command);
    } else if (wasRunning) {
        // A command that ends on any other line counts as cancelled and must leave the part as it
        // was.
        CheckEnd(line.ends_with("click OK"));
    }
    CheckGeometry();
    return printed;
}

void WatchedPlayer::CheckPanel(const VEKIQOMSweep& sweep) {
    const KindInPanel& kind = KindOf(sweep);
    Require(Ask(std::string("widget ") + kind.radio + " value") == "on", "the panel shows another kind");

    const bool volume = sweep.GetVolumeMode();
    const auto& combo = dynamic_cast<VEKDlgCombo&>(GetStage().GetWidget(volume ? kind.volumeCombo : kind.combo));
    const std::vector<int>& offered = volume ? kind.volumeTypes : kind.types;
    // A combo whose line count differs from the table is taken for the locked one, where the
    // second line stands for type 7. An index outside the list throws, so an unexpected combo does
    // not pass unnoticed.
    const int shown = (combo.GetLineCount() == std::ssize(offered) ? offered : LockedLineTypes).at(combo.GetSelect());
    // A conic's type is its number of guides, which is short of the subtype's until they are all picked.
    const bool halfFilled = sweep.GetSweepKind() == VEKSweepKind::Conic && Ask("widget OK sensitive") == "no";
    Require(halfFilled ? shown >= sweep.GetTypeCode() : shown == sweep.GetTypeCode(),
            "the panel shows another subtype");
    CheckHeldInputs(sweep, shown, GetStage().GetCommand()->IsEditModeOn());
}

void WatchedPlayer::CheckChart(const VEKStateCommand& command, const VEKIQOMSweep& sweep) const {
    const VEKCustomizableState* state = command.GetCurrentState();
    // A transition back to the same state does not count, since a user could never leave by it.
    const auto leaves = [state](const VEKDialogTransition* transition) { return transition->target != state; };
    Require(std::ranges::any_of(state->GetTransitions(), leaves), state->GetName() + " has no way out");
    // The addresses can be compared because KindOf returns a reference into this same table.
    for (const KindInPanel& kind : Kinds)
        Require(&kind == &KindOf(sweep) || !state->GetName().starts_with(kind.statePrefix),
                state->GetName() + " belongs to another kind");
    const bool lawOpen = GetStage().application.GetMainWindow()->FindModalWindow() != nullptr;
    Require(state->GetName() != "stateLaw" || lawOpen, "stateLaw has no dialog to end it");
}

void WatchedPlayer::CheckInputLines(const VEKStateCommand& command) {
    bool marked = false;
    const VEKDialog* greyed = nullptr;
    for (const VEKDialog* widget : GetStage().GetWidgets()) {
        const auto* selector = dynamic_cast<const VEKDlgSelector*>(widget);
        if (!selector)
            continue;
        marked |= selector->IsSelected();
        if (selector->IsSelected() && !selector->IsSensitive())
            greyed = selector;
        // Text that names no element gives null and passes; a name that is found must be an input
        // of the feature.
        const VEKISpecObject_var shown = GetStage().FindElement(selector->GetText());
        Require(!shown || _sweep->Uses(*shown), selector->GetName() + " shows an element that the feature lacks");
    }
    const std::string& state = command.GetCurrentState()->GetName();
    // States ending in Fin, stateSED10 and states without the kind's prefix need no marked line.
    const bool waitsForLine =
        !state.ends_with("Fin") && state != "stateSED10" && state.starts_with(KindOf(*_sweep).statePrefix);
    Require(marked || !waitsForLine, state + " waits for a line that the panel does not mark");
    // The complaint is put together even when the rule holds, so a null greyed has to be allowed
    // for.
    Require(!greyed || !waitsForLine, state + " waits for " + (greyed ? greyed->GetName() : "") + ", which is greyed");
    const VEKError* error = _sweep->GetUpdateError();
    Require(!error || error->GetKey() != "Incomplete" || Ask("widget OK sensitive") == "no",
            "the panel takes incomplete inputs for complete");
}

void WatchedPlayer::CheckEdition() {
    const std::string name = _sweep->GetName();
    const std::string area = Ask("area " + name);
    Run("edit " + name);
    Run("click OK");
    Require(!GetStage().GetCommand(), "an edition that changed nothing cannot be confirmed");
    // The resolution is added so that the tolerance does not vanish with a tiny area; an area of
    // 2000 may differ by 2 plus that.
    Run("expect area " + name + " = " + area + " within " +
        VEKFormatNumber(std::stod(area) * AreaShare + VEKResolution));
    // Takes back the edition, so that the scenario goes on from the part that OK left.
    Run("undo");
}

void WatchedPlayer::CheckEnd(bool confirmed) {
    Require(VEKISO::Current().GetElements().empty(), "the viewer still shows feedback");
    Require(VEKAuiBasicHandle::GetAll().empty() && VEKManipulator::GetAll().empty(), "a handle outlived the command");
    Require(_application.GetMainWindow()->GetChildren().empty(), "a window outlived the command");
    // Described before the undo, as the state that redo has to reach again.
    const std::string after = GetStage().GetPart().Describe();
    if (confirmed) {
        // Must come before the undo, which takes the sweep back out of the part.
        Require(_sweep && _sweep->GetBody() && !_sweep->GetUpdateError(), "OK left no result");
        Run("undo");
    }
    // Serves both endings: after OK the undo has just run, after a cancel nothing may have
    // changed.
    Require(GetStage().GetPart().Describe() == _before, "the part is not as it was before the command");
    if (confirmed) {
        Run("redo");
        Require(GetStage().GetPart().Describe() == after, "redo gave another part");
        CheckEdition();
    }
}

void WatchedPlayer::CheckGeometry() {
    for (const VEKAuiBasicHandle* handle : VEKAuiBasicHandle::GetAll())
        Require(handle->GetPosition().IsFinite() && handle->GetDirection().IsFinite(), "a handle is not finite");
    for (const VEKManipulator* manipulator : VEKManipulator::GetAll())
        Require(manipulator->GetPosition().origin.IsFinite(), "a marker is not finite");

    const VEKBody_var body = _sweep ? _sweep->GetBody() : nullptr;
    // Remembers the body while comparing it, so the mesh is walked once for each new result and
    // not after every step. Without a body the remembered one stays.
    if (!body || std::exchange(_checkedBody, body) == body)
        return;
    const VEKMesh& mesh = body->GetSurface()->GetMesh();
    Require(std::ranges::all_of(mesh.points, &VEKMathVector::IsFinite) &&
                std::ranges::all_of(mesh.normals, &VEKMathVector::IsFinite),
            "the result is not finite");
    Require(mesh.GetArea() > 0.0 && body->GetPieceCount() > 0, "the result is empty");
    Require(body->IsSolid() == _sweep->GetVolumeMode(),
            "the result is a volume where a surface is due, or the reverse");
}
