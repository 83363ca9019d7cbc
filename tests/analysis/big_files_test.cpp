// Profile and raw "Cam Data" files far bigger than a logger sends: empty
// lines cost nothing, and a file too large to be one is refused unread.
#include <gtest/gtest.h>

#include "analysis/cam_profile_reader.h"
#include "analysis/profile_file_reader.h"
#include "analysis/raw_cam_data.h"
#include "analysis/service_panel.h"
#include "analysis_fixture.h"
#include "core/text_lines.h"
#include "sim/cam_synth.h"
#include "support/peak_memory.h"

namespace lt {
namespace {

namespace fs = std::filesystem;

// 2^40 = 1099511627776 bytes, the size the refusal messages quote.
constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;

sim::CamModel streetCam() {
    sim::CamModel model;
    model.intake = {224, 0.480, 108, 1.6, 0.020};
    model.exhaust = {232, 0.500, 116, 1.6, 0.022};
    return model;
}

// Sparse: takes no room on disk, and no memory could hold it.
void makeTerabyteFile(const fs::path& file) {
    fs::create_directories(file.parent_path());
    test::writeAll(file, "");
    fs::resize_file(file, kTerabyte);
}

TEST(BigProfileFiles, EmptyLinesByTheThousandBetweenSamplesChangeNothing) {
    const std::string text = sim::storedProfileFileText(sim::synthesize(streetCam()).profileReply);
    std::string padded;
    const std::string thousand = [] {
        std::string blanks;
        for (int i = 0; i < 1000; ++i)
            blanks += kCrLf;
        return blanks;
    }();
    // Each original line keeps its own CRLF and is followed by a thousand blank lines.
    for (LineCursor lines(text); !lines.atEnd();) {
        padded += lines.next();
        padded += kCrLf;
        padded += thousand;
    }
    const ProfileFileContent plain = readProfileText(text);
    const ProfileFileContent read = readProfileText(padded);
    // Makes sure the comparison is not between two reads that both found nothing.
    ASSERT_GT(plain.LobetrackCycleData.N, 100);
    EXPECT_EQ(read.LobetrackCycleData.N, plain.LobetrackCycleData.N);
    EXPECT_EQ(read.LobetrackCycleData.cells, plain.LobetrackCycleData.cells);
    EXPECT_EQ(read.tdcCount, plain.tdcCount);
    EXPECT_EQ(read.minA, plain.minA);
    EXPECT_EQ(read.minB, plain.minB);
}

TEST(BigProfileFiles, TheReadersKeepNoCopyOfTheLines) {
    std::string text = "OC\r\n\r\n0: 1 2 3 4\r\n";
    text.reserve(std::size_t{8} << 20);
    // Stops before the string would grow, so the text fills the 8 MiB already reserved; a reader
    // that copied the lines would need as much again, which the limit below catches.
    while (text.size() + 2 <= text.capacity())
        text += kCrLf;
    const struct {
        const char* reader;
        std::function<void()> read;
    } cases[] = {
        {"profile", [&] { EXPECT_EQ(readProfileText(text).LobetrackCycleData.N, 0); }},
        {"raw cam data", [&] { EXPECT_EQ(readRawCamData(text).Cnt, kMaxRawLines - 1); }},
    };
    for (const auto& c : cases) {
        test::PeakMemory peak;
        c.read();
        const std::optional<std::size_t> growth = peak.growthBytes();
        if (!growth)
            GTEST_SKIP() << "the system does not report the peak memory";
        // The raw table itself takes 100,001 rows of 20 bytes.
        EXPECT_LT(*growth, std::size_t{8} << 20) << c.reader;
    }
}

TEST(BigProfileFiles, AFileTooLargeToBeAProfileIsRefusedUnread) {
    // Row 1 gets a good profile; beside it are a terabyte file and one exactly at
    // kMaxCamProfileBytes, which shows the limit is inclusive.
    test::AnalysisFixture f;
    const int row = f.addMeasurement(sim::synthesize(streetCam()), "CP0000010.txt");
    makeTerabyteFile(f.folder.root / kCamProfilesFolder / "CP0000011.txt");
    f.writeProfile("CP0000012.txt", "");
    fs::resize_file(f.folder.root / kCamProfilesFolder / "CP0000012.txt", kMaxCamProfileBytes);
    const struct {
        const char* name;
        std::optional<std::string> refusal;
    } cases[] = {
        {"CP0000010.txt", std::nullopt},
        {"CP0000011.txt",
         "The file CP0000011.txt is too large to be a cam profile (1099511627776 bytes)."},
        {"CP0000012.txt", std::nullopt}, // exactly at the limit
        {"CP0000099.txt", std::nullopt}, // missing
        {"../CP0000011.txt", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(camProfileTooLarge(f.folder, c.name), c.refusal) << c.name;

    // The recompute of all ratios reads it too: it gets no samples, and no box.
    const CamProfileReading refused = ReadCamProfileFile(f.context, row, "CP0000011.txt", 0);
    EXPECT_EQ(refused.listing.TotalInstr, "");
    EXPECT_TRUE(refused.listing.samples.empty());
    // A good profile of the same record still reads, so the refusal is per file.
    EXPECT_FALSE(ReadCamProfileFile(f.context, row, "CP0000010.txt", 0).listing.TotalInstr.empty());
    EXPECT_TRUE(f.dialogs.messages.empty());
}

TEST(BigProfileFiles, CamDataTooLargeForALoggerIsRefusedWithAMessage) {
    test::AnalysisFixture f;
    const fs::path file = f.folder.dataFolder() / "huge.txt";
    makeTerabyteFile(file);
    ServicePanel panel;
    panel.text = "earlier\r\n";
    bool gridHidden = false;
    // The scripted dialogs answer the file question with the huge file.
    f.dialogs.pickFile(file.string());
    CamDataCommand(f.folder, f.dialogs, panel, [&] { gridHidden = true; });
    EXPECT_EQ(f.dialogs.texts(), (std::vector<std::string>{
                                     "The file " + file.string() +
                                     " is too large to be raw cam data (1099511627776 bytes)."}));
    // The panel's text, its visibility and the grid are all unchanged: the refusal comes before
    // anything is shown or cleared.
    EXPECT_EQ(panel.text, "earlier\r\n");
    EXPECT_FALSE(panel.visible);
    EXPECT_FALSE(gridHidden);
}

} // namespace
} // namespace lt
