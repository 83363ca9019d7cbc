// Cams the simulator knows by name. The two crate-motor cams are
// representative small-block hydraulic flat-tappet grinds with 1.5 rockers,
// not published cam cards.
#include "sim/scenario_setup.h"

namespace lt::sim {

bool namedCam(const std::string& name, CamModel& cam) {
    CamModel c;
    if (name == "602") {
        c.intake = {194, 0.390, 108, 1.5, 0.0};
        c.exhaust = {206, 0.410, 116, 1.5, 0.0};
        c.templateName = "GM 602 HYD";
    } else if (name == "604") {
        c.intake = {208, 0.435, 110, 1.5, 0.0};
        c.exhaust = {221, 0.460, 114, 1.5, 0.0};
        c.templateName = "GM 604 HYD";
    } else if (name == "example") {
        c.intake = {224, 0.480, 106, 1.5, 0.0};
        c.exhaust = {230, 0.488, 114, 1.5, 0.0};
        c.templateName = "HYD 1.5";
        c.pressure = PressureSpec{};
    } else {
        return false;
    }
    cam = c;
    return true;
}

} // namespace lt::sim
