/*
 * Builds the table of shared options one entry after another; the flags in `common` decide which
 * of the conditional entries join and how the --json and --csv help is worded.
 */
#include "command/common_options.h"

#include <array>

#include "drawing/tiles.h"

namespace korvex {

std::vector<CommonOptionShape> common_option_shapes(CommonOptions common) {
  // Static because the --tiles entry holds a span over this array, not a copy: the array must
  // outlive the returned vector.
  static const std::array kPapers{paper_name(Paper::A4), paper_name(Paper::Letter)};
  std::vector<CommonOptionShape> shapes;
  shapes.push_back({"json", {}, common.sweep ? "one JSON object per design" : "one JSON object"});
  shapes.push_back({"csv", {}, common.sweep ? "a header row and one row per design" : "a header row and the rows"});
  if (common.print) shapes.push_back({"print", {}, "also print the hard copy of an accepted design"});
  shapes.push_back({"schema", {}, "print the JSON Schema of the --json output and exit"});
  shapes.push_back(
      {"inputs", "FILE.json", "take the inputs of an earlier --json output; options given here win", {}, true});
  if (common.drawing) {
    shapes.push_back({"drawing", "FILE.svg", "also write a full-size SVG drawing of the accepted design", {}, true});
    shapes.push_back({"tiles", "a4|letter", "and the drawing's pages FILE-1.svg, ... on a4 or letter paper", kPapers});
  }
  if (common.sweep) {
    shapes.push_back({"accepted", {}, "a sweep keeps only the accepted designs"});
    // Combinations count from 0: 2/3 takes 1, 4, 7 and so on.
    shapes.push_back({"shard", "K/N", "compute only the combinations i with i mod N = K - 1"});
  }
  return shapes;
}

}  // namespace korvex
