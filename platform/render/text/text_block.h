// The body shared by the canvas text and the world text: the markup, its settings and sprite set, and
// the layout and quads built from them. Both are cached: the layout is rebuilt only when the markup, a
// setting, the font or the box changes, and the quads only when the layout, the outline width or the
// pixel size the text covers changes. Colours are applied when drawing, so fades rebuild nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/render/sprite.h"
#include "platform/render/text/font.h"
#include "platform/render/text/rich_text.h"
#include "platform/render/text/text_layout.h"
#include "platform/render/text/text_mesh.h"

namespace engine {

class TextBlock {
 public:
  // The markup as set, tags included.
  const std::string& Value() const { return value_; }
  void SetValue(std::string_view value);
  // Whether tags in the value are markup (the default) or shown as they are written.
  bool RichText() const { return richText_; }
  void SetRichText(bool on);

  // The font set, or the default font while none is.
  render::Font* GetFont() const;
  void SetFont(render::Font* font);
  float FontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  TextAlign Alignment() const { return settings_.alignment; }
  void SetAlignment(TextAlign alignment);
  bool Wrap() const { return settings_.wrap; }
  void SetWrap(bool wrap);
  // Distance between baselines, times the font's line height.
  float LineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);

  // A dark rim drawn under the letters; a width of 0 draws none. The width is in the text's units.
  Color OutlineColor() const { return outlineColor_; }
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutline(Color color, float width);

  // Shrinks the text to fit its box, between the sizes given (by default 28, or the font size when that
  // is smaller, and the font size).
  bool FitToSize() const { return settings_.fitToSize; }
  void SetFitToSize(bool on);
  void SetFitToSize(float minSize, float maxSize);

  // The icons `<sprite index=N>` shows.
  const std::vector<const render::Sprite*>& Sprites() const { return sprites_; }
  void SetSprites(std::vector<const render::Sprite*> sprites);

  // How many times the quads have been built.
  uint32_t GeometryBuilds() const { return geometryBuilds_; }

 protected:
  TextBlock() = default;
  virtual ~TextBlock() = default;
  // Called after every change that can change the layout.
  virtual void LayoutChanged() {}

  // The layout in a box of the owner's local space.
  const render::TextLayout& LayoutIn(Rect box) const;
  // The quads for that box at `pixelsPerUnit` target pixels per local unit.
  const render::TextMesh& MeshIn(Rect box, float pixelsPerUnit) const;
  // The unwrapped width, and the height when wrapped at `width` (when wrapping); fit to size is ignored.
  Vec2 PreferredSizeAt(float width) const;
  // The caret's x before character `index` of the value (0 to its length) in the layout in `box`.
  float CaretXIn(Rect box, int index) const;

 private:
  render::LayoutSettings Settings() const;
  void Parse();
  void Changed() {
    ++version_;
    LayoutChanged();
  }

  std::string value_;
  bool richText_ = true;
  std::vector<render::TextElement> elements_;
  render::Font* font_ = nullptr;
  render::LayoutSettings settings_;
  bool fitFollowsSize_ = true;  // the fit range is the default one
  Color outlineColor_ = Color::Hex("#14162B");
  float outlineWidth_ = 0;
  std::vector<const render::Sprite*> sprites_;
  uint32_t version_ = 1;

  struct LayoutKey {
    uint32_t version = 0;
    uint32_t generation = 0;
    render::Font* font = nullptr;
    Rect box;
    bool operator==(const LayoutKey&) const = default;
  };
  struct MeshKey {
    uint32_t layoutBuild = 0;
    int pixelSize = 0;
    float outline = 0;
    bool operator==(const MeshKey&) const = default;
  };
  mutable LayoutKey layoutKey_;
  mutable render::TextLayout layout_;
  mutable uint32_t layoutBuilds_ = 0;
  mutable MeshKey meshKey_;
  mutable render::TextMesh mesh_;
  mutable uint32_t geometryBuilds_ = 0;
  mutable LayoutKey preferredKey_;
  mutable Vec2 preferred_{0, 0};
};

}  // namespace engine
