#pragma once
// The electrostatics of a coil by the method of moments: the winding as
// bands of charge, the top-load as panels, the floor (and a ceiling) as
// image planes. The winding's nodes are the band boundaries 1..M above its
// grounded base (node 0); node k holds the charge of the winding from half a
// band below it to half a band above, and node M at the top also holds the
// top-load's. Pure.

#include <Eigen/Dense>

#include "field/coil_geometry.h"

namespace korvex {

struct NodeCapacitance {
  /// The Maxwell capacitance matrix of the nodes 1..M in farad: the node
  /// charges are nodes * the node voltages, the base and the floor at 0 V.
  Eigen::MatrixXd nodes;
  /// The top-load's share: its charge is top_load . the node voltages.
  Eigen::VectorXd top_load;
};

/// The capacitance of the coil's nodes with `bands` bands on the winding and
/// `panels` panels on the top-load (none without one).
NodeCapacitance node_capacitance(const CoilGeometry& coil, int bands, int panels);

/// The top-load's own capacitance in farad, alone over the floor (and under
/// the ceiling), with `panels` panels; without `floor`, alone in free space
/// (the ceiling then 0).
double isolated_capacitance(const TopLoad& top_load, double ceiling, int panels, bool floor = true);

/// The farads per unit of the panels' potential coefficients (2 pi^2 eps0).
double potential_unit_farads();

}  // namespace korvex
