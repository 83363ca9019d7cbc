// The logger's lift templates as the editor, the link and the templates file
// hold them: slots 0 to 12 (the logger numbers its templates from 1; slot 0
// only travels in the templates file), five text fields each, kept as the
// texts the logger or the user gave so that a save compares texts.
#pragma once

#include <array>
#include <string>

namespace lt {

inline constexpr int kTemplateCount = 12;
inline constexpr int kTemplateFieldCount = 5;

enum TemplateField : int {
    kTemplateName = 0,
    kIntakeRockerRatio = 1,
    kExhaustRockerRatio = 2,
    kIntakeLash = 3,
    kExhaustLash = 4,
};

using LiftTemplate = std::array<std::string, kTemplateFieldCount>;
using LiftTemplates = std::array<LiftTemplate, kTemplateCount + 1>;

} // namespace lt
