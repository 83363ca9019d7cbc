// The graph buttons "Off", "Ret", "Adv" / "Send to Kestrova", the closest
// match and the graph's menu commands.
#include <cmath>

#include "analysis/closest_match.h"
#include "analysis/profile_graph.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/number_text.h"

namespace lt {

// Only the stored shift changes; the graph keeps its drawing until it is turned off and drawn
// again, as the notice says.
void ProfileGraph::offButton() {
    state.ProfileShiftDeg = 0;
    host_.dialogs.show(kShiftChangeNotice);
    host_.graph.hideCursorMarkers();
}

void ProfileGraph::advanceButton() {
    if (state.advButtonCaption == "Send to Kestrova")
        sendToKestrova();
    else
        shiftButton(true);
}

// The prompt repeats until Cancel or an empty answer, an 'F' with a baseline set, or a number from
// 0 to 20. An advance is stored negative and a retard positive: advance 5 gives ProfileShiftDeg =
// -5.
void ProfileGraph::shiftButton(bool advance) {
    const std::string word = advance ? "Advance" : "Retard";
    const bool withBaseline = !host_.settings.BaselineProfileFile.empty();
    std::string prompt =
        "Enter the degrees of " + word + " you want in the Cam Profile, a number from 0 to 20.";
    if (withBaseline)
        prompt += "\r\rEnter 'F' if you want the program to Find the amount of Advance or Retard "
                  "to produce the closest match between the Current profile and the Baseline "
                  "profile.";
    for (;;) {
        const auto answer = host_.dialogs.input({prompt, "Degrees of Advance", " "});
        // Cancelling returns before hideCursorMarkers, leaving the shift and markers as they were.
        if (!answer || answer->empty())
            return;
        // Without a baseline, 'F' is not special and goes on to be parsed as a number.
        if (withBaseline && (*answer == "F" || *answer == "f")) {
            findClosestMatch();
            break;
        }
        const double degrees = parseNumber(*answer);
        if (degrees < 0 || degrees > 20) {
            host_.dialogs.show("The number must be between 0 and 20.  Try again, or 'Cancel'.");
            continue;
        }
        state.ProfileShiftDeg = static_cast<float>(advance ? -degrees : degrees);
        host_.dialogs.show(kShiftChangeNotice);
        break;
    }
    host_.graph.hideCursorMarkers();
}

void ProfileGraph::findClosestMatch() {
    // The match works on the points both passes of the last graph left in ProfilePoints. An empty
    // wording adds no reliability note, and anything but Yes keeps the old shift.
    const MatchResult best = closestMatch(state.ProfilePoints);
    const std::string word = matchWord(best.shift);
    const std::string wording = matchWording(best.error);
    const std::string degrees = numberText(std::abs(best.shift));
    MessageBox box;
    box.title = "Keep " + degrees + " deg of " + word + " ?";
    box.text = "Closest match was obtained at " + degrees + " deg of " + word + " ?";
    if (!wording.empty())
        box.text += "\r\rNote:  The average difference in lift between these 2 profiles is about " +
                    formatNumber(best.error, "###.000") + ".\r\rThese 2 profiles are " + wording +
                    " different from each other, so this suggested " + word +
                    " may not be very reliable.";
    box.text += "\r\rDo you want to keep this?";
    box.buttons = Buttons::YesNoCancel;
    box.icon = Icon::Question;
    if (host_.dialogs.message(box) != Answer::Yes)
        return;
    state.ProfileShiftDeg = static_cast<float>(best.shift);
    host_.dialogs.show(kShiftChangeNotice);
}

void ProfileGraph::sendToKestrova() {
    MessageBox box;
    box.text = "Do you want to return to the Kestrova with this cam profile?";
    box.title = "Return to Kestrova?";
    box.buttons = Buttons::YesNoCancel;
    box.icon = Icon::Question;
    if (host_.dialogs.message(box) != Answer::Yes)
        return;
    // The flag is set before exitProgram so the exit path can see the return was asked for;
    // without an exitProgram callback only the flag changes.
    host_.window.ReturnToKestrova = 1;
    if (host_.exitProgram)
        host_.exitProgram();
}

void ProfileGraph::chooseExtraData(std::int16_t GraphExtraData) {
    static const char* const kMessages[] = {
        "Extra Data will now NOT be shown on the graph.",
        "Instantaneous RPM will now be shown on the graphs.",
        "Cylinder Pressure will now be shown on the graphs.",
    };
    // An out-of-range choice changes nothing and shows no message, which also keeps kMessages'
    // index in range.
    if (GraphExtraData < 0 || GraphExtraData > 2)
        return;
    host_.settings.GraphExtraData = GraphExtraData;
    host_.dialogs.show(kMessages[GraphExtraData]);
    if (host_.UpdateForm)
        host_.UpdateForm();
}

void ProfileGraph::chooseReport(std::int16_t GraphReportChoice) {
    static const char* const kMessages[] = {
        "Now NO report of events and duration at various lifts will be offered when you create "
        "a graph.",
        "Now a report of events and duration at various lifts will be offered each time you "
        "create a graph.",
        "Now a report of events and duration at various lifts, and the difference between the "
        "current Cam File and the Baseline file (if any), will be offered each time you create a "
        "graph.",
    };
    // Same guard as chooseExtraData: values 0 to 2 only, each matching its message.
    if (GraphReportChoice < 0 || GraphReportChoice > 2)
        return;
    host_.settings.GraphReportChoice = GraphReportChoice;
    host_.dialogs.show(kMessages[GraphReportChoice]);
    if (host_.UpdateForm)
        host_.UpdateForm();
}

} // namespace lt
