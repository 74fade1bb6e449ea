// The selector, which shows the element of an input line, with its contextual menu.
#include "workbench/Selector.h"

#include "object/Catalog.h"
#include "part/Utilities.h"

#include <algorithm>

namespace {

/// A place on the element itself, away from the ends, where the other feedback gathers.
std::optional<VEKMathPoint> LabelPositionOf(const VEKISpecObject_var& element) {
    constexpr double LabelRatio = 0.3;
    // An element without a body has no place for a label, and ShowLabel then shows none.
    const VEKBody_var body = VEKZylUtilitiesBody::GetFirstBody(element);
    if (!body)
        return std::nullopt;
    // The place is measured along the wire: on a length of 100 the label stands at 30.
    if (const VEKWire* wire = body->GetWire())
        return wire->Evaluate(LabelRatio * wire->GetLength()).point;
    return body->GetCenterOfGravity();
}

} // namespace

VEKGuiContextualMenuData::VEKGuiContextualMenuData(VEKString category, VEKString header)
    : VEKGuiContextualMenuData(std::vector<Entry>{{std::move(category), std::move(header)}}) {}

// The list is shared and constant, so copies of a menu are cheap and cannot alter one another.
// Combining or reducing menus builds a new list.
VEKGuiContextualMenuData::VEKGuiContextualMenuData(std::vector<Entry> entries)
    : _entries(std::make_shared<const std::vector<Entry>>(std::move(entries))) {}

const std::vector<VEKGuiContextualMenuData::Entry>& VEKGuiContextualMenuData::GetEntries() const {
    // A menu built without entries holds no list; the static one gives callers a reference that
    // stays valid.
    static const std::vector<Entry> none;
    return _entries ? *_entries : none;
}

// The entries of the other menu follow this one's, and duplicates stay: {A, B} | {B} gives A, B,
// B.
VEKGuiContextualMenuData VEKGuiContextualMenuData::operator|(const VEKGuiContextualMenuData& other) const {
    std::vector<Entry> entries = GetEntries();
    entries.insert(entries.end(), other.GetEntries().begin(), other.GetEntries().end());
    return VEKGuiContextualMenuData(std::move(entries));
}

VEKGuiContextualMenuData VEKGuiContextualMenuData::Without(const VEKGuiContextualMenuData& other) const {
    std::vector<Entry> entries = GetEntries();
    // Only headers are compared. An entry goes even if its category differs from that of the entry
    // in the other menu, and with it go its duplicates.
    std::erase_if(entries, [&](const Entry& entry) {
        return std::ranges::find(other.GetEntries(), entry.header, &Entry::header) != other.GetEntries().end();
    });
    return VEKGuiContextualMenuData(std::move(entries));
}

void VEKGuiContextualMenuData::Fill(VEKDlgSubMenu& menu) const {
    // Items start out insensitive; whoever handles one has to enable it, as FillMenu does for the
    // remove item.
    for (const Entry& entry : GetEntries())
        VEKRequire(new VEKDlgPushItem(&menu, entry.header))->SetSensitivity(VEKDlg::Insensitive);
}

VEKGuiCommandStackFrame::VEKGuiCommandStackFrame(VEKDialog* parent, VEKString name, VEKDlg::Style style,
                                                 VEKGuiContextualMenuData menu)
    : VEKDlgSelector(parent, std::move(name), style), _menu(std::move(menu)) {}

void VEKGuiCommandStackFrame::FillMenu(VEKDlgSubMenu& menu) {
    _menu.Fill(menu);
    // The menu is searched after it was filled, and a menu that was given no remove entry simply
    // gets no callback.
    if (VEKDialog* remove = menu.FindItem(VEKGuiContextualMenuData::RemoveHeader)) {
        remove->SetSensitivity(VEKDlg::Sensitive);
        AddAnalyseNotificationCB(remove, VEKDlgPushItem::GetMenuIActivateNotification(),
                                 &VEKGuiCommandStackFrame::RemoveCB);
    }
}

VEKQOMUISelector::VEKQOMUISelector(VEKDialog* parent, VEKString name, VEKDlg::Style style,
                                   VEKGuiContextualMenuData menu)
    : VEKGuiCommandStackFrame(parent, std::move(name), style, std::move(menu)) {
    // No element is set yet, so this puts the no-selection text in the line from the start.
    ShowElement();
}

void VEKQOMUISelector::SetFeature(const VEKISpecObject_var& element) {
    // Stored first, because both calls below read it. Null clears the line back to the
    // no-selection text.
    _element = element;
    ShowElement();
    ShowLabel();
}

// Passing no value brings back the catalog's general message. The line is refreshed at once, which
// changes what is seen only while no element is set.
void VEKQOMUISelector::SetNoSelectionText(std::optional<VEKUnicodeString> text) {
    _noSelectionText = std::move(text);
    ShowElement();
}

void VEKQOMUISelector::Set3DLabelText(VEKUnicodeString text) {
    _labelText = std::move(text);
    ShowLabel();
}

void VEKQOMUISelector::ShowElement() {
    // The name is copied into the line at this moment, so a later renaming shows only after the
    // next refresh.
    if (_element)
        GetEditor()->SetLine(_element->GetName());
    else
        GetEditor()->SetLine(_noSelectionText ? *_noSelectionText
                                              : VEKMsgCatalog::BuildMessage(VEKHostCatalog, "NoSelection"));
}

void VEKQOMUISelector::ShowLabel() {
    // The old label goes first, so that a new element or text replaces it and an element without a
    // position leaves none behind.
    Remove3DLabel();
    const std::optional<VEKMathPoint> position = LabelPositionOf(_element);
    // Both a position and a text are needed, so SetFeature and Set3DLabelText may come in either
    // order; the label appears with the second.
    if (!position || _labelText.empty())
        return;
    _label = VEKSt3DISO::CreateShown();
    _label->GetRep().AddGP(VEK3DAnnotationTextGP{*position, _labelText, VEKAnchorPoint::BottomCentre},
                           {.colour = VEKColour::Label, .transparent = true});
}
