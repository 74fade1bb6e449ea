// The base command that offers the solutions of a feature that has several.
#include "workbench/BaseCommands.h"

namespace {

// Shows the solutions that a sweep offers besides the current one as transparent bodies, and makes
// a picked one current. Each body is a site that remembers its index in the solution list, and the
// agent accepts only paths that end in such a site. The sweep's stored solution is the reference:
// _current is read back from it after an update or an undo, since the list may differ by then.
// Sites are rebuilt as a whole whenever the choice changes, and removed when the command ends.
class PreviewBodyAgent : public VEKPathElementAgent {
public:
    PreviewBodyAgent() : VEKPathElementAgent("PreviewBody", VEKBehavior::Prehighlight) {}

protected:
    // The conversion gives a null handle for an element that is not a site, so other geometry is
    // not picked by this agent.
    bool Matches(const VEKPathElement& path) const override {
        return static_cast<bool>(VEKHandle<VEKPreviewSite>(path.CurrentElement()));
    }
};

VEKHandle<VEKPathElementAgent> CreatePreviewBodyAgent() {
    return VEKHandle<VEKPathElementAgent>::Adopt(VEKRequire(new PreviewBodyAgent));
}

} // namespace

VEKPreviewSite::VEKPreviewSite(int index, const VEKBody_var& body)
    : _index(index), _element(VEKSt3DISO::CreateShown()) {
    _element->GetRep().AddGP(VEK3DBodyGP{body}, {.colour = VEKColour::OtherSolution, .transparent = true});
    // Makes a pick on the body yield this site, from which SelPreviewBody reads the index.
    _element->GetRep().SetPickTarget(this);
}

VEKQOMUIPreviewCommand::VEKQOMUIPreviewCommand(const VEKQOMUIStateCmdInfo*, VEKString name, VEKDlgEngBehavior behavior,
                                               VEKCommandMode mode)
    : VEKQOMUIStackStateCommand(std::move(name), behavior, mode, false), _previewBodyAgent(CreatePreviewBodyAgent()) {}

VEKQOMUIPreviewCommand::VEKQOMUIPreviewCommand(VEKString name, VEKDlgEngBehavior behavior, VEKCommandMode mode)
    : VEKQOMUIStackStateCommand(std::move(name), behavior, mode, true), _previewBodyAgent(CreatePreviewBodyAgent()) {}

std::vector<VEKIPGMFrFTopologicalSweep_var> VEKQOMUIPreviewCommand::GetSolutions() const {
    const VEKIQOMSweep_var sweep = GetSweep();
    if (!sweep || !sweep->HasPreviewSolutions())
        return {};
    return sweep->GetSolutions();
}

int VEKQOMUIPreviewCommand::GetNbSol() const {
    return static_cast<int>(GetSolutions().size());
}

void VEKQOMUIPreviewCommand::FollowStoredSolution() {
    const VEKIQOMSweep_var sweep = GetSweep();
    // Falls back to the first solution when none is stored, and also when there is no sweep.
    _current = sweep ? sweep->FindStoredSolution().value_or(0) : 0;
}

std::vector<std::vector<int>> VEKQOMUIPreviewCommand::GetCurrentOrientations() const {
    std::vector<std::vector<int>> table;
    for (const auto& solution : GetSolutions())
        table.push_back(solution->GetOrientations());
    return table;
}

void VEKQOMUIPreviewCommand::PreviewSolutions() {
    // Done before the update, so that a failed one leaves no bodies of outdated solutions on show.
    RemoveSites();
    const VEKIQOMSweep_var sweep = GetSweep();
    if (!sweep || !sweep->Update())
        return;
    // The list may have changed with the inputs.
    FollowStoredSolution();
    ApplySolution(_current);
    ShowSolutions();
}

void VEKQOMUIPreviewCommand::ShowSolutions() {
    RemoveSites();
    const auto solutions = GetSolutions();
    if (solutions.empty())
        return;
    GetSweep()->Build();
    VEKQOMUIShow(GiveMyFeature());
    // The current solution is shown by the feature itself, so it gets no site: with three
    // solutions and _current 1, sites 0 and 2 appear. Picking site 2 then leaves sites 0 and 1.
    for (int index = 0; index < std::ssize(solutions); ++index)
        if (index != _current)
            _sites.push_back(VEKMake<VEKPreviewSite>(index, solutions[index]->GetResult()));
}

bool VEKQOMUIPreviewCommand::SelPreviewBody(void*) {
    const VEKPathElement* path = _previewBodyAgent->GetValue();
    // The site is taken from the agent's value before Reset clears it for the next pick.
    const VEKHandle<VEKPreviewSite> site = path ? path->CurrentElement() : nullptr;
    _previewBodyAgent->Reset();
    // The inputs may have changed since the site was shown.
    if (!site || site->GetIndex() >= GetNbSol())
        return false;
    SetCurrentSol(site->GetIndex());
    ApplySolution(_current);
    ShowSolutions();
    return true;
}

// The editor calls this after it has restored the part for undo or redo. The solution is only read
// from the restored feature, not applied to it, and the sites are redrawn only if some were on
// show.
void VEKQOMUIPreviewCommand::FollowRestoredFeature() {
    const VEKIQOMSweep_var sweep = GetSweep();
    if (!sweep)
        return;
    sweep->DiscardResultIfObsolete();
    FollowStoredSolution();
    if (!_sites.empty())
        ShowSolutions();
}

VEKStatusChangeRC VEKQOMUIPreviewCommand::Cancel(VEKCommand* sender, VEKNotification* notification) {
    // The editor calls Cancel after a confirmed command too, so the sites go in both cases.
    RemoveSites();
    return VEKQOMUIStackStateCommand::Cancel(sender, notification);
}
