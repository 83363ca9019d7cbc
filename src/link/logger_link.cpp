/*
 * Gives the main window and the command-line tool one object for every logger exchange. Each
 * method hands the one LinkContext it owns to the free function of the same name, so upload,
 * clock, port, PID and template exchanges all share one port, observer and panel. Until real ones
 * are attached, the context points at the placeholder port, observer and panel this object holds.
 */
#include "link/logger_link.h"

#include "link/logger_clock.h"
#include "link/service_commands.h"

namespace lt {

// context_ must stay declared before upload_ and live_, which are built on it.
LoggerLink::LoggerLink(Settings& settings, WindowState& window, RecordTable& records,
                       const ProgramFolder& folder, HostServices host,
                       const std::function<void()>& beforeRename, LinkClient& client)
    : context_{settings, window, records, folder,        host, beforeRename, &noPort_, &unwatched_,
               client,   {},     {},      &unseenPanel_, {}},
      upload_(context_) {}

void LoggerLink::ReadAndResetLoggerTime() {
    lt::ReadAndResetLoggerTime(context_);
}

bool LoggerLink::SetLoggerTimeSub(std::int16_t JustCheckingFlag, std::string& TempTime,
                                  std::string& TempDate, std::int16_t DontAsk) {
    return lt::SetLoggerTimeSub(context_, JustCheckingFlag, TempTime, TempDate, DontAsk);
}

void LoggerLink::ChooseComPort() {
    lt::ChooseComPort(context_);
}
std::vector<int> LoggerLink::probeComPorts(std::vector<RefusedPort>* refused) {
    return lt::probeComPorts(context_, refused);
}
void LoggerLink::PID() {
    lt::PID(context_);
}
void LoggerLink::PidOff() {
    lt::PidOff(context_);
}

std::int16_t LoggerLink::TransferTemplates(LiftTemplates& templates, std::int16_t saveFlag) {
    const TemplateTransfer transfer = lt::TransferTemplates(context_, templates, saveFlag);
    // Only a save replaces the report; a read keeps the last write's report.
    if (saveFlag == 1)
        lastTemplateWrite_ = transfer.written;
    return transfer.errorFlag;
}

} // namespace lt
