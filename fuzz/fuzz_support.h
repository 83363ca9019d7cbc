// What every fuzz target shares: quiet stand-ins for the platform, a scratch
// folder for readers that take a path, a port that answers like a logger,
// and the way a broken round trip is reported (as a crash, so the fuzzer
// keeps the input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/host.h"
#include "link/logger_port.h"

namespace lt::fuzz {

inline std::string textOf(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Says No or Cancel to every question and picks no file.
class DeclineDialogs : public Dialogs {
  public:
    Answer message(const MessageBox& box) override;
    std::optional<std::string> input(const InputBox&) override { return std::nullopt; }
    std::optional<std::string> openFile(const FileDialog&) override { return std::nullopt; }
    std::optional<std::string> saveFile(const FileDialog&) override { return std::nullopt; }
    int shown = 0;
};

class QuietEvents : public EventPump {
  public:
    void processEvents() override {}
};

// Time that moves only when the logic pauses.
class StepClock : public Clock {
  public:
    double secondsSinceMidnight() const override { return 36000 + elapsed_; }
    DateTime now() const override { return {2026, 6, 15, 10, 0, 0}; }
    void pause(double seconds) override { elapsed_ += seconds; }

  private:
    double elapsed_ = 0;
};

// Echoes the wake-up "w" and answers the first command ended by a carriage
// return with the reply; everything after that gets silence. A streaming port
// (live readings) has the reply waiting as soon as it opens.
class ReplyPort : public SerialPort {
  public:
    explicit ReplyPort(std::string reply, bool streaming = false)
        : reply_(std::move(reply)), streaming_(streaming) {}
    std::optional<PortOpenError> open(int, std::string_view) override;
    void close() override { open_ = false; }
    bool isOpen() const override { return open_; }
    bool write(std::string_view text) override;
    std::string readAvailable() override;
    std::string deviceName(int) const override { return "fuzz"; }

  private:
    std::string reply_;
    std::string pending_;
    bool streaming_;
    bool open_ = false;
    bool replied_ = false;
};

// A fresh folder under the system's temporary folder, removed with everything
// in it at the end of its scope.
class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Writes the bytes to path, aborting when it cannot (a fuzz run without a
// working temporary folder tells nothing).
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

// A reader and its writer disagree: reports what and where, then aborts.
[[noreturn]] void roundTripFailed(std::string_view what, std::string_view wrote,
                                  std::string_view readBack);

} // namespace lt::fuzz
