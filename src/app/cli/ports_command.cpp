// ports: the "Com Port" probe of ports 1 to 16, with the device behind each
// number that opened.
#include "app/cli/cli_command.h"
#include "core/number_text.h"
#include "link/logger_link.h"
#include "link/service_commands.h"

namespace lt::cli {

int runPorts(CliContext& context, const std::vector<std::string>&) {
    Program& program = context.program;
    program.readConfig();
    const auto port = attachLoggerPort(context);
    LoggerLink& link = program.link;
    std::vector<RefusedPort> refused;
    // The numbers that opened come back as the result, and the ports that refused are gathered
    // into refused for the permission lines printed below.
    const std::vector<int> opened = link.probeComPorts(&refused);
    // The attached port is closed after the probe, before anything is printed. It is still passed
    // to portDeviceLines for the device behind each number.
    port->close();
    context.out << "Available Com Ports on this computer appear to be:\n   " << portListText(opened)
                << '\n';
    for (const std::string& line : portDeviceLines(opened, *port))
        context.out << line << '\n';
    for (const std::string& line : portPermissionLines(refused))
        context.out << line << '\n';
    // The first ComPort setting comes last, trimmed. The command returns 0 even when no port
    // opened.
    context.out << "Com Port setting: " << trimmedNumberText(program.settings.ComPort[0]) << '\n';
    return 0;
}

} // namespace lt::cli
