// Every exchange with the logger, as the main window and the command-line
// tool call them: upload, clock, Com Port, PID, lift templates.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "link/link_context.h"
#include "link/live_reader.h"
#include "link/logger_templates.h"
#include "link/upload.h"

namespace lt {

class LoggerLink {
  public:
    LoggerLink(Settings& settings, WindowState& window, RecordTable& records,
               const ProgramFolder& folder, HostServices host,
               const std::function<void()>& beforeRename, LinkClient& client);
    LoggerLink(const LoggerLink&) = delete;
    LoggerLink& operator=(const LoggerLink&) = delete;

    // The platform's serial port; until one is attached no port opens.
    void attachPort(SerialPort& port) { context_.port = &port; }
    // Who is told what an upload is doing; until one is attached, nobody.
    void attachUploadObserver(UploadObserver& observer) { context_.observer = &observer; }
    void detachUploadObserver() { context_.observer = &unwatched_; }
    // The window's "Please Wait" panel; until one is attached, one nobody sees.
    void attachPleaseWait(PleaseWaitPanel& panel) { context_.pleaseWait = &panel; }

    UploadResult ReadDataFromLogger() { return upload_.ReadDataFromLogger(); }
    void ReadAndResetLoggerTime();
    // False when the port went away in the middle (reported).
    bool SetLoggerTimeSub(std::int16_t JustCheckingFlag, std::string& TempTime,
                          std::string& TempDate, std::int16_t DontAsk);
    void ChooseComPort();
    std::vector<int> probeComPorts(std::vector<RefusedPort>* refused = nullptr);
    // The device behind a port number, as the attached port maps it.
    std::string portDevice(int portNumber) const { return context_.port->deviceName(portNumber); }
    void PID();
    void PidOff();
    // saveFlag 0 reads the logger's twelve templates into templates, 1 writes
    // the fields that differ from the last read; returns the error flag (1:
    // the logger could not be reached).
    std::int16_t TransferTemplates(LiftTemplates& templates, std::int16_t saveFlag);
    const LiftTemplates& templatesAsRead() const { return context_.TemplatesAsRead; }
    // What the last write had confirmed by the logger's echo.
    const TemplateWriteReport& lastTemplateWrite() const { return lastTemplateWrite_; }

    const UploadProgress& progress() const { return context_.progress; }
    ServicePanel& panel() { return context_.panel; }
    bool uploadBusy() const { return upload_.UploadBusy == 1; }
    const Upload& upload() const { return upload_; }
    // The port side of live readings, on the same port.
    LiveReader& live() { return live_; }

  private:
    NoSerialPort noPort_;
    UnwatchedUpload unwatched_;
    PleaseWaitPanel unseenPanel_;
    LinkContext context_;
    Upload upload_;
    LiveReader live_{context_};
    TemplateWriteReport lastTemplateWrite_;
};

} // namespace lt
