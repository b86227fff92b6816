/*
 * Turns the field model's command-line options into FieldInputs. Three functions work on the raw
 * words: one splits --toroid into two plain options, one finds the model's name and one removes
 * it. field_inputs works on values already parsed, matched to their option shapes by index, and
 * derives the wire, turns and top-load kind from what was given. Absent options stay kNotComputed,
 * which later code recognises with isnan.
 */
#include "field/field_options.h"

#include <array>
#include <cmath>
#include <string_view>

#include "rules/arithmetic.h"
#include "rules/wire_table.h"

namespace korvex {
namespace {

constexpr std::array<std::string_view, 1> kModels{"field"};

// field_inputs looks these names up as strings, so renaming one here alone would make its value
// read as not given. The defaults in the help texts repeat kDefaultBaseHeightIn and
// kDefaultResolution. A base height of 0 is not refused: it puts the winding on the floor.
constexpr std::array kOptions{
    OptionShape{.name = "model",
                .kind = OptionKind::Word,
                .help = "the field model (without --model, the formula's resonance)",
                .words = kModels,
                .default_word = 0},
    OptionShape{.name = "turns",
                .help = "turns, for a winding not close wound (with --wire-diameter)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "wire-diameter",
                .unit = "IN",
                .help = "wire diameter over its insulation, instead of --gauge",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "base-height",
                .unit = "IN",
                .help = "the winding's bottom above the floor (default 12)",
                .optional = true},
    OptionShape{.name = "toroid-major",
                .unit = "IN",
                .help = "top-load toroid's outside diameter (--toroid MAJOR,MINOR gives both)",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "toroid-minor",
                .unit = "IN",
                .help = "top-load toroid's tube diameter",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "sphere",
                .unit = "IN",
                .help = "top-load sphere's diameter, instead of a toroid",
                .zero_refused = true,
                .optional = true},
    OptionShape{.name = "topload-height",
                .unit = "IN",
                .help = "top-load's centre above the winding's top (default: resting on it)",
                .optional = true},
    OptionShape{.name = "ceiling",
                .unit = "IN",
                .help = "a grounded ceiling's height above the floor",
                .zero_refused = true,
                .optional = true},
    OptionShape{
        .name = "resolution", .help = "bands on the winding (default 48)", .zero_refused = true, .optional = true},
};

// The two spans are parallel, values[i] belonging to options[i], and the search stops at the end
// of the shorter one. A name that is not found reads the same as an option not given.
float value_of(std::span<const OptionShape> options, std::span<const float> values, std::string_view name) {
  for (std::size_t i = 0; i < options.size() && i < values.size(); ++i) {
    if (options[i].name == name) return values[i];
  }
  return kNotComputed;
}

}  // namespace

std::span<const OptionShape> field_options() { return kOptions; }

// `options` must be the command's full list rather than field_options() alone, because length,
// diameter and gauge are looked up in it too.
FieldInputs field_inputs(std::span<const OptionShape> options, std::span<const float> values) {
  auto value = [&](std::string_view name) { return value_of(options, values, name); };
  FieldInputs in;
  in.length = value("length");
  in.diameter = value("diameter");
  in.wire_diameter = value("wire-diameter");
  // A wire diameter given directly wins over the gauge. With neither, or with a gauge that
  // find_wire does not know, it stays NaN and the model answers NoWire.
  if (std::isnan(in.wire_diameter)) {
    const float gauge = value("gauge");
    const Wire* wire = std::isnan(gauge) ? nullptr : find_wire(gauge);
    if (wire != nullptr) in.wire_diameter = wire->diameter;
  }
  in.turns = value("turns");
  // A turns count that was given is kept. Otherwise 20 inches of winding with 0.02 inch wire makes
  // 1000 turns, and without a wire the count stays NaN.
  if (std::isnan(in.turns) && !std::isnan(in.wire_diameter)) {
    // Close wound, as the formula counts them.
    Steps s;
    in.turns = s.store(double(in.length) / in.wire_diameter);
  }
  in.base_height = value("base-height");
  in.toroid_major = value("toroid-major");
  in.toroid_minor = value("toroid-minor");
  in.sphere_diameter = value("sphere");
  // One diameter is enough to choose the toroid, so that the model can report the other as
  // missing. Testing it before the sphere leaves both shapes visible to the check for two
  // top-loads.
  if (!std::isnan(in.toroid_major) || !std::isnan(in.toroid_minor)) {
    in.top_load = TopLoadKind::Toroid;
  } else if (!std::isnan(in.sphere_diameter)) {
    in.top_load = TopLoadKind::Sphere;
  }
  in.topload_height = value("topload-height");
  in.ceiling = value("ceiling");
  in.resolution = value("resolution");
  return in;
}

// Rewrites "--toroid 10,3" as "--toroid-major 10 --toroid-minor 3" and copies other words
// unchanged, in their order. It looks only at the comma; whether the parts are numbers is left to
// later parsing. `error` is set only when nothing is returned.
std::optional<std::vector<std::string>> expand_toroid_option(std::span<const std::string> args, std::string& error) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string value;
    if (args[i] == "--toroid") {
      if (i + 1 >= args.size()) {
        error = "--toroid wants MAJOR,MINOR (outside and tube diameters, IN)";
        return std::nullopt;
      }
      // Moves past the value as well, so that it is not copied as a word of its own.
      value = args[++i];
    } else if (args[i].rfind("--toroid=", 0) == 0) {
      value = args[i].substr(9);
    } else {
      out.push_back(args[i]);
      continue;
    }
    const std::size_t comma = value.find(',');
    // Exactly one comma with text on both sides is accepted: ",3", "10," and "10,3,1" are all
    // refused.
    if (comma == std::string::npos || comma == 0 || comma + 1 == value.size() ||
        value.find(',', comma + 1) != std::string::npos) {
      error = "--toroid wants MAJOR,MINOR (outside and tube diameters, IN), not '" + value + "'";
      return std::nullopt;
    }
    out.insert(out.end(), {"--toroid-major", value.substr(0, comma), "--toroid-minor", value.substr(comma + 1)});
  }
  return out;
}

// Tells three cases apart: nothing when the option is absent, an empty string when --model is the
// last word, and otherwise the first value given. The word is not compared with kModels here.
std::optional<std::string> model_word(std::span<const std::string> args) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--model") return i + 1 < args.size() ? args[i + 1] : std::string();
    if (args[i].rfind("--model=", 0) == 0) return args[i].substr(8);
  }
  return std::nullopt;
}

// Recognises the same two spellings as model_word, but removes every occurrence rather than
// stopping at the first.
std::vector<std::string> without_model(std::span<const std::string> args) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--model") {
      // Skips the model's name too; after a --model in last place this merely ends the loop.
      ++i;
      continue;
    }
    if (args[i].rfind("--model=", 0) == 0) continue;
    out.push_back(args[i]);
  }
  return out;
}

}  // namespace korvex
