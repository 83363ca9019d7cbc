// The "Example" data file and its two profiles: six records a new user can
// graph at once.
#include "sim/cam_synth.h"
#include "sim/scenario_setup.h"
#include "sim/shipped_files.h"

namespace lt::sim {
namespace {

// One example record: which named cam, how far it is advanced, the logger's time and date, the
// record comment, and the switches that make it metric, give it a pressure trace or fit solid
// lifters with 1.6 rockers.
struct ExampleRecord {
    const char* cam;
    double advance; // degrees the cam was advanced
    const char* time;
    const char* date;
    const char* comment;
    const char* profileFile; // "" for none
    bool metric = false;
    bool pressure = false;
    bool solid = false;
};

// The order here is the record order in the Example file; the two with a profileFile are records 1
// and 2, and the first also has the pressure trace.
const ExampleRecord kRecords[] = {
    {"example", 0, "14:32:10", "06/14/26",
     "Street 224 with CR\r\nSame cam with a cylinder-pressure trace (compression ratio 9.5).",
     "CP0000006.txt", false, true},
    {"example", -2, "14:05:41", "06/14/26",
     "Street 224 as found\r\nInstalled 2 degrees retarded; graph it against record 1.",
     "CP0000005.txt"},
    {"604", 0, "11:20:03", "06/13/26",
     "604 metric check\r\nTaken with a logger set to millimetres.", "", true},
    {"602", 0, "10:48:37", "06/13/26", "602 stock\r\nStock crate cam, straight up.", ""},
    {"example", 0, "16:02:55", "06/12/26",
     "Solid 1.6 test\r\nSolid lifters, 1.6 rockers, .016/.018 lash.", "", false, false, true},
    {"604", 4, "15:41:19", "06/12/26",
     "604 advanced 4\r\nCam advanced 4 degrees with an offset key.", ""},
};

CamModel exampleCam(const ExampleRecord& e) {
    CamModel cam;
    namedCam(e.cam, cam);
    // A retard of 2 (advance -2) adds 2 to the intake centerline and takes 2 from the exhaust,
    // moving both noses 2 crank degrees later.
    cam.intake.centerline -= e.advance;
    cam.exhaust.centerline += e.advance;
    cam.metric = e.metric;
    // Any pressure trace set by namedCam is cleared, so only records marked pressure get one.
    cam.pressure.reset();
    if (e.pressure)
        cam.pressure = PressureSpec{9.5, 1.64, 300, false, 0.0};
    if (e.solid) {
        cam.intake.lash = 0.016;
        cam.exhaust.lash = 0.018;
        cam.intake.rockerRatio = cam.exhaust.rockerRatio = 1.6;
        cam.templateName = "SOLID 1.6";
    }
    return cam;
}

} // namespace

std::vector<ShippedFileText> exampleFiles() {
    std::vector<ShippedFileText> files;
    std::vector<StoredRecord> records;
    for (const ExampleRecord& e : kRecords) {
        SynthResult r = synthesize(exampleCam(e), {e.time, e.date});
        StoredRecord record;
        record.values = r.record;
        record.profileFile = e.profileFile;
        record.comment = e.comment;
        if (e.pressure) {
            // The model's ratio; the program recomputes it from the trace on request.
            record.compRatio[0] = "9.5";
            record.compRatio[1] = "0.3";
            record.compRatio[2] = "0.0";
        }
        if (!record.profileFile.empty())
            files.push_back({"Cam Profiles/" + record.profileFile,
                             storedProfileFileText("OC\r\n" + r.profileReply)});
        records.push_back(record);
    }
    // Gauge sensor of 300 psi, no adapter, rod 5.7" over a 3.48" stroke.
    std::vector<std::string> crSettings = {"40", "0", "300", "0",   "0",    "40",  "0",
                                           "0",  "0", "1",   "5.7", "3.48", "1.64"};
    std::string comment =
        "Example data shipped with Lobetracker: six records of representative cams.\r\n"
        "Records 1 and 2 have full profiles to graph; record 1 also has a cylinder-pressure "
        "trace and its compression ratio; record 3 comes from a metric logger.";
    // The data file goes last, after the profile files it names.
    files.push_back({"Lobetrack Files/Example", savedRecordsText(records, comment, crSettings)});
    return files;
}

} // namespace lt::sim
