#include "capacitor/capacitor_command.h"

#include <array>
#include <string>

#include "capacitor/capacitor_calc.h"
#include "capacitor/capacitor_report.h"
#include "capacitor/dielectric_table.h"
#include "command/design_command.h"
#include "command/design_entry.h"
#include "rules/number_format.h"

namespace korvex {
namespace {

using namespace capacitor;

// A band refusal's text is a mask that the capacitance fills. The filled text
// is kept here until the next design's message is asked for: a command writes
// each message out before it designs the next.
VerdictMessage filled(VerdictMessage message, float capacitance) {
  static std::string text;
  text = format_masked(message.text, {capacitance});
  return {text, message.advice};
}

// ---- The flat plate stack -------------------------------------------------

// The dielectric's words are the table's own, so a word's index is its row.
// Made at its first use, not before main: the words come from a function.
std::span<const OptionShape> flat_options() {
  static const std::array options{
      OptionShape{.name = "wanted", .unit = "UF", .help = "wanted capacitance", .zero_refused = true},
      OptionShape{.name = "length", .unit = "IN", .help = "overlapping length of the plates", .zero_refused = true},
      OptionShape{.name = "width", .unit = "IN", .help = "overlapping width of the plates", .zero_refused = true},
      OptionShape{.name = "dielectric",
                  .kind = OptionKind::Word,
                  .unit = "",
                  .help = "dielectric",
                  .words = dielectric_words()},
      OptionShape{.name = "thickness", .unit = "IN", .help = "dielectric thickness", .zero_refused = true},
      OptionShape{.name = "plates", .unit = "", .help = "number of plates", .zero_refused = true},
  };
  return options;
}

constexpr std::array kSearches{
    OptionSearch{.name = "wanted", .lower = "least", .higher = "most"},
    OptionSearch{.name = "length", .lower = "shortest", .higher = "longest"},
    OptionSearch{.name = "width", .lower = "narrowest", .higher = "widest"},
    OptionSearch{.name = "thickness", .lower = "thinnest", .higher = "thickest"},
    OptionSearch{.name = "plates", .lower = "fewest", .higher = "most", .whole = true},
};

bool out_of_band(FlatPlateVerdict verdict) {
  return verdict == FlatPlateVerdict::CapacitanceTooLow || verdict == FlatPlateVerdict::CapacitanceTooHigh;
}

FlatPlateDesign design_flat(std::span<const float> v) {
  const Dielectric& dielectric = dielectric_table()[static_cast<std::size_t>(v[3])];
  return design_flat_plate_capacitor({v[0], v[1], v[2], static_cast<float>(dielectric.choice), v[4], v[5]});
}

VerdictMessage flat_message(const FlatPlateDesign& d) {
  if (d.verdict == FlatPlateVerdict::Fault) return {fault_message(d.fault), {}};
  if (out_of_band(d.verdict)) return filled(flat_plate_message(d.verdict), d.results.capacitance);
  return flat_plate_message(d.verdict);
}

// A stack out of the band shows nothing but its refusal, which goes with the
// other messages to standard error.
void write_flat_report(LineOutput& out, const FlatPlateDesign& d) {
  if (!out_of_band(d.verdict)) write_flat_plate_report(out, d);
}

// Made at its first use, not before main: building it could throw.
const DesignCommand<FlatPlateDesign>& flat_command() {
  static const DesignSuggestions<FlatPlateDesign> suggestions{.limits = flat_plate_limits(), .options = kSearches};
  static const DesignCommand<FlatPlateDesign> command{
      .name = "capacitor flat",
      .summary = "oil-filled flat plate capacitor: capacitance and voltage rating",
      .options = flat_options(),
      .design = design_flat,
      .fields = flat_plate_fields(),
      .accepted = [](const FlatPlateDesign& d) { return d.verdict == FlatPlateVerdict::Accepted; },
      .verdict_key = [](const FlatPlateDesign& d) { return flat_plate_verdict_key(d.verdict); },
      .message = flat_message,
      .write_report = write_flat_report,
      .print_sheet = print_flat_plate_sheet,
      .suggestions = &suggestions,
  };
  return command;
}

// ---- The rolled pair of plates --------------------------------------------

constexpr std::array kRolledOptions{
    OptionShape{.name = "thickness", .unit = "IN", .help = "polyethylene dielectric thickness", .zero_refused = true},
    OptionShape{.name = "length", .unit = "IN", .help = "overlapping length of the plates", .zero_refused = true},
    OptionShape{.name = "width", .unit = "IN", .help = "overlapping width of the plates", .zero_refused = true},
    OptionShape{.name = "wanted", .unit = "UF", .help = "wanted capacitance", .zero_refused = true},
};

bool out_of_band(RolledPlateVerdict verdict) {
  return verdict == RolledPlateVerdict::CapacitanceTooLow || verdict == RolledPlateVerdict::CapacitanceTooHigh;
}

VerdictMessage rolled_message(const RolledPlateDesign& d) {
  if (d.verdict == RolledPlateVerdict::Fault) return {fault_message(d.fault), {}};
  if (out_of_band(d.verdict)) return filled(rolled_plate_message(d.verdict), d.results.capacitance);
  return rolled_plate_message(d.verdict);
}

void write_rolled_report(LineOutput& out, const RolledPlateDesign& d) {
  if (!out_of_band(d.verdict)) write_rolled_plate_report(out, d);
}

// Made at its first use, not before main: building it could throw.
const DesignCommand<RolledPlateDesign>& rolled_command() {
  static const DesignSuggestions<RolledPlateDesign> suggestions{.limits = rolled_plate_limits(), .options = kSearches};
  static const DesignCommand<RolledPlateDesign> command{
      .name = "capacitor rolled",
      .summary = "oil-filled rolled capacitor: capacitance and voltage rating",
      .options = kRolledOptions,
      .design =
          [](std::span<const float> v) {
            return design_rolled_plate_capacitor({v[0], v[1], v[2], v[3]});
          },
      .fields = rolled_plate_fields(),
      .accepted = [](const RolledPlateDesign& d) { return d.verdict == RolledPlateVerdict::Accepted; },
      .verdict_key = [](const RolledPlateDesign& d) { return rolled_plate_verdict_key(d.verdict); },
      .message = rolled_message,
      .write_report = write_rolled_report,
      .print_sheet = print_rolled_plate_sheet,
      .suggestions = &suggestions,
  };
  return command;
}

}  // namespace

const CommandEntry& capacitor_flat_command() { return design_command_entry<flat_command>(); }

const CommandEntry& capacitor_rolled_command() { return design_command_entry<rolled_command>(); }

}  // namespace korvex
