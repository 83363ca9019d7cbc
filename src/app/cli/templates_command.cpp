// templates [--write FILE]: prints the logger's twelve lift templates as the
// templates page draws them, or writes those of a templates file to the logger
// and to CALC/templates.txt, as "Save Changes" does.
#include "app/cli/cli_command.h"
#include "core/text_lines.h"
#include "link/logger_link.h"
#include "records/template_table_text.h"
#include "records/templates_file.h"

namespace lt::cli {

namespace {

// A shorter file than five lines for each slot 0 to 12 would blank the
// templates it lacks on the logger.
std::optional<LiftTemplates> readWholeTemplatesFile(CliContext& context, const std::string& file) {
    const FileRead read = readFileHead(file, kTemplatesFileLines, kTemplatesFileMaxBytes);
    if (!read.bytes) {
        context.err << "lobetracker-cli: cannot read " << file << ": " << read.error->description
                    << '\n';
        return std::nullopt;
    }
    const std::size_t lines = splitLines(*read.bytes).size();
    if (lines < kTemplatesFileLines && read.size > kTemplatesFileMaxBytes) {
        context.err << "lobetracker-cli: " << fileTooLargeText(file, "a templates file", read.size)
                    << '\n';
        return std::nullopt;
    }
    if (lines < kTemplatesFileLines) {
        context.err << "lobetracker-cli: " << file << " holds " << lines
                    << " lines; a templates file holds " << kTemplatesFileLines
                    << ", five for each slot 0 to 12\n";
        return std::nullopt;
    }
    return readTemplatesFile(file);
}

// 0 when the file was written and the logger confirmed every change.
int writeTemplates(CliContext& context, LiftTemplates& templates) {
    Program& program = context.program;
    int status = 0;
    const std::filesystem::path path = program.folder.file(kTemplatesFileName);
    if (const std::optional<FileError> error =
            writeTemplatesFile(path, templates, program.beforeRename)) {
        program.host.dialogs.show("The templates file could not be written:\r" + path.string() +
                                  "\r" + error->description);
        status = 1;
    }
    LoggerLink& link = program.link;
    if (link.TransferTemplates(templates, 1) == 1)
        return 1;
    return link.lastTemplateWrite().unconfirmed.empty() ? status : 1;
}

} // namespace

int runTemplates(CliContext& context, const std::vector<std::string>& arguments) {
    Program& program = context.program;
    program.readConfig();
    std::optional<LiftTemplates> fromFile;
    if (const std::optional<std::string> file = optionValue(arguments, "--write")) {
        fromFile = readWholeTemplatesFile(context, *file);
        if (!fromFile)
            return kCannotRun;
    }
    const auto port = attachLoggerPort(context);
    LiftTemplates read;
    // A save sends what differs from the logger's templates as read just now.
    if (program.link.TransferTemplates(read, 0) == 1)
        return 1;
    if (fromFile)
        return writeTemplates(context, *fromFile);
    for (const std::string& line : templateTableText(read))
        context.out << line << '\n';
    return 0;
}

} // namespace lt::cli
