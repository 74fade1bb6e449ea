// Rows come from horizontal tabulations, their order from all tabulations, and columns from vertical ones.
#include "window/panel/Grid.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>

namespace {

/// Widgets that stand side by side: those of a horizontal tabulation, or one that none lists.
struct Run {
    VEKDlgWidgets widgets;
    /// The number of its horizontal tabulation.
    std::optional<int> number;
    bool atTop = false;
};

bool Holds(const VEKDlgWidgets& widgets, const VEKDialog* widget) {
    return std::ranges::find(widgets, widget) != widgets.end();
}

class GridBuilder {
public:
    GridBuilder(const VEKDlgFrame& frame, const VEKDlgWidgets& children) : _tabulations(frame.GetTabulations()) {
        CollectRuns(children);
    }

    std::vector<GridCell> Build() {
        while (!_waiting.empty()) {
            const auto next = FindNextRun();
            Place(*next);
            _placed.splice(_placed.end(), _waiting, next);
        }
        SpanRowEnds();
        SpanFreeRows();
        return _cells;
    }

private:
    void CollectRuns(VEKDlgWidgets children) {
        std::map<int, Run> rows;
        for (const VEKDlgTabulation& tabulation : _tabulations)
            for (VEKDialog* widget : tabulation.widgets)
                if (!tabulation.vertical && std::erase(children, widget) > 0) {
                    Run& run = rows[tabulation.number];
                    run.widgets.push_back(widget);
                    run.number = tabulation.number;
                    run.atTop = tabulation.mode == VEKDlg::Start;
                }
        for (const auto& [number, run] : rows)
            _waiting.push_back(run);
        for (VEKDialog* widget : children)
            _waiting.push_back({{widget}});
    }

    const VEKDlgTabulation* FindVertical(const VEKDialog* widget, VEKDlg::Attachment mode) const {
        const auto found = std::ranges::find_if(_tabulations, [&](const VEKDlgTabulation& tabulation) {
            return tabulation.vertical && tabulation.mode == mode && Holds(tabulation.widgets, widget);
        });
        return found == _tabulations.end() ? nullptr : &*found;
    }

    bool IsListed(const Run& run) const {
        return std::ranges::any_of(_tabulations, [&](const VEKDlgTabulation& tabulation) {
            return Holds(tabulation.widgets, run.widgets.front());
        });
    }

    bool IsAbove(const Run& upper, const Run& lower) const {
        if (upper.number && lower.number)
            return *upper.number < *lower.number;
        if (!IsListed(lower))
            return IsListed(upper);
        return std::ranges::any_of(_tabulations, [&](const VEKDlgTabulation& tabulation) {
            const auto lowerPlace = std::ranges::find_first_of(tabulation.widgets, lower.widgets);
            return tabulation.vertical && lowerPlace != tabulation.widgets.end() &&
                   std::ranges::find_first_of(tabulation.widgets, upper.widgets) < lowerPlace;
        });
    }

    /// The leftmost of those that no other waiting run must stand above, unless the tabulations contradict each other.
    std::list<Run>::iterator FindNextRun() {
        return std::ranges::min_element(_waiting, {}, [&](const Run& run) {
            const bool held = std::ranges::any_of(_waiting, [&](const Run& other) { return IsAbove(other, run); });
            return std::pair(held, CountEdgesBefore(run.widgets.front()));
        });
    }

    /// How many left edges lie to the left of the widget's; 0 for a widget without one.
    int CountEdgesBefore(const VEKDialog* widget) const {
        const VEKDlgTabulation* own = FindVertical(widget, VEKDlg::Start);
        std::set<int> edges;
        for (const VEKDlgTabulation& tabulation : _tabulations)
            if (own && tabulation.vertical && tabulation.mode == VEKDlg::Start && tabulation.number < own->number)
                edges.insert(tabulation.number);
        return static_cast<int>(edges.size());
    }

    /// A run starts a new row, unless nothing puts it below the run before and there is room to the right of that.
    int FindRow(const Run& run) const {
        if (_cells.empty())
            return 0;
        const GridCell& last = _cells.back();
        const bool beside =
            CountEdgesBefore(run.widgets.front()) > last.column && !last.stretched && !IsAbove(_placed.back(), run);
        return beside ? last.row : last.row + 1;
    }

    void Place(const Run& run) {
        const int row = FindRow(run);
        int column = 0;
        for (const VEKDialog* widget : run.widgets) {
            column = std::max(column, CountEdgesBefore(widget));
            _cells.push_back({.widget = widget,
                              .row = row,
                              .column = column++,
                              .stretched = FindVertical(widget, VEKDlg::End) != nullptr,
                              .atTop = run.atTop});
        }
    }

    void SpanRowEnds() {
        int columns = 0;
        for (const GridCell& cell : _cells)
            columns = std::max(columns, cell.column + 1);
        for (std::size_t index = 0; index < _cells.size(); ++index)
            if (index + 1 == _cells.size() || _cells[index + 1].row != _cells[index].row)
                _cells[index].columnSpan = columns - _cells[index].column;
    }

    /// A widget that stands beside a whole stack of others reaches down along it.
    void SpanFreeRows() {
        for (GridCell& cell : _cells) {
            const auto startsFurtherRight = [&](int row) {
                const auto first = std::ranges::find(_cells, row, &GridCell::row);
                return first != _cells.end() && first->column >= cell.column + cell.columnSpan;
            };
            while (startsFurtherRight(cell.row + cell.rowSpan))
                ++cell.rowSpan;
        }
    }

    const std::vector<VEKDlgTabulation>& _tabulations;
    std::list<Run> _waiting;
    std::list<Run> _placed;
    std::vector<GridCell> _cells;
};

} // namespace

std::vector<GridCell> DeriveGrid(const VEKDlgFrame& frame, const VEKDlgWidgets& children) {
    return GridBuilder(frame, children).Build();
}
