// A serial port that stands between the program and the simulator's
// pseudo-terminal in the end-to-end tests: it passes everything on and cuts
// the cable (kills the simulator) at a chosen moment.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "core/host.h"

namespace lt::test {

// Passes everything on to the real port; once `request` was sent and more
// than `bytes` of its reply came, runs `cut`: at once when `quiet` is
// negative, else after nothing came for `quiet` seconds (the program is
// waiting, with no byte on the way).
class CableCutter : public SerialPort {
  public:
    CableCutter(SerialPort& inner, std::string request, std::size_t bytes, double quiet,
                std::function<void()> cut)
        : inner_(inner), request_(std::move(request)), bytes_(bytes), quiet_(quiet),
          cut_(std::move(cut)) {}
    std::optional<PortOpenError> open(int n, std::string_view s) override {
        return inner_.open(n, s);
    }
    std::string deviceName(int n) const override { return inner_.deviceName(n); }
    void close() override { inner_.close(); }
    bool isOpen() const override { return inner_.isOpen(); }
    bool write(std::string_view bytes) override {
        sent_ += bytes;
        return inner_.write(bytes);
    }
    std::string readAvailable() override {
        std::string chunk = inner_.readAvailable();
        const auto now = std::chrono::steady_clock::now();
        if (sent_.ends_with(request_) || counting_) {
            counting_ = true;
            counted_ += chunk.size();
            if (!chunk.empty())
                lastByte_ = now;
            const bool quietLongEnough =
                quiet_ < 0 || std::chrono::duration<double>(now - lastByte_).count() > quiet_;
            if (counted_ > bytes_ && cut_ && quietLongEnough) {
                cut_();
                cut_ = nullptr;
                cutAt = now;
            }
        }
        return chunk;
    }
    std::chrono::steady_clock::time_point cutAt{};
    const std::string& sent() const { return sent_; }

  private:
    SerialPort& inner_;
    std::string request_;
    std::size_t bytes_;
    double quiet_;
    std::function<void()> cut_;
    std::string sent_;
    bool counting_ = false;
    std::size_t counted_ = 0;
    std::chrono::steady_clock::time_point lastByte_ = std::chrono::steady_clock::now();
};

} // namespace lt::test
