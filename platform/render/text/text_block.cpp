/*
 * Holds a text with its settings and builds layout, mesh and preferred size only when asked, each
 * cached under a key of what it depends on. Setters that affect the layout call Changed() when
 * something differs; a new value or markup mode also parses the elements again. MeshIn() builds on
 * LayoutIn(), and each cache keeps one result, so asking for another box replaces the last one.
 */
#include "platform/render/text/text_block.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/base/log.h"
#include "platform/render/text/fonts.h"

namespace engine {

namespace {
constexpr float kDefaultFitMin = 28;
}  // namespace

void TextBlock::SetValue(std::string_view value) {
  if (value == value_) return;
  value_ = value;
  Parse();
}

void TextBlock::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Parse();
}

void TextBlock::Parse() {
  elements_ = richText_ ? render::RichText::Parse(value_) : render::RichText::ParseLiteral(value_);
  Changed();
}

render::Font* TextBlock::GetFont() const { return font_ ? font_ : render::Fonts::Default(); }

void TextBlock::SetFont(render::Font* font) {
  if (font == font_) return;
  font_ = font;
  Changed();
}

void TextBlock::SetFontSize(float size) {
  size = std::max(size, 0.0f);
  if (size == settings_.fontSize) return;
  settings_.fontSize = size;
  Changed();
}

void TextBlock::SetAlignment(TextAlign alignment) {
  if (alignment == settings_.alignment) return;
  settings_.alignment = alignment;
  Changed();
}

void TextBlock::SetWrap(bool wrap) {
  if (wrap == settings_.wrap) return;
  settings_.wrap = wrap;
  Changed();
}

void TextBlock::SetLineSpacing(float spacing) {
  if (spacing == settings_.lineSpacing) return;
  settings_.lineSpacing = spacing;
  Changed();
}

// No Changed() here: the layout is built without the outline, and the mesh key holds the width.
void TextBlock::SetOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = std::max(width, 0.0f);
}

void TextBlock::SetFitToSize(bool on) {
  // Turning fit on after an explicit range is a change, as the range goes back to following the
  // font size.
  if (on == settings_.fitToSize && (!on || fitFollowsSize_)) return;
  settings_.fitToSize = on;
  fitFollowsSize_ = true;
  Changed();
}

void TextBlock::SetFitToSize(float minSize, float maxSize) {
  if (settings_.fitToSize && !fitFollowsSize_ && settings_.fitMin == minSize && settings_.fitMax == maxSize)
    return;
  settings_.fitToSize = true;
  fitFollowsSize_ = false;
  // A minimum above the maximum is lowered to it: (40, 20) gives 20 to 20.
  settings_.fitMin = std::max(0.0f, std::min(minSize, maxSize));
  settings_.fitMax = std::max(0.0f, maxSize);
  Changed();
}

void TextBlock::SetSprites(std::vector<const render::Sprite*> sprites) {
  if (sprites == sprites_) return;
  sprites_ = std::move(sprites);
  Changed();
}

render::LayoutSettings TextBlock::Settings() const {
  render::LayoutSettings settings = settings_;
  // At font size 36 the range is 28 to 36; at 20 it is 20 to 20, so the minimum never exceeds the
  // maximum.
  if (fitFollowsSize_) {
    settings.fitMax = settings.fontSize;
    settings.fitMin = std::min(kDefaultFitMin, settings.fontSize);
  }
  return settings;
}

const render::TextLayout& TextBlock::LayoutIn(Rect box) const {
  LayoutKey key{version_, render::Fonts::Generation(), GetFont(), box};
  if (key == layoutKey_) return layout_;
  // Read before the key is overwritten. It keeps a new box or font generation alone from repeating
  // the sprite warning.
  bool markupChanged = key.version != layoutKey_.version;
  layoutKey_ = key;
  layout_ = render::TextLayout::Build(elements_, key.font, Settings(), box, sprites_);
  ++layoutBuilds_;
  if (markupChanged) {
    for (const render::TextElement& e : elements_) {
      if (e.kind != render::TextElement::Kind::Sprite) continue;
      if (e.sprite < static_cast<int>(sprites_.size()) && sprites_[e.sprite]) continue;
      Log::Warning(
          fmt::format("text \"{}\" shows sprite {} of a set of {}", value_, e.sprite, sprites_.size()));
      break;
    }
  }
  return layout_;
}

const render::TextMesh& TextBlock::MeshIn(Rect box, float pixelsPerUnit) const {
  const render::TextLayout& layout = LayoutIn(box);
  // LayoutIn() has to run first, since it may raise layoutBuilds_. That count stands for the box,
  // font and font generation, so the key needs none of them.
  MeshKey key{layoutBuilds_, render::TextMesh::PixelSize(layout.FontSize() * pixelsPerUnit), outlineWidth_};
  if (key == meshKey_) return mesh_;
  meshKey_ = key;
  mesh_ = render::TextMesh::Build(layout, layoutKey_.font, pixelsPerUnit, outlineWidth_, sprites_);
  ++geometryBuilds_;
  return mesh_;
}

Vec2 TextBlock::PreferredSizeAt(float width) const {
  LayoutKey key{version_, render::Fonts::Generation(), GetFont(), {0, 0, width, 0}};
  if (key == preferredKey_) return preferred_;
  preferredKey_ = key;
  render::LayoutSettings settings = Settings();
  // The width is measured unwrapped in an empty box, the height at the given width with the text's
  // own wrapping. Fitting is off, so both use the set font size.
  settings.fitToSize = false;
  settings.wrap = false;
  preferred_.x = render::TextLayout::Build(elements_, key.font, settings, {}, sprites_).Size().x;
  settings.wrap = settings_.wrap;
  preferred_.y =
      render::TextLayout::Build(elements_, key.font, settings, {0, 0, width, 0}, sprites_).Size().y;
  return preferred_;
}

float TextBlock::CaretXIn(Rect box, int index) const {
  const std::vector<float>& carets = LayoutIn(box).Carets();
  // The first element at or after the character; tags before it take no room.
  auto at = std::lower_bound(elements_.begin(), elements_.end(), index,
                             [](const render::TextElement& e, int i) { return e.source < i; });
  // An index past the last source gives elements_.size(), so the carets need an entry beyond the
  // last element. The search relies on sources never decreasing.
  return carets[static_cast<size_t>(at - elements_.begin())];
}

}  // namespace engine
