// The main window: tool bar, tree, viewer, panel and message boxes.
#pragma once

#include "window/PartTree.h"
#include "window/panel/DialogArea.h"
#include "window/scene/Viewport.h"

#include <QMainWindow>
#include <QMessageBox>

#include <deque>

class MainWindow : public QMainWindow {
public:
    /// The application must have a part, and outlive the window.
    MainWindow(VEKApplicationFrame& application, VEKUser& user);
    ~MainWindow() override;

    Viewport& GetViewport() const { return *_viewport; }
    /// Catches up with steps that were not taken through the window.
    void Refresh() { _controller.Refresh(); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    QWidget* CreateToolBar();
    void Synchronise(const VEKRefusal& refusal);
    void CollectMessages();
    void ShowNextMessage();

    Controller _controller;
    Viewport* _viewport;
    PartTree* _tree;
    DialogArea* _dialogs;
    QAction* _sweep = nullptr;
    QAction* _volumeSweep = nullptr;
    QAction* _undo = nullptr;
    QAction* _redo = nullptr;
    /// Those that wait for the box on the screen to be closed.
    std::deque<VEKDlgMessage> _messages;
    QMessageBox* _messageBox = nullptr;
};
