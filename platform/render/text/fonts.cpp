#include "platform/render/text/fonts.h"

#include <vector>

#include <fmt/format.h>

#include "platform/base/log.h"

namespace engine::render {

namespace {
struct State {
  Rasterizer* rasterizer = nullptr;
  std::unique_ptr<GlyphAtlas> atlas = std::make_unique<GlyphAtlas>();
  std::vector<std::unique_ptr<Font>> fonts;
  uint32_t generation = 1;
};

State& Get() {
  static State state;
  return state;
}
}  // namespace

void Fonts::SetRasterizer(Rasterizer* rasterizer) {
  State& state = Get();
  if (rasterizer == state.rasterizer) return;
  state.rasterizer = rasterizer;
  // Glyphs of the old rasterizer are no longer reachable, so a fresh atlas takes their place.
  Device* device = state.atlas->GetDevice();
  state.atlas->SetDevice(nullptr);
  state.atlas = std::make_unique<GlyphAtlas>();
  state.atlas->SetDevice(device);
  for (auto& font : state.fonts) font->Reset(rasterizer, *state.atlas);
  ++state.generation;
}

Rasterizer* Fonts::GetRasterizer() { return Get().rasterizer; }

void Fonts::SetDevice(Device* device) {
  State& state = Get();
  if (device == state.atlas->GetDevice()) return;
  state.atlas->SetDevice(device);
  ++state.generation;
}

GlyphAtlas& Fonts::Atlas() { return *Get().atlas; }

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
  auto font = std::make_unique<Font>(std::move(name), std::move(path), *state.rasterizer, *state.atlas);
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
