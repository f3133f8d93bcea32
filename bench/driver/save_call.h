#pragma once

#include "driver/rows.h"

namespace bench {

// One save by Varnoke's own code against the running host, against one bare call into it.
void MeasureSave(Rows& rows);

}  // namespace bench
