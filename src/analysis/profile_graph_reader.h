// The profile graph reads each pass through the cam profile reader.
#pragma once

#include "analysis/analysis_context.h"
#include "analysis/profile_graph.h"

namespace lt {

// The reader keeps a reference to the context, which must outlive it.
ProfileReader profileReaderFor(AnalysisContext& context);

} // namespace lt
