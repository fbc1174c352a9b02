// The game's colours: one palette for every screen, and the ten rarity colours in rarity order.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/math.h"

namespace scenes::kit {

// A colour from its 0xRRGGBB value, usable in constants.
constexpr engine::Color Rgb(uint32_t rgb, float alpha = 1) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

namespace palette {
inline constexpr engine::Color Ground = Rgb(0x1E2240);
inline constexpr engine::Color Panel = Rgb(0x343B6B);
inline constexpr engine::Color Inset = Rgb(0x262B52);
inline constexpr engine::Color Outline = Rgb(0x14162B);
inline constexpr engine::Color Go = Rgb(0x5BCB4A);
inline constexpr engine::Color Danger = Rgb(0xEF5350);
inline constexpr engine::Color Sell = Danger;
inline constexpr engine::Color Info = Rgb(0x3FA9F5);
inline constexpr engine::Color Ad = Info;
inline constexpr engine::Color Gold = Rgb(0xFFC93C);
inline constexpr engine::Color Text = engine::Color::White();
// The dimming behind a popup.
inline constexpr engine::Color Backdrop = Rgb(0x14162B, 0.72f);
}  // namespace palette

inline constexpr int kRarityCount = 10;

// Common, uncommon, rare, epic, legendary, mythic, artifact, ancient, immortal, divine.
inline constexpr engine::Color kRarityColors[kRarityCount] = {
    Rgb(0xA7B0BE), Rgb(0x6BD45B), Rgb(0x45A6FF), Rgb(0xB265FF), Rgb(0xFFB52E),
    Rgb(0xFF5252), Rgb(0x2FE0D0), Rgb(0xC98A4B), Rgb(0xFF6FD0), Rgb(0xFFF3B0),
};

// A rarity index outside 0..9 is taken as the nearest end.
constexpr int ClampRarity(int rarity) {
  return rarity < 0 ? 0 : rarity >= kRarityCount ? kRarityCount - 1 : rarity;
}
constexpr engine::Color RarityColor(int rarity) { return kRarityColors[ClampRarity(rarity)]; }
// The frame sprite of a rarity: "frame_common" to "frame_divine".
std::string_view RarityFrame(int rarity);

}  // namespace scenes::kit
