/*
 * Keeps commands in a vector in the order they were added, and finds them by a linear scan over
 * name or key. A command counts as available only when it has an action and its enabledWhen
 * returns true.
 */
#include "shell/command_table.h"

#include <stdexcept>

namespace lt {

void CommandTable::add(Command command) {
    // Names must be unique. find returns the first match, so a second command with the same name
    // could never be reached.
    if (has(command.name))
        throw std::logic_error("command " + command.name + " is in the table twice");
    commands_.push_back(std::move(command));
}

void CommandTable::addPending(std::string name, std::string key) {
    // The empty action marks the command as pending. Its enabledWhen returns false as well.
    add(Command{std::move(name), {}, [] { return false; }, {}, std::move(key)});
}

const Command* CommandTable::find(std::string_view name) const {
    for (const Command& c : commands_)
        if (c.name == name)
            return &c;
    return nullptr;
}

bool CommandTable::enabled(std::string_view name) const {
    const Command* command = find(name);
    // A pending command is disabled without its enabledWhen being called.
    return command && !command->pending() && command->enabledWhen();
}

bool CommandTable::run(std::string_view name) const {
    if (!enabled(name))
        return false;
    // A copy: the action may change the table's owner.
    const std::function<void()> action = find(name)->action;
    // The copy made above runs. It stays valid even if the action removes or replaces this table.
    action();
    return true;
}

std::vector<std::string> CommandTable::pendingNames() const {
    std::vector<std::string> names;
    for (const Command& c : commands_)
        if (c.pending())
            names.push_back(c.name);
    return names;
}

std::vector<const Command*> CommandTable::keyed() const {
    std::vector<const Command*> out;
    for (const Command& c : commands_)
        if (!c.key.empty())
            out.push_back(&c);
    return out;
}

const Command* CommandTable::forKey(std::string_view key) const {
    // An empty key matches nothing, so commands added without a key are never returned for "".
    for (const Command& c : commands_)
        if (!key.empty() && c.key == key)
            return &c;
    return nullptr;
}

void CommandTable::showOn(MenuModel& menu) const {
    for (const Command& c : commands_) {
        // Commands without a menu item are skipped, and menu items without a command keep their
        // marks.
        if (!menu.has(c.name))
            continue;
        MenuItem& item = menu.item(c.name);
        item.enabled = !c.pending() && c.enabledWhen();
        // A command without checkedWhen leaves the item's checked mark as it was.
        if (c.checkedWhen)
            item.checked = c.checkedWhen();
    }
}

} // namespace lt
