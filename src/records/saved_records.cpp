#include "records/saved_records.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "core/atomic_file.h"
#include "core/blank_trim.h"
#include "core/delimited_field.h"
#include "core/number_text.h"
#include "core/text_lines.h"
#include "records/data_file_name.h"
#include "records/record_text.h"

namespace lt {

namespace {

std::string lastChars(const std::string& text, std::size_t count) {
    return text.size() <= count ? text : text.substr(text.size() - count);
}

// Shows the first error of one call; later ones stay silent.
class ErrorReport {
  public:
    ErrorReport(const SavedRecordsContext& context, std::filesystem::path file)
        : context_(context), file_(std::move(file)) {}

    void operator()(const FileError& error) {
        if (shown_)
            return;
        shown_ = true;
        context_.dialogs.show("ReadSavedCamDataEr: " + error.description + "  full path:" +
                              file_.string() + "  Pth$:" + context_.folder.dataFolder().string());
    }

  private:
    const SavedRecordsContext& context_;
    std::filesystem::path file_;
    bool shown_ = false;
};

int fieldCountOf(const std::string& header) {
    return trimmed(lastChars(header, 4)) == "+CR" ? kCamRecordFieldCount : 40;
}

// The records the end lines announce, but no more than the lines can hold:
// each record takes its fields and an end line.
std::size_t recordsToReserve(LineCursor lines, int fieldCount) {
    std::size_t announced = 0;
    std::size_t count = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        ++count;
        if (line == kRecordsEndLine)
            break;
        if (line == kRecordEndLine)
            ++announced;
    }
    return std::min(announced, count / static_cast<std::size_t>(fieldCount + 1) + 1);
}

// The comment's lines up to its end line. Empty lines are held back until a
// line with text follows, so that a run of them closing the comment (dropped
// anyway) takes no memory.
std::string readComment(LineCursor& lines, bool& listEnds) {
    std::string comment;
    std::size_t emptyLines = 0;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (line == kRecordEndLine)
            break;
        if (line == kRecordsEndLine) {
            listEnds = true;
            break;
        }
        if (line.empty()) {
            ++emptyLines;
            continue;
        }
        for (; emptyLines > 0; --emptyLines)
            comment += kCrLf;
        comment += line;
        comment += kCrLf;
    }
    while (comment.size() >= 2 && comment.ends_with(kCrLf))
        comment.resize(comment.size() - 2);
    return comment;
}

void readRecords(SavedRecordsContext& context, std::string_view bytes) {
    LineCursor lines(bytes);
    const std::string header(lines.next());
    const int fieldCount = fieldCountOf(header);

    // Pass one: the number of records announced by their end lines.
    const std::size_t announced = recordsToReserve(lines, fieldCount);

    RecordTable& table = context.records;
    table.clear();
    table.reserve(announced + 100);
    for (std::size_t r = 1; r <= announced; ++r) {
        if (lines.atEnd())
            break;
        CamRecord record;
        for (int f = 0; f < fieldCount && !lines.atEnd(); ++f)
            record.fields[static_cast<std::size_t>(f)] = lines.next();
        bool listEnds = false;
        std::string comment = readComment(lines, listEnds);
        table.addAtEnd(std::move(record), std::move(comment));
        if (listEnds)
            break;
    }

    std::string general;
    while (!lines.atEnd()) {
        const std::string_view line = lines.next();
        if (line == kRecordEndLine || line == kRecordsEndLine)
            continue;
        if (line == kFileCommentEndLine)
            break;
        if (lines.atEnd()) {
            general += line;
            break;
        }
        if (!trimmed(line).empty()) {
            general += line;
            general += kCrLf;
        }
    }
    table.DataFileComments = general;
    context.events.processEvents();

    if (trimmed(lastChars(header, 3)) == "+CR") {
        // Each setting takes at most one line.
        std::vector<std::string> settingLines;
        while (!lines.atEnd() && settingLines.size() < context.settings.CRSettings.size())
            settingLines.emplace_back(lines.next());
        ItemReader items(settingLines);
        for (std::string& setting : context.settings.CRSettings) {
            if (items.atEnd())
                break;
            setting = items.next();
        }
    }
}

std::string recordsFileText(RecordTable& table, const Settings& settings) {
    const bool withRatios = isOn(settings.FindCompRatio);
    const int fieldCount = withRatios ? kCamRecordFieldCount : 40;
    LineWriter writer;
    writer.line(withRatios ? std::string(kSavedRecordsHeader) + " +CR" : kSavedRecordsHeader);
    // The texts are made safe in memory too, so that the table is what the
    // file reads back as.
    for (int r = 1; r <= table.NumCamRecords(); ++r) {
        CamRecord& record = table.record(r);
        makeFieldsSafe(record);
        for (int f = 0; f < fieldCount; ++f)
            writer.line(record.fields[static_cast<std::size_t>(f)]);
        std::string& comment = table.comment(r);
        comment = safeCommentText(comment);
        writer.line(comment);
        writer.line(kRecordEndLine);
    }
    writer.line(kRecordsEndLine);
    table.DataFileComments = safeFileCommentText(table.DataFileComments);
    writer.line(table.DataFileComments);
    writer.line(kFileCommentEndLine);
    if (withRatios)
        for (const std::string& setting : settings.CRSettings)
            writer.line(setting);
    return writer.text();
}

} // namespace

std::filesystem::path savedRecordsPath(const SavedRecordsContext& context) {
    const std::string& path = context.settings.DataFilePath;
    if (!path.empty() && context.DataFileName != kUntitled)
        return path;
    return context.folder.dataFolder() / kDefaultSavedRecordsFile;
}

bool ReadSavedCamData(SavedRecordsContext& context, SavedDataMode mode,
                      std::span<const CamRecord> NewRecords) {
    std::error_code ec;
    if (!std::filesystem::is_directory(context.folder.dataFolder(), ec)) {
        std::filesystem::create_directories(context.folder.dataFolder(), ec);
        context.events.processEvents();
    }
    context.DataFileName = DataFileDisplayName(context.settings.DataFilePath, context.folder);
    const std::filesystem::path file = savedRecordsPath(context);
    ErrorReport report(context, file);

    switch (mode) {
    case SavedDataMode::Append:
        context.records.insertAtTop(NewRecords);
        return true;
    case SavedDataMode::Write: {
        RecordTable& table = context.records;
        // The table does not hold that file's records: writing it there
        // would replace them all.
        if (table.unreadFile && table.unreadFile->path == file) {
            report(table.unreadFile->error);
            return false;
        }
        const std::string text = recordsFileText(table, context.settings);
        // Unlike a failed read, a failed write is always reported: the records
        // would otherwise be lost without a word.
        if (auto error = writeFileAtomically(file, text, context.beforeRename)) {
            report(*error);
            return false;
        }
        context.dialogs.show(trimmedNumberText(table.NumCamRecords()) + " records saved.");
        return true;
    }
    case SavedDataMode::Read: {
        const FileRead read = readFile(file);
        if (!read.bytes) {
            context.records.clear();
            context.records.reserve(100);
            // Only a file that is there but cannot be read (a folder in its
            // place, no permission) is worth a message, and only once: every
            // activation of the window reads the file again.
            const std::optional<UnreadFile> before = std::move(context.records.unreadFile);
            context.records.unreadFile.reset();
            if (!read.notFound()) {
                const bool toldAlready = before && before->path == file &&
                                         before->error.description == read.error->description;
                if (!toldAlready)
                    report(*read.error);
                context.records.unreadFile = UnreadFile{file, *read.error};
            }
            return true;
        }
        context.records.unreadFile.reset();
        readRecords(context, *read.bytes);
        return true;
    }
    }
    return true;
}

} // namespace lt
