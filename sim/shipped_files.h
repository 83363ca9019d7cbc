// The files that ship in the program's home folder and come from the cam
// synthesizer: the two crate-motor baselines and the example data. Made the
// same way every time, so the committed copies can be checked against them.
#pragma once

#include <string>
#include <vector>

#include "sim/record_report.h"

namespace lt::sim {

struct ShippedFileText {
    std::string path; // below the home folder, "/" separated
    std::string bytes;
};

std::vector<ShippedFileText> generatedShippedFiles();
// The "Example" data file and its profiles.
std::vector<ShippedFileText> exampleFiles();

// A record as the program stores it after an upload: the 35 values in fields
// 0 to 34 (a metric record's check lifts and lashes in millimetres), the
// profile file in field 39, the compression-ratio fields 40 to 42.
struct StoredRecord {
    RecordValues values;
    std::string profileFile;
    std::string compRatio[3];
    std::string comment; // first line is the record's name
};

std::vector<std::string> storedFields(const StoredRecord& record);

// A saved records file; "+CR" with 50 fields a record and the settings when
// crSettings is not empty, else 40 fields.
std::string savedRecordsText(const std::vector<StoredRecord>& records,
                             const std::string& generalComment,
                             const std::vector<std::string>& crSettings);

} // namespace lt::sim
