#pragma once
// A secondary coil as the field model sees it, in SI units: the winding as a
// current sheet on a cylinder above a grounded floor, an optional top-load
// (a body of revolution on the axis) and an optional grounded ceiling.

namespace korvex {

enum class TopLoadKind { None, Toroid, Sphere };

struct TopLoad {
  TopLoadKind kind = TopLoadKind::None;
  double major_radius = 0;   ///< m, a toroid's tube-centre radius (0 for a sphere)
  double minor_radius = 0;   ///< m, a toroid's tube radius or a sphere's radius
  double centre_height = 0;  ///< m, above the floor
};

struct CoilGeometry {
  double radius = 0;  ///< m, the winding's
  double bottom = 0;  ///< m, the winding's lowest turn above the floor
  double length = 0;  ///< m
  double turns = 0;
  double ceiling = 0;  ///< m above the floor, 0 for none
  TopLoad top_load;

  double top() const { return bottom + length; }
};

/// The top-load's lowest and highest points above the floor.
double top_load_bottom(const TopLoad& top_load);
double top_load_top(const TopLoad& top_load);

}  // namespace korvex
