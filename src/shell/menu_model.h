// The main window's menu bar as a table: each item's name, parent, caption,
// check mark, visibility and whether its command is available.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lt {

struct MenuItem {
    std::string name;   // "mnu..."
    std::string parent; // "" for the top level
    std::string caption;
    std::string shortcut; // key sequence text such as "Ctrl+O"; "" for none
    bool checked = false;
    bool visible = true;
    bool enabled = true;
};

class MenuModel {
  public:
    explicit MenuModel(std::vector<MenuItem> items) : items_(std::move(items)) {}

    // Throws std::out_of_range for an unknown name.
    MenuItem& item(std::string_view name);
    const MenuItem& item(std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<const MenuItem*> children(std::string_view parent) const;
    const std::vector<MenuItem>& items() const { return items_; }

    void setChecked(std::string_view name, bool checked) { item(name).checked = checked; }
    void setVisible(std::string_view name, bool visible) { item(name).visible = visible; }
    void setEnabled(std::string_view name, bool enabled) { item(name).enabled = enabled; }

  private:
    std::vector<MenuItem> items_;
};

inline constexpr int kGraphScaleItemCount = 10;
// "mnuGraphScale0" .. "mnuGraphScale9"
std::string graphScaleItemName(int index);

// Every item of the main window's menus, in menu order. Commands that are not
// available yet are disabled.
MenuModel buildMainMenu();

} // namespace lt
