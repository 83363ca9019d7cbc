/*
 * Writes upload progress to the status bar. The step and record from stepStarted are kept so that
 * each reply-growth message names them, and the finished message clears after ten seconds.
 */
#include "ui/upload_status.h"

namespace lt::ui {

namespace {
constexpr int kEndedMessageMs = 10000;
}

void UploadStatus::stepStarted(UploadStep step, int record) {
    step_ = step;
    record_ = record;
    bar_.showMessage(QString::fromStdString(uploadStepText(step, record)));
}

void UploadStatus::replyGrew(std::size_t characters) {
    bar_.showMessage(QString::fromStdString(uploadProgressText(step_, record_, characters)));
}

void UploadStatus::uploadEnded() {
    bar_.showMessage(QStringLiteral("Upload finished."), kEndedMessageMs);
}

} // namespace lt::ui
