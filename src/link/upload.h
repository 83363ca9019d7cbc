// "Read Data from Logger": the profile pass and the records pass of an upload.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/link_context.h"

namespace lt {

inline constexpr int kMaxNewRecords = 10;
inline constexpr const char* kRawCaptureFile = "TCFiles/TempRAW.txt";

class Upload {
  public:
    explicit Upload(LinkContext& link) : link_(link) {}

    // The button's command; a click while an upload runs does nothing.
    void ReadDataFromLogger();
    // One pass, chosen by ProfilePass.
    void ReadRecordedData(std::string& NextFileName, std::int16_t& DoMatch);

    std::int16_t UploadBusy = 0;
    std::int16_t ProfilePass = 0;
    std::array<CamRecord, kMaxNewRecords + 1> NewRecords{}; // 1 to 10 are used

  private:
    bool profilePass(LoggerPort& line, std::string& buffer, std::string& NextFileName,
                     std::int16_t& DoMatch);
    bool recordsPass(LoggerPort& line, std::string& buffer, const std::string& NextFileName,
                     std::int16_t DoMatch);
    void endOfPass(std::string& buffer);

    LinkContext& link_;
};

} // namespace lt
