// What every logger exchange works with: the program's state it reads and
// changes, the host, the serial port, and the program around it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/host.h"
#include "link/link_client.h"
#include "link/logger_port.h"
#include "link/upload_observer.h"
#include "records/cam_record.h"
#include "records/record_table.h"
#include "state/host_services.h"
#include "state/lift_templates.h"
#include "state/please_wait_panel.h"
#include "state/program_folder.h"
#include "state/settings.h"
#include "state/window_state.h"

namespace lt {

// The blue line under the logo while an upload runs (twips).
struct UploadProgress {
    static constexpr int left = 8640;
    static constexpr int top = 2160;
    static constexpr int thicknessPixels = 5;
    bool visible = false;
    int length = 20;
};

// The service text panel of the PID command.
struct ServicePanel {
    bool visible = false;
    std::string text;
    std::int16_t PidStop = 0;
};

// A port that never opens, until the platform attaches a real one.
class NoSerialPort : public SerialPort {
  public:
    std::optional<PortOpenError> open(int, std::string_view) override {
        return PortOpenError{PortOpenError::Reason::NoDevice, {}, "no serial port"};
    }
    void close() override {}
    bool isOpen() const override { return false; }
    bool write(std::string_view) override { return false; }
    std::string readAvailable() override { return {}; }
    std::string deviceName(int) const override { return {}; }
};

struct LinkContext {
    Settings& settings;
    WindowState& window;
    RecordTable& records;
    const ProgramFolder& folder;
    HostServices host;
    // Runs between writing the saved records file and putting it in place.
    const std::function<void()>& beforeRename;
    SerialPort* port;
    UploadObserver* observer;
    LinkClient& client;
    UploadProgress progress;
    ServicePanel panel;
    // The main window's, once the program attaches it.
    PleaseWaitPanel* pleaseWait;
    // The logger's templates as last read; a save sends what differs from them.
    LiftTemplates TemplatesAsRead;

    LoggerPort line() { return LoggerPort(*port, settings, host); }
    void notify() { client.linkChanged(); }
    void busy(bool on) { client.busyPointer(on); }
};

} // namespace lt
