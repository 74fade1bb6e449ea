// The classes that a workbench command derives from, up to the one that updates its feature.
#include "workbench/BaseCommands.h"

#include "object/Catalog.h"
#include "part/Settings.h"
#include "part/Utilities.h"
#include "workbench/Application.h"
#include "workbench/Services.h"

#include <algorithm>

namespace {

void ShowOnMainWindow(const VEKError& error) {
    // Without an application there is no window to show the error on, and it is dropped.
    if (const VEKApplicationFrame* application = VEKApplicationFrame::GetFrame())
        VEKQOMUIPanelError(error, application->GetMainWindow());
}

/// Spreads dimensions round a curve, so that those at one place do not cover each other.
class DimensionLayout {
public:
    // Both references are only borrowed, so the provider and the wire must outlive the layout.
    DimensionLayout(VEKIDimProvider& provider, const VEKWire& wire) : _provider(provider), _wire(wire) {}

    // Stands a dimension on the curve at the given distance along it. Null, inactive and plain
    // number parameters are skipped before the count goes up, so they leave no gap in the turning.
    void Add(const VEKINuvParm_var& parameter, double abscissa) {
        constexpr double LeaderShare = 0.15;
        constexpr double TurnBetweenLeaders = VEKRadians(100.0);
        if (!parameter || !parameter->IsActive() || parameter->GetMagnitude() == VEKNuvMagnitude::Real)
            return;
        const VEKMathTangent foot = _wire.Evaluate(abscissa);
        // Each leader is turned 100 degrees further about the tangent: 0, 100, 200, 300, then 400,
        // which is 40. The directions repeat only from the nineteenth on, as 18 turns make five
        // full circles.
        const VEKMathTransformation turn(TurnBetweenLeaders * _count++, {foot.point, foot.direction});
        const VEKMathVector leader = turn.ApplyToVector(foot.direction.Perpendicular());
        _provider.AddDimension(parameter, foot.point, foot.point + leader * (LeaderShare * _wire.GetLength()));
    }

    void Add(const VEKQOMLawDefinition& law) {
        constexpr double ConstantRatio = 0.6;
        // A constant law has one value, shown at 0.6 of the length: at 120 on a curve of 200. A
        // varying law shows its two values at the ends of the curve, and a law given by a feature
        // shows none.
        if (!VEKIsVarying(law.type)) {
            Add(law.start, ConstantRatio * _wire.GetLength());
        } else if (law.type != VEKQOMBasicLawType::Feature) {
            // An inverted law runs backwards along the curve, so its end value stands at the
            // start.
            Add(law.inverted ? law.end : law.start, 0.0);
            Add(law.inverted ? law.start : law.end, _wire.GetLength());
        }
    }

    void Add(const VEKQOMDraftAngleLocation& location) {
        // The angle stands at the point of the curve nearest to the element's estimated centre;
        // without a centre it gets no dimension.
        if (const auto centre = VEKZylUtilitiesBody::EstimateFirstCellCenter(location.element))
            Add(location.angle, _wire.Project(*centre));
    }

private:
    VEKIDimProvider& _provider;
    const VEKWire& _wire;
    int _count = 0;
};

} // namespace

void VEKElementSet::Add(const VEKISpecObject_var& element) {
    if (element && !Contains(element))
        _elements.push_back(element);
}

void VEKElementSet::Remove(const VEKISpecObject_var& element) {
    // Add stores no null, so a null entry is one that became null later; it is dropped along the
    // way. Removing null therefore only tidies the list.
    std::erase_if(_elements, [&](const VEKISpecObject_var& each) { return !each || each == element; });
}

bool VEKElementSet::Contains(const VEKISpecObject_var& element) const {
    // Null is never contained, even while the list holds entries that became null.
    return element && std::ranges::find(_elements, element) != _elements.end();
}

VEKSurfacicUIStateCommand::VEKSurfacicUIStateCommand(VEKString name, VEKDlgEngBehavior behavior, VEKCommandMode mode,
                                                     bool edition)
    : VEKStateCommand(std::move(name), behavior, mode), _edition(edition) {}

HRESULT VEKSurfacicUIStateCommand::SaveAsDefaultAction() {
    VEKQOMUIStandardServices::SetStringValue("LastFeatureClass", GiveMyClassName());
    return S_OK;
}

const char* VEKSurfacicUIStateCommand::GetResourceFilename(int index) const {
    // This and GetResourceClass answer for the same indexes, so that a file and a class name come
    // in pairs.
    return index <= 0 ? VEKHostCatalog : nullptr;
}

const char* VEKSurfacicUIStateCommand::GetResourceClass(int index) const {
    return index <= 0 ? "VEKSurfacicUIStateCommand" : nullptr;
}

bool VEKSurfacicUIStateCommand::LockFeatureTypeInOGS() {
    return VEKQOMSettings::GetQOMSettings().featureTypeLocked;
}

VEKHSO* VEKSurfacicUIStateCommand::GetHSO() {
    VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor();
    return editor ? editor->GetHSO() : nullptr;
}

void VEKSurfacicUIStateCommand::VEKQOMUIShow(const VEKISpecObject_var& element) {
    if (element)
        element->SetShown(true);
}

void VEKSurfacicUIStateCommand::VEKQOMUIHighlight(const VEKISpecObject_var& element) {
    if (VEKHSO* highlighted = GetHSO())
        highlighted->Add(element);
}

void VEKSurfacicUIStateCommand::VEKQOMUINoHighlight(const VEKISpecObject_var& element) {
    if (VEKHSO* highlighted = GetHSO())
        highlighted->Remove(element);
}

bool VEKQOMUIStateCommand::OkAction(void* data) {
    const VEKIQOMSweep_var sweep = GetSweep();
    // A missing feature counts as a failed update. Both outcomes are virtual calls, so a derived
    // command can change either one without repeating the update.
    return sweep && sweep->Update() ? UpdateOKAction(data) : UpdateKOAction(data);
}

bool VEKQOMUIStateCommand::UpdateOKAction(void*) {
    // An edition is not journaled, as it creates nothing. Journal and defaults are written before
    // the end is requested, while the command still has its feature.
    if (!IsEditModeOn())
        JournalCreation(GiveMyFeature());
    SaveAsDefaultAction();
    RequestEnd(Outcome::Confirmed);
    return true;
}

void VEKQOMUIStateCommand::InsertInCurrentContext(const VEKISpecObject_var& feature) {
    // The feature goes into the container that it already names, not into whichever one is
    // current; without one nothing happens.
    if (feature && feature->GetContainer())
        feature->GetContainer()->Insert(feature);
}

void VEKQOMUIStateCommand::ValidateResult() {
    if (const VEKIQOMSweep_var sweep = GetSweep()) {
        sweep->SetShown(true);
        sweep->ClearDiagnosis();
    }
}

// Finds a curve to stand the dimensions on, then adds the laws in use and the draft angles. It
// removes nothing, so a caller that wants a fresh set calls RemoveDimensions first.
void VEKQOMUIStateCommand::AppendDimensions() {
    const VEKIQOMSweep_var sweep = GetSweep();
    if (!sweep)
        return;
    // The laws run along the first guide, so that is where their dimensions read best.
    VEKListValVEKISpecObject_var curves{sweep->GetFirstGuide(), sweep->GetSpine()};
    curves.insert(curves.end(), _sketches.begin(), _sketches.end());
    VEKWire_var wire;
    // The order of the list is the order of preference: first guide, spine, then the sketches. The
    // loop stops at the first one that yields a wire.
    for (auto curve = curves.begin(); !wire && curve != curves.end(); ++curve)
        wire = VEKZylUtilitiesBody::GetGuideWire(*curve);
    if (!wire)
        return;
    // One layout serves laws and angles alike, so its count keeps their leaders apart from each
    // other too.
    DimensionLayout layout(sweep->GetDimProvider(), *wire);
    for (const VEKQOMLawId id : sweep->GetLawsInUse())
        layout.Add(sweep->GetLaw(id));
    // The handle is null when the feature does not offer this interface, and then there are no
    // draft angles to show.
    if (const VEKIQOMSweepSegment_var line = sweep)
        for (const VEKQOMDraftAngleLocation& location : line->GetDraftAngleLocations())
            layout.Add(location);
}

void VEKQOMUIStateCommand::RemoveDimensions() {
    if (const VEKIQOMSweep_var sweep = GetSweep())
        sweep->GetDimProvider().RemoveDimensions();
}

void VEKQOMUIStateCommand::UpdateDim() {
    // Only the shown values are refreshed; a change in which laws are in use needs
    // RemoveDimensions and AppendDimensions.
    if (const VEKIQOMSweep_var sweep = GetSweep())
        sweep->GetDimProvider().Refresh();
}

bool VEKMMUIPanelStateCmd::AnalyseNotification(VEKCommand* sender, VEKNotification* notification) {
    const std::string_view event = notification->IsA();
    // OK and preview run as transitions though they come from the panel's buttons rather than from
    // an agent. Cancel only requests the end, and anything else goes on to the base class.
    if (event == VEKDlgDialog::GetDiaOKNotification())
        RunAsTransition([this] { OkAction(nullptr); });
    else if (event == VEKDlgDialog::GetDiaPREVIEWNotification())
        RunAsTransition([this] { PreviewAction(nullptr); });
    else if (event == VEKDlgDialog::GetDiaCANCELNotification())
        RequestEnd(Outcome::Cancelled);
    else
        return VEKQOMUIStateCommand::AnalyseNotification(sender, notification);
    return true;
}

bool VEKMMUIPanelStateCmd::PreviewAction(void*) {
    // Nothing is updated here: the label tells of the error that the feature already holds.
    ShowDiagnosis();
    return true;
}

bool VEKMMUIPanelStateCmd::ApplyAction(void*) {
    const VEKIQOMSweep_var sweep = GetSweep();
    // Unlike OkAction, this neither reports an error nor ends the command.
    return sweep && sweep->Update();
}

bool VEKMMUIPanelStateCmd::UpdateKOAction(void*) {
    // The error goes to a message first and then to the label in the viewer. No end is requested,
    // so the person can correct the inputs and try again.
    if (const VEKIQOMSweep_var sweep = GetSweep(); sweep && sweep->GetUpdateError())
        ShowOnMainWindow(*sweep->GetUpdateError());
    ShowDiagnosis();
    return true;
}

void VEKMMUIPanelStateCmd::ShowDiagnosis() {
    // What a preview or a failed OK writes into the feature is no step of the person's.
    if (VEKFrmEditor* editor = VEKFrmEditor::GetCurrentEditor())
        editor->DisregardChanges();
    // The old label goes before the tests, so that none is left once the error is gone or the mode
    // is off.
    _diagnosisLabel = nullptr;
    const VEKIQOMSweep_var sweep = GetSweep();
    if (!IsDiagnosisModeOn() || !sweep || !sweep->GetUpdateError())
        return;
    // The label stands at the middle of the first guide's first cell, or at a default point when
    // that cannot be estimated.
    const auto place = VEKZylUtilitiesBody::EstimateFirstCellCenter(sweep->GetFirstGuide());
    const VEKUnicodeString text = VEKMsgCatalog::BuildMessage(VEKHostCatalog, "InError", {sweep->GetName()});
    _diagnosisLabel = VEKSt3DISO::CreateShown();
    _diagnosisLabel->GetRep().AddGP(
        VEK3DAnnotationTextGP{place.value_or(VEKMathPoint()), text, VEKAnchorPoint::TopCentre},
        {.colour = VEKColour::InError, .transparent = true});
}

VEKStatusChangeRC VEKMMUIPanelStateCmd::Cancel(VEKCommand* sender, VEKNotification* notification) {
    // The label belongs to the command and not to the part, so it is dropped before the base class
    // cancels.
    _diagnosisLabel = nullptr;
    return VEKQOMUIStateCommand::Cancel(sender, notification);
}

void VEKQOMUIStackStateCommand::UpdateCurrentFeature(const VEKIQOMSweep_var& feature) {
    // This relies on a failed update leaving an error behind, which is read without a further
    // test.
    if (feature && !feature->Update())
        ShowOnMainWindow(*feature->GetUpdateError());
}

void VEKQOMUIStackStateCommand::DisplayFeatureWarnings() {
    // One call shows one warning at most.
    if (VEKIPrtContainer* container = VEKIPrtContainer::GetCurrent())
        if (const std::optional<VEKError> warning = container->GetWarningDiagnosisMng().TakeWarning())
            ShowOnMainWindow(*warning);
}

void VEKQOMUIStackStateCommand::DisplayNullContainerError() {
    ShowOnMainWindow(VEKError("NullContainer", VEKHostCatalog));
}
