#include "command/suggestion_search.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "rules/number_input.h"

namespace korvex {
namespace {

// The scan's step between probes, in singles: 2^23 singles make one octave,
// so a step is 1/64 octave (about 1.1 %); 20 octaves are six decades.
// Beyond them the scan goes on in steps of 1/8 octave to the ends of the singles,
// where an unbounded value's numeric fault is mended.
constexpr std::uint32_t kProbeStep = (1u << 23) / 64;
constexpr std::uint32_t kCoarseStep = (1u << 23) / 8;
constexpr int kFineProbes = 64 * 20;
constexpr std::uint32_t kLargestFinite = 0x7f7fffffu;  // the bits of the largest single

std::uint32_t bits_of(float magnitude) { return std::bit_cast<std::uint32_t>(magnitude); }
float magnitude_of(std::uint32_t bits) { return std::bit_cast<float>(bits); }

// The number rules' reading of a text, as the command line reads it.
float read(const std::string& text) {
  float value = 0;
  parse_number_into(text, value);
  return value;
}

std::string signed_text(float sign, const SevenDigits& digits) { return (sign < 0 ? "-" : "") + digits.text(); }

// The whole number nearest to the passing edge `edge` on its passing side
// (`away` from the refused side, in magnitude), one less toward it refused.
std::optional<FoundValue> whole_edge(float edge, int away, float sign, const std::function<bool(float)>& passes) {
  const double whole = away > 0 ? std::ceil(edge) : std::floor(edge);
  if (whole > 1e7) return std::nullopt;
  const auto value = static_cast<float>(sign * whole);
  const auto beyond = static_cast<float>(sign * (whole - away));
  if (!passes(value) || passes(beyond)) return std::nullopt;
  return FoundValue{std::to_string(static_cast<long long>(sign * whole)), value, beyond};
}

// The edge between `refused` and `passing` (bits of magnitudes of one sign),
// written in seven digits on the passing side; nothing when the passing side
// is too thin to hold a seven-digit value.
std::optional<FoundValue> written_edge(std::uint32_t refused, std::uint32_t passing, float sign,
                                       const std::function<bool(float)>& passes, bool whole) {
  const auto passes_at = [&](std::uint32_t bits) { return passes(sign * magnitude_of(bits)); };
  while ((refused > passing ? refused - passing : passing - refused) > 1) {
    const std::uint32_t middle =
        refused < passing ? refused + (passing - refused) / 2 : passing + (refused - passing) / 2;
    (passes_at(middle) ? passing : refused) = middle;
  }
  // Away from the refused side is up in magnitude when the passing edge lies above it.
  const int away = passing > refused ? 1 : -1;
  if (whole) return whole_edge(magnitude_of(passing), away, sign, passes);
  const auto passes_digits = [&](const SevenDigits& d) { return passes(read(signed_text(sign, d))); };
  SevenDigits edge = SevenDigits::nearest(magnitude_of(passing));
  if (edge.mantissa == 0) {
    // The edge is at 0 itself (a zero that passes): it is written as 0.
    if (!passes(0.f)) return std::nullopt;
    return FoundValue{"0", 0.f, sign * magnitude_of(refused)};
  }
  for (int tries = 0; tries < 3 && !passes_digits(edge); ++tries) edge = edge.step(away);
  for (int tries = 0; tries < 3 && passes_digits(edge.step(-away)); ++tries) edge = edge.step(-away);
  const float beyond = read(signed_text(sign, edge.step(-away)));
  if (!passes_digits(edge) || passes(beyond)) return std::nullopt;
  const std::string text = signed_text(sign, edge);
  return FoundValue{text, read(text), beyond};
}

}  // namespace

SevenDigits SevenDigits::nearest(double value) {
  if (!(value > 0)) return {};
  char text[32];
  std::snprintf(text, sizeof text, "%.6e", value);  // d.dddddde+XX
  // The digits as printf rounds them, without the point.
  SevenDigits digits;
  digits.mantissa = text[0] - '0';
  for (int i = 2; i < 8; ++i) digits.mantissa = digits.mantissa * 10 + (text[i] - '0');
  digits.exponent = static_cast<int>(std::strtol(std::strchr(text, 'e') + 1, nullptr, 10)) - 6;
  return digits;
}

SevenDigits SevenDigits::step(int units) const {
  SevenDigits next{mantissa + units, exponent};
  if (next.mantissa >= 10000000) {
    next.mantissa /= 10;
    ++next.exponent;
  } else if (next.mantissa < 1000000 && next.mantissa > 0) {
    // 1000000 less one unit: nine of the next digit down keep seven digits.
    next.mantissa = next.mantissa * 10 + (units < 0 ? 9 : 0);
    --next.exponent;
  }
  return next;
}

std::string SevenDigits::text() const {
  if (mantissa == 0) return "0";
  long long m = mantissa;
  int e = exponent;
  while (m % 10 == 0) {
    m /= 10;
    ++e;
  }
  const std::string digits = std::to_string(m);
  const int count = static_cast<int>(digits.size());
  const int before_point = count + e;  // digits before the point, as written plainly
  // Plain from a millionth up to nine digits before the point.
  if (before_point <= 9 && before_point > -6) {
    if (e >= 0) return digits + std::string(static_cast<std::size_t>(e), '0');
    if (before_point > 0) {
      return digits.substr(0, static_cast<std::size_t>(before_point)) + "." +
             digits.substr(static_cast<std::size_t>(before_point));
    }
    return "0." + std::string(static_cast<std::size_t>(-before_point), '0') + digits;
  }
  // d.ddddddE+XX, the exponent form of the number rules.
  const int power = before_point - 1;
  std::string text = digits.substr(0, 1);
  if (count > 1) text += "." + digits.substr(1);
  char exponent_text[16];
  std::snprintf(exponent_text, sizeof exponent_text, "E%+03d", power);
  return text + exponent_text;
}

std::optional<FoundValue> nearest_passing_number(float start, SearchSide side, NumberDomain domain,
                                                 const std::function<bool(float)>& passes) {
  if (!std::isfinite(start)) return std::nullopt;
  const bool positive_half = start > 0 || (start == 0 && side == SearchSide::Above);
  if (!positive_half && !domain.may_be_negative) return std::nullopt;
  const float sign = positive_half ? 1.f : -1.f;
  // In magnitudes: away from 0 or toward it.
  const bool grows = (side == SearchSide::Above) == positive_half;
  const std::uint32_t from = bits_of(std::fabs(start));
  const std::uint32_t least = domain.zero_allowed ? 0u : 1u;

  std::uint32_t last_refused = from;
  // From 0 the fine scan starts at a millionth of the unit and runs twelve decades.
  std::uint32_t at = from == 0 ? bits_of(1e-6f) : from;
  const int fine_probes = from == 0 ? 2 * kFineProbes : kFineProbes;
  bool first = from == 0;
  for (int probe = 1;; ++probe) {
    const std::uint32_t step = first ? 0 : probe <= fine_probes ? kProbeStep : kCoarseStep;
    first = false;
    if (grows) {
      if (kLargestFinite - at < step) return std::nullopt;
      at += step;
    } else {
      if (at < least || at - least <= step) {
        // The last probe is the least magnitude the option takes.
        if (last_refused == least || !passes(sign * magnitude_of(least))) return std::nullopt;
        return written_edge(last_refused, least, sign, passes, domain.whole);
      }
      at -= step;
    }
    if (passes(sign * magnitude_of(at))) return written_edge(last_refused, at, sign, passes, domain.whole);
    last_refused = at;
  }
}

std::optional<FoundValue> nearest_passing_value(float start, SearchSide side, std::span<const float> values,
                                                const std::function<bool(float)>& passes) {
  float before = start;
  const auto found = [&](float value) -> std::optional<FoundValue> {
    const SevenDigits digits = SevenDigits::nearest(std::fabs(value));
    return FoundValue{(value < 0 ? "-" : "") + digits.text(), value, before};
  };
  if (side == SearchSide::Below) {
    for (auto at = values.rbegin(); at != values.rend(); ++at) {
      if (*at >= start) continue;
      if (passes(*at)) return found(*at);
      before = *at;
    }
  } else {
    for (const float value : values) {
      if (value <= start) continue;
      if (passes(value)) return found(value);
      before = value;
    }
  }
  return std::nullopt;
}

}  // namespace korvex
