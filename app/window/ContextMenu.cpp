// Copies the toolkit's open menu into a Qt menu, and reports how it was closed.
#include "window/ContextMenu.h"

#include "window/Look.h"

#include <QMenu>

namespace {

// Mirrors a toolkit menu in Qt, submenus by recursion, and sends the choice and the closing back
// through the controller. The Qt menu is a throwaway copy: ShowOpenMenu builds it afresh and has
// it deleted once it closes.
void AddItems(QMenu& menu, const VEKDialog& model, Controller& controller) {
    for (const VEKDialog* item : model.GetChildren()) {
        const QString title = Look::Caption(item->GetTitle());
        if (item->GetKind() == VEKDlgKind::Menu) {
            QMenu* submenu = menu.addMenu(title);
            AddItems(*submenu, *item, controller);
            continue;
        }
        // The action holds a copy of the name, not the item, so it does not depend on the item's
        // lifetime.
        QAction* action = menu.addAction(title, [&controller, name = item->GetName()] {
            controller.Take([&](VEKUser& user) { return user.ChooseMenuItem(name); });
        });
        action->setEnabled(item->IsSensitive());
        if (const auto* check = dynamic_cast<const VEKDlgCheckItem*>(item)) {
            action->setCheckable(true);
            action->setChecked(check->IsChecked());
        }
    }
}

} // namespace

void ShowOpenMenu(Controller& controller, QWidget& widget, const QPoint& position) {
    const VEKDlgSubMenu* model = controller.GetUser().GetOpenMenu();
    if (!model)
        return;
    auto* menu = new QMenu(widget.window());
    AddItems(*menu, *model, controller);

    const auto close = [&controller, menu, shown = VEKWeak(model)] {
        // Choosing an item may already have closed this menu or opened another, which must stay
        // open.
        if (shown && controller.GetUser().GetOpenMenu() == shown.Get())
            controller.Do(&VEKUser::CloseMenu);
        menu->deleteLater();
    };
    // Queued, because a menu hides before it reports the chosen item.
    QObject::connect(menu, &QMenu::aboutToHide, menu, close, Qt::QueuedConnection);
    // An empty menu never pops up, so it would never hide and trigger the clean-up.
    if (menu->isEmpty())
        close();
    else
        menu->popup(widget.mapToGlobal(position));
}
