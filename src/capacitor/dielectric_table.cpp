#include "capacitor/dielectric_table.h"

#include <array>
#include <cstddef>

namespace korvex::capacitor {
namespace {

// "polyethlene" is the menu's own spelling and is shown as such. The dielectric
// constants and ratings are stored working values, so they are singles (2.2 is
// 2.20000005), unlike the constants written into the capacitor formulas.
constexpr Dielectric kDielectrics[] = {
    {1, "High density polyethlene - 1", "polyethylene", 2.2f, 200.f},
    {2, "Polypropylene - 2", "polypropylene", 2.3f, 225.f},
    {3, "Standard window glass - 3", "glass", 7.f, 75.f},
    {4, "Plexiglas - 4", "plexiglas", 2.7f, 175.f},
    {5, "Mica - 5", "mica", 5.3f, 1400.f},
    {6, "Mylar - 6", "mylar", 2.35f, 220.f},
};

// The lambda's "()" is written out: cppcheck 2.10 takes the "<" in its loop
// for the start of a template argument list without it, and stops there.
constexpr auto kWords = []() {
  std::array<std::string_view, std::size(kDielectrics)> words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = kDielectrics[i].word;
  return words;
}();

}  // namespace

std::span<const Dielectric> dielectric_table() { return kDielectrics; }

std::span<const std::string_view> dielectric_words() { return kWords; }

const Dielectric* find_dielectric(float choice) {
  for (const Dielectric& dielectric : kDielectrics) {
    if (choice == static_cast<float>(dielectric.choice)) return &dielectric;
  }
  return nullptr;
}

}  // namespace korvex::capacitor
