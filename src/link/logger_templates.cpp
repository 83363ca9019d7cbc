/*
 * Moves the logger's lift templates in one direction per call. TransferTemplates opens the port,
 * wakes the logger, then either reads every template or writes back changes. Reading asks for each
 * template in turn and stores the parsed reply both in the templates shown and in
 * link.TemplatesAsRead. Writing sends only the fields that differ from TemplatesAsRead, one field
 * per request, and counts those the logger echoes back. A Please Wait panel stays up during the
 * exchange, and a lost port stops further sends with one message.
 */
#include "link/logger_templates.h"

#include "core/number_text.h"

namespace lt {

namespace {

constexpr double kReplyWait = 1.5;
constexpr double kPacingStep = 0.05;
constexpr int kWriteAttempts = 4; // paced 0.05, 0.10, 0.15 and 0.20 s
// An item shorter than this ("IR 2") carries no usable value.
constexpr std::size_t kShortestItem = 6;

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Cuts the text up to `end` off the front of rest; nothing when end is missing.
std::optional<std::string> cutUpTo(std::string& rest, const std::string& end) {
    const std::size_t at = rest.find(end);
    if (at == std::string::npos)
        return std::nullopt;
    std::string front = rest.substr(0, at);
    rest.erase(0, at + end.size());
    return front;
}

void showPanel(LinkContext& link, const std::string& label) {
    link.pleaseWait->label = label;
    link.pleaseWait->visible = true;
    link.notify();
    link.host.events.processEvents();
}

void hidePanel(LinkContext& link) {
    link.pleaseWait->visible = false;
    link.notify();
    link.host.events.processEvents();
}

void storeTemplate(const LiftTemplate& parsed, LiftTemplate& shown, LiftTemplate& asRead) {
    // The name is taken as parsed, even when empty. Each item drops its code and blank, so "IR
    // 1.50" is stored as "1.50".
    shown[kTemplateName] = asRead[kTemplateName] = parsed[kTemplateName];
    for (int f = kIntakeRockerRatio; f < kTemplateFieldCount; ++f) {
        const std::string& item = parsed[f];
        // A short item leaves that field as it was, in both copies.
        if (item.size() < kShortestItem)
            continue;
        shown[f] = asRead[f] = item.substr(3);
    }
}

TemplateTransfer readTemplates(LinkContext& link, LoggerPort& line, LiftTemplates& templates) {
    TemplateTransfer result;
    for (int n = 1; n <= kTemplateCount; ++n) {
        const std::string number = numberText(n); // " 1": the blank goes with it
        showPanel(link, "Reading Template" + number);
        // Each piece is followed by 0.05 s, so a request takes 0.2 s before the 1.5 s reply wait.
        line.writePieces({"D", "T", number, "\r"});
        line.WaitSeconds(kReplyWait);
        const std::string reply = line.read();
        // What came of a cut reply could fill the template wrongly.
        if (line.lost()) {
            link.host.dialogs.show(lostPortText("reading the templates"));
            hidePanel(link);
            result.errorFlag = 1;
            return result;
        }
        // No reply at all ends the read. Templates already read stay stored.
        if (reply.empty()) {
            link.host.dialogs.show(portNotValidText(link.settings.ComPort[0]));
            hidePanel(link);
            result.errorFlag = 1;
            return result;
        }
        // A reply that does not parse leaves that template unchanged, with no message.
        if (const std::optional<LiftTemplate> parsed = parseTemplateReply(reply))
            storeTemplate(*parsed, templates[n], link.TemplatesAsRead[n]);
    }
    hidePanel(link);
    return result;
}

// One character at a time.
void pacedWrite(LoggerPort& line, std::string_view text, double pacing) {
    for (char c : text) {
        line.write(std::string_view(&c, 1));
        line.WaitSeconds(pacing);
    }
}

enum class FieldEcho { Confirmed, Unconfirmed, PortLost };

// Confirmed when the logger echoed the field back within the four attempts.
FieldEcho writeField(LoggerPort& line, int n, int field, const std::string& text) {
    // The name goes out with request "N" and no code; other fields go with "T" and their code.
    // Intake lash 0.012 of template 3 is sent as "E", "T", " " and the trimmed number, then " IL
    // 0.012" and a CR one character at a time.
    const std::string request = field == kTemplateName ? "N" : "T";
    const std::string code =
        field == kTemplateName ? "" : std::string(kTemplateFieldCodes[field]) + " ";
    const std::string written = " " + code + text + "\r";
    for (int attempt = 1;; ++attempt) {
        // Each attempt is slower: pieces and characters go 0.05 s apart on the first attempt and
        // 0.20 s apart on the fourth.
        const double pacing = kPacingStep * attempt;
        for (const std::string& piece :
             {std::string("E"), request, std::string(" "), trimmedNumberText(n)}) {
            line.write(piece);
            line.WaitSeconds(pacing);
        }
        pacedWrite(line, written, pacing);
        for (int i = 0; i < 3; ++i)
            line.WaitSeconds(pacing);
        // The echo must hold the whole written text, leading blank and CR included.
        if (line.read().find(written) != std::string::npos)
            return FieldEcho::Confirmed;
        // Another attempt on a port that is gone would only take time.
        if (line.lost())
            return FieldEcho::PortLost;
        if (attempt == kWriteAttempts)
            return FieldEcho::Unconfirmed;
        // Waiting and draining before a retry means the next attempt is confirmed only by what
        // arrives after it is sent.
        line.WaitSeconds(kPacingStep * (attempt + 1));
        line.read();
    }
}

TemplateTransfer writeTemplates(LinkContext& link, LoggerPort& line,
                                const LiftTemplates& templates) {
    TemplateTransfer result;
    // The label stays "Saving Template 1" for the whole write.
    showPanel(link, "Saving Template 1");
    for (int n = 1; n <= kTemplateCount; ++n) {
        for (int f = 0; f < kTemplateFieldCount; ++f) {
            // Fields equal to what was last read are neither sent nor counted.
            if (templates[n][f] == link.TemplatesAsRead[n][f])
                continue;
            // Once the port is lost, every remaining changed field is listed as unconfirmed
            // without being sent.
            const FieldEcho echo = result.errorFlag == 1 ? FieldEcho::PortLost
                                                         : writeField(line, n, f, templates[n][f]);
            if (echo == FieldEcho::Confirmed)
                ++result.written.confirmed;
            else
                result.written.unconfirmed.push_back({n, f});
            // The loss is reported once, with the count confirmed before it.
            if (echo == FieldEcho::PortLost && result.errorFlag == 0) {
                result.errorFlag = 1;
                link.host.dialogs.show(lostPortText("saving the templates") + "\r\r" +
                                       numberText(result.written.confirmed) +
                                       " changes saved to logger.");
            }
        }
    }
    // After a loss no summary is shown; the loss message already gave the count.
    if (result.errorFlag == 1) {
        hidePanel(link);
        return result;
    }
    Dialogs& dialogs = link.host.dialogs;
    dialogs.show(numberText(result.written.confirmed) + " changes saved to logger.");
    if (!result.written.unconfirmed.empty()) {
        std::string text = "The logger did not confirm these changes:";
        for (const TemplateChange& change : result.written.unconfirmed)
            text += "\rTemplate " + trimmedNumberText(change.templateNumber) + " " +
                    templateFieldWords(change.field);
        dialogs.show(text);
    }
    hidePanel(link);
    return result;
}

} // namespace

std::string templateFieldWords(int field) {
    switch (field) {
    case kTemplateName:
        return "name";
    case kIntakeRockerRatio:
        return "intake rocker ratio";
    case kExhaustRockerRatio:
        return "exhaust rocker ratio";
    case kIntakeLash:
        return "intake lash";
    case kExhaustLash:
        return "exhaust lash";
    }
    return {};
}

std::optional<LiftTemplate> parseTemplateReply(std::string reply) {
    // A reply such as "...: NAME", CRLF, "IR 1.50, ER 1.60, IL 0.012, EL 0.014", CRLF yields NAME
    // and the four items with their codes. The colon and the character after it are dropped. The
    // name runs to the first CRLF. Each item must start with its code and end at ", ", and the
    // last ends at CRLF.
    const std::size_t colon = reply.find(':');
    if (colon == std::string::npos)
        return std::nullopt;
    // The min turns a reply ending right after the colon into an erase to the end instead of one
    // past it.
    reply.erase(0, std::min(colon + 2, reply.size()));
    LiftTemplate parsed;
    const std::optional<std::string> name = cutUpTo(reply, "\r\n");
    if (!name)
        return std::nullopt;
    parsed[kTemplateName] = *name;
    for (int f = kIntakeRockerRatio; f < kTemplateFieldCount; ++f) {
        // Blanks after each ", " are trimmed before the code is checked.
        reply = trimmed(reply);
        if (reply.rfind(kTemplateFieldCodes[f], 0) != 0)
            return std::nullopt;
        const std::optional<std::string> item = cutUpTo(reply, f == kExhaustLash ? "\r\n" : ", ");
        if (!item)
            return std::nullopt;
        parsed[f] = trimmed(*item);
    }
    return parsed;
}

TemplateTransfer TransferTemplates(LinkContext& link, LiftTemplates& templates,
                                   std::int16_t saveFlag) {
    LoggerPort line = link.line();
    // OpenLoggerPort has already shown its message.
    if (!line.OpenLoggerPort())
        return {1, {}};
    line.WakeLogger();
    if (line.lost()) {
        link.host.dialogs.show(
            lostPortText(saveFlag == 1 ? "saving the templates" : "reading the templates"));
        return {1, {}};
    }
    line.WaitSeconds(0.5);
    if (saveFlag == 1)
        return writeTemplates(link, line, templates);
    return readTemplates(link, line, templates);
}

} // namespace lt
