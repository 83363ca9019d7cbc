// A calculator page on a scratch home folder with the shipped definition
// files, scripted dialogs, virtual time and a logger that hands out a fixed
// set of templates and notes each transfer.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/calculator_page.h"
#include "support/scripted_dialogs.h"
#include "support/temp_folder.h"
#include "support/virtual_time.h"

namespace lt::test {

struct Transfer {
    std::int16_t saveFlag;
    LiftTemplates templates; // as handed over
};

// Notes what the window is asked to do, and the model at the moment of printing.
struct RecordingCalculatorView : CalculatorView {
    void showPage() override { ++shows; }
    void focusInput(int index) override { focused.push_back(index); }
    void printWindow() override { printed.push_back(*model); }
    void closePage() override { ++closes; }
    const CalculatorModel* model = nullptr;
    int shows = 0;
    int closes = 0;
    std::vector<int> focused;
    std::vector<CalculatorModel> printed;
};

class CalcPageFixture {
  public:
    CalcPageFixture() {
        const std::filesystem::path shipped = std::filesystem::path(LOBETRACKER_DATA_HOME) / "CALC";
        std::filesystem::create_directories(home.path() / "CALC");
        for (const char* name : {"Cam-Template.CLC", "CylVol.CLC"})
            std::filesystem::copy_file(shipped / name, home.path() / "CALC" / name);
        // What an unchanged configuration holds.
        settings.CRSettings = {"40", "0", "300", "0",    "0",   "40",  "0",
                               "0",  "0", "0",   "5.95", "3.5", "1.70"};
        for (int n = 1; n <= kTemplateCount; ++n)
            logger[static_cast<std::size_t>(n)] = {"Logger " + std::to_string(n), "1.500", "1.600",
                                                   ".010", ".012"};
        window.DataFileName = "Shop/Engine1.qmi";
    }

    CalculatorPage& open(std::int16_t kind) {
        page = std::make_unique<CalculatorPage>(
            kind, CalculatorHost{
                      folder, settings, window, dialogs, events, clock,
                      [this](LiftTemplates& t, std::int16_t flag) { return transfer(t, flag); },
                      [this] {
                          ++savedRecordsWrites;
                          return savedRecordsWriteWorks;
                      },
                      [this] { ++compRatioHelpShown; }});
        view.model = &page->model();
        page->attachView(view);
        page->open();
        return *page;
    }

    // Types into an input the way the window reports it: focus, text, leave.
    bool type(int index, const std::string& text) {
        page->inputFocused(index);
        page->inputEdited(index, text);
        return page->leaveInput(index);
    }

    // Types a value the input refuses: one warning with this text, the old
    // text back and the focus on the input again.
    void expectRefused(std::int16_t kind, int index, const std::string& typed,
                       const std::string& warning) {
        open(kind);
        const std::string before = input(index).text;
        dialogs.messages.clear();
        view.focused.clear();
        EXPECT_FALSE(type(index, typed)) << typed;
        ASSERT_EQ(dialogs.messages.size(), 1u) << typed;
        EXPECT_EQ(dialogs.messages[0].text, warning);
        EXPECT_EQ(dialogs.messages[0].title, "Warning");
        EXPECT_EQ(dialogs.messages[0].icon, Icon::Exclamation);
        EXPECT_EQ(input(index).text, before);
        EXPECT_EQ(view.focused, std::vector<int>{index});
    }

    const CalcInputControl& input(int index) const {
        return page->model().inputs[static_cast<std::size_t>(index)];
    }
    const CalcOutputControl& output(int index) const {
        return page->model().outputs[static_cast<std::size_t>(index)];
    }

    TempFolder home;
    ProgramFolder folder{home.path()};
    Settings settings;
    WindowState window;
    ScriptedDialogs dialogs;
    CountingEventPump events;
    VirtualClock clock;
    RecordingCalculatorView view;
    LiftTemplates logger;
    std::int16_t loggerError = 0;
    std::vector<Transfer> transfers;
    std::function<void()> duringTransfer;
    int savedRecordsWrites = 0;
    bool savedRecordsWriteWorks = true;
    int compRatioHelpShown = 0;
    std::unique_ptr<CalculatorPage> page;

  private:
    std::int16_t transfer(LiftTemplates& templates, std::int16_t saveFlag) {
        transfers.push_back({saveFlag, templates});
        if (duringTransfer)
            duringTransfer();
        if (saveFlag == 0)
            templates = logger;
        return loggerError;
    }
};

} // namespace lt::test
