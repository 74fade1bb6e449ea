// How a scenario names a widget: "Name", "Ancestor/Name" with any of its ancestors, and ":N" for the Nth that matches.
#pragma once

#include "toolkit/Dialog.h"

namespace Scenario {

/// The widgets under the root in screen order, but for hidden windows, menus and the inner lists of selectors.
VEKDlgWidgets CollectWidgets(const VEKDialog& root);
/// The word by which `widgets` lists it; empty for a widget that nobody acts on, such as a frame.
std::string_view GetTypeWord(const VEKDialog& widget);
/// Whether it is a control that a person can act on now.
bool IsUsable(const VEKDialog* widget);

/// The widgets that a name may mean: shown ones rather than hidden ones, and controls rather than frames and labels.
VEKDlgWidgets MatchWidgets(const VEKDlgWidgets& all, std::string_view name);
/// Throws Refused when the name means no widget, or several.
VEKDialog& ResolveWidget(const VEKDlgWidgets& all, std::string_view name);
/// The shortest name that resolves to a shown control.
std::string NameWidget(const VEKDlgWidgets& all, const VEKDialog& widget);

} // namespace Scenario
