/*
 * Registers the game's font and applies one look to texts, with sizes held at or above the
 * minimum.
 */
#include "scenes/kit/text_style.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/text/fonts.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {

engine::render::Font* SetUpFont(const std::filesystem::path& bakedDir) {
  std::filesystem::path path = bakedDir / "fonts" / "baloo2-extrabold.ttf";
  if (!std::filesystem::exists(path)) {
    engine::Log::Error("The game's font is missing: " + path.string() + " (the build bakes it)");
    return nullptr;
  }
  return engine::render::Fonts::Add(kFontName, path.string());
}

// 9% of the size with a floor: 40 gives 3.6, 28 gives 2.52, and below about 27.8 the result stays
// 2.5.
float OutlineWidthFor(float size) { return std::max(2.5f, size * 0.09f); }

void StyleText(engine::Text& text, float size, engine::TextAlign align) {
  // Raised first, so that the fit range below never has a minimum above its maximum and the
  // outline suits the final size.
  size = std::max(size, kMinTextSize);
  text.SetFontSize(size);
  text.SetFitToSize(kMinTextSize, size);
  text.SetAlignment(align);
  text.SetColor(palette::Text);
  text.SetOutline(palette::Outline, OutlineWidthFor(size));
  text.SetRaycastTarget(false);
}

}  // namespace scenes::kit
