// delete: deletes record N, or records N to M (in either order), as the range
// delete does: no questions, the profile files stay; then saves the data file.
#include <algorithm>

#include "app/cli/analysis_support.h"

namespace lt::cli {

int runDelete(CliContext& context, const std::vector<std::string>& arguments) {
    const std::optional<int> record = recordArgument(context, arguments);
    if (!record)
        return kCannotRun;
    int first = *record;
    int last = *record;
    if (const std::optional<std::string> to = optionValue(arguments, "--to")) {
        const std::optional<int> other = existingRecord(context, *to);
        if (!other)
            return kCannotRun;
        first = std::min(*record, *other);
        last = std::max(*record, *other);
    }
    Program& program = context.program;
    for (int i = first; i <= last; ++i)
        program.recordCommands.LobetrackerDeleteRecord(first, 0);
    return program.writeSavedRecords() ? 0 : 1;
}

} // namespace lt::cli
