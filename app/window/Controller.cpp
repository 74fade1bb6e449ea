// Takes a person's steps one at a time.
#include "window/Controller.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace {

/// The busy cursor for the length of a step: one that builds a sweep may hold up the window for a while.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

bool Controller::IsHighlighted(const VEKISpecObject_var& element) const {
    VEKFrmEditor& editor = _application.GetEditor();
    return editor.GetHSO()->Contains(element) || editor.GetCSO()->Contains(element);
}

void Controller::Take(const Step& step) {
    if (_busy)
        return;
    const QScopedValueRollback busy(_busy, true);
    VEKRefusal refusal;
    {
        const BusyCursor cursor;
        refusal = step(_user);
    }
    _afterStep(refusal);
}

void Controller::Do(const std::function<void(VEKUser&)>& step) {
    Take([&](VEKUser& user) {
        step(user);
        return VEKRefusal();
    });
}

void Controller::Pick(const VEKPathElement& path) {
    Do([&](VEKUser& user) { user.Pick(path); });
}

void Controller::Edit(const VEKISpecObject_var& element) {
    if (!IsCommandRunning() && VEKIQOMSweep_var(element))
        Take([&](VEKUser& user) { return user.Edit(element); });
}

void Controller::Refresh() {
    Do([](VEKUser&) {});
}
