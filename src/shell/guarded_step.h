// Steps of the mode set-up and the resize handler that fail are skipped, and
// the next step runs; nothing is reported.
#pragma once

#include <exception>

namespace lt {

template <typename Step> void skipOnFailure(Step&& step) {
    try {
        step();
    } catch (const std::exception&) {
        // Skipped on purpose: the next step runs without a report.
    }
}

} // namespace lt
