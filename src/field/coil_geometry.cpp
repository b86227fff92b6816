/*
 * Gives a top-load's vertical extent as its centre height less or plus its minor radius.
 */
#include "field/coil_geometry.h"

namespace korvex {

double top_load_bottom(const TopLoad& top_load) { return top_load.centre_height - top_load.minor_radius; }

double top_load_top(const TopLoad& top_load) { return top_load.centre_height + top_load.minor_radius; }

}  // namespace korvex
