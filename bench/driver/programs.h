#pragma once

#include "driver/rows.h"

namespace bench {

// Start to first window, memory after start and after a simulated day, and processor time per
// simulated hour, of Varnoke and of the floor side by side.
void MeasurePrograms(Rows& rows);

}  // namespace bench
