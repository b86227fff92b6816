/*
 * Finds a wire by exact gauge; the pointer refers to static data.
 */
#include "secondary/wire_gauge_table.h"

namespace korvex {

const WireGauge* WireGaugeTable::find(float gauge) {
  for (const WireGauge& row : rows) {
    if (row.gauge == gauge) return &row;
  }
  return nullptr;
}

}  // namespace korvex
