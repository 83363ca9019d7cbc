// The user settings kept in AFConfig.qmi, one variable per setting, named as
// the rest of the program knows them. Flags are 16-bit: 1 on, anything else off.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lt {

struct Settings {
    std::int16_t StripChartTime = 0;
    std::array<std::string, 3> reservedLines; // lines 3-5, written back as read
    std::int16_t LineThickness = 0;
    std::int16_t TCScaleChoice = 0;
    std::string FlowUnits;
    std::array<std::int16_t, 4> ComPort{};
    std::int16_t RecordToFile = 0;
    std::int16_t GraphScaleIndex = 0;
    std::string LastDataFilePath; // line 17 as read
    std::string DataFilePath;     // line 17 as written
    std::int16_t GridDisplayChoice = 0;
    std::string BaselineProfileFile;
    std::int16_t GraphReportChoice = 0;
    std::string BaselineRecordName;
    std::array<std::string, 50> BaselineRecordFields;
    std::int16_t GraphExtraData = 0;
    std::string PressureSensorRange;
    std::array<std::string, 13> CRSettings;
    std::array<std::int16_t, 21> HelpTipState{};
    std::string BaselineFileName;
    std::int16_t FindCompRatio = 0;
    std::int16_t DontAskLoggerTime = 0;
    std::int16_t CrateCam = 0;
};

inline bool isOn(std::int16_t flag) {
    return flag == 1;
}

} // namespace lt
