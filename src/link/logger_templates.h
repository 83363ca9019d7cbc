// The logger's twelve lift templates: reading them all, and writing back the
// fields that differ from what was last read, each confirmed by its echo.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "link/link_context.h"
#include "state/lift_templates.h"

namespace lt {

// Two-letter codes of fields 1 to 4 as the logger names them.
inline constexpr std::array<const char*, kTemplateFieldCount> kTemplateFieldCodes = {"", "IR", "ER",
                                                                                     "IL", "EL"};

// "name", "intake rocker ratio", ... for messages.
std::string templateFieldWords(int field);

// A reply to a template request cut into the name and the four items ("IR 1.50"
// and so on, code included); nothing when any step of the cut fails.
std::optional<LiftTemplate> parseTemplateReply(std::string reply);

struct TemplateChange {
    int templateNumber = 0;
    int field = 0;
};

struct TemplateWriteReport {
    int confirmed = 0;
    // The changes the logger never echoed, in the order they were sent.
    std::vector<TemplateChange> unconfirmed;
};

struct TemplateTransfer {
    // 1 when the logger could not be reached.
    std::int16_t errorFlag = 0;
    TemplateWriteReport written;
};

// saveFlag 0 reads all twelve into templates and link.TemplatesAsRead;
// 1 writes the fields of templates that differ from link.TemplatesAsRead.
TemplateTransfer TransferTemplates(LinkContext& link, LiftTemplates& templates,
                                   std::int16_t saveFlag);

} // namespace lt
