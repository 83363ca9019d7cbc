// Data, templates and calculator files far bigger than the program writes:
// a data file costs its bytes once, whatever its number of lines, and the
// small files of fixed layout are read only as far as their lines go.
#include <gtest/gtest.h>

#include "core/text_lines.h"
#include "records/calc_definition.h"
#include "records/saved_records.h"
#include "records/templates_file.h"
#include "support/peak_memory.h"
#include "support/saved_records_home.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// 2^40 bytes, so the file is larger than any memory could hold.
constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;

// Each CRLF is two bytes, so the reserve is exact: a million lines take 2,000,000 bytes.
std::string emptyLines(std::size_t count) {
    std::string text;
    text.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i)
        text += kCrLf;
    return text;
}

// Forty lines, tag0 to tag39, which the tests read back as fields[0] and fields[39] of one record.
std::string recordFields(const std::string& tag) {
    LineWriter w;
    for (int f = 0; f < 40; ++f)
        w.line(tag + std::to_string(f));
    return w.text();
}

// Sparse: takes no room on disk, and no memory could hold it.
void addNothingUpToATerabyte(const fs::path& file) {
    // resize_file fills the new length with zero bytes that contain no line end. A reader that
    // went past its layout would have to scan the whole terabyte.
    fs::resize_file(file, kTerabyte);
}

// Writes the default data file under the scratch home and reads it back with ReadSavedCamData.
// comments() lists the comment of each record from 1 to NumCamRecords.
struct DataFolder : test::SavedRecordsHome {
    fs::path file() const { return defaultFile(); }
    void write(const std::string& text) {
        fs::create_directories(folder.dataFolder());
        test::writeAll(file(), text);
    }
    void read() { ReadSavedCamData(context, SavedDataMode::Read); }
    std::vector<std::string> comments() const {
        std::vector<std::string> all;
        for (int r = 1; r <= records.NumCamRecords(); ++r)
            all.push_back(records.comment(r));
        return all;
    }
};

// Across these cases, empty lines trailing a record comment and those in the file's general
// comment are dropped, while a few empty lines between comment lines are kept. A header followed
// only by empty lines reads as no records and shows no dialog.
TEST(BigDataFiles, EmptyLinesByTheMillionReadAsTheRecordsAroundThem) {
    const std::string million = emptyLines(1'000'000);
    const std::string a = recordFields("a");
    const std::string b = recordFields("b");
    const struct {
        const char* where;
        std::string text;
        std::vector<std::string> comments;
        std::string general;
    } cases[] = {
        {"closing a comment",
         "Lobetracker v1.10\r\n" + a + "note\r\n" + million + "~~-9999~~\r\n" + b +
             "~~-9999~~\r\n~~comments~~\r\ngeneral\r\n~~-9997~~\r\n",
         {"note", ""},
         "general\r\n"},
        {"inside a comment",
         "Lobetracker v1.10\r\n" + a + "first\r\n" + emptyLines(3) + "last\r\n~~-9999~~\r\n" +
             "~~comments~~\r\n~~-9997~~\r\n",
         {"first\r\n\r\n\r\n\r\nlast"},
         ""},
        {"in the file's comment",
         "Lobetracker v1.10\r\n" + a + "~~-9999~~\r\n~~comments~~\r\ng1\r\n" + million +
             "g2\r\n~~-9997~~\r\n",
         {""},
         "g1\r\ng2\r\n"},
        {"after the file's comment",
         "Lobetracker v1.10\r\n" + a + "~~-9999~~\r\n~~comments~~\r\ng\r\n~~-9997~~\r\n" + million,
         {""},
         "g\r\n"},
        {"everywhere after the header", "Lobetracker v1.10\r\n" + million, {}, ""},
    };
    // Each case gets a fresh folder, so records from one case cannot carry over to the next.
    for (const auto& c : cases) {
        DataFolder data;
        data.write(c.text);
        data.read();
        EXPECT_EQ(data.comments(), c.comments) << c.where;
        EXPECT_EQ(data.records.DataFileComments, c.general) << c.where;
        EXPECT_TRUE(data.dialogs.texts().empty()) << c.where;
        // Only the cases that read records have fields to check. Only the first case has a second
        // record.
        if (!c.comments.empty()) {
            EXPECT_EQ(data.records.record(1).fields[0], "a0") << c.where;
            EXPECT_EQ(data.records.record(1).fields[39], "a39") << c.where;
        }
        if (c.comments.size() == 2) {
            EXPECT_EQ(data.records.record(2).fields[39], "b39") << c.where;
        }
    }

    // The settings of a "+CR" file, then a million empty lines.
    DataFolder data;
    // A "+CR" header puts thirteen setting lines after the ~~-9997~~ line. All thirteen must land
    // in CRSettings even when a million empty lines follow.
    LineWriter settings;
    for (int i = 0; i < 13; ++i)
        settings.line("s" + std::to_string(i));
    data.write("Lobetracker v1.10 +CR\r\n~~comments~~\r\n~~-9997~~\r\n" + settings.text() +
               million);
    data.read();
    EXPECT_EQ(data.settings.CRSettings[0], "s0");
    EXPECT_EQ(data.settings.CRSettings[12], "s12");
}

// Appends 16 MiB of empty lines and requires the peak memory growth of the read to stay under
// twice that size. The test is skipped where the system cannot report peak memory.
TEST(BigDataFiles, AFileOfEmptyLinesCostsItsBytesOnce) {
    DataFolder data;
    // 16 << 20 = 16,777,216 bytes.
    const std::size_t bytes = std::size_t{16} << 20;
    data.write("Lobetracker v1.10\r\n" + recordFields("a") + "~~-9999~~\r\n");
    test::appendEmptyLines(data.file(), bytes);
    test::PeakMemory peak;
    data.read();
    const std::optional<std::size_t> growth = peak.growthBytes();
    if (!growth)
        GTEST_SKIP() << "the system does not report the peak memory";
    ASSERT_EQ(data.records.NumCamRecords(), 1);
    EXPECT_LT(*growth, 2 * bytes);
}

// Each file is followed by a sparse terabyte, so the test finishes only if each reader stops where
// its layout ends.
TEST(BigFixedFiles, OnlyTheLinesTheLayoutHoldsAreRead) {
    test::TempFolder dir;

    // The templates file: 65 lines, then a terabyte of nothing.
    LineWriter templates;
    // kTemplatesFileLines lines, t0 upward. The last one, t64, must land in kExhaustLash of
    // template kTemplateCount.
    for (std::size_t line = 0; line < kTemplatesFileLines; ++line)
        templates.line("t" + std::to_string(line));
    test::writeAll(dir / "templates.txt", templates.text());
    addNothingUpToATerabyte(dir / "templates.txt");
    const LiftTemplates read = readTemplatesFile(dir / "templates.txt");
    EXPECT_EQ(read[0][kTemplateName], "t0");
    EXPECT_EQ(read[kTemplateCount][kExhaustLash], "t64");

    // Two lines and then no line end in all of it: the two are read.
    test::writeAll(dir / "short.txt", "Cam A\r\n1.5\r\n");
    addNothingUpToATerabyte(dir / "short.txt");
    // A short file fills the first template's name and intake rocker ratio and leaves the later
    // fields empty.
    const LiftTemplates few = readTemplatesFile(dir / "short.txt");
    EXPECT_EQ(few[0][kTemplateName], "Cam A");
    EXPECT_EQ(few[0][kIntakeRockerRatio], "1.5");
    EXPECT_EQ(few[0][kExhaustRockerRatio], "");

    // A calculator page, then a terabyte of nothing.
    test::writeAll(dir / "page.CLC", "Cap\r\nOut\r\n9\r\n1\r\n0\r\nN\r\n1\r\nO\r\n1,1,1,0\r\nG\r\n"
                                     "cmbA\r\n2\r\nx\r\ny\r\n");
    addNothingUpToATerabyte(dir / "page.CLC");
    const CalcDefinition page = readCalcDefinition(dir / "page.CLC");
    EXPECT_TRUE(page.complete);
    ASSERT_EQ(page.inputs.size(), 1u);
    EXPECT_EQ(page.inputs[0].choices, (std::vector<std::string>{"x", "y"}));
}

} // namespace
} // namespace lt
