/*
 * Fills the calculator model from a definition file chosen by the page kind, loads the page's data
 * and applies each user action to the model before telling the view to show it. open must run
 * first, since layOut builds the input and output controls that every later handler indexes. An
 * edited value goes through leaveInput, which tidies the text, checks its limits and then calls
 * recalculate. On the templates page, recalculate writes inputs 2 onward back into the chosen slot
 * of the shown table and rebuilds the table text. On the settings page it derives the rod ratio in
 * output 1 and the chamber volume in output 0.
 */
#include "records/calculator_page.h"

#include "core/blank_trim.h"
#include "core/format_pattern.h"
#include "core/lenient_parse.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "records/template_table_text.h"
#include "records/templates_file.h"

namespace lt {

namespace {

// Template fields map onto consecutive inputs from here: field f goes to input 2 + f, so the name
// is field 0.
constexpr int kTemplateNameInput = 2;
// Names are trimmed and then cut to this length, so a 20-character name keeps its first 14
// characters.
constexpr std::size_t kLongestTemplateName = 14;

// Any other kind gets no file, so definition_ stays default-built and layOut hides every control.
std::string definitionFile(std::int16_t CalcKind) {
    switch (CalcKind) {
    case kCalcTemplates:
        return "CALC/Cam-Template.CLC";
    case kCalcCRSettings:
        return "CALC/CylVol.CLC";
    default:
        return {};
    }
}

} // namespace

CalculatorPage::CalculatorPage(std::int16_t CalcKind, CalculatorHost host)
    : CalcKind_(CalcKind), host_(std::move(host)) {}

void CalculatorPage::open() {
    const std::string file = definitionFile(CalcKind_);
    if (!file.empty())
        definition_ = readCalcDefinition(host_.folder.file(file));
    layOut(definition_);
    if (CalcKind_ == kCalcTemplates)
        openTemplates();
    else if (CalcKind_ == kCalcCRSettings)
        openSettings();
    recalculate();
}

void CalculatorPage::layOut(const CalcDefinition& d) {
    model_.caption = d.caption;
    model_.noteVisible = d.hasNote;
    model_.noteCaption = d.noteCaption;
    model_.noteLines = d.noteLines;
    model_.noteText = d.noteText;
    // Outputs past the names in the file are hidden, and every value starts empty.
    for (std::size_t i = 0; i < model_.outputs.size(); ++i) {
        CalcOutputControl& out = model_.outputs[i];
        out.visible = i < d.outputNames.size();
        out.name = out.visible ? d.outputNames[i] : std::string();
        out.value.clear();
    }
    for (std::size_t g = 0; g < model_.groups.size(); ++g) {
        model_.groups[g].visible = g < d.groupCaptions.size();
        model_.groups[g].caption = model_.groups[g].visible ? d.groupCaptions[g] : std::string();
    }
    // Input 0 is never shown, and neither is an input the definition leaves out.
    for (std::size_t k = 0; k < model_.inputs.size(); ++k) {
        // Each input is rebuilt from a fresh control, so selected is -1, the text is empty and it
        // is enabled. With 9 inputs defined, inputs 1 to 9 show and 10 and 11 stay hidden.
        CalcInputControl control;
        if (k >= 1 && k <= d.inputs.size()) {
            const CalcInputDefinition& def = d.inputs[k - 1];
            control.caption = def.caption;
            control.choice = def.choice;
            control.choices = def.choices;
            control.high = def.high;
            control.low = def.low;
            control.group = def.group;
            control.visible = true;
        }
        model_.inputs[k] = std::move(control);
    }
    model_.lastInput = d.lastInput;
}

void CalculatorPage::openTemplates() {
    // The computer's table is read first; the logger read that follows fills LoggerTemplates with
    // saveFlag 0, and its return value is not checked.
    ComputerTemplates = readTemplatesFile(host_.folder.file(kTemplatesFileName));
    // A logger that cannot be reached has said so; the page shows what came.
    host_.TransferTemplates(LoggerTemplates, 0);
    for (int k = 0; k <= 2; ++k)
        output(k).visible = false;
    input(11).visible = false;
    model_.storedInLogger = true;
    model_.storedOptionsVisible = false;
    model_.actionCaption = "Save Changes";
    model_.tableVisible = true;
    // storedInLogger was just set, so this table is built from the logger's templates.
    model_.tableLines = templateTableText(shownTemplates());
    // Template 1 is chosen from the start: with none chosen, an edit would
    // land in slot 0, which is neither shown nor sent to the logger.
    if (!input(1).choices.empty()) {
        input(1).selected = 0;
        chooseTemplate(0);
    }
}

void CalculatorPage::openSettings() {
    for (int k = 1; k <= kCalcInputCount; ++k) {
        CalcInputControl& in = input(k);
        const std::string& setting = host_.settings.CRSettings[static_cast<std::size_t>(k)];
        if (in.choice) {
            // A stored choice is a position in the list, rounded half to even: "1.5" and "2.5"
            // both give 2. A position outside the list leaves no choice (-1).
            const double position = roundHalfEven(parseNumber(setting));
            const bool listed = position >= 0 && position < static_cast<double>(in.choices.size());
            in.selected = listed ? static_cast<int>(position) : -1;
        } else {
            in.text = setting;
        }
    }
    model_.actionCaption = "Keep Settings";
    model_.groups[1].caption = "Engine Details";
    output(0).visible = false;
    // These inputs stay hidden here, but chamberVolumeRule still reads them, and keepSettings sets
    // inputs 4 and 5 before it saves.
    for (int k = 4; k <= 8; ++k)
        input(k).visible = false;
}

LiftTemplates& CalculatorPage::shownTemplates() {
    return model_.storedInLogger ? LoggerTemplates : ComputerTemplates;
}

void CalculatorPage::chooseTemplate(int position) {
    // List position 0 is template 1; slot 0 is never loaded, and an out-of-range position changes
    // nothing.
    const int n = position + 1;
    if (n < 1 || n > kTemplateCount)
        return;
    const LiftTemplate& slot = shownTemplates()[static_cast<std::size_t>(n)];
    for (int f = 0; f < kTemplateFieldCount; ++f)
        input(kTemplateNameInput + f).text = slot[static_cast<std::size_t>(f)];
}

void CalculatorPage::inputFocused(int index) {
    // Kept so that leaveInput can put this text back when the new value is refused.
    focusValue_ = input(index).text;
}

void CalculatorPage::inputEdited(int index, std::string text) {
    input(index).text = std::move(text);
}

bool CalculatorPage::leaveInput(int index) {
    CalcInputControl& in = input(index);
    // Choice inputs and empty text are accepted as they are, with no recalculation.
    if (in.choice || in.text.empty())
        return true;
    const bool templates = CalcKind_ == kCalcTemplates;
    if (templates && index == kTemplateNameInput) {
        // The name is not checked against limits.
        in.text = trimmed(in.text).substr(0, kLongestTemplateName);
        recalculate();
        view_->showPage();
        return true;
    }
    if (templates && index > kTemplateNameInput && index <= kTemplateNameInput + 4)
        in.text = formatNumber(parseNumber(in.text), "##.000");
    else if (CalcKind_ == kCalcCRSettings)
        in.text = trimmedNumberText(parseNumber(in.text));
    if (!withinLimits(index)) {
        in.text = focusValue_;
        view_->showPage();
        view_->focusInput(index);
        return false;
    }
    recalculate();
    view_->showPage();
    return true;
}

bool CalculatorPage::withinLimits(int index) {
    const CalcInputControl& in = input(index);
    const double value = parseNumber(in.text);
    // Both limits are inclusive, so a value equal to either limit is accepted.
    if (value <= in.high.value && value >= in.low.value)
        return true;
    // A high limit of 20.001 admits 20 exactly; the user is told 20.
    std::string high = in.high.text;
    // Only the text in the message changes: "20.001" shows as "20", ".001" as "0" and "-.001" as
    // "-0".
    if (high.ends_with(".001")) {
        high.resize(high.size() - 4);
        if (high.empty() || high == "-")
            high += "0";
    }
    MessageBox box;
    box.text = in.caption + " = " + in.text + ".  Value must be between " + in.low.text + " and " +
               high + " .";
    box.title = "Warning";
    box.icon = Icon::Exclamation;
    host_.dialogs.message(box);
    return false;
}

void CalculatorPage::choicePicked(int index, int position) {
    input(index).selected = position;
    if (CalcKind_ == kCalcTemplates && index == 1)
        chooseTemplate(position);
    recalculate();
    view_->showPage();
}

void CalculatorPage::recalculate() {
    if (CalcKind_ == kCalcTemplates)
        recalculateTemplates();
    else if (CalcKind_ == kCalcCRSettings)
        recalculateSettings();
}

void CalculatorPage::recalculateTemplates() {
    const int n = input(1).selected + 1;
    // While no template is chosen (selected -1, so n is 0), nothing is written and only the table
    // text is rebuilt.
    if (n >= 1 && n <= kTemplateCount) {
        LiftTemplate& slot = shownTemplates()[static_cast<std::size_t>(n)];
        for (int f = 0; f < kTemplateFieldCount; ++f)
            slot[static_cast<std::size_t>(f)] = input(kTemplateNameInput + f).text;
    }
    model_.tableLines = templateTableText(shownTemplates());
}

void CalculatorPage::recalculateSettings() {
    // Choice 1 of input 9 means "rod and stroke"; any other choice fixes the ratio at "1.70" and
    // disables inputs 10 and 11.
    const bool rodAndStroke = input(9).selected == 1;
    input(10).enabled = rodAndStroke;
    input(11).enabled = rodAndStroke;
    std::string ratio = "1.70";
    if (rodAndStroke) {
        const double rod = parseNumber(input(10).text);
        const double stroke = parseNumber(input(11).text);
        // A stroke of 0 (an emptied input) gives no ratio rather than infinity.
        ratio = rod > 0 && stroke > 0 ? formatNumber(rod / stroke, "####0.00") : std::string();
    }
    output(1).value = ratio;
    chamberVolumeRule();
}

// Inputs 4 to 8 find output 0, the chamber volume: entered, or a measured
// total over the number of cylinders, and from the third choice on checked
// against the deck clearance.
void CalculatorPage::chamberVolumeRule() {
    // Choices 0 and 2 take the volume as entered in input 5. Choices 1 and 3 divide the total in
    // input 6 by the cylinders in input 7. Choices 2 and up also use input 8, the deck clearance.
    const int choice = input(4).selected;
    const bool entered = choice == 0 || choice == 2;
    const bool measured = choice == 1 || choice == 3;
    input(5).enabled = entered;
    input(6).enabled = measured;
    input(7).enabled = measured;
    input(8).enabled = choice >= 2;
    // With no choice made (-1), no rule applies and the output keeps its earlier value.
    std::string volume = output(0).value;
    if (entered)
        volume = input(5).text;
    if (measured) {
        const double cylinders = roundHalfEven(parseNumber(input(7).text));
        // A total of 300 over 4 cylinders gives "75.0"; 0 cylinders, or a count that rounds to 0,
        // gives no volume.
        volume = cylinders > 0 ? formatNumber(parseNumber(input(6).text) / cylinders, "####0.0")
                               : std::string();
    }
    if (choice >= 2) {
        const CalcInputControl& deck = input(8);
        const double value = parseNumber(deck.text);
        // Unlike withinLimits, this check is strict: a deck clearance equal to either limit
        // empties the volume.
        const bool inside = value > deck.low.value && value < deck.high.value;
        volume = inside ? "Measure (approx. " + volume + ")" : std::string();
    }
    output(0).value = volume;
}

} // namespace lt
