#pragma once
// The surfaces of an axisymmetric coil as rings of charge: each panel is a
// straight piece of a body's generating curve in the (r, z) half-plane, which
// turned about the axis is a band (a cylinder's, a cone's or a flat ring's),
// with a uniform surface charge. Heights are above the grounded floor, in
// metres. Pure.

#include <vector>

namespace korvex {

struct RingPanel {
  double r = 0;   ///< radius of the panel's centre
  double z = 0;   ///< height of the panel's centre
  double tr = 0;  ///< unit tangent along the generating curve, radial part
  double tz = 1;  ///< and axial part
  double w = 0;   ///< width along the generating curve
};

/// `count` bands of a cylinder of radius `radius` from height `bottom` to `top`.
std::vector<RingPanel> cylinder_panels(double radius, double bottom, double top, int count);

/// A torus of tube-centre radius `major_radius` and tube radius
/// `minor_radius`, its centre at `centre_height`: `count` panels round the
/// tube. The polygon's corners lie a little outside the circle, so that the
/// panels' mean distance from the tube's centre is the tube's radius.
std::vector<RingPanel> torus_panels(double major_radius, double minor_radius, double centre_height, int count);

/// A sphere of `radius` on the axis, its centre at `centre_height`: `count`
/// panels from pole to pole, corners placed as for the torus.
std::vector<RingPanel> sphere_panels(double radius, double centre_height, int count);

/// The potential at the point (r, z) of unit total charge spread uniformly
/// over the panel's surface, in units of 1 / (2 pi^2 eps0) (free space, no
/// images). Far panels are taken as their centre ring, near ones by
/// Gauss-Legendre points with the logarithm of the ring's own field taken
/// out and integrated in closed form, so that a panel's potential at its own
/// centre is as accurate as any other.
double panel_potential(double r, double z, const RingPanel& panel);

/// The potential at (r, z) of a unit charge on the ring through (ring_r,
/// ring_z), in the same units: K(m) / S with S^2 = (r + ring_r)^2 + dz^2.
double ring_potential(double r, double z, double ring_r, double ring_z);

}  // namespace korvex
