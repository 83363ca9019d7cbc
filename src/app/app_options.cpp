#include "app/app_options.h"

#include <cstdlib>

namespace lt {

namespace {
bool parsePort(const std::string& spec, AppOptions& options) {
    const std::size_t eq = spec.find('=');
    if (eq == std::string::npos || eq == 0 || eq + 1 == spec.size())
        return false;
    char* end = nullptr;
    const long number = std::strtol(spec.c_str(), &end, 10);
    if (end != spec.c_str() + eq || number < 1 || number > 16)
        return false;
    options.portDevices[static_cast<int>(number)] = spec.substr(eq + 1);
    return true;
}
} // namespace

AppOptions parseAppOptions(const std::vector<std::string>& arguments) {
    AppOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == "--home" || a == "--port") {
            if (!hasValue) {
                options.error = a + " needs a value";
                return options;
            }
            const std::string& value = arguments[++i];
            if (a == "--home") {
                options.home = value;
            } else if (!parsePort(value, options)) {
                options.error = "--port takes N=DEVICE with N from 1 to 16, not \"" + value + "\"";
                return options;
            }
        } else if (a.starts_with("--home=")) {
            options.home = a.substr(7);
        } else if (a.starts_with("--port=")) {
            if (!parsePort(a.substr(7), options)) {
                options.error = "--port takes N=DEVICE with N from 1 to 16, not \"" + a.substr(7) + "\"";
                return options;
            }
        } else {
            options.rest.push_back(a);
        }
    }
    return options;
}

} // namespace lt
