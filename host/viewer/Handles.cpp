// The viewer's live objects: arrows that can be clicked, manipulators that can be dragged, and error symbols.
#include "viewer/Handles.h"

namespace {

std::vector<VEKAuiBasicHandle*> handles;
std::vector<VEKManipulator*> manipulators;

} // namespace

VEKAuiBasicHandle::VEKAuiBasicHandle(VEKCommand* father, VEKString name, const VEKMathPoint& position,
                                     const VEKMathDirection& direction, int size)
    : VEKCommand(father, std::move(name)), _position(position), _direction(direction), _size(size) {
    handles.push_back(this);
}

VEKAuiBasicHandle::~VEKAuiBasicHandle() {
    Withdraw();
}

const std::vector<VEKAuiBasicHandle*>& VEKAuiBasicHandle::GetAll() {
    return handles;
}

void VEKAuiBasicHandle::SetVisibility(bool visible) {
    if (std::exchange(_visible, visible) != visible)
        RefreshRep();
}

void VEKAuiBasicHandle::RefreshRep() {
    if (!_visible) {
        _element = nullptr;
        return;
    }
    if (!_element)
        _element = VEKSt3DISO::CreateShown();
    VEK3DCustomRep& rep = _element->GetRep();
    rep.Clear();
    rep.SetPickTarget(_pickable ? this : nullptr);
    rep.AddGP(VEKStFixedArrowGP{_position, _direction, 2 * _size, _size / 2}, _attributes);
    if (!_label.empty())
        rep.AddGP(VEK3DAnnotationTextGP{_position, _label, VEKAnchorPoint::TopCentre}, _attributes);
}

void VEKAuiBasicHandle::RequestDelayedDestruction() {
    Withdraw();
    VEKCommand::RequestDelayedDestruction();
}

void VEKAuiBasicHandle::Withdraw() {
    SetVisibility(false);
    std::erase(handles, this);
}

VEKManipulator::VEKManipulator(VEKCommand* father, VEKString name) : VEKCommand(father, std::move(name)) {
    manipulators.push_back(this);
}

VEKManipulator::~VEKManipulator() {
    std::erase(manipulators, this);
}

const std::vector<VEKManipulator*>& VEKManipulator::GetAll() {
    return manipulators;
}

void VEKManipulator::AddRepToManipulate(VEK3DCustomRep& rep) {
    rep.SetPickTarget(this);
    _reps.emplace_back(&rep);
}

void VEKManipulator::RemoveRepToManipulate(VEK3DCustomRep& rep) {
    rep.SetPickTarget(nullptr);
    std::erase_if(_reps, [&](const auto& carried) { return !carried || carried.Get() == &rep; });
}

std::optional<unsigned> VEKManipulator::GetColor() const {
    for (const auto& rep : _reps)
        if (rep && !rep->GetItems().empty())
            return rep->GetColor(rep->GetItems().front());
    return std::nullopt;
}

void VEKManipulator::Destroy() {
    std::erase(manipulators, this);
    RequestDelayedDestruction();
}

void VEKManipulator::DragTo(const VEKMathPoint& point) {
    _position.origin = point;
    Notify(GetVEKManipulate());
}

void VEKManipulator::FillMenu(VEKDlgSubMenu& menu) {
    VEKContext context(GetVEKContext(), menu);
    SendNotification(GetFather(), &context);
}

void VEKGuiBodyInErrorSymbol::SetBody(const std::vector<VEKBody_var>& bodies) {
    constexpr int Thickness = 4;
    const VEKGraphicAttributeSet attributes{_colour, Thickness, true};
    _element = VEKSt3DISO::CreateShown();
    for (const VEKBody_var& body : bodies) {
        if (!body)
            continue;
        if (_filled || !body->GetSurface()) {
            _element->GetRep().AddGP(VEK3DBodyGP{body}, attributes);
            continue;
        }
        for (const VEKWire_var& boundary : body->GetSurface()->GetBoundary())
            _element->GetRep().AddGP(VEK3DLineGP{boundary->GetPolyline()}, attributes);
    }
}

void VEKGuiBodyInErrorSymbol::RequestDelayedDestruction() {
    _element = nullptr;
    VEKCommand::RequestDelayedDestruction();
}
