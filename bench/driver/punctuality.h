#pragma once

#include <string>

#include "driver/rows.h"

namespace bench {

// Varnoke with an interval of 5 minutes and the floor, run side by side in real time: the moments
// of Varnoke's first two saves (lines of the host's journal holding `saveMarker`) and of the
// floor's fifth and tenth minute ticks, after the start of each count.
void MeasurePunctuality(Rows& rows, const std::wstring& journal, const std::string& saveMarker);

}  // namespace bench
