/*
 * Turns an upload step into the one-line text a front end shows; the progress form appends the
 * count of reply characters received to that same step text.
 */
#include "link/upload_observer.h"

namespace lt {

std::string uploadStepText(UploadStep step, int record) {
    switch (step) {
    case UploadStep::Profile:
        return "Profile pass: reading the cam profile";
    case UploadStep::Record:
        return "Records pass: reading record " + std::to_string(record);
    case UploadStep::Saving:
        return "Saving the new records";
    case UploadStep::ClockCheck:
        return "Reading the logger's clock";
    }
    // Reached only for a value outside the four named steps, which gives an empty line.
    return {};
}

std::string uploadProgressText(UploadStep step, int record, std::size_t characters) {
    return uploadStepText(step, record) + " (" + std::to_string(characters) +
           " characters received)";
}

} // namespace lt
