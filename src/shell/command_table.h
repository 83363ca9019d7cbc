// Every command a user can give the program, by name: what it does and when it
// is available or checked. The window's menus and keys run commands through
// here; tests run them by name. Commands still to be built are listed as
// pending, so they show greyed in the menus and in one place here.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/menu_model.h"

namespace lt {

struct Command {
    std::string name;             // the menu item's name ("mnu...") or the key's command
    std::function<void()> action; // empty while the command is pending
    std::function<bool()> enabledWhen = [] { return true; };
    std::function<bool()> checkedWhen = {}; // none: the item carries no check mark
    // A key of the window that runs it ("F1"), for commands without a menu item.
    std::string key = {};
    bool pending() const { return !action; }
};

class CommandTable {
  public:
    void add(Command command);
    void addPending(std::string name, std::string key = {});

    bool has(std::string_view name) const { return find(name) != nullptr; }
    bool enabled(std::string_view name) const;
    // Runs an available command; false for a pending, disabled or unknown one.
    bool run(std::string_view name) const;
    std::vector<std::string> pendingNames() const;
    // The commands the window's keys run.
    std::vector<const Command*> keyed() const;
    // The command of a key; nullptr when no command has it.
    const Command* forKey(std::string_view key) const;

    // Enabled and checked marks of the menu items from the commands. A menu
    // item without a command is a submenu or belongs to another mode.
    void showOn(MenuModel& menu) const;

  private:
    const Command* find(std::string_view name) const;

    std::vector<Command> commands_;
};

} // namespace lt
