// A cut location's contextual menu.
#include "VEKGuiSweepCutLocation.h"

#include <algorithm>

namespace {

// The name identifies the widget, the key finds its title in the resources, and the English text
// is the title set before that lookup.
struct MenuEntry {
    const char* name;
    const char* key;
    const char* english;
};

// clang-format off
constexpr MenuEntry ResetEntry   {"ResetItem",         "ContextualResetTitle",             "Reset to initial position"};
constexpr MenuEntry RemoveEntry  {"RemoveItem",        "ContextualRemoveTitle",            "Remove twisted areas management"};
constexpr MenuEntry StrategyEntry{"ConnectionSubMenu", "ContextualConnectionSubMenuTitle", "Connection strategy"};

/// In the order of the strategies.
constexpr auto StrategyEntries = std::to_array<MenuEntry>({
    {"AutomaticItem", "ContextualAutomaticTitle", "Automatic"},
    {"StandardItem",  "ContextualStandardTitle",  "Standard connect"},
    {"SimilarItem",   "ContextualSimilarTitle",   "Similar to guide"},
});
// clang-format on

constexpr VEKQOMUISweepConnectionStrategy StrategyOfItem(std::size_t item) {
    // None has no item of its own, so the items begin at the strategy with value 1: item 0 stands
    // for 1 and item 2 for 3.
    return static_cast<VEKQOMUISweepConnectionStrategy>(item + 1);
}

/// Null when the menu is missing or the allocation fails.
template <class Item>
Item* AddEntry(VEKDlgSubMenu* menu, const MenuEntry& entry, const VEKDialogAgent& resources) {
    auto* item = VEKCreateWidget<Item>(menu, entry.name);
    if (item) {
        VEKUnicodeString title = entry.english;
        resources.getResourceValue(entry.key, title);
        item->SetTitle(std::move(title));
    }
    return item;
}

} // namespace

void VEKGuiSweepCutLocation::FillMenu(VEKDlgSubMenu& menu) {
    // The menu is filled each time it is requested, so the entries of the last time have to go or
    // they would appear twice.
    for (VEKDialog* child : VEKDlgWidgets(menu.GetChildren()))
        child->RequestDelayedDestruction();
    for (const auto& [entry, callback] : {std::pair{ResetEntry, &VEKGuiSweepCutLocation::ResetToInitialPosition},
                                          std::pair{RemoveEntry, &VEKGuiSweepCutLocation::OnRemoveItem}}) {
        if (auto* item = AddEntry<VEKDlgPushItem>(&menu, entry, *this)) {
            item->SetFather(this);
            AddAnalyseNotificationCB(item, VEKDlgPushItem::GetMenuIActivateNotification(), callback);
        }
    }
    // The initial strategy is None while twisted areas are not filled, and there is then no
    // connection to choose a strategy for.
    if (_state.initialStrategy != VEKQOMUISweepConnectionStrategy::None)
        AddStrategyMenu(menu);
}

void VEKGuiSweepCutLocation::AddStrategyMenu(VEKDlgSubMenu& menu) {
    const VEKIQOMCuttingPoint_var point = GetStrategyPoint();
    // The point above was converted to a cutting point. If that gave null although a point exists,
    // the point cannot hold a strategy and the submenu is left out. With no point at all the
    // submenu is still offered, since choosing an item creates one.
    if (!point && GetStrategyPoint())
        return;
    // A strategy of the pair's own is shown checked; otherwise the common one is.
    const bool hasOwn = point && point->GetConnectionStrategy() != VEKQOMUISweepConnectionStrategy::None;
    const VEKQOMUISweepConnectionStrategy shown = hasOwn ? point->GetConnectionStrategy() : _state.initialStrategy;

    auto* submenu = AddEntry<VEKDlgSubMenu>(&menu, StrategyEntry, *this);
    for (std::size_t i = 0; i < _strategyItems.size(); ++i) {
        auto* item = AddEntry<VEKDlgCheckItem>(submenu, StrategyEntries.at(i), *this);
        // Stored even when null, so that no slot keeps an item of an earlier menu and the handler
        // can tell that one is missing.
        _strategyItems[i] = item;
        if (!item)
            continue;
        item->SetFather(this);
        item->SetState(VEKDlg::CheckedIf(StrategyOfItem(i) == shown));
        AddAnalyseNotificationCB(item, VEKDlgCheckItem::GetChkIModifyNotification(),
                                 &VEKGuiSweepCutLocation::OnConnectionStrategyItem,
                                 static_cast<VEKCommandClientData>(StrategyOfItem(i)));
    }
}

// A pair keeps its strategy on its first point, so an After location looks to the location before
// it. The result is null if there is no such location or it has no point.
VEKIQOMPoint_var VEKGuiSweepCutLocation::GetStrategyPoint() const {
    const VEKGuiSweepCutLocation* first = _side == Side::Before ? this : _previous.Get();
    return first ? first->_state.cuttingPoint : nullptr;
}

void VEKGuiSweepCutLocation::ResetToInitialPosition() {
    _highlighted = false;
    _state.moved = false;
    // The partner of a pair made on a picked point always stands where the location would rest: it then goes as near
    // to that place as the partner lets it. A location of a neighbouring area that stands there refuses the reset, so
    // that no sliver of the sweep is left between its cut and this one.
    const double resting = GetRestingRatio();
    // Suppose an After location has a range of 0.3 to 0.8 and an offset of 0.1, so it rests at
    // 0.4. If its partner stands before it at 0.45, the location goes to 0.45 plus the margin. If
    // another location is what bars 0.4, SetRatio receives 0.4 and refuses it.
    SetRatio(IsRefusedByPartner(resting) ? Clamp(resting, resting) : resting);
}

void VEKGuiSweepCutLocation::OnRemoveItem() {
    SendNotification(GetFather(), _notifications.Get<VEKGuiSweepCutLocationRemoveNotif>());
}

void VEKGuiSweepCutLocation::OnConnectionStrategyItem(VEKCommand*, VEKNotification*, VEKCommandClientData strategy) {
    // The strategy is stored on a point, so one has to exist before it can be set.
    if (!_state.cuttingPoint)
        CreateCuttingPoint();
    if (std::ranges::any_of(_strategyItems, std::logical_not{}))
        return;
    const auto chosen = static_cast<VEKQOMUISweepConnectionStrategy>(strategy);
    for (std::size_t i = 0; i < _strategyItems.size(); ++i) {
        // The check items do not exclude one another by themselves, so the others are unchecked
        // here.
        if (StrategyOfItem(i) != chosen)
            _strategyItems[i]->SetState(VEKDlg::Unchecked);
    }
    // For an After location this is the point of the location before it, not the one tested above.
    if (const VEKIQOMCuttingPoint_var point = GetStrategyPoint())
        point->SetConnectionStrategy(chosen);
    // The same notification as after a drop, so the command reacts to a new strategy as it does to
    // a moved location.
    SendNotification(GetFather(), _notifications.Get<VEKGuiSweepCutLocationModifyManipulatorNotif>());
}
