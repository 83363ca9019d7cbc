// "Read Data from Logger": the profile pass and the records pass of an upload.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "link/link_context.h"

namespace lt {

inline constexpr int kMaxNewRecords = 10;
inline constexpr const char* kRawCaptureFile = "TCFiles/TempRAW.txt";
inline constexpr const char* kNoProfileInReply =
    "The logger's reply held no cam profile (no TDC line), so no profile file was saved.  The "
    "records that follow are read without one.";

// How an upload ended, for a caller that must tell a failure from the rest.
enum class UploadResult {
    Ended,       // ran its course, or stopped where the logger had nothing more
    NoAnswer,    // a port that did not open, a logger that sent almost nothing or went away
    WriteFailed, // a profile file or the saved records file could not be written
};

// How one pass ended.
enum class PassEnd {
    Done,        // the reply was processed
    Ended,       // ended early with its message; the next pass runs all the same
    NoAnswer,    // no port or almost no reply, with its message; the next pass runs all the same
    PortLost,    // the port went away: the upload ends here
    WriteFailed, // a file could not be written: the upload ends here
};

class Upload {
  public:
    explicit Upload(LinkContext& link) : link_(link) {}

    // The button's command; a click while an upload runs does nothing.
    UploadResult ReadDataFromLogger();
    // One pass, chosen by ProfilePass.
    PassEnd ReadRecordedData(std::string& NextFileName, std::int16_t& DoMatch);

    std::int16_t UploadBusy = 0;
    std::int16_t ProfilePass = 0;
    std::array<CamRecord, kMaxNewRecords + 1> NewRecords{}; // 1 to 10 are used

  private:
    PassEnd profilePass(LoggerPort& line, std::string& buffer, std::string& NextFileName,
                        std::int16_t& DoMatch);
    PassEnd recordsPass(LoggerPort& line, std::string& buffer, const std::string& NextFileName,
                        std::int16_t DoMatch);
    void endOfPass(std::string& buffer);

    LinkContext& link_;
};

} // namespace lt
