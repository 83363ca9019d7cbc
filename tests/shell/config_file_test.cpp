/*
 * Tests the 111-line configuration file. configLayout names each line and gives its encoding,
 * readConfigText fills Settings from text, configText writes Settings back as text, and
 * ReadWriteConfig does either through a path, reporting a missing file, a read error or a numbered
 * write error. readConfigText also takes a folder lookup that returns a folder's name, or empty
 * text if there is none, which is used to fix up one known example path. The encoding decides how
 * a line is read and written: integers are trimmed and rounded, text lines are taken whole, text
 * fields are trimmed and honour quotes and commas, reserved lines are kept as they were, and
 * unused lines are written empty.
 */
#include <gtest/gtest.h>

#include "core/text_lines.h"
#include "shell/config_file.h"
#include "support/temp_folder.h"

namespace lt {
namespace {

// lineNumber counts from 1, and at throws when it is past the last line.
std::string lineAt(const std::string& text, int lineNumber) {
    return splitLines(text).at(static_cast<std::size_t>(lineNumber - 1));
}

// A file of 111 lines whose line n is given by the callback.
std::string configWith(const std::function<std::string(int)>& line) {
    LineWriter writer;
    for (int n = 1; n <= kConfigLineCount; ++n)
        writer.line(line(n));
    return writer.text();
}

// Every folder lookup finds nothing, so no path is fixed up.
std::string noFile(const std::string&) { return {}; }

TEST(ConfigFile, LayoutHas111LinesInTheDocumentedOrder) {
    Settings s;
    const auto layout = configLayout(s);
    ASSERT_EQ(layout.size(), 111u);
    const struct {
        int line;
        const char* name;
        ConfigEncoding encoding;
    } expected[] = {
        {1, "StripChartTime", ConfigEncoding::Integer},
        {2, "", ConfigEncoding::Unused},
        {3, "", ConfigEncoding::Reserved},
        {5, "", ConfigEncoding::Reserved},
        {6, "LineThickness", ConfigEncoding::Integer},
        {9, "", ConfigEncoding::Unused},
        {10, "FlowUnits", ConfigEncoding::TextLine},
        {11, "ComPort(0)", ConfigEncoding::Integer},
        {14, "ComPort(3)", ConfigEncoding::Integer},
        {17, "DataFilePath", ConfigEncoding::TextLine},
        {18, "GridDisplayChoice", ConfigEncoding::Integer},
        {22, "BaselineRecordFields(0)", ConfigEncoding::TextLine},
        {71, "BaselineRecordFields(49)", ConfigEncoding::TextLine},
        {72, "GraphExtraData", ConfigEncoding::Integer},
        {73, "PressureSensorRange", ConfigEncoding::TextField},
        {74, "CRSettings(0)", ConfigEncoding::TextField},
        {86, "CRSettings(12)", ConfigEncoding::TextField},
        {87, "HelpTipState(0)", ConfigEncoding::Integer},
        {107, "HelpTipState(20)", ConfigEncoding::Integer},
        {108, "BaselineFileName", ConfigEncoding::TextField},
        {109, "FindCompRatio", ConfigEncoding::Integer},
        {110, "DontAskLoggerTime", ConfigEncoding::Integer},
        {111, "CrateCam", ConfigEncoding::Integer},
    };
    for (const auto& e : expected) {
        EXPECT_EQ(layout[static_cast<std::size_t>(e.line - 1)].name, e.name) << "line " << e.line;
        EXPECT_EQ(layout[static_cast<std::size_t>(e.line - 1)].encoding, e.encoding) << "line " << e.line;
    }
}

TEST(ConfigFile, EmptyFileGivesDefaults) {
    Settings s;
    // A help tip set to 1 beforehand shows that the reset after reading still runs.
    s.HelpTipState[3] = 1;
    readConfigText("", s, noFile);
    EXPECT_EQ(s.StripChartTime, 0);
    EXPECT_EQ(s.ComPort[0], 0);
    EXPECT_EQ(s.GridDisplayChoice, 0);
    EXPECT_EQ(s.BaselineProfileFile, "");
    EXPECT_EQ(s.LastDataFilePath, "");
    EXPECT_EQ(s.HelpTipState[3], 0) << "the help-tip reset runs even with nothing read";
}

TEST(ConfigFile, ReadsEachEncoding) {
    const std::string text = configWith([](int n) -> std::string {
        switch (n) {
        case 1: return " 240 ";
        case 3: return "reserved three, with comma";
        case 6: return " 2 ";
        case 10: return "Lift";
        case 11: return " 3 ";
        case 17: return "/data/Lobetrack Files/Engine A";
        case 18: return "-1 ";
        case 19: return "CP0000003.txt";
        case 22: return "  spaced template  ";
        case 73: return "  300  ";
        case 74: return "\"quoted, value\"";
        case 75: return "1.5, rest of line";
        case 76: return "next";
        case 87: return " 1 ";
        case 88: return " 2 ";
        case 89: return " 7 ";
        case 108: return "GM 602";
        case 109: return " 1 ";
        case 110: return "&H1";
        case 111: return " 2.5 ";
        default: return "";
        }
    });
    Settings s;
    readConfigText(text, s, noFile);
    EXPECT_EQ(s.StripChartTime, 240);
    EXPECT_EQ(s.reservedLines[0], "reserved three, with comma");
    EXPECT_EQ(s.LineThickness, 2);
    EXPECT_EQ(s.FlowUnits, "Lift");
    EXPECT_EQ(s.ComPort[0], 3);
    EXPECT_EQ(s.LastDataFilePath, "/data/Lobetrack Files/Engine A");
    EXPECT_EQ(s.GridDisplayChoice, -1) << "kept as read even though no list entry has it";
    EXPECT_EQ(s.BaselineProfileFile, "CP0000003.txt");
    EXPECT_EQ(s.BaselineRecordFields[0], "  spaced template  ") << "text lines are taken whole";
    // Text fields are trimmed, and a quoted one keeps its comma.
    EXPECT_EQ(s.PressureSensorRange, "300");
    EXPECT_EQ(s.CRSettings[0], "quoted, value");
    EXPECT_EQ(s.CRSettings[1], "1.5") << "a comma ends a text field";
    EXPECT_EQ(s.CRSettings[2], "next") << "the next setting reads its own line";
    // A help-tip state of 1 reads as 0, while 2 and 7 are kept.
    EXPECT_EQ(s.HelpTipState[0], 0);
    EXPECT_EQ(s.HelpTipState[1], 2);
    EXPECT_EQ(s.HelpTipState[2], 7);
    EXPECT_EQ(s.BaselineFileName, "GM 602");
    EXPECT_EQ(s.FindCompRatio, 1);
    EXPECT_EQ(s.DontAskLoggerTime, 1);
    EXPECT_EQ(s.CrateCam, 2) << "2.5 rounds to the even neighbour";
}

TEST(ConfigFile, AFileCutAfterLine86KeepsLaterDefaults) {
    // Every line from 87 on holds " 1 ", and cutting the file at 86 lines means none of them is
    // read.
    const std::string full = configWith([](int n) { return n >= 87 ? std::string(" 1 ") : ""; });
    const auto lines = splitLines(full);
    LineWriter cut;
    for (int n = 0; n < 86; ++n)
        cut.line(lines[static_cast<std::size_t>(n)]);
    Settings s;
    // CrateCam is set to 0 first, so the check shows the read left it alone.
    s.CrateCam = 0;
    readConfigText(cut.text(), s, noFile);
    EXPECT_EQ(s.FindCompRatio, 0);
    EXPECT_EQ(s.DontAskLoggerTime, 0);
    EXPECT_EQ(s.CrateCam, 0);
    for (auto state : s.HelpTipState)
        EXPECT_EQ(state, 0);
}

TEST(ConfigFile, WritesEveryLineInItsEncoding) {
    const std::string original = configWith([](int n) -> std::string {
        switch (n) {
        case 2: return "junk two";
        case 3: return "R3 \t trailing ";
        case 4: return "";
        case 5: return "R5,\"x\"";
        case 8: return "junk eight";
        case 9: return "junk nine";
        case 17: return "/old/path";
        case 87: return " 1 ";
        case 88: return " 2 ";
        case 109: return "-7";
        default: return "";
        }
    });
    Settings s;
    readConfigText(original, s, noFile);
    s.StripChartTime = 240;
    s.DataFilePath = "/new/path";
    const std::string written = configText(s);

    // There are 111 lines, each ended by one CR and one LF.
    EXPECT_EQ(splitLines(written).size(), 111u);
    EXPECT_TRUE(written.ends_with("\r\n"));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 111);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\r'), 111);
    // Integers get a blank after them, and one before them unless they are negative, so 240 is
    // written " 240 " and -7 is written "-7 ".
    EXPECT_EQ(lineAt(written, 1), " 240 ");
    EXPECT_EQ(lineAt(written, 2), "");
    EXPECT_EQ(lineAt(written, 3), "R3 \t trailing ");
    EXPECT_EQ(lineAt(written, 5), "R5,\"x\"");
    EXPECT_EQ(lineAt(written, 8), "");
    EXPECT_EQ(lineAt(written, 9), "");
    // LineThickness was read from an empty line, so it holds 0 and is written " 0 ".
    EXPECT_EQ(lineAt(written, 6), " 0 ");
    EXPECT_EQ(lineAt(written, 17), "/new/path") << "written from DataFilePath";
    EXPECT_EQ(lineAt(written, 87), " 0 ") << "state 1 comes back as 0";
    EXPECT_EQ(lineAt(written, 88), " 2 ");
    EXPECT_EQ(lineAt(written, 109), "-7 ");
}

// A text field read from between quotes keeps its blanks and commas; written
// back it must read the same.
TEST(ConfigFile, TextFieldsReadBackAsWritten) {
    const struct {
        const char* line; // line 73, PressureSensorRange
        const char* value;
        const char* written;
    } cases[] = {
        {"300", "300", "300"},
        {"\"0 ", "0 ", "\"0 \""},
        {"\" 150\"", " 150", "\" 150\""},
        {"\"1,000\",x", "1,000", "\"1,000\""},
        {"\"\"", "", ""},
        {"a\"b, c", "a\"b", "a\"b"},
    };
    // Worked cases: "\"0 " has no closing quote yet reads as "0 ", and its trailing blank makes
    // the writer quote it. "a\"b, c" keeps the inner quote, stops at the comma and is written
    // unquoted. "\"\"" reads as empty and is written as an empty line.
    for (const auto& c : cases) {
        Settings s;
        readConfigText(configWith([&](int n) { return n == 73 ? std::string(c.line) : ""; }), s,
                       noFile);
        EXPECT_EQ(s.PressureSensorRange, c.value) << c.line;
        const std::string written = configText(s);
        EXPECT_EQ(lineAt(written, 73), c.written) << c.line;
        Settings again;
        readConfigText(written, again, noFile);
        EXPECT_EQ(again.PressureSensorRange, c.value) << c.line;
    }
}

TEST(ConfigFile, ExampleFolderFixUp) {
    const std::string example = "C:\\Program Files\\Quillmark\\Lobetracker\\Lobetrack Files\\Example";
    const std::string x86 = "C:\\Program Files (x86)\\Quillmark\\Lobetracker\\Lobetrack Files\\Example";
    const std::string text = configWith([&](int n) { return n == 17 ? example : std::string(); });
    const struct {
        bool plainExists;
        bool x86Exists;
        std::string expected;
    } cases[] = {
        {true, true, example},
        {true, false, example},
        {false, true, x86},
        {false, false, example},
    };
    // Only when the plain example folder is missing and the x86 one exists is the path switched;
    // in every other case it stays as read.
    for (const auto& c : cases) {
        Settings s;
        readConfigText(text, s, [&](const std::string& path) -> std::string {
            if (path == example && c.plainExists)
                return "Example";
            // The x86 folder's name comes back in capitals and still counts as found.
            if (path == x86 && c.x86Exists)
                return "EXAMPLE";
            return {};
        });
        EXPECT_EQ(s.LastDataFilePath, c.expected);
    }
    Settings other;
    // The trailing blank makes the path differ, so even a lookup that finds everything changes
    // nothing.
    readConfigText(configWith([&](int n) { return n == 17 ? example + " " : std::string(); }), other,
                   [&](const std::string&) -> std::string { return "EXAMPLE"; });
    EXPECT_EQ(other.LastDataFilePath, example + " ") << "only the exact path is fixed up";
}

TEST(ConfigFile, MissingFileKeepsDefaultsAndIsCreatedOnWrite) {
    test::TempFolder dir;
    Settings s;
    // Reading a missing file leaves the defaults in place and reports fileFound as false.
    const auto read = ReadWriteConfig(ConfigDirection::Read, s, dir / "AFConfig.qmi");
    EXPECT_FALSE(read.fileFound);
    s.StripChartTime = 240;
    const auto written = ReadWriteConfig(ConfigDirection::Write, s, dir / "AFConfig.qmi");
    EXPECT_FALSE(written.writeError);
    EXPECT_EQ(splitLines(test::readAll(dir / "AFConfig.qmi")).size(), 111u);

    Settings back;
    ReadWriteConfig(ConfigDirection::Read, back, dir / "AFConfig.qmi");
    EXPECT_EQ(back.StripChartTime, 240);
}

TEST(ConfigFile, AWriteThatFailsReportsAnErrorNumber) {
    test::TempFolder dir;
    Settings s;
    // The folder "missing" does not exist, so the write fails, and the test expects error number
    // 76.
    const auto result = ReadWriteConfig(ConfigDirection::Write, s, dir / "missing" / "AFConfig.qmi");
    ASSERT_TRUE(result.writeError);
    EXPECT_EQ(result.writeError->number, 76);
}

TEST(ConfigFile, CrOnlyAndLfOnlyFilesReadLineByLine) {
    const std::string crLf = configWith([](int n) -> std::string {
        switch (n) {
        case 1:
            return " 240 ";
        case 17:
            return "/data/Engine A";
        case 109:
            return " 1 ";
        case 111:
            return " 2 ";
        default:
            return "";
        }
    });
    for (const char* end : {"\r", "\n"}) {
        std::string other;
        // Gives each line of the CR LF text the chosen end instead.
        for (const std::string& line : splitLines(crLf))
            other += line + end;
        Settings s;
        readConfigText(other, s, noFile);
        EXPECT_EQ(s.StripChartTime, 240) << int(end[0]);
        EXPECT_EQ(s.LastDataFilePath, "/data/Engine A") << int(end[0]);
        EXPECT_EQ(s.FindCompRatio, 1) << int(end[0]);
        EXPECT_EQ(s.CrateCam, 2) << int(end[0]);
    }
}

// A folder where AFConfig.qmi should be: the defaults stay, the start says
// why, and the write at exit fails with an error instead of a crash.
TEST(ConfigFile, AFolderInItsPlaceIsAReadErrorNotACrash) {
    test::TempFolder dir;
    // A folder takes the place where the configuration file should be.
    std::filesystem::create_directory(dir / "AFConfig.qmi");
    Settings s;
    const auto read = ReadWriteConfig(ConfigDirection::Read, s, dir / "AFConfig.qmi");
    EXPECT_FALSE(read.fileFound);
    ASSERT_TRUE(read.readError);
    // configReadErrorText builds the message from the error and the full path.
    EXPECT_EQ(configReadErrorText(*read.readError, dir / "AFConfig.qmi"),
              "ReadWriteConfigEr: Is a directory  full path:" + (dir / "AFConfig.qmi").string());
    EXPECT_EQ(s.StripChartTime, 0);

    // The write fails, and the folder is left where it was.
    const auto written = ReadWriteConfig(ConfigDirection::Write, s, dir / "AFConfig.qmi");
    ASSERT_TRUE(written.writeError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "AFConfig.qmi"));

    EXPECT_FALSE(ReadWriteConfig(ConfigDirection::Read, s, dir / "missing.qmi").readError)
        << "a missing file is no error";
}

} // namespace
} // namespace lt
