// The platform services one program run works with, handed to each subsystem.
#pragma once

#include "core/host.h"

namespace lt {

struct HostServices {
    Dialogs& dialogs;
    EventPump& events;
    Clock& clock;
};

} // namespace lt
