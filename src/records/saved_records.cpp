#include "records/saved_records.h"

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

#include "core/atomic_file.h"
#include "core/delimited_field.h"
#include "core/number_text.h"
#include "core/text_lines.h"
#include "shell/data_file_name.h"

namespace lt {

namespace {

const char* const kRecordEnd = "~~-9999~~";
const char* const kRecordsEnd = "~~comments~~";
const char* const kCommentEnd = "~~-9997~~";

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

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

void readRecords(SavedRecordsContext& context, const std::string& bytes) {
    LineReader reader(bytes);
    const std::string header = reader.readLine();
    const int fieldCount = fieldCountOf(header);

    // Pass one: the number of records announced by their end lines.
    int announced = 0;
    for (std::size_t i = 1; i < reader.lines().size(); ++i) {
        const std::string& line = reader.lines()[i];
        if (line == kRecordsEnd)
            break;
        if (line == kRecordEnd)
            ++announced;
    }

    RecordTable& table = context.records;
    table.clear();
    table.reserve(static_cast<std::size_t>(announced) + 100);
    for (int r = 1; r <= announced; ++r) {
        if (reader.atEnd())
            break;
        CamRecord record;
        for (int f = 0; f < fieldCount && !reader.atEnd(); ++f)
            record.fields[static_cast<std::size_t>(f)] = reader.readLine();
        std::string comment;
        bool listEnds = false;
        while (!reader.atEnd()) {
            const std::string line = reader.readLine();
            if (line == kRecordEnd)
                break;
            if (line == kRecordsEnd) {
                listEnds = true;
                break;
            }
            comment += line;
            comment += kCrLf;
        }
        while (comment.size() >= 2 && comment.ends_with(kCrLf))
            comment.resize(comment.size() - 2);
        table.addAtEnd(std::move(record), std::move(comment));
        if (listEnds)
            break;
    }

    std::string general;
    while (!reader.atEnd()) {
        const std::string line = reader.readLine();
        if (line == kRecordEnd || line == kRecordsEnd)
            continue;
        if (line == kCommentEnd)
            break;
        if (reader.atEnd()) {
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
        ItemReader items(reader.lines(), reader.position());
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
    for (int r = 1; r <= table.NumCamRecords(); ++r) {
        CamRecord& record = table.record(r);
        for (int f = 0; f < fieldCount; ++f) {
            std::string& text = record.fields[static_cast<std::size_t>(f)];
            if (text == kRecordEnd)
                text.clear();
            writer.line(text);
        }
        std::string& comment = table.comment(r);
        if (comment == kRecordEnd)
            comment.clear();
        writer.line(comment);
        writer.line(kRecordEnd);
    }
    writer.line(kRecordsEnd);
    writer.line(table.DataFileComments);
    writer.line(kCommentEnd);
    if (withRatios)
        for (const std::string& setting : settings.CRSettings)
            writer.line(setting);
    return writer.text();
}

// Tells a missing or unreadable file apart: only a file that exists but
// cannot be read is worth a message.
std::optional<FileError> readError(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt; // file or path not found: silent
        return fileErrorFromErrno(errno);
    }
    ::close(fd);
    return std::nullopt;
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
        const std::optional<std::string> bytes = readFileBytes(file);
        if (!bytes) {
            context.records.clear();
            context.records.reserve(100);
            if (auto error = readError(file))
                report(*error);
            return true;
        }
        readRecords(context, *bytes);
        return true;
    }
    }
    return true;
}

} // namespace lt
