#include "command/units.h"

#include <array>
#include <cmath>

namespace korvex {
namespace {

// Sizes in the kind's smallest unit, whole numbers: a tenth of a millimetre
// (an inch is 25.4 mm exactly), a picofarad, a hertz, a milliampere, a volt,
// a watt (a volt-ampere is counted alike), a nanohenry, an ohm, one turn a
// minute.
constexpr std::array kSuffixes{
    UnitSuffix{"in", UnitKind::Length, 254},
    UnitSuffix{"\"", UnitKind::Length, 254},
    UnitSuffix{"ft", UnitKind::Length, 3048},
    UnitSuffix{"mm", UnitKind::Length, 10},
    UnitSuffix{"cm", UnitKind::Length, 100},
    UnitSuffix{"m", UnitKind::Length, 10000},
    UnitSuffix{"pF", UnitKind::Capacitance, 1},
    UnitSuffix{"nF", UnitKind::Capacitance, 1e3},
    UnitSuffix{"uF", UnitKind::Capacitance, 1e6},
    UnitSuffix{"\u00b5F", UnitKind::Capacitance, 1e6},  // the micro sign
    UnitSuffix{"\u03bcF", UnitKind::Capacitance, 1e6},  // the Greek mu
    UnitSuffix{"Hz", UnitKind::Frequency, 1},
    UnitSuffix{"kHz", UnitKind::Frequency, 1e3},
    UnitSuffix{"MHz", UnitKind::Frequency, 1e6},
    UnitSuffix{"mA", UnitKind::Current, 1},
    UnitSuffix{"A", UnitKind::Current, 1e3},
    UnitSuffix{"V", UnitKind::Voltage, 1},
    UnitSuffix{"kV", UnitKind::Voltage, 1e3},
    UnitSuffix{"W", UnitKind::Power, 1},
    UnitSuffix{"kW", UnitKind::Power, 1e3},
    UnitSuffix{"VA", UnitKind::Power, 1},
    UnitSuffix{"kVA", UnitKind::Power, 1e3},
    UnitSuffix{"nH", UnitKind::Inductance, 1},
    UnitSuffix{"uH", UnitKind::Inductance, 1e3},
    UnitSuffix{"\u00b5H", UnitKind::Inductance, 1e3},
    UnitSuffix{"\u03bcH", UnitKind::Inductance, 1e3},
    UnitSuffix{"mH", UnitKind::Inductance, 1e6},
    UnitSuffix{"H", UnitKind::Inductance, 1e9},
    UnitSuffix{"ohm", UnitKind::Resistance, 1},
    UnitSuffix{"\u03a9", UnitKind::Resistance, 1},  // the Greek capital omega
    UnitSuffix{"\u2126", UnitKind::Resistance, 1},  // the ohm sign
    UnitSuffix{"kohm", UnitKind::Resistance, 1e3},
    UnitSuffix{"k\u03a9", UnitKind::Resistance, 1e3},
    UnitSuffix{"k\u2126", UnitKind::Resistance, 1e3},
    UnitSuffix{"rpm", UnitKind::Speed, 1},
};

char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool same_letters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

bool is_suffix_character(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '"' || ch == '\'' || byte >= 0x80;
}

bool is_blank(char ch) { return ch == ' ' || ch == '\t'; }

}  // namespace

const UnitSuffix* find_unit_suffix(std::string_view written) {
  for (const UnitSuffix& suffix : kSuffixes) {
    if (same_letters(suffix.written, written)) return &suffix;
  }
  return nullptr;
}

UnitKind unit_kind(std::string_view declared_unit) {
  const UnitSuffix* suffix = find_unit_suffix(declared_unit);
  return suffix == nullptr ? UnitKind::None : suffix->kind;
}

std::string_view unit_kind_wants(UnitKind kind) {
  switch (kind) {
    case UnitKind::None: return "a bare number (no unit)";
    case UnitKind::Length: return "a length (in, ft, mm, cm, m)";
    case UnitKind::Capacitance: return "a capacitance (pF, nF, uF, \u00b5F)";
    case UnitKind::Frequency: return "a frequency (Hz, kHz, MHz)";
    case UnitKind::Current: return "a current (mA, A)";
    case UnitKind::Voltage: return "a voltage (V, kV)";
    case UnitKind::Power: return "a power (W, kW, VA, kVA)";
    case UnitKind::Inductance: return "an inductance (nH, uH, mH, H)";
    case UnitKind::Resistance: return "a resistance (ohm, kohm)";
    case UnitKind::Speed: return "a speed (rpm)";
  }
  return {};
}

std::optional<double> convert_to_unit(double value, const UnitSuffix& suffix, std::string_view declared_unit) {
  const UnitSuffix* declared = find_unit_suffix(declared_unit);
  if (declared == nullptr || declared->kind != suffix.kind) return std::nullopt;
  if (suffix.size == declared->size) return value;
  // The factor is a fraction of whole numbers, applied at extended precision
  // so that the double handed back is the written value converted, to the
  // last bit but for a tie (500 mm is 500 x 10 / 254 in).
  return static_cast<double>(static_cast<long double>(value) * suffix.size / declared->size);
}

NumberWithUnit split_unit_suffix(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && is_blank(text[end - 1])) --end;
  std::size_t start = end;
  while (start > 0 && is_suffix_character(text[start - 1])) --start;
  std::size_t number_end = start;
  while (number_end > 0 && is_blank(text[number_end - 1])) --number_end;
  return {text.substr(0, number_end), text.substr(start, end - start)};
}

}  // namespace korvex
