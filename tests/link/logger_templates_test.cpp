// Reading the logger's lift templates and writing back the changed fields,
// against the simulated logger on virtual time.
#include <gtest/gtest.h>

#include "link/logger_port.h"
#include "link/logger_templates.h"
#include "link_bench.h"

namespace lt::test {
namespace {

// Tests TransferTemplates against the simulated logger. With a flag of 0 it reads templates 1 to
// 12 into slots 1 to 12 of a LiftTemplates, leaves slot 0 alone, and keeps a copy as
// templatesAsRead. With 1 it wakes the logger and sends each field that differs from
// templatesAsRead, paced one piece at a time, then reports which ones the logger echoed in
// lastTemplateWrite. parseTemplateReply is checked on its own. withTemplates fills the simulated
// logger with template n, named "CAM n", stored at index n-1, and PanelWatch records the Please
// Wait labels in order.
sim::LoggerScenario withTemplates(std::function<void(sim::LoggerScenario&)> adjust = {},
                                  std::function<void(sim::ScenarioSetup&)> setup = {}) {
    sim::LoggerScenario scenario = LinkBench::scenario(0, false, setup);
    for (std::size_t i = 0; i < scenario.templates.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        // For i = 11, n is "12", giving IR "1.120" and IL "0.012"; ER and EL are the same in every
        // template.
        scenario.templates[i] = {"CAM " + n, "1." + n + "0", "1.55", "0.0" + n, "0.020"};
    }
    if (adjust)
        adjust(scenario);
    return scenario;
}

// Each label the "Please Wait" panel showed while visible, in order.
struct PanelWatch {
    // Hooks the panel into the link. On each event pass it appends the label only while the panel
    // is visible and only when the label differs from the last one recorded, so a label held
    // across many passes is listed once.
    explicit PanelWatch(LinkBench& bench) {
        bench.link.attachPleaseWait(panel);
        bench.events.onEvents = [this] {
            if (panel.visible && (labels.empty() || labels.back() != panel.label))
                labels.push_back(panel.label);
        };
    }
    PleaseWaitPanel panel;
    std::vector<std::string> labels;
};

// The pieces sent after the first `skip` ones.
std::vector<std::string> piecesAfter(const LinkBench& bench, std::size_t skip) {
    const std::vector<std::string> all = bench.pieces();
    // skip is clamped to the size, so skipping past the end gives an empty list instead of an
    // invalid iterator.
    return {all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())), all.end()};
}

// Splits text into one-character pieces, matching how the link sends a field's text.
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> pieces;
    for (char c : text)
        pieces.emplace_back(1, c);
    return pieces;
}

TEST(TemplateReply, CutsTheNameAndTheFourItems) {
    struct Case {
        const char* reply;
        std::optional<LiftTemplate> parsed;
    };
    // Per these cases the name starts one character after the first colon, whatever that character
    // is ("T:x  ROLLER " yields "  ROLLER "), and runs to CR LF. The next line must hold IR, ER,
    // IL and EL in that order, each ended by ", " except EL, which must end with CR LF. Text after
    // that line is ignored.
    const Case cases[] = {
        {"DT 3\r\nTemplate 3: HYD 1.5\r\nIR 1.50, ER 1.60, IL 0.000, EL 0.012\r\n",
         LiftTemplate{"HYD 1.5", "IR 1.50", "ER 1.60", "IL 0.000", "EL 0.012"}},
        // The name keeps its blanks; blanks around the items go.
        {"T:x  ROLLER \r\n  IR 1.7 ,  ER 1.7, IL .0,   EL 2 \r\nmore",
         LiftTemplate{"  ROLLER ", "IR 1.7", "ER 1.7", "IL .0", "EL 2"}},
        {"T: N\r\nIR 1, ER 2, IL 3,EL 4\r\n", std::nullopt}, // "IL" runs to the line end
        {"A:B\r\nIR 1, ER 2, IL 3, EL 4\r\n", LiftTemplate{"", "IR 1", "ER 2", "IL 3", "EL 4"}},
        {"Template 1 NAME\r\nIR 1, ER 2, IL 3, EL 4\r\n", std::nullopt}, // no ":"
        {"T: NAME IR 1, ER 2, IL 3, EL 4\r\n", std::nullopt},            // no line after the name
        {"T: N\r\nER 1, IR 2, IL 3, EL 4\r\n", std::nullopt},            // out of order
        {"T: N\r\nIR 1, ER 2, IL 3\r\n", std::nullopt},                  // no "EL"
        {"T: N\r\nIR 1, ER 2, IL 3, EL 4", std::nullopt},                // "EL" line not ended
        {"T: N\r\nIR 1 ER 2, IL 3, EL 4\r\n", std::nullopt},             // no ", " after IR
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        EXPECT_EQ(parseTemplateReply(c.reply), c.parsed);
    }
}

TEST(LoggerTemplates, ReadsTwelveWithTheLabelCountingAndHidesThePanel) {
    LinkBench bench(withTemplates());
    PanelWatch watch(bench);
    LiftTemplates templates;
    // Slot 0 is filled first, so the test shows that reading leaves it as it was.
    templates[0] = {"SLOT 0", "kept", "", "", ""};
    EXPECT_EQ(bench.link.TransferTemplates(templates, 0), 0);

    std::vector<std::string> labels;
    for (int n = 1; n <= 12; ++n)
        labels.push_back("Reading Template " + std::to_string(n));
    EXPECT_EQ(watch.labels, labels);
    EXPECT_FALSE(watch.panel.visible);
    EXPECT_EQ(templates[0], (LiftTemplate{"SLOT 0", "kept", "", "", ""}));
    EXPECT_EQ(templates[3], (LiftTemplate{"CAM 3", "1.30", "1.55", "0.03", "0.020"}));
    EXPECT_EQ(templates[12], (LiftTemplate{"CAM 12", "1.120", "1.55", "0.012", "0.020"}));
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(bench.link.templatesAsRead()[n], templates[n]) << n;
    EXPECT_TRUE(bench.dialogs.messages.empty());

    const std::vector<std::string> pieces = bench.pieces();
    ASSERT_GE(pieces.size(), 5u);
    // Each request is D, T, then the number with its leading blank as one piece, then CR. The last
    // request asks for template 12, and requests follow each other 1.7 s apart in virtual time.
    EXPECT_EQ(std::vector<std::string>(pieces.end() - 4, pieces.end()),
              (std::vector<std::string>{"D", "T", " 12", "\r"}));
    EXPECT_NEAR(bench.timeOf({"D", "T", " 2"}) - bench.timeOf({"D", "T", " 1"}), 1.7, 0.01);
    EXPECT_NEAR(bench.timeOf({"D", "T", " 1"}) - bench.timeOf({"w"}), 0.75, 0.01)
        << "wake-up, 0.1 s, then 0.5 s before the first request";
}

TEST(LoggerTemplates, ItemsShorterThanSixCharactersKeepTheEarlierText) {
    struct Case {
        const char* logger;
        const char* earlier;
        const char* after;
    };
    const Case cases[] = {
        {"1.5", "old", "1.5"}, // "IR 1.5": six characters
        {"2", "old", "old"},   // "IR 2"
        {"25", "old", "old"},  // "IR 25": five
        {"", "old", "old"},    {"1.500", "", "1.500"},
    };
    // The length counted includes the "IR " prefix, but only the value after it is stored. An
    // earlier empty text is overwritten like any other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logger);
        LinkBench bench(
            withTemplates([&](sim::LoggerScenario& s) { s.templates[3].IR = c.logger; }));
        LiftTemplates templates;
        templates[4][kIntakeRockerRatio] = c.earlier;
        bench.link.TransferTemplates(templates, 0);
        EXPECT_EQ(templates[4][kIntakeRockerRatio], c.after);
        EXPECT_EQ(templates[4][kTemplateName], "CAM 4") << "the rest of the template is read";
    }
}

TEST(LoggerTemplates, AReplyWithoutExhaustLashLeavesTheWholeTemplate) {
    // The simulated logger drops EL from template 5's reply, so parsing fails for that template
    // alone.
    LinkBench bench(
        withTemplates({}, [](sim::ScenarioSetup& s) { s.faults.templateWithoutEL = 5; }));
    LiftTemplates templates;
    const LiftTemplate mine{"MINE", "a", "b", "c", "d"};
    templates[5] = mine;
    EXPECT_EQ(bench.link.TransferTemplates(templates, 0), 0);
    // A failed parse leaves the caller's slot untouched and the as-read copy empty, and reading
    // carries on with template 6.
    EXPECT_EQ(templates[5], mine);
    EXPECT_EQ(bench.link.templatesAsRead()[5], LiftTemplate{});
    EXPECT_EQ(templates[6][kTemplateName], "CAM 6");
    EXPECT_TRUE(bench.dialogs.messages.empty()) << "an unreadable template is passed over silently";
}

TEST(LoggerTemplates, NoReplyEndsTheReadingKeepingWhatCameSoFar) {
    LinkBench bench(withTemplates());
    TamperingPort cable(bench.port);
    // Every reply chunk after "DT 4" has been sent comes back empty, so template 4 gets no answer.
    // sent is the text written so far, joined from its pieces.
    cable.rewrite = [](const std::string& sent, const std::string& chunk) {
        return sent.find("DT 4") == std::string::npos ? chunk : std::string();
    };
    bench.link.attachPort(cable);
    PanelWatch watch(bench);
    LiftTemplates templates;
    templates[4] = {"MINE", "a", "b", "c", "d"};
    // A missing reply makes the call return 1 with the port message. The panel is hidden,
    // templates 1 to 3 stay as read, and slot 4 stays as the caller had it.
    EXPECT_EQ(bench.link.TransferTemplates(templates, 0), 1);
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{portNotValidText(1)});
    EXPECT_FALSE(watch.panel.visible);
    EXPECT_EQ(watch.labels.back(), "Reading Template 4");
    EXPECT_EQ(templates[3][kTemplateName], "CAM 3");
    EXPECT_EQ(templates[4], (LiftTemplate{"MINE", "a", "b", "c", "d"}));
    EXPECT_EQ(bench.timeOf({"D", "T", " 5"}), -1) << "no request after the silent one";
}

TEST(LoggerTemplates, APortThatDoesNotOpenSendsNothing) {
    // Reading and saving both fail the same way here, before any piece is sent.
    for (std::int16_t saveFlag : {0, 1}) {
        SCOPED_TRACE(saveFlag);
        LinkBench bench(withTemplates());
        TamperingPort cable(bench.port);
        cable.openError = PortOpenError{PortOpenError::Reason::Busy, "/dev/ttyACM0", "busy"};
        bench.link.attachPort(cable);
        PanelWatch watch(bench);
        LiftTemplates templates;
        templates[2][kTemplateName] = "CHANGED";
        EXPECT_EQ(bench.link.TransferTemplates(templates, saveFlag), 1);
        ASSERT_EQ(bench.dialogs.messages.size(), 1u);
        // rfind at position 0 checks that the first message starts with the port text, which may
        // be followed by more.
        EXPECT_EQ(bench.dialogs.messages[0].text.rfind(portNotValidText(1), 0), 0u);
        EXPECT_TRUE(bench.pieces().empty());
        EXPECT_TRUE(watch.labels.empty()) << "the panel never comes up";
    }
}

// Reads the logger's templates, as the editor does before a save.
LiftTemplates readFirst(LinkBench& bench) {
    LiftTemplates templates;
    // Save tests call this first. A save compares against templatesAsRead, so with no edits
    // afterwards it sends only the wake-up.
    EXPECT_EQ(bench.link.TransferTemplates(templates, 0), 0);
    return templates;
}

TEST(LoggerTemplates, OneChangedExhaustLashIsOnePacedRequest) {
    LinkBench bench(withTemplates());
    LiftTemplates templates = readFirst(bench);
    PanelWatch watch(bench);
    templates[7][kExhaustLash] = ".012";
    // before marks where this save's pieces start in the transcript.
    const std::size_t before = bench.pieces().size();
    EXPECT_EQ(bench.link.TransferTemplates(templates, 1), 0);

    std::vector<std::string> request = {"w", "E", "T", " ", "7"};
    for (const std::string& c : characters(" EL .012\r"))
        request.push_back(c);
    EXPECT_EQ(piecesAfter(bench, before), request);
    const auto& t = bench.port.transcript();
    // Starting from before + 2 skips the gap after the wake-up and checks that each piece from T
    // onward follows the previous one by 0.05 s.
    for (std::size_t i = before + 2; i < t.size(); ++i)
        EXPECT_NEAR(t[i].time - t[i - 1].time, 0.05, 0.001) << bench.pieces()[i];
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{" 1 changes saved to logger."});
    // The label reads "Saving Template 1" although the changed template is 7.
    EXPECT_EQ(watch.labels, std::vector<std::string>{"Saving Template 1"});
    EXPECT_FALSE(watch.panel.visible);
    // logger.templates() is indexed from 0, so index 6 is template 7.
    EXPECT_EQ(bench.logger.templates()[6].EL, ".012");
    EXPECT_TRUE(bench.link.lastTemplateWrite().unconfirmed.empty());
    EXPECT_EQ(bench.link.templatesAsRead()[7][kExhaustLash], "0.020") << "writing is not reading";
}

TEST(LoggerTemplates, NamesAndValuesGoAsTheyAreInTemplateOrder) {
    LinkBench bench(withTemplates());
    LiftTemplates templates = readFirst(bench);
    templates[12][kIntakeRockerRatio] = "1.70";
    templates[2][kTemplateName] = " SOLID, 1.6 ";
    templates[0][kTemplateName] = "slot 0 is never sent";
    const std::size_t before = bench.pieces().size();
    EXPECT_EQ(bench.link.TransferTemplates(templates, 1), 0);

    // Changes go out in template order, 2 before 12, after a single wake-up. A name goes as E, N
    // and a field as E, T, each followed by a blank, the number as one piece ("12" included), a
    // blank, the text and CR. Commas and blanks in a name are sent as typed, and slot 0 is never
    // sent.
    std::vector<std::string> expected = {"w", "E", "N", " ", "2"};
    for (const std::string& c : characters("  SOLID, 1.6 \r"))
        expected.push_back(c);
    for (const char* p : {"E", "T", " ", "12"})
        expected.push_back(p);
    for (const std::string& c : characters(" IR 1.70\r"))
        expected.push_back(c);
    EXPECT_EQ(piecesAfter(bench, before), expected);
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{" 2 changes saved to logger."});
    EXPECT_EQ(bench.logger.templates()[1].name, " SOLID, 1.6 ");
    EXPECT_EQ(bench.logger.templates()[11].IR, "1.70");
}

TEST(LoggerTemplates, SavingWithoutAChangeWritesNothing) {
    LinkBench bench(withTemplates());
    LiftTemplates templates = readFirst(bench);
    const std::size_t before = bench.pieces().size();
    EXPECT_EQ(bench.link.TransferTemplates(templates, 1), 0);
    EXPECT_EQ(piecesAfter(bench, before), std::vector<std::string>{"w"});
    EXPECT_EQ(bench.dialogs.texts(), std::vector<std::string>{" 0 changes saved to logger."});
}

TEST(LoggerTemplates, ASecondSaveWritesTheSameChangesAgain) {
    LinkBench bench(withTemplates());
    LiftTemplates templates = readFirst(bench);
    templates[7][kExhaustLash] = ".012";
    const std::size_t start = bench.pieces().size();
    bench.link.TransferTemplates(templates, 1);
    const std::vector<std::string> first = piecesAfter(bench, start);
    const std::size_t second = bench.pieces().size();
    // The first save does not update templatesAsRead, so the second save finds the same difference
    // and sends identical pieces.
    bench.link.TransferTemplates(templates, 1);
    EXPECT_EQ(piecesAfter(bench, second), first);
    EXPECT_EQ(bench.dialogs.texts(), (std::vector<std::string>{" 1 changes saved to logger.",
                                                               " 1 changes saved to logger."}));
}

// The gap before each piece of the field's request in one attempt.
std::vector<double> gapsFrom(const LinkBench& bench, std::size_t first, std::size_t count) {
    std::vector<double> gaps;
    const auto& t = bench.port.transcript();
    // Gives count - 1 gaps, one before each piece after the first, and stops at the end of the
    // transcript.
    for (std::size_t i = first + 1; i < first + count && i < t.size(); ++i)
        gaps.push_back(t[i].time - t[i - 1].time);
    return gaps;
}

TEST(LoggerTemplates, AnEchoThatNeverComesIsTriedFourTimesAndNotCountedAsSaved) {
    LinkBench bench(
        withTemplates({}, [](sim::ScenarioSetup& s) { s.faults.templateEchoNever = true; }));
    LiftTemplates templates = readFirst(bench);
    templates[7][kExhaustLash] = ".012";
    const std::size_t before = bench.pieces().size() + 1; // after the wake-up
    EXPECT_EQ(bench.link.TransferTemplates(templates, 1), 0) << "the logger was reached";

    std::vector<std::string> attempt = {"E", "T", " ", "7"};
    for (const std::string& c : characters(" EL .012\r"))
        attempt.push_back(c);
    std::vector<std::string> four;
    for (int i = 0; i < 4; ++i)
        four.insert(four.end(), attempt.begin(), attempt.end());
    EXPECT_EQ(piecesAfter(bench, before), four);
    // Attempt k spaces its pieces 0.05 * k s apart, so the four attempts use 0.05, 0.10, 0.15 and
    // 0.20 s, with no wake-up between them.
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        for (double gap : gapsFrom(bench, before + (k - 1) * attempt.size(), attempt.size()))
            EXPECT_NEAR(gap, 0.05 * k, 0.001);
    }
    // An unechoed field is not counted. It is listed by template and field name after a CR, and
    // the simulated logger's value stays at 0.020.
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{
                  " 0 changes saved to logger.",
                  "The logger did not confirm these changes:\rTemplate 7 exhaust lash"}));
    ASSERT_EQ(bench.link.lastTemplateWrite().unconfirmed.size(), 1u);
    EXPECT_EQ(bench.link.lastTemplateWrite().unconfirmed[0].templateNumber, 7);
    EXPECT_EQ(bench.link.lastTemplateWrite().unconfirmed[0].field, kExhaustLash);
    EXPECT_EQ(bench.logger.templates()[6].EL, "0.020");
}

TEST(LoggerTemplates, OnlyTheConfirmedChangesCountAsSaved) {
    LinkBench bench(withTemplates());
    TamperingPort cable(bench.port);
    // The logger's echo of one field gets lost on the line, every time.
    cable.rewrite = [](const std::string&, std::string chunk) {
        // Erases every occurrence of the echo in a chunk, not just the first.
        for (std::size_t at; (at = chunk.find("IL 9.9")) != std::string::npos;)
            chunk.erase(at, 6);
        return chunk;
    };
    bench.link.attachPort(cable);
    LiftTemplates templates = readFirst(bench);
    // Three changes are made: template 3's name and intake lash, and template 10's exhaust rocker
    // ratio. Only the intake lash loses its echo, so two are confirmed.
    templates[3][kTemplateName] = "NEW NAME";
    templates[3][kIntakeLash] = "9.9";
    templates[10][kExhaustRockerRatio] = "1.45";
    EXPECT_EQ(bench.link.TransferTemplates(templates, 1), 0);
    EXPECT_EQ(bench.dialogs.texts(),
              (std::vector<std::string>{
                  " 2 changes saved to logger.",
                  "The logger did not confirm these changes:\rTemplate 3 intake lash"}));
    const TemplateWriteReport& report = bench.link.lastTemplateWrite();
    EXPECT_EQ(report.confirmed, 2);
    ASSERT_EQ(report.unconfirmed.size(), 1u);
    EXPECT_EQ(report.unconfirmed[0].templateNumber, 3);
    EXPECT_EQ(report.unconfirmed[0].field, kIntakeLash);
}

} // namespace
} // namespace lt::test
