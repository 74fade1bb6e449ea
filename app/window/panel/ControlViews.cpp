// The views of labels, buttons, choices and selectors.
#include "window/ContextMenu.h"
#include "window/Look.h"
#include "window/panel/WidgetView.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Builds the Qt widgets for the controls of a dialog, with CreateControlView choosing the class by
// the model's kind. Show copies the model's state to the widget, and input goes back through
// Click, Choose or Act, so the model decides what is on and the widget follows. The signals
// connected here are those of user actions, not of state changes, so what Show writes does not
// come back as input.
constexpr int SeparatorTopMargin = 4;
constexpr int SelectorMinimumWidth = 150;
constexpr int ListLinePadding = 4;
constexpr int SolutionCountWidth = 52;

constexpr const char* SelectorStyle = R"(
    QPushButton { text-align: left; padding: 3px 6px; background: white; border: 1px solid #b4bcc8; border-radius: 3px }
    QPushButton:hover, QPushButton:focus { border-color: #1f5fbf }
    QPushButton:checked { background: #1f5fbf; border-color: #174a96; color: white }
    QPushButton:disabled { background: #eceff3; border-color: #d3d8df; color: #a4aab3 })";

class LabelView : public ViewOf<VEKDialog, QLabel> {
public:
    using ViewOf::ViewOf;

private:
    void Show(const VEKDialog& label) override {
        // Keeps Qt from reading a title that looks like markup as rich text.
        Shown()->setTextFormat(Qt::PlainText);
        // An icon name wins over the title, and the picture is loaded only when the name differs
        // from the one shown last.
        if (label.GetIconName().empty())
            Shown()->setText(Look::Text(label.GetTitle()));
        else if (label.GetIconName() != _iconName)
            Shown()->setPixmap(Look::LoadPicture(label.GetIconName()));
        // Stored even when empty: a label that goes from a picture to text and back to the same
        // picture has to load it again, as the text took its place.
        _iconName = label.GetIconName();
    }

    VEKString _iconName;
};

class SeparatorView : public ViewOf<VEKDialog, QWidget> {
public:
    SeparatorView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        QFont font;
        font.setBold(true);
        _title->setFont(font);
        auto* line = new QFrame;
        line->setFrameStyle(QFrame::HLine | QFrame::Plain);
        line->setForegroundRole(QPalette::Mid);
        auto* row = new QHBoxLayout(Shown());
        row->setContentsMargins(0, SeparatorTopMargin, 0, 0);
        row->addWidget(_title);
        // The line takes all the width that the title leaves.
        row->addWidget(line, 1);
    }

private:
    void Show(const VEKDialog& separator) override {
        _title->setText(Look::Text(separator.GetTitle()));
        // An empty label would still hold its place in the row and keep the line away from the
        // left edge.
        _title->setHidden(separator.GetTitle().empty());
    }

    QLabel* _title = new QLabel(Shown());
};

class ButtonView : public ViewOf<VEKDialog, QPushButton> {
public:
    ButtonView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        connect(Shown(), &QPushButton::clicked, this, &ButtonView::Click);
    }

private:
    void Show(const VEKDialog& button) override { Shown()->setText(Look::Caption(button.GetTitle())); }
};

class CheckView : public ViewOf<VEKDlgToggle, QCheckBox> {
public:
    CheckView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        // Qt has already turned the box over when this signal comes, and passes the new state. The
        // setChecked in Show brings the box back to the model's state if the two differ.
        connect(Shown(), &QCheckBox::clicked, this,
                [this](bool on) { Act([on](VEKUser& user, VEKDialog& check) { return user.Check(check, on); }); });
    }

private:
    void Show(const VEKDlgToggle& check) override {
        Shown()->setText(Look::Caption(check.GetTitle()));
        Shown()->setChecked(check.IsChecked());
    }
};

/// The toolkit, not Qt, turns off the other radios of the group.
template <class Button>
class RadioView : public ViewOf<VEKDlgToggle, Button> {
public:
    RadioView(VEKDialog& model, Controller& controller, QWidget* parent)
        : ViewOf<VEKDlgToggle, Button>(model, controller, parent) {
        // The base class depends on the template parameter, so its members are found only through
        // this.
        Button* button = this->Shown();
        // A radio button is checkable from the start, but a tool button is not.
        button->setCheckable(true);
        // With this on, Qt would also refuse to uncheck the radio that is on, and Show could not
        // turn it off.
        button->setAutoExclusive(false);
        // A tool button by default takes the focus from the Tab key but not from a click.
        button->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(button, &Button::clicked, this, &RadioView::Click);
    }

private:
    void Show(const VEKDlgToggle& radio) override {
        this->Shown()->setText(Look::Caption(radio.GetTitle()));
        this->Shown()->setChecked(radio.IsChecked());
    }
};

// The inherited Show sets the title here too, but a tool button shows only its icon unless its
// style is changed.
class IconRadioView : public RadioView<QToolButton> {
public:
    IconRadioView(VEKDialog& model, Controller& controller, QWidget* parent) : RadioView(model, controller, parent) {
        const QPixmap picture = Look::LoadPicture(model.GetIconName());
        Shown()->setIcon(picture);
        // The size is in device-independent pixels: a picture 48 pixels wide with a pixel ratio of
        // 2 gives an icon 24 wide.
        Shown()->setIconSize(picture.deviceIndependentSize().toSize());
        Shown()->setStyleSheet(R"(
            QToolButton { border: 1px solid transparent; border-radius: 4px; padding: 0 }
            QToolButton:hover, QToolButton:focus { border-color: #8fb0e0 }
            QToolButton:checked { background: #d3e2f8; border-color: #1f5fbf })");
    }
};

class ComboView : public ViewOf<VEKDlgCombo, QComboBox> {
public:
    ComboView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        Shown()->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Sent also when the user picks the line that is already current.
        connect(Shown(), &QComboBox::activated, this, &ComboView::Choose);
    }

private:
    void Show(const VEKDlgCombo& combo) override {
        // Filling the box again loses its current line and may change its width, so it is done
        // only for lines that differ.
        if (combo.GetLines() != _lines) {
            _lines = combo.GetLines();
            Shown()->clear();
            for (const VEKUnicodeString& line : _lines)
                Shown()->addItem(Look::Text(line));
        }
        // Comes after the filling, because Qt makes the first line added to an empty box the
        // current one.
        Shown()->setCurrentIndex(combo.GetSelect());
    }

    std::vector<VEKUnicodeString> _lines;
};

class ListView : public ViewOf<VEKDlgMultiList, QTreeWidget> {
public:
    ListView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        Shown()->setRootIsDecorated(false);
        Shown()->setFocusPolicy(Qt::NoFocus);
        Shown()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Only the row counts, so a click in any column chooses the line.
        connect(Shown(), &QTreeWidget::clicked, this, [this](const QModelIndex& index) { Choose(index.row()); });
    }

private:
    void Show(const VEKDlgMultiList& list) override {
        // Columns come before lines, as ShowLines fills as many columns as the widget has, and
        // both come before the selection, which needs the items to exist.
        ShowColumns(list);
        ShowLines(list);
        Shown()->setCurrentItem(Shown()->topLevelItem(list.GetSelect()));
        // The exchange stores the new first line and returns the old one. Going from 0 to 5
        // scrolls once; the next Show finds 5 on both sides and leaves the scroll position alone.
        if (std::exchange(_firstLine, list.GetFirstLine()) != list.GetFirstLine())
            Shown()->scrollToItem(Shown()->topLevelItem(_firstLine), QAbstractItemView::PositionAtTop);
        // The frame counts twice, for top and bottom. A header of 24, a frame of 1 and five lines
        // of 20 give 24 + 2 + 100 = 126.
        Shown()->setFixedHeight(Shown()->header()->sizeHint().height() + 2 * Shown()->frameWidth() +
                                list.GetVisibleLineCount() * GetLineHeight());
    }

    // Used both for the items and for the height of the list, so that a whole number of lines
    // fits: a font height of 16 gives 20.
    int GetLineHeight() const { return Shown()->fontMetrics().height() + ListLinePadding; }

    void ShowColumns(const VEKDlgMultiList& list) {
        QStringList titles;
        for (const VEKDlgMultiList::Column& column : list.GetColumns())
            titles << Look::Text(column.title);
        Shown()->setHeaderLabels(titles);
        // The header goes only if the titles of all columns are empty.
        Shown()->setHeaderHidden(titles.join("").isEmpty());
        for (int index = 0; const VEKDlgMultiList::Column& column : list.GetColumns()) {
            const int textWidth = column.textWidth * Shown()->fontMetrics().averageCharWidth();
            // The model gives widths in characters. Ten characters of 7 pixels make 70, but a
            // title that needs 85 gets 85.
            Shown()->setColumnWidth(index, std::max(textWidth, Shown()->header()->sectionSizeHint(index)));
            ++index;
        }
    }

    void ShowLines(const VEKDlgMultiList& list) {
        QAbstractItemModel& lines = *Shown()->model();
        // At most one of these two calls has work to do; the model turns down a count of zero or
        // less. From five rows to three, two are removed at row 3; from three to five, the first
        // count is -2 and two rows are then inserted at the end.
        lines.removeRows(list.GetLineCount(), lines.rowCount() - list.GetLineCount());
        lines.insertRows(lines.rowCount(), list.GetLineCount() - lines.rowCount());
        for (int line = 0; line < list.GetLineCount(); ++line)
            for (int column = 0; column < Shown()->columnCount(); ++column) {
                Shown()->topLevelItem(line)->setText(column, Look::Text(list.GetColumnItem(column, line)));
                // Only the height matters here, as ShowColumns sets the widths.
                Shown()->topLevelItem(line)->setSizeHint(column, {0, GetLineHeight()});
            }
    }

    int _firstLine = 0;
};

class SelectorView : public ViewOf<VEKDlgSelector, QPushButton> {
public:
    SelectorView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        Shown()->setCheckable(true);
        Shown()->setStyleSheet(SelectorStyle);
        Shown()->setMinimumWidth(SelectorMinimumWidth);
        // Makes Qt send a signal for a right click instead of handling the menu itself.
        Shown()->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Shown(), &QPushButton::clicked, this, &SelectorView::Click);
        connect(Shown(), &QWidget::customContextMenuRequested, this, &SelectorView::OpenMenu);
    }

private:
    void Show(const VEKDlgSelector& selector) override {
        Shown()->setText(Look::Caption(selector.GetText()));
        Shown()->setChecked(selector.IsSelected());
    }

    void OpenMenu(const QPoint& position) {
        // The menu is first opened in the toolkit, and only then can ShowOpenMenu put it on the
        // screen. The position is relative to the button.
        Act([](VEKUser& user, VEKDialog& selector) { return user.OpenMenu(static_cast<VEKDlgSelector&>(selector)); });
        ShowOpenMenu(GetController(), *Shown(), position);
    }
};

class SolutionsView : public ViewOf<VEKGuiSolutionSelectorFrame, QWidget> {
public:
    SolutionsView(VEKDialog& model, Controller& controller, QWidget* parent) : ViewOf(model, controller, parent) {
        _count->setAlignment(Qt::AlignCenter);
        // A fixed least width keeps the Next button from moving as the numbers change.
        _count->setMinimumWidth(SolutionCountWidth);
        auto* row = new QHBoxLayout(Shown());
        row->setContentsMargins({});
        // The type is spelled out because labels and buttons have no common type that the compiler
        // could deduce.
        for (QWidget* widget : std::initializer_list<QWidget*>{_title, _previous, _count, _next})
            row->addWidget(widget);
        row->addStretch();
    }

private:
    QPushButton* CreateButton(const QString& text, int offset) {
        auto* button = new QPushButton(text, Shown());
        // Steps around the ends, counting from 1. At 1 of 3, Previous gives (1 - 1 - 1 + 3) % 3 +
        // 1 = 3, and at 3 of 3, Next gives (3 - 1 + 1 + 3) % 3 + 1 = 1. Adding the total keeps the
        // remainder from being negative.
        connect(button, &QPushButton::clicked, this,
                [this, offset] { Choose((_current - 1 + offset + _total) % _total + 1); });
        return button;
    }

    void Show(const VEKGuiSolutionSelectorFrame& solutions) override {
        _current = solutions.GetCurrent();
        _total = solutions.GetTotal();
        _title->setText(Look::Text(solutions.GetTitle()));
        _count->setText(_total == 0 ? "none" : QString("%1 of %2").arg(_current).arg(_total));
        // With one solution a step would lead back to it, and with none the step would divide by
        // zero.
        _previous->setEnabled(_total > 1);
        _next->setEnabled(_total > 1);
    }

    QLabel* _title = new QLabel(Shown());
    QPushButton* _previous = CreateButton("Previous", -1);
    QLabel* _count = new QLabel(Shown());
    QPushButton* _next = CreateButton("Next", 1);
    // Read when a button is clicked, not when it is created, so the buttons above can be made
    // before these are set.
    int _current = 0;
    int _total = 0;
};

} // namespace

WidgetView* CreateControlView(VEKDialog& model, Controller& controller, QWidget* parent) {
    switch (model.GetKind()) {
    case VEKDlgKind::Label: return new LabelView(model, controller, parent);
    case VEKDlgKind::Separator: return new SeparatorView(model, controller, parent);
    case VEKDlgKind::Button: return new ButtonView(model, controller, parent);
    case VEKDlgKind::Check: return new CheckView(model, controller, parent);
    case VEKDlgKind::Combo: return new ComboView(model, controller, parent);
    case VEKDlgKind::List: return new ListView(model, controller, parent);
    case VEKDlgKind::Selector: return new SelectorView(model, controller, parent);
    case VEKDlgKind::Solutions: return new SolutionsView(model, controller, parent);
    case VEKDlgKind::Radio:
        // Chosen once, when the view is made: a radio with an icon becomes a tool button.
        if (model.GetIconName().empty())
            return new RadioView<QRadioButton>(model, controller, parent);
        return new IconRadioView(model, controller, parent);
    default: return nullptr;
    }
}
