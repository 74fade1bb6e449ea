// Finds the widget that a name means, and the name that means a widget.
#include "scenario/WidgetNames.h"

#include "scenario/Words.h"
#include "workbench/User.h"

#include <charconv>

namespace Scenario {
namespace {

// Turns names into widgets and back by matching over one flat list that CollectWidgets makes.
// MatchPath does the matching in both directions: MatchWidgets adds the ordinal to it, and
// ResolveWidget turns the answer into one widget or a Refused. NameWidget tries its paths through
// the same MatchPath, so a name is made by the rules that later read it. Ordinals are positions
// among the matches, so they depend on the order of the list.
constexpr char AncestorMark = '/';
constexpr char OrdinalMark = ':';

constexpr std::pair<VEKDlgKind, std::string_view> TypeWords[] = {
    {VEKDlgKind::Button, "button"}, {VEKDlgKind::Radio, "radio"},         {VEKDlgKind::Selector, "selector"},
    {VEKDlgKind::Page, "page"},     {VEKDlgKind::Check, "check"},         {VEKDlgKind::Combo, "combo"},
    {VEKDlgKind::List, "list"},     {VEKDlgKind::Solutions, "solutions"}, {VEKDlgKind::Spinner, "number"},
    {VEKDlgKind::Slider, "number"},
};

bool CanBeNamed(const VEKDialog& widget) {
    const VEKDlgKind kind = widget.GetKind();
    if (kind == VEKDlgKind::Window)
        return widget.GetVisibility() == VEKDlg::Shown;
    return kind != VEKDlgKind::SelectorList && kind != VEKDlgKind::Menu;
}

// Lists a parent before its children, depth first. A widget that cannot be named takes its whole
// subtree out of the list with it.
void AddDescendants(const VEKDialog& parent, VEKDlgWidgets& widgets) {
    for (VEKDialog* child : parent.GetChildren()) {
        if (CanBeNamed(*child)) {
            widgets.push_back(child);
            AddDescendants(*child, widgets);
        }
    }
}

/// Takes the last name off a path.
std::string_view TakeLast(std::string_view& path) {
    // "A/B/C" gives "C" and leaves "A/B"; a name without a mark leaves an empty path, which ends
    // the loop in LiesUnder.
    const std::size_t mark = path.rfind(AncestorMark);
    const std::string_view last = mark == std::string_view::npos ? path : path.substr(mark + 1);
    path = path.substr(0, mark == std::string_view::npos ? 0 : mark);
    return last;
}

bool LiesUnder(const VEKDialog& widget, std::string_view ancestors) {
    const VEKDialog* ancestor = &widget;
    while (ancestor && !ancestors.empty()) {
        const std::string_view name = TakeLast(ancestors);
        ancestor = ancestor->GetParent();
        // Names may skip levels. Taking the nearest ancestor that fits leaves the most ancestors
        // for the names still to come, so no other choice needs a try.
        while (ancestor && ancestor->GetName() != name)
            ancestor = ancestor->GetParent();
    }
    return ancestor != nullptr;
}

/// Takes ":N" off a name; 0 when it has none.
std::size_t TakeOrdinal(std::string_view& name) {
    const std::size_t mark = name.rfind(OrdinalMark);
    if (mark == std::string_view::npos)
        return 0;
    std::size_t ordinal = 0;
    const char* end = name.data() + name.size();
    // "A:2" gives 2 and leaves "A". A bare colon or a number too large for size_t leaves the
    // ordinal at 0, so the name stays whole, as it does for "A:x".
    if (std::from_chars(name.data() + mark + 1, end, ordinal).ptr != end || ordinal == 0)
        return 0;
    name = name.substr(0, mark);
    return ordinal;
}

template <class Test>
void Prefer(VEKDlgWidgets& widgets, Test test) {
    // When no widget passes, the list stays as it is, so a preference never empties it.
    if (std::ranges::any_of(widgets, test))
        std::erase_if(widgets, std::not_fn(test));
}

VEKDlgWidgets MatchPath(const VEKDlgWidgets& all, std::string_view path) {
    const std::string_view name = TakeLast(path);
    VEKDlgWidgets matches;
    std::ranges::copy_if(all, std::back_inserter(matches), [&](const VEKDialog* widget) {
        return widget->GetName() == name && LiesUnder(*widget, path);
    });
    // The order decides: a shown frame wins over a hidden button, because the hidden one is gone
    // before the type words count.
    Prefer(matches, [](const VEKDialog* widget) { return widget->IsShown(); });
    Prefer(matches, [](const VEKDialog* widget) { return !GetTypeWord(*widget).empty(); });
    return matches;
}

bool ShareParent(const VEKDlgWidgets& widgets) {
    // No neighbours with different parents means one parent for all; an empty or single list
    // passes too.
    return std::ranges::adjacent_find(widgets, std::not_equal_to{}, &VEKDialog::GetParent) == widgets.end();
}

/// The widget's name behind each choice of its ancestors, shortest first.
std::vector<std::string> ListPaths(const VEKDialog& widget) {
    std::vector<std::string> paths{widget.GetName()};
    // Each ancestor doubles the list: N under P under G gives N, P/N, G/N and G/P/N. The count is
    // fixed first because the loop appends to the list it reads.
    for (const VEKDialog* ancestor = widget.GetParent(); ancestor; ancestor = ancestor->GetParent())
        for (std::size_t i = 0, count = paths.size(); i < count; ++i)
            paths.push_back(ancestor->GetName() + AncestorMark + paths[i]);
    std::ranges::stable_sort(paths, {}, &std::string::size);
    return paths;
}

std::string WithOrdinal(const std::string& path, const VEKDlgWidgets& matches, const VEKDialog& widget) {
    const auto ordinal = std::ranges::find(matches, &widget) - matches.begin() + 1;
    // The first of several siblings needs no number, since MatchWidgets picks it by default; under
    // different parents even the first gets ":1".
    return ordinal == 1 && ShareParent(matches) ? path : path + OrdinalMark + std::to_string(ordinal);
}

} // namespace

VEKDlgWidgets CollectWidgets(const VEKDialog& root) {
    VEKDlgWidgets widgets;
    AddDescendants(root, widgets);
    return widgets;
}

std::string_view GetTypeWord(const VEKDialog& widget) {
    for (const auto& [kind, word] : TypeWords)
        if (kind == widget.GetKind())
            return word;
    return {};
}

bool IsUsable(const VEKDialog* widget) {
    return !GetTypeWord(*widget).empty() && !VEKUser::CheckUsable(*widget);
}

VEKDlgWidgets MatchWidgets(const VEKDlgWidgets& all, std::string_view name) {
    const std::size_t ordinal = TakeOrdinal(name);
    VEKDlgWidgets matches = MatchPath(all, name);
    if (matches.empty() || ordinal > matches.size())
        return {};
    if (ordinal > 0)
        return {matches[ordinal - 1]};
    return ShareParent(matches) ? VEKDlgWidgets{matches.front()} : matches;
}

VEKDialog& ResolveWidget(const VEKDlgWidgets& all, std::string_view name) {
    const VEKDlgWidgets matches = MatchWidgets(all, name);
    if (matches.empty())
        throw Refused("there is no widget " + Quote(name));
    if (matches.size() == 1)
        return *matches.front();
    std::string choices;
    for (const VEKDialog* match : matches)
        choices.append(choices.empty() ? "" : " or ").append(NameWidget(all, *match));
    throw Refused("several widgets are named " + Quote(name) + "; write " + choices);
}

std::string NameWidget(const VEKDlgWidgets& all, const VEKDialog& widget) {
    const VEKDlgWidgets namesakes = MatchPath(all, widget.GetName());
    if (!ShareParent(namesakes)) {
        // Stops at the shortest path whose matches all sit under one parent. If none does, the
        // plain name gets an ordinal among all namesakes.
        for (const std::string& path : ListPaths(widget))
            if (const VEKDlgWidgets matches = MatchPath(namesakes, path); ShareParent(matches))
                return WithOrdinal(path, matches, widget);
    }
    return WithOrdinal(widget.GetName(), namesakes, widget);
}

} // namespace Scenario
