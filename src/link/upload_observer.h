// What an upload is doing, for a front end that shows it as it goes (the
// window's status bar, a terminal). The upload reports every step here; the
// front end only shows.
#pragma once

#include <cstddef>
#include <string>

namespace lt {

enum class UploadStep { Profile, Record, Saving, ClockCheck };

class UploadObserver {
  public:
    virtual ~UploadObserver() = default;
    // A step began: the request for the full profile or for stored record
    // `record` (1 is the newest; 0 for the other steps), the saving of the
    // new records, or the read of the logger's clock.
    virtual void stepStarted(UploadStep step, int record) = 0;
    // So many characters of the reply have come.
    virtual void replyGrew(std::size_t characters) = 0;
    virtual void uploadEnded() = 0;
};

// Shows nothing: what the link reports to until a front end attaches itself.
class UnwatchedUpload final : public UploadObserver {
  public:
    void stepStarted(UploadStep, int) override {}
    void replyGrew(std::size_t) override {}
    void uploadEnded() override {}
};

// "Profile pass: reading the cam profile" and the like, one line.
std::string uploadStepText(UploadStep step, int record);
// The step's text with the characters received so far.
std::string uploadProgressText(UploadStep step, int record, std::size_t characters);

} // namespace lt
