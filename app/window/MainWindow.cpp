// Puts the window together, and has all of it follow the application after each step.
#include "window/MainWindow.h"

#include "object/Catalog.h"
#include "window/Look.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Builds the window from a tree, a viewport, a dialog panel and a tool bar, which share one
// controller. After each step the controller calls Synchronise, which brings these parts into line
// with the application and shows a refusal or waiting messages. Messages queue up and appear one
// box at a time.
constexpr QSize LargestSize{1920, 1080};
constexpr QSize ToolIconSize{28, 28};
constexpr int TreeWidth = 200;
constexpr int RefusalMilliseconds = 6000;

constexpr const char* MouseHint = "Click: pick    Drag: orbit    Right or middle drag: pan    Wheel: zoom    "
                                  "Right click: menu    Esc: cancel the command ";

} // namespace

// The child widgets get the controller, so it must be ready first; its listener touches them only
// when a step ends.
MainWindow::MainWindow(VEKApplicationFrame& application, VEKUser& user)
    : _controller(application, user, [this](const VEKRefusal& refusal) { Synchronise(refusal); }),
      _viewport(new Viewport(_controller)),
      _tree(new PartTree(_controller, [this](VEKBaseUnknown* element) { _viewport->SetHovered(element); })),
      _dialogs(new DialogArea(_controller, *_viewport)) {
    setWindowTitle("Sweep");
    setWindowIcon(Look::LoadIcon("I_Sweep"));

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(_tree);
    splitter->addWidget(_viewport);
    splitter->setStretchFactor(splitter->indexOf(_viewport), 1);
    splitter->setSizes({TreeWidth, TreeWidth});

    // The tool bar stops short of the panel, which needs the window's whole height.
    setCentralWidget(new QWidget);
    auto* grid = new QGridLayout(centralWidget());
    grid->setContentsMargins({});
    grid->setSpacing(0);
    grid->addWidget(CreateToolBar(), 0, 0);
    grid->addWidget(splitter, 1, 0);
    grid->addWidget(_dialogs, 0, 1, 2, 1);
    // Spare width goes to the column of the tool bar and splitter, spare height to the row below
    // the tool bar.
    grid->setColumnStretch(0, 1);
    grid->setRowStretch(1, 1);

    statusBar()->addPermanentWidget(new QLabel(MouseHint));
    resize(screen()->availableSize().boundedTo(LargestSize));
    _viewport->setFocus();
    // Comes last, because it ends in Synchronise, which uses the actions and widgets made above.
    Refresh();
}

/// The widgets go first: one that loses the focus may still report to the controller.
MainWindow::~MainWindow() {
    hide();
    // Members are destroyed after this body but before the base class deletes its children, so
    // without this line the widgets would outlive the controller.
    delete centralWidget();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel) && _controller.IsCommandRunning())
        _controller.Take(&VEKUser::CancelCommand);
    else
        QMainWindow::keyPressEvent(event);
}

QWidget* MainWindow::CreateToolBar() {
    auto* bar = new QToolBar;
    bar->setIconSize(ToolIconSize);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [&](const char* icon, const QString& title, const QList<QKeySequence>& keys, auto run) {
        QAction* action = bar->addAction(Look::LoadIcon(icon), title, this, run);
        action->setShortcuts(keys);
        // Only the first key appears: Redo shows Ctrl+Y, though Ctrl+Shift+Z works too.
        action->setToolTip(QString("%1 (%2)").arg(title, keys.front().toString(QKeySequence::NativeText)));
        bar->widgetForAction(action)->setObjectName(title);
        return action;
    };
    // Copies the step into the handler, which runs long after this call has returned.
    const auto step = [this](const Controller::Step& taken) { return [this, taken] { _controller.Take(taken); }; };

    _sweep = add("I_Sweep", "Sweep", {{"Ctrl+N"}}, step(&VEKUser::StartSurface));
    _volumeSweep = add("I_VolumeSweep", "Volume sweep", {{"Ctrl+Shift+N"}}, step(&VEKUser::StartVolume));
    bar->addSeparator();
    _undo = add("I_Undo", "Undo", {{"Ctrl+Z"}}, step(&VEKUser::Undo));
    _redo = add("I_Redo", "Redo", {{"Ctrl+Y"}, {"Ctrl+Shift+Z"}}, step(&VEKUser::Redo));
    bar->addSeparator();
    // Goes straight to the viewport rather than through the controller as a step.
    add("I_FitAll", "Fit all", {{"Ctrl+F"}}, [this] { _viewport->FitAll(); });
    return bar;
}

// Runs while the controller is still busy, so steps that these updates provoke are dropped and
// cannot recurse.
void MainWindow::Synchronise(const VEKRefusal& refusal) {
    const VEKFrmEditor& editor = _controller.GetApplication().GetEditor();
    _sweep->setEnabled(!_controller.IsCommandRunning());
    _volumeSweep->setEnabled(!_controller.IsCommandRunning());
    _undo->setEnabled(editor.CanUndo());
    _redo->setEnabled(editor.CanRedo());
    _dialogs->Synchronise();
    _tree->Synchronise();
    _viewport->update();
    if (refusal)
        statusBar()->showMessage("Nothing changed. That control " + Look::Text(*refusal) + ".", RefusalMilliseconds);
    CollectMessages();
    ShowNextMessage();
}

void MainWindow::CollectMessages() {
    for (VEKDlgMessage& message : _controller.GetApplication().GetMainWindow()->TakeMessages())
        _messages.push_back(std::move(message));
    if (const std::optional<std::string> fault = VEKMsgCatalog::TakeFault())
        _messages.push_back({"Resource file", *fault});
}

void MainWindow::ShowNextMessage() {
    // An open box holds back the next one; its finished handler calls back here, so the queue
    // drains without further steps.
    if (_messageBox || _messages.empty())
        return;
    // Moved out before pop_front destroys the entry.
    const VEKDlgMessage message = std::move(_messages.front());
    _messages.pop_front();
    _messageBox = new QMessageBox(message.warning ? QMessageBox::Warning : QMessageBox::Critical,
                                  Look::Text(message.title), Look::Text(message.text), QMessageBox::Ok, this);
    _messageBox->setTextFormat(Qt::PlainText);
    connect(_messageBox, &QDialog::finished, this, [this] {
        // Clears the pointer first, or the call below would take the box for open and return. The
        // deletion waits, because the box is still sending this signal.
        std::exchange(_messageBox, nullptr)->deleteLater();
        ShowNextMessage();
    });
    // Returns at once, so Synchronise finishes while the box is showing.
    _messageBox->open();
}
