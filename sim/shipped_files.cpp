/*
 * Generates the files shipped with the program. For each of the 602 and 604 crate cams it
 * synthesizes a record and its profile at a fixed time stamp, then writes a records-grid row, the
 * profile under two folders and the saved-records file under three names. exampleFiles() adds the
 * rest. storedFields maps a record onto the 50 stored fields, and savedRecordsText lays records,
 * comments and optional compression-ratio settings out between the file's markers.
 */
#include "sim/shipped_files.h"

#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "sim/cam_synth.h"
#include "sim/scenario_setup.h"

namespace lt::sim {
namespace {

const char* const kCrLf = "\r\n";

std::string twoDecimals(double v) {
    return formatNumber(v, "###0.00");
}

// The grid row of a record, column by column, as the records grid shows it
// with the compression-ratio columns on.
std::vector<std::string> gridCells(const std::vector<std::string>& f,
                                   const std::string& recordCell) {
    // Needs at least 43 fields, which storedFields always provides.
    auto n = [&](int i) { return parseNumber(f[static_cast<std::size_t>(i)]); };
    // Derived cells: the mean of the two centerlines (106 and 118 give 112.00), and each duration
    // as opening plus closing plus 180 (20 BTDC and 52 ABDC give 252.00).
    std::vector<std::string> cells = {recordCell,
                                      f[1],
                                      f[2],
                                      twoDecimals((n(3) + n(4)) * 0.5),
                                      f[3],
                                      f[4],
                                      f[5],
                                      f[6],
                                      f[7],
                                      twoDecimals(n(11) + n(15) + 180),
                                      f[11],
                                      f[15],
                                      twoDecimals(n(19) + n(23) + 180),
                                      f[19],
                                      f[23],
                                      f[27],
                                      f[28],
                                      f[29],
                                      f[30],
                                      f[31],
                                      f[32],
                                      f[33],
                                      f[34],
                                      f[0],
                                      f[39],
                                      f[40],
                                      f[41],
                                      f[42]};
    // The grid row is padded with empty cells to 50 columns.
    cells.resize(50);
    return cells;
}

std::string lines(const std::vector<std::string>& items) {
    std::string text;
    // Every item, the last one included, is followed by CR LF.
    for (const std::string& item : items)
        text += item + kCrLf;
    return text;
}

struct CrateCam {
    const char* number;      // "602"
    const char* profileFile; // "CP0000003.txt"
    const char* lift;        // for the comments
};

StoredRecord crateRecord(const CrateCam& crate, std::string& profileText) {
    CamModel cam;
    namedCam(crate.number, cam);
    // A fixed time stamp makes the generated files the same on every run.
    SynthResult r = synthesize(cam, {"09:00:00", "01/15/24"});
    profileText = storedProfileFileText("OC\r\n" + r.profileReply);
    StoredRecord record;
    record.values = r.record;
    record.profileFile = crate.profileFile;
    record.comment = std::string("GM ") + crate.number + " crate cam" + kCrLf +
                     "Representative small-block hydraulic flat-tappet profile with 1.5 rockers (" +
                     crate.lift + "), not a published cam card." + kCrLf +
                     "Replace it by measuring a known-good engine.";
    return record;
}

std::string crateGeneralComment(const CrateCam& crate) {
    return std::string("GM ") + crate.number + " crate motor baseline: a representative profile (" +
           crate.lift + "). Measure a known-good engine to replace it.";
}

void addCrateFiles(std::vector<ShippedFileText>& files, const CrateCam& crate) {
    std::string profile;
    StoredRecord record = crateRecord(crate, profile);
    // One record and no compression-ratio settings, so the file has 40 fields per record and no
    // "+CR" in its header.
    std::string dataFile = savedRecordsText({record}, crateGeneralComment(crate), {});
    std::string name = std::string("GM ") + crate.number;
    std::vector<std::string> fields = storedFields(record);
    std::string recordCell = "1 " + name + " crate cam";
    // Six files per cam: the grid row, the profile in two folders and the same data file under
    // three paths.
    files.push_back({"Cam-Crate-Baseline/" + std::string(crate.number) + "-Base-Data.qmi",
                     lines(gridCells(fields, recordCell))});
    files.push_back({"Cam-Crate-Baseline/" + std::string(crate.profileFile), profile});
    files.push_back({"Cam Profiles/" + std::string(crate.profileFile), profile});
    files.push_back({"Cam-Crate-Baseline/" + name, dataFile});
    files.push_back({name, dataFile});
    files.push_back({"Lobetrack Files/" + name, dataFile});
}

} // namespace

std::vector<std::string> storedFields(const StoredRecord& record) {
    std::vector<std::string> f(50);
    for (int i = 0; i < kRecordValueCount; ++i)
        f[static_cast<std::size_t>(i)] = record.values[static_cast<std::size_t>(i)];
    // What the upload stores for a metric logger.
    if (f[6].size() > 3 && f[6].compare(f[6].size() - 3, 3, " mm") == 0) {
        if (f[5].find("mm") == std::string::npos)
            f[5] += " mm";
        for (int i : {7, 8, 9, 10, 29, 31})
            f[static_cast<std::size_t>(i)] =
                formatNumber(parseNumber(f[static_cast<std::size_t>(i)]) * 25.4, "####.000");
    }
    // Fields 35 to 38 stay empty; 39 holds the profile file and 40 to 42 the three
    // compression-ratio values.
    f[39] = record.profileFile;
    for (int i = 0; i < 3; ++i)
        f[static_cast<std::size_t>(40 + i)] = record.compRatio[i];
    return f;
}

std::string savedRecordsText(const std::vector<StoredRecord>& records,
                             const std::string& generalComment,
                             const std::vector<std::string>& crSettings) {
    bool cr = !crSettings.empty();
    // With compression-ratio settings the header gains " +CR" and each record keeps 50 fields;
    // otherwise 40, which keeps the profile file but drops the compression ratios.
    std::string text = std::string("Lobetracker v1.10") + (cr ? " +CR" : "") + kCrLf;
    for (const StoredRecord& r : records) {
        std::vector<std::string> f = storedFields(r);
        f.resize(cr ? 50 : 40);
        text += lines(f);
        // A record's comment is followed by the "~~-9999~~" marker. The general comment sits
        // between "~~comments~~" and "~~-9997~~", and any settings lines come after it.
        text += r.comment + kCrLf + "~~-9999~~" + kCrLf;
    }
    text += std::string("~~comments~~") + kCrLf + generalComment + kCrLf + "~~-9997~~" + kCrLf;
    if (cr)
        text += lines(crSettings);
    return text;
}

std::vector<ShippedFileText> generatedShippedFiles() {
    std::vector<ShippedFileText> files;
    addCrateFiles(files, {"602", "CP0000003.txt",
                          "194/206 deg at .050 cam lift, .390/.410 valve lift, 112 LSA"});
    addCrateFiles(files, {"604", "CP0000004.txt",
                          "208/221 deg at .050 cam lift, .435/.460 valve lift, 112 LSA"});
    // The example files are appended after both crate cams' files.
    for (ShippedFileText& f : exampleFiles())
        files.push_back(std::move(f));
    return files;
}

} // namespace lt::sim
