#include "shell/update_form.h"

namespace lt {

namespace {

void lineThickness(const Settings& s, MenuModel& menu) {
    menu.setChecked("mnuLineThin", s.LineThickness != 1 && s.LineThickness != 2);
    menu.setChecked("mnuLineThick", s.LineThickness == 1);
    menu.setChecked("mnuLineThickest", s.LineThickness == 2);
}

void reportAfterGraphing(const Settings& s, MenuModel& menu) {
    menu.setChecked("mnuReportNone", s.GraphReportChoice != 1 && s.GraphReportChoice != 2);
    menu.setChecked("mnuReportInclude", s.GraphReportChoice == 1);
    menu.setChecked("mnuReportWithDifferences", s.GraphReportChoice == 2);
}

void graphScale(const Settings& s, WindowState& window, MenuModel& menu) {
    for (int i = 0; i < kGraphScaleItemCount; ++i) {
        menu.setChecked(graphScaleItemName(i), i == s.GraphScaleIndex);
        if (i >= 3)
            menu.setVisible(graphScaleItemName(i), false);
    }
    if (s.GraphScaleIndex == 1) {
        window.GraphScaleMin = -0.05;
        window.GraphScaleMax = 0.5;
    } else if (s.GraphScaleIndex == 2) {
        window.GraphScaleMin = -0.05;
        window.GraphScaleMax = 0.4;
    } else {
        window.GraphScaleMin = -0.1;
        window.GraphScaleMax = 1.0;
    }
}

void extraTrace(Settings& s, const WindowState& window, MenuModel& menu) {
    menu.setChecked("mnuShowCylinderPressure", s.GraphExtraData == 2);
    menu.setChecked("mnuShowRPM", s.GraphExtraData == 1);
    menu.setChecked("mnuNoExtraData", s.GraphExtraData != 1 && s.GraphExtraData != 2);
    const bool advanced = window.AdvancedMode == 1;
    if (!advanced)
        s.GraphExtraData = 0;
    for (const char* name : {"mnuCylinderPressure", "mnuNoExtraData", "mnuShowRPM"})
        menu.setVisible(name, advanced);
}

} // namespace

void UpdateForm(Settings& settings, WindowState& window, MenuModel& menu) {
    lineThickness(settings, menu);
    reportAfterGraphing(settings, menu);
    graphScale(settings, window, menu);
    extraTrace(settings, window, menu);
    menu.setChecked("mnuCRFind", isOn(settings.FindCompRatio));
    menu.setChecked("mnuCRDontFind", !isOn(settings.FindCompRatio));
    menu.setChecked("mnuDontAskLoggerTime", isOn(settings.DontAskLoggerTime));
    menu.setChecked("mnuLobetrackerBaseline602", settings.CrateCam == 1);
    menu.setChecked("mnuLobetrackerBaseline604", settings.CrateCam == 2);
    window.GaugeMax = window.GraphScaleMax;
    window.GaugeMin = window.GraphScaleMin;
    window.GaugeScale = 1.0 / (window.GaugeMax - window.GaugeMin);
    // Laying out the gauge faces again belongs to the graph engine; they stay
    // hidden in the cam-profile mode.
}

} // namespace lt
