// Records whose compression ratio was looked for in this run and not found
// (a profile without a pressure trace, say). Such a record does not make the
// ratios stale again: it is looked for anew only when what the ratio depends
// on changed (the record's fields or the ratio settings). Nothing of this is
// written to the records.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "records/cam_record.h"
#include "state/settings.h"

namespace lt {

class UnfoundCompRatios {
  public:
    void remember(const CamRecord& record, const Settings& settings);
    bool contains(const CamRecord& record, const Settings& settings) const;

  private:
    static std::vector<std::string> key(const CamRecord& record, const Settings& settings);
    std::set<std::vector<std::string>> tried_;
};

} // namespace lt
