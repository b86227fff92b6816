/*
 * Presents a designed coil for people: a text report, a combined drawing and the steps' printed
 * sheets. The report follows the chain and asks before each section whether its step was designed,
 * so a refused coil still shows what could be worked out. Its closing summary, the drawing and the
 * sheets draw on several steps at once without those checks and are meant for a coil that was
 * accepted. Each step's command writes its own part; only what belongs to the coil as a whole is
 * worded here.
 */
#include "program/coil_report.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "drawing/composition.h"
#include "drawing/drawing_parts.h"
#include "field/field_report.h"
#include "mmc/mmc_bank_report.h"
#include "primary/primary_tuning_report.h"
#include "primary/spiral_drawing.h"
#include "rules/number_format.h"

namespace korvex::whole_coil {
namespace {

// A step's heading, after a blank line that parts it from the step before.
void heading(LineOutput& out, std::string_view title, bool first = false) {
  if (!first) out.line();
  out.line("== ", title, " ==");
}

// Shows the formula's need first, then what a measured frequency implies, then the chart's
// choices.
void write_terminal(LineOutput& out, const TerminalStep& terminal) {
  out.line("The terminal capacitance should be at least", terminal.least_capacitance_pf, "p.f.");
  if (!std::isnan(terminal.capacitance_in_place_pf)) {
    out.line("The measured frequency implies", terminal.capacitance_in_place_pf, "p.f. in place.");
  }
  if (terminal.toroid_count == 0) {
    out.line("No toroid of the chart reaches it: the terminal must be larger than the chart's largest.");
    return;
  }
  out.line("Toroids of the chart that reach it (* suits this secondary's diameter):");
  for (int i = 0; i < terminal.toroid_count; ++i) {
    const ToroidChoice& toroid = terminal.toroids[static_cast<std::size_t>(i)];
    // The mark takes the place of the line's first character, which keeps the chart's columns
    // aligned. The line must not be empty, or substr(1) throws.
    out.line(toroid.fits_secondary ? "*" : " ", toroid.line.substr(1));
  }
}

void write_spark(LineOutput& out, const SparkStep& spark) {
  out.line("The input power is", spark.input_power_watts, "watts.");
  switch (spark.position) {
    case SparkPosition::BelowChart:
      out.line("That is below the spark chart's first row: expect less than 6 inches of spark.");
      // Returns before the chart line is printed, as there is no row to quote below the first one.
      return;
    // The sentence is finished by the chart line printed after the switch, here the row that the
    // spark is expected to exceed.
    case SparkPosition::AboveChart: out.line("That is above the spark chart's last row: expect more than its"); break;
    case SparkPosition::InChart: out.line("Expect a spark of about"); break;
  }
  out.line(spark.line);
}

// The top-load the field model put on the coil, and its capacitance there.
void write_field_terminal(LineOutput& out, const Coil& coil) {
  const FieldInputs& in = coil.field.inputs;
  if (in.top_load == TopLoadKind::Toroid) {
    out.line("The top-load, a", in.toroid_minor, "X", in.toroid_major, "in. toroid, has",
             coil.field.results.topload_in_place_pf, "p.f. in place.");
  } else if (in.top_load == TopLoadKind::Sphere) {
    out.line("The top-load, a", in.sphere_diameter, "in. sphere, has", coil.field.results.topload_in_place_pf,
             "p.f. in place.");
  }
}

// Called only behind has_coupling, so the figures belong to an accepted primary.
void write_coupling(LineOutput& out, const Coupling& c) {
  out.line("The coupling coefficient k is", c.k, "(mutual inductance", c.mutual_inductance_uh, "microhenry).");
  out.line("The coupled coil rings at", c.lower_frequency_khz, "and", c.upper_frequency_khz, "Khz.");
  out.line("The energy reaches the secondary after about", c.transfer_half_cycles, "half cycles.");
}

}  // namespace

void write_coil_report(LineOutput& out, const Coil& coil) {
  heading(out, "SECONDARY COIL DESIGN", true);
  secondary_design_command().write_report(out, coil.secondary);
  if (coil.field_model && reached(coil, CoilStep::Field)) write_field_report(out, coil.field);
  if (coil.has_terminal) {
    heading(out, "TERMINAL");
    write_terminal(out, coil.terminal);
    // Being designed is not enough here: the capacitance in place is a result of the field model,
    // so its verdict must be accepted too.
    if (coil.field_model && reached(coil, CoilStep::Field) && coil.field.verdict == FieldVerdict::Accepted) {
      write_field_terminal(out, coil);
    }
  }
  if (reached(coil, CoilStep::Matching)) {
    heading(out, "TRANSFORMER/CAPACITOR MATCHING");
    matching_design_command().write_report(out, coil.matching);
  }
  if (reached(coil, CoilStep::SeriesGaps)) {
    heading(out, "MULTIPLE SERIES GAP DESIGN");
    series_gaps_design_command().write_report(out, coil.series);
  }
  if (reached(coil, CoilStep::Mmc)) {
    heading(out, "MMC TANK CAPACITOR");
    mmc_design_command().write_report(out, coil.bank);
  }
  if (reached(coil, CoilStep::Primary)) {
    heading(out, "FLAT SPIRAL PRIMARY");
    primary_design_command().write_report(out, coil.primary);
  }
  if (has_coupling(coil)) {
    heading(out, "COUPLING");
    write_coupling(out, coil.coupling);
  }
  if (coil.has_spark) {
    heading(out, "SPARK LENGTH");
    write_spark(out, coil.spark);
  }
  if (reached(coil, CoilStep::PrimaryRunning)) {
    heading(out, "FLAT SPIRAL PRIMARY WITH STREAMERS");
    // By the rule printed here, streamers of 60 inches would add about 5 p.f. The length is the
    // one the design used, whether given or taken from the chart.
    out.line("Streamers of", coil.spark_length_in, "inches add about", streamer_capacitance(coil.spark_length_in),
             "p.f. (1 p.f. per foot, a rule of thumb):");
    primary_design_command().write_report(out, coil.primary_running);
  }
  // A refused tuning gets no section, the same test as in the JSON.
  if (coil.tuning.verdict == TuningVerdict::Accepted) {
    heading(out, "PRIMARY TUNING");
    write_primary_tuning_report(out, coil.tuning);
  }
  // The summary reads the results of the whole chain and follows pointers such as the wire's and
  // the tap's, which a refused coil may not have set. Nothing that needs a full design may move
  // above this line.
  if (coil.refused != CoilStep::None) return;

  heading(out, "SUMMARY");
  const SecondaryCoilResults& s = coil.secondary.results;
  // A tap of this role exists only when a frequency was measured; tap() gives null otherwise.
  const bool measured = coil.tuning.tap(TapRole::Measured) != nullptr;
  // The frequency the primary is tuned to: the one measured when there is one.
  out.line("Secondary:", s.turns, "turns of", coil.secondary.wire->gauge, "gauge wire,", coil.tuning.tuned_frequency,
           measured ? "Khz. measured with its terminal" : "Khz. with its terminal");
  // With the field model the top-load that was modelled is named. Without one the summary falls
  // back on the least capacitance and the chart's first toroid, as for the formula.
  if (coil.field_model && coil.field.inputs.top_load != TopLoadKind::None) {
    const FieldInputs& in = coil.field.inputs;
    if (in.top_load == TopLoadKind::Toroid) {
      out.line("Terminal:", in.toroid_minor, "X", in.toroid_major, "in. toroid,",
               coil.field.results.topload_in_place_pf, "p.f. in place");
    } else {
      out.line("Terminal:", in.sphere_diameter, "in. sphere,", coil.field.results.topload_in_place_pf, "p.f. in place");
    }
  } else if (coil.terminal.toroid_count > 0) {
    out.line("Terminal: at least", coil.terminal.least_capacitance_pf, "p.f., for example",
             coil.terminal.toroids[0].minor_diameter_in, "X", coil.terminal.toroids[0].major_diameter_in, "in. toroid");
  } else {
    out.line("Terminal: at least", coil.terminal.least_capacitance_pf, "p.f.");
  }
  // The capacitance is read from the primary's inputs because that is the value it was designed
  // with, whether given or derived; the voltage rating comes from the matching.
  out.line("Capacitor:", coil.primary.inputs.capacitance, "u.f.d. rated at least",
           coil.matching.results.rating_volts_ac, "volts A.C.");
  if (coil.mmc) out.line("MMC: " + mmc::mmc_bank_summary(coil.bank));
  if (coil.fixed_gap) out.line("Series gaps:", std::round(coil.series.results.gap_count));
  // The tap is stored as the last whole turn before it: 7 prints as between turns 7 and 8.
  out.line("Primary:", coil.primary.coil.turns, "turns, tap between turns", coil.primary.coil.tap_after_turn, "and",
           coil.primary.coil.tap_after_turn + 1);
  // The same choice as for the frequency above, so both lines speak of one tuning. The pointer is
  // read at once, which relies on an accepted coil having the chosen tap.
  const PrimaryTap* tuned = measured ? coil.tuning.tap(TapRole::Measured) : coil.tuning.tap(TapRole::Computed);
  out.line("Tuning: wind", coil.tuning.wound.turns,
           "turns, tap at " + format_masked(kTapTurnsMask, {tuned->turns}) + " turns for", tuned->frequency, "Khz.,");
  // A missing figure means the winding covers the whole range asked: with a margin of 10 percent
  // around 200 Khz., taps from 180 to 220. Otherwise the figure is the lowest frequency the
  // winding reaches, printed beside the one asked for.
  if (std::isnan(coil.tuning.reaches_down_to)) {
    out.line("  with taps from", coil.tuning.low_frequency, "to", coil.tuning.high_frequency, "Khz.");
  } else {
    out.line("  reaching down to", coil.tuning.reaches_down_to, "Khz. only (the range asks", coil.tuning.low_frequency,
             "Khz.)");
  }
  if (coil.streamers) {
    out.line("Running with streamers: tap between turns", coil.primary_running.coil.tap_after_turn, "and",
             coil.primary_running.coil.tap_after_turn + 1);
  }
  if (coil.field_model) out.line("Coupling: k =", coil.coupling.k);
  // The spark is left out when the chart gave no length, so the summary can end without it.
  if (!std::isnan(coil.spark.spark_length_min_in)) {
    out.line("Spark: about", coil.spark.spark_length_min_in, "to", coil.spark.spark_length_max_in, "inches");
  }
}

// The primary comes first, then the secondary, then the bank if there is one. The title gives the
// secondary's turns rounded to the nearest, so 999.6 reads 1000, while the wound turns are cut to
// a whole number.
std::string coil_drawing(const Coil& coil) {
  std::vector<std::string> drawings{tuned_spiral_primary_drawing(coil.primary, coil.tuning),
                                    secondary_design_command().drawing(coil.secondary)};
  if (coil.mmc) drawings.push_back(mmc_design_command().drawing(coil.bank));
  const bool measured = coil.tuning.tap(TapRole::Measured) != nullptr;
  return side_by_side(drawings, "KORVEX coil: " + std::to_string(static_cast<int>(coil.tuning.wound.turns)) +
                                    "-turn primary tuned to " + report_figure(coil.tuning.tuned_frequency) + " kHz" +
                                    (measured ? " (measured), " : ", ") +
                                    std::to_string(static_cast<int>(std::lround(coil.secondary.results.turns))) +
                                    "-turn secondary");
}

// Prints in the chain's order. The optional sheets follow the coil's own flags and not reached(),
// so a step that was asked for must have been designed before this is called.
void print_coil_sheets(LineOutput& out, const Coil& coil) {
  secondary_design_command().print_sheet(out, coil.secondary);
  matching_design_command().print_sheet(out, coil.matching);
  if (coil.fixed_gap) series_gaps_design_command().print_sheet(out, coil.series);
  if (coil.mmc) mmc_design_command().print_sheet(out, coil.bank);
  primary_design_command().print_sheet(out, coil.primary);
  if (coil.streamers) primary_design_command().print_sheet(out, coil.primary_running);
  print_primary_tuning_sheet(out, coil.tuning);
}

}  // namespace korvex::whole_coil
