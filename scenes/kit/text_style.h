// The game's one font and the look of its texts: Baloo 2 ExtraBold, white with a dark outline, never
// smaller than 28 canvas units.
#pragma once

#include <filesystem>

#include "platform/canvas/text/text.h"
#include "platform/content/content.h"
#include "platform/render/text/font.h"

namespace scenes::kit {

inline constexpr float kMinTextSize = 28;
inline constexpr float kBodyTextSize = 40;
inline constexpr float kTitleTextSize = 56;
inline constexpr const char* kFontName = "Baloo 2 ExtraBold";

// Adds the baked font (`fonts/baloo2-extrabold.ttf` under the baked folder) as the default font; the app
// calls it once, after it has set the font rasterizer. Null, with the error logged, when it cannot.
engine::render::Font* SetUpFont(const std::filesystem::path& bakedDir = engine::Content::BakedDir());

// The outline width that suits a font size.
float OutlineWidthFor(float size);

// White letters with the dark outline at `size` (raised to the minimum), shrinking to fit the rect down to
// the minimum, centred unless told otherwise. Texts do not take taps: the button or panel under them does.
void StyleText(engine::Text& text, float size = kBodyTextSize,
               engine::TextAlign align = engine::TextAlign::Center);

}  // namespace scenes::kit
