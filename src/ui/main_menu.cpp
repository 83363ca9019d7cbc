/*
 * Mirrors the menu table onto a QMenuBar. build creates one QAction per item, keyed by item name,
 * and an item with children becomes a submenu; refresh then copies captions, check marks,
 * visibility and enabled state onto those actions. Leaf actions pass their item's name to the
 * chosen callback.
 */
#include "ui/main_menu.h"

#include <QMenu>

#include "ui/qt_dialogs.h"

namespace lt::ui {

namespace {
// Top-level menus open with Alt and their first letter.
QString withMnemonic(const std::string& caption) {
    return QStringLiteral("&") + toQt(caption);
}

bool hasChildren(const MenuModel& model, const std::string& name) {
    return !model.children(name).empty();
}
} // namespace

MainMenu::MainMenu(QMenuBar& bar, const MenuModel& model, Chosen chosen)
    : bar_(bar), model_(model), chosen_(std::move(chosen)) {
    build();
    refresh();
}

void MainMenu::build() {
    bar_.clear();
    actions_.clear();
    // Items under the empty name form the bar: one with children opens a menu, and one without is
    // a command right on the bar.
    for (const MenuItem* top : model_.children("")) {
        if (hasChildren(model_, top->name)) {
            QMenu* menu = bar_.addMenu(withMnemonic(top->caption));
            actions_[top->name] = menu->menuAction();
            addChildren(menu, top->name);
        } else {
            QAction* action = bar_.addAction(withMnemonic(top->caption));
            const std::string name = top->name;
            // The name is copied into the lambda, so the connection does not refer to the table's
            // item.
            QObject::connect(action, &QAction::triggered, [this, name] { chosen_(name); });
            actions_[top->name] = action;
        }
        actions_[top->name]->setObjectName(QString::fromStdString(top->name));
    }
}

void MainMenu::addChildren(QMenu* menu, const std::string& parent) {
    for (const MenuItem* item : model_.children(parent))
        addItem(menu, *item);
}

QAction* MainMenu::addItem(QMenu* menu, const MenuItem& item) {
    QAction* action = nullptr;
    if (hasChildren(model_, item.name)) {
        QMenu* sub = menu->addMenu(toQt(item.caption));
        action = sub->menuAction();
        addChildren(sub, item.name);
    } else {
        action = menu->addAction(toQt(item.caption));
        const std::string name = item.name;
        QObject::connect(action, &QAction::triggered, [this, name] { chosen_(name); });
        if (!item.shortcut.empty())
            action->setShortcut(QKeySequence(QString::fromStdString(item.shortcut)));
    }
    action->setObjectName(QString::fromStdString(item.name));
    actions_[item.name] = action;
    return action;
}

void MainMenu::refresh() {
    // Items added to the table later get their place in the menus.
    if (actions_.size() != model_.items().size())
        build();
    for (const MenuItem& item : model_.items()) {
        QAction* action = actions_.at(item.name);
        const QString caption =
            item.parent.empty() ? withMnemonic(item.caption) : toQt(item.caption);
        if (action->text() != caption)
            action->setText(caption);
        // A check mark only where the item carries one.
        action->setCheckable(item.checked || action->isCheckable());
        action->setChecked(item.checked);
        action->setVisible(item.visible);
        action->setEnabled(item.enabled);
    }
}

QAction* MainMenu::action(const std::string& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

} // namespace lt::ui
