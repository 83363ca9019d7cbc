#include "records/templates_file.h"

#include "core/atomic_file.h"
#include "core/text_lines.h"

namespace lt {

namespace {

// A line break inside a field (a logger's stray CR) would shift every slot
// after it when the file is read back.
std::string oneLine(std::string field) {
    for (char& c : field)
        if (c == '\r' || c == '\n')
            c = ' ';
    return field;
}

} // namespace

LiftTemplates readTemplatesFile(const std::filesystem::path& path) {
    LiftTemplates templates;
    const FileRead read = readFileHead(path, kTemplatesFileLines, kTemplatesFileMaxBytes);
    if (!read.bytes)
        return templates;
    LineCursor lines(*read.bytes);
    for (LiftTemplate& slot : templates)
        for (std::string& field : slot) {
            if (lines.atEnd())
                return templates;
            field = lines.next();
        }
    return templates;
}

std::optional<FileError> writeTemplatesFile(const std::filesystem::path& path,
                                            const LiftTemplates& templates,
                                            const std::function<void()>& beforeRename) {
    LineWriter writer;
    for (const LiftTemplate& slot : templates)
        for (const std::string& field : slot)
            writer.line(oneLine(field));
    return writeFileAtomically(path, writer.text(), beforeRename);
}

} // namespace lt
