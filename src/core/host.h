// Everything the logic asks of the platform. The Qt adapters live in src/ui;
// the tests use scripted and virtual-time doubles (tests/support).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/date_time.h"

namespace lt {

inline constexpr std::string_view kProgramTitle = "Lobetracker";

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Icon { None, Question, Information, Exclamation, Critical };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string text; // CR marks a line break
    std::string title; // empty: the program's title
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    int defaultButton = 0; // index among the buttons, from the left
    // Lines laid out in columns with blanks: shown in a fixed-pitch font, unwrapped.
    bool table = false;

    std::string shownTitle() const { return title.empty() ? std::string(kProgramTitle) : title; }
};

struct InputBox {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

struct FileDialog {
    std::string title;
    std::string filter = "All Files (*.*)|*.*";
    std::string initialFolder;
    std::string fileName;
    bool mustExist = false;
    bool promptOverwrite = false;
};

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    virtual Answer message(const MessageBox& box) = 0;
    // Nothing when the user cancels.
    virtual std::optional<std::string> input(const InputBox& box) = 0;
    virtual std::optional<std::string> openFile(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> saveFile(const FileDialog& dialog) = 0;

    void show(std::string text) {
        MessageBox box;
        box.text = std::move(text);
        message(box);
    }
};

class EventPump {
  public:
    virtual ~EventPump() = default;
    // Lets pending window events run; they may call back into the logic.
    virtual void processEvents() = 0;
};

class Clock {
  public:
    virtual ~Clock() = default;
    virtual double secondsSinceMidnight() const = 0;
    virtual DateTime now() const = 0;
    // Gives up the processor for a short while (a real sleep, or virtual time
    // moving on).
    virtual void pause(double seconds) = 0;
};

// Why a port number did not open, in the system's terms.
struct PortOpenError {
    enum class Reason { NoDevice, NotFound, PermissionDenied, Busy, Other };
    Reason reason = Reason::Other;
    std::string device;      // the device the number stands for; empty with NoDevice
    std::string description; // the system's own words
    // With PermissionDenied: the group whose members may open the device, empty
    // when none may. Initialised, so brace lists without it stay warning-free.
    std::string group = {};
};

class SerialPort {
  public:
    virtual ~SerialPort() = default;
    // settings such as "19200,N,8,1"; why the port could not be opened.
    virtual std::optional<PortOpenError> open(int portNumber, std::string_view settings) = 0;
    virtual void close() = 0;
    // False also once the device went away (unplugged) while open: the port
    // then closes itself within a read or two.
    virtual bool isOpen() const = 0;
    virtual bool write(std::string_view bytes) = 0;
    // Everything received since the last read, without waiting.
    virtual std::string readAvailable() = 0;
    // The device a port number stands for on this computer; empty when none.
    virtual std::string deviceName(int portNumber) const = 0;
};

class Launcher {
  public:
    virtual ~Launcher() = default;
    // Starts a program with an argument list (never through a shell), without waiting.
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    virtual int widthTwips(std::string_view text) const = 0;
};

} // namespace lt
