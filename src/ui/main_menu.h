// The menu bar built from the program's menu table; it shows the table's
// captions, check marks, visibility and availability, and reports which item
// was chosen by its name.
#pragma once

#include <QMenuBar>
#include <functional>
#include <map>
#include <string>

#include "shell/menu_model.h"

namespace lt::ui {

class MainMenu {
  public:
    using Chosen = std::function<void(const std::string& name)>;
    MainMenu(QMenuBar& bar, const MenuModel& model, Chosen chosen);

    void refresh();
    QAction* action(const std::string& name) const;

  private:
    void build();
    void addChildren(QMenu* menu, const std::string& parent);
    QAction* addItem(QMenu* menu, const MenuItem& item);

    QMenuBar& bar_;
    const MenuModel& model_;
    Chosen chosen_;
    std::map<std::string, QAction*> actions_;
};

} // namespace lt::ui
