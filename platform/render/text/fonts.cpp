#include "platform/render/text/fonts.h"

#include <vector>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/render/graphics.h"
#include "platform/render/sprites.h"

namespace engine::render {

namespace {
struct State {
  Rasterizer* rasterizer = nullptr;
  uint32_t deviceGeneration = 0;
  std::vector<std::unique_ptr<Font>> fonts;
  uint32_t generation = 1;
};

// Follows the rasterizer and device of Graphics. Never destroyed, like the atlases of Graphics: its
// textures may outlive other static state.
State& Get() {
  static State* state = new State;
  State& s = *state;
  if (s.rasterizer != Graphics::GetRasterizer()) {
    s.rasterizer = Graphics::GetRasterizer();
    // Glyphs share the sprites' atlas, so that texts and images batch together; glyphs of an old
    // rasterizer are forgotten and their space stays used.
    for (auto& font : s.fonts) font->Reset(s.rasterizer, Sprites::GetAtlas());
    ++s.generation;
  }
  if (s.deviceGeneration != Graphics::DeviceGeneration()) {
    s.deviceGeneration = Graphics::DeviceGeneration();
    ++s.generation;
  }
  return s;
}
}  // namespace

Font* Fonts::Add(std::string name, std::string path) {
  State& state = Get();
  if (Font* existing = Find(name)) {
    if (existing->Path() == path) return existing;
    Log::Error(fmt::format("font {} is already {}; {} is not added", name, existing->Path(), path));
    return nullptr;
  }
  if (!state.rasterizer) {
    Log::Error(fmt::format("font {} cannot be added before a rasterizer is set", name));
    return nullptr;
  }
  auto font =
      std::make_unique<Font>(std::move(name), std::move(path), *state.rasterizer, Sprites::GetAtlas());
  if (!font->Open()) return nullptr;
  state.fonts.push_back(std::move(font));
  return state.fonts.back().get();
}

Font* Fonts::Find(std::string_view name) {
  for (auto& font : Get().fonts)
    if (font->Name() == name) return font.get();
  return nullptr;
}

Font* Fonts::Default() {
  State& state = Get();
  return state.fonts.empty() ? nullptr : state.fonts.front().get();
}

uint32_t Fonts::Generation() { return Get().generation; }

}  // namespace engine::render
