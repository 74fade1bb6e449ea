// The views that hold others: frames, tab containers and windows.
#include "window/Look.h"
#include "window/panel/Grid.h"
#include "window/panel/WidgetView.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Builds the Qt widgets for the containers of a dialog and keeps them in step with their models.
// CreateContainerView chooses a view class by the model's kind, and the Show of that class copies
// the model's state to the widget. Frames, groups and windows give their children to a
// FrameContents, which lays them out in a grid and builds it anew only when the views or the cells
// change. Tabs keep their pages in a ViewSet of their own. A tab change or a press on a window's
// close button goes the other way, through Act to the user object.
constexpr int RowSpacing = 5;
constexpr int ColumnSpacing = 6;
constexpr QMargins BorderMargins{8, 5, 8, 5};
constexpr QMargins WindowMargins{10, 6, 10, 6};
constexpr QMargins TitleMargins{10, 3, 4, 3};
// In characters. A label or check that opens a row is at least this wide, so that the rows of different frames line up.
constexpr int LeadingLabelWidth = 21;
constexpr int LeadingCheckWidth = 29;

constexpr const char* GroupStyle = R"(
    QGroupBox { border: 1px solid #ccd3dc; border-radius: 4px; font-weight: bold }
    QGroupBox[titled="true"] { margin-top: 8px; padding-top: 5px }
    QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 3px })";

constexpr const char* TitleBarStyle = R"(
    QWidget { background: #2b3a52; color: white; font-weight: bold }
    QWidget:disabled { background: #8b95a5; color: #e4e8ee }
    QToolButton { border: none; border-radius: 3px; padding: 2px 4px }
    QToolButton:hover { background: #4a5f82 })";

// Tells Place whether a widget may take the full width of its cell. Kinds not named here keep
// their own width and stand at the left; a combo box fills only a cell that is marked as
// stretched.
bool FillsItsCell(const GridCell& cell) {
    using enum VEKDlgKind;
    const VEKDlgKind kind = cell.widget->GetKind();
    const bool wide = kind == Frame || kind == Tabs || kind == List || kind == Selector || kind == Separator;
    return wide || (cell.stretched && kind == Combo);
}

// The result is in characters, and Place turns it into pixels. Zero asks for no minimum, as for a
// label that shows a picture.
int GetLeadingWidth(const VEKDialog& widget) {
    if (widget.GetKind() == VEKDlgKind::Check)
        return LeadingCheckWidth;
    return widget.GetKind() == VEKDlgKind::Label && widget.GetIconName().empty() ? LeadingLabelWidth : 0;
}

/// Lays a frame's children out on a Qt widget.
class FrameContents {
public:
    FrameContents(QWidget* surface, const QMargins& margins) : _surface(surface), _margins(margins) {}

    // Windows and menus are children in the model but get no cell in the grid. A window also
    // leaves out its standard buttons, because it shows them in a row of their own.
    void Follow(const VEKDlgFrame& frame, Controller& controller, const VEKDlgWidgets& leftOut = {}) {
        VEKDlgWidgets children = frame.GetChildren();
        std::erase_if(children, [&](const VEKDialog* child) {
            return child->GetKind() == VEKDlgKind::Window || child->GetKind() == VEKDlgKind::Menu ||
                   std::ranges::find(leftOut, child) != leftOut.end();
        });
        // The views must be up to date before LayOut, since Place looks up the view of each cell
        // in them.
        const bool changed = _views.Follow(children, controller, _surface);
        if (const auto cells = DeriveGrid(frame, children); changed || cells != _cells) {
            _cells = cells;
            LayOut();
        }
        // Done on each call, outside the layout step, so that a change of visibility reaches the
        // widget even if the views and cells are as before.
        for (const WidgetView* view : _views.GetViews())
            view->GetWidget()->setVisible(view->GetModel()->GetVisibility() == VEKDlg::Shown);
    }

private:
    void LayOut() {
        // Qt accepts no second layout on a widget that has one, so the old one goes first.
        // Deleting it leaves the widgets themselves alive.
        delete _surface->layout();
        auto* grid = new QGridLayout(_surface);
        grid->setContentsMargins(_margins);
        grid->setVerticalSpacing(RowSpacing);
        grid->setHorizontalSpacing(ColumnSpacing);
        for (const GridCell& cell : _cells)
            Place(*grid, cell);
        // The last column takes the spare width, and the alignment below keeps the rows together
        // at the top of a surface that is taller than they are.
        grid->setColumnStretch(grid->columnCount() - 1, 1);
        grid->setAlignment(Qt::AlignTop);
    }

    void Place(QGridLayout& grid, const GridCell& cell) {
        QWidget* widget = _views.Find(cell.widget)->GetWidget();
        Qt::Alignment alignment = cell.atTop ? Qt::AlignTop : Qt::AlignVCenter;
        // Without a horizontal flag Qt stretches the widget over the width of the cell.
        alignment.setFlag(Qt::AlignLeft, !FillsItsCell(cell));
        grid.addWidget(widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan, alignment);
        // A widget that spans several columns says nothing about the width of the first. With an
        // average character width of 7 pixels, a label asks for 21 * 7 = 147 and a check for 29 *
        // 7 = 203.
        if (cell.column == 0 && cell.columnSpan == 1)
            grid.setColumnMinimumWidth(0, GetLeadingWidth(*cell.widget) * widget->fontMetrics().averageCharWidth());
    }

    QWidget* _surface;
    QMargins _margins;
    ViewSet _views;
    // The cells of the last layout, which the next Follow compares with the new ones.
    std::vector<GridCell> _cells;
};

/// A frame without a border, or a tab page.
class FrameView : public ViewOf<VEKDlgFrame, QWidget> {
public:
    using ViewOf::ViewOf;

private:
    void Show(const VEKDlgFrame& frame) override { _contents.Follow(frame, GetController()); }

    // Only a page gets margins; a plain frame lies flush in its parent's cell. The base class is
    // built before this member, so Shown and GetModel can be used here.
    FrameContents _contents{Shown(), GetModel()->GetKind() == VEKDlgKind::Page ? BorderMargins : QMargins()};
};

class GroupView : public ViewOf<VEKDlgFrame, QGroupBox> {
public:
    GroupView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        // The style sheet selects on this property, and Qt does not match such a selector again by
        // itself when the property changes, so it is set before the sheet.
        Shown()->setProperty("titled", !model.GetTitle().empty());
        Shown()->setStyleSheet(GroupStyle);
    }

private:
    void Show(const VEKDlgFrame& frame) override {
        Shown()->setTitle(Look::Caption(frame.GetTitle()));
        _contents.Follow(frame, GetController());
    }

    FrameContents _contents{Shown(), BorderMargins};
};

class TabsView : public ViewOf<VEKDlgTabContainer, QTabWidget> {
public:
    TabsView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        Shown()->setUsesScrollButtons(false);
        // Qt sends this signal for changes made by code too, such as clear, addTab and
        // setCurrentIndex in Show, and with index -1 once no tab is left. Where there is no page
        // for the index, nothing is clicked.
        connect(Shown(), &QTabWidget::currentChanged, this, [this](int index) {
            Act([index](VEKUser& user, VEKDialog& tabs) {
                VEKDialog* page = static_cast<VEKDlgTabContainer&>(tabs).GetPagePtr(index);
                return page ? user.Click(*page) : VEKRefusal();
            });
        });
    }

private:
    void Show(const VEKDlgTabContainer& tabs) override {
        if (_pages.Follow(tabs.GetChildren(), GetController(), Shown())) {
            // This removes the tabs but does not delete the pages, which are then added again in
            // the model's order.
            Shown()->clear();
            for (const WidgetView* page : _pages.GetViews())
                Shown()->addTab(page->GetWidget(), Look::Caption(page->GetModel()->GetTitle()));
        }
        for (int index = 0; const WidgetView* page : _pages.GetViews()) {
            Shown()->tabBar()->setTabEnabled(index, page->GetModel()->GetSensitivity() == VEKDlg::Sensitive);
            // The index goes up in this call, so it has to stay the last use in the loop. The tool
            // tip is copied because the pointer rests on the tab, not on the page.
            Shown()->setTabToolTip(index++, page->GetWidget()->toolTip());
        }
        // Comes last, since adding tabs and disabling the current one can each make Qt choose
        // another tab.
        Shown()->setCurrentIndex(tabs.GetSelectedPage());
    }

    ViewSet _pages;
};

/// Asks for the whole size of its contents, and so scrolls only on a screen that is too small.
class FittingScrollArea : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent) : QScrollArea(parent) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidget(new QWidget);
    }

    // The height is that of the contents, while the zero minimum height below lets a layout shrink
    // the area until it scrolls.
    QSize sizeHint() const override { return {minimumSizeHint().width(), widget()->sizeHint().height()}; }
    QSize minimumSizeHint() const override {
        // Room for the vertical bar is always included, as the horizontal bar is off and could not
        // make up for lost width: contents of 400 pixels and a bar of 16 give 416.
        return {widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width(), 0};
    }

private:
    bool event(QEvent* event) override {
        // The layout around the area holds on to the old size hint until it is told that the hint
        // has changed.
        if (event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::event(event);
    }
};

/// A dialog: its title bar, its contents and its standard buttons.
class WindowView : public ViewOf<VEKDlgFrame, QFrame> {
public:
    WindowView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        Shown()->setAutoFillBackground(true);
        // Keeps mouse events that the dialog does not use from going on to the widget it lies on.
        // The cursor is set for a like reason: without its own, a widget shows its parent's.
        Shown()->setAttribute(Qt::WA_NoMousePropagation);
        Shown()->setCursor(Qt::ArrowCursor);
        auto* column = new QVBoxLayout(Shown());
        column->setContentsMargins({});
        column->setSpacing(0);
        column->addWidget(CreateTitleBar());
        // Only this part stretches, so the title bar and the buttons keep their height.
        column->addWidget(_scrollArea, 1);
        column->addLayout(_buttonRow);
        _buttonRow->setSpacing(ColumnSpacing);
        // Buttons are added behind this stretch later, which pushes them to the right.
        _buttonRow->addStretch();
    }

private:
    QWidget* CreateTitleBar() {
        auto* close = new QToolButton;
        close->setText("✕");
        close->setToolTip("Close");
        close->setFocusPolicy(Qt::ClickFocus);
        connect(close, &QToolButton::clicked, this, [this] {
            Act([](VEKUser& user, VEKDialog& dialog) { return user.Close(static_cast<VEKDlgDialog&>(dialog)); });
        });
        auto* bar = new QWidget;
        bar->setStyleSheet(TitleBarStyle);
        auto* row = new QHBoxLayout(bar);
        row->setContentsMargins(TitleMargins);
        // Adding the label moves it from the frame to the bar, and so under the bar's style sheet.
        row->addWidget(_title, 1);
        row->addWidget(close);
        return bar;
    }

    void Show(const VEKDlgFrame& window) override {
        const VEKDlgWidgets& buttons = static_cast<const VEKDlgDialog&>(window).GetButtons();
        _title->setText(Look::Text(window.GetTitle()));
        _contents.Follow(window, GetController(), buttons);
        if (_buttons.Follow(buttons, GetController(), Shown())) {
            _buttonRow->setContentsMargins(WindowMargins);
            // A button that is already in the row is moved to the end, so the row takes on the
            // order of the views.
            for (const WidgetView* button : _buttons.GetViews())
                _buttonRow->addWidget(button->GetWidget());
        }
    }

    QLabel* _title = new QLabel(Shown());
    FittingScrollArea* _scrollArea = new FittingScrollArea(Shown());
    QHBoxLayout* _buttonRow = new QHBoxLayout;
    // Must be declared after _scrollArea, whose inner widget it lays its children out on.
    FrameContents _contents{_scrollArea->widget(), WindowMargins};
    ViewSet _buttons;
};

} // namespace

WidgetView* CreateContainerView(VEKDialog& model, Controller& controller, QWidget* parent) {
    switch (model.GetKind()) {
    case VEKDlgKind::Window:
        // This test is what the casts to VEKDlgDialog in WindowView rely on; a window of another
        // class gets no view.
        return dynamic_cast<VEKDlgDialog*>(&model) ? new WindowView(model, controller, parent) : nullptr;
    case VEKDlgKind::Tabs: return new TabsView(model, controller, parent);
    case VEKDlgKind::Page: return new FrameView(model, controller, parent);
    case VEKDlgKind::Frame:
        // Plain is the style that gets a border and a title. Frames of other styles are shown
        // bare.
        if (model.GetStyle() == VEKDlg::Plain)
            return new GroupView(model, controller, parent);
        return new FrameView(model, controller, parent);
    default: return nullptr;
    }
}
