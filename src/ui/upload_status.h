// The main window's status bar during an upload: which pass and record the
// upload is on, and how much of the reply has come.
#pragma once

#include <QStatusBar>

#include "link/upload_observer.h"

namespace lt::ui {

class UploadStatus : public UploadObserver {
  public:
    explicit UploadStatus(QStatusBar& bar) : bar_(bar) {}

    void stepStarted(UploadStep step, int record) override;
    void replyGrew(std::size_t characters) override;
    void uploadEnded() override;

  private:
    QStatusBar& bar_;
    UploadStep step_ = UploadStep::Profile;
    int record_ = 0;
};

} // namespace lt::ui
