#include <gtest/gtest.h>

#include "platform/render/graphics.h"
#include "platform/render/text/fonts.h"
#include "platform/render/text/text_block.h"
#include "platform/render/text/text_mesh.h"
#include "tests/platform/textrender/fake_backend.h"

namespace engine::render {
namespace {

class GlyphCacheTest : public FakeFontTest {
 protected:
  TextLayout Lay(const std::string& markup, float size, std::vector<const Sprite*> sprites = {}) {
    elements_ = RichText::Parse(markup);
    LayoutSettings settings;
    settings.fontSize = size;
    return TextLayout::Build(elements_, font_, settings, {0, 0, 400, 100}, sprites);
  }
  std::vector<TextElement> elements_;
};

TEST_F(GlyphCacheTest, PixelSizesComeInSteps) {
  struct Case {
    float pixels;
    int size;
  } cases[] = {{0, 8},   {8, 8},   {8.5f, 12}, {40, 40},   {40.5f, 44},
               {64, 64}, {65, 72}, {129, 144}, {5000, 512}};
  for (const Case& c : cases) EXPECT_EQ(TextMesh::PixelSize(c.pixels), c.size) << c.pixels;
}

TEST_F(GlyphCacheTest, RendersEachGlyphOncePerSizeAndOutline) {
  TextLayout layout = Lay("aab a", 40);
  TextMesh::Build(layout, font_, 1, 2, {});
  TextMesh::Build(layout, font_, 1, 2, {});
  EXPECT_EQ(Renders(U'a', 40, 0), 1);
  EXPECT_EQ(Renders(U'a', 40, 2), 1);
  EXPECT_EQ(Renders(U'b', 40, 0), 1);
  // A canvas shown twice as large renders sharper glyphs, twice the pixels, with the outline in proportion.
  TextMesh::Build(layout, font_, 2, 2, {});
  EXPECT_EQ(Renders(U'a', 80, 4), 1);
  EXPECT_EQ(Renders(U'a', 80, 0), 1);
  EXPECT_EQ(font_->RenderedGlyphs(), 8);
}

TEST_F(GlyphCacheTest, QuadsDrawOutlinesFirstAtTheLayoutsPlaces) {
  Sprite icon;
  icon.texture = 7;
  icon.size = {10, 10};
  icon.uv = {0.5f, 0, 0.5f, 0.5f};
  std::vector<const Sprite*> sprites{&icon};
  TextLayout layout = Lay("<sprite index=0>a<color=#FF0000>b", 40, sprites);
  TextMesh mesh = TextMesh::Build(layout, font_, 2, 1, sprites);
  using Layer = TextMesh::Layer;
  std::vector<Layer> layers;
  for (const auto& q : mesh.Quads()) layers.push_back(q.layer);
  EXPECT_EQ(layers,
            (std::vector<Layer>{Layer::Outline, Layer::Outline, Layer::Fill, Layer::Fill, Layer::Sprite}));

  // 'a' follows the 44-wide icon on the baseline at 100 - 32. Rendered at 80 px, its box is 32 x 56 pixels,
  // 16 x 28 units, 0.05 em after the pen; the outline is 2 pixels, one unit, all round.
  const auto& fill = mesh.Quads()[2];
  float pen = 44, baseline = 68;
  EXPECT_EQ(fill.corners[0], Vec2(pen + 2, baseline));
  EXPECT_EQ(fill.corners[2], Vec2(pen + 2 + 16, baseline + 28));
  const auto& outline = mesh.Quads()[0];
  EXPECT_EQ(outline.corners[0], Vec2(pen + 1, baseline - 1));
  EXPECT_EQ(outline.corners[2], Vec2(pen + 19, baseline + 29));
  EXPECT_EQ(mesh.Quads()[4].texture, 7u);
  EXPECT_EQ(mesh.Quads()[4].uv, icon.uv);
  EXPECT_EQ(mesh.Quads()[4].corners[1], Vec2(layout.Glyphs()[0].rect.x, layout.Glyphs()[0].rect.YMax()));

  // Colours are applied when drawing: a tag's colour stays, the rest take the text's; all fade together.
  Color fill_ = Color(0.2f, 0.4f, 0.6f, 0.5f);
  Color dark = Color::Hex("#14162B");
  EXPECT_EQ(TextMesh::ColorOf(mesh.Quads()[2], fill_, dark, 0.5f), fill_.WithAlpha(0.25f));
  EXPECT_EQ(TextMesh::ColorOf(mesh.Quads()[3], fill_, dark, 0.5f), Color(1, 0, 0, 0.25f));
  EXPECT_EQ(TextMesh::ColorOf(mesh.Quads()[0], fill_, dark, 0.5f), dark.WithAlpha(0.25f));
  EXPECT_EQ(TextMesh::ColorOf(mesh.Quads()[4], fill_, dark, 0.5f), Color(1, 1, 1, 0.25f));
}

TEST_F(GlyphCacheTest, QuadsUseTheAtlasPageOfTheDevice) {
  TextLayout layout = Lay("ab", 40);
  TextMesh headless = TextMesh::Build(layout, font_, 1, 0, {});
  EXPECT_TRUE(Graphics::IsProvisional(headless.Quads()[0].texture));
  // Every glyph of every size shares one page, so a text is one batch.
  EXPECT_EQ(headless.Quads()[0].texture, headless.Quads()[1].texture);

  FakeDevice device;
  uint32_t generation = Fonts::Generation();
  Graphics::SetDevice(&device);
  EXPECT_NE(Fonts::Generation(), generation);
  TextMesh mesh = TextMesh::Build(Lay("ab<size=80>c", 40), font_, 1, 0, {});
  ASSERT_EQ(device.created, (std::vector<int>{4096}));
  for (const auto& quad : mesh.Quads()) EXPECT_EQ(quad.texture, device.next - 1);
  Graphics::SetDevice(nullptr);
}

// The cached body of the text components, reached as they reach it.
class Block : public TextBlock {
 public:
  using TextBlock::LayoutIn;
  using TextBlock::MeshIn;
  using TextBlock::PreferredSizeAt;
};

TEST_F(GlyphCacheTest, TextGeometryIsRebuiltOnlyWhenSomethingChanged) {
  Block text;
  text.SetValue("Hello world");
  text.SetFontSize(38);
  Rect box{0, 0, 300, 100};
  float scale = 1;
  const TextMesh* mesh = &text.MeshIn(box, scale);
  EXPECT_EQ(text.GeometryBuilds(), 1u);
  EXPECT_FALSE(mesh->Quads().empty());

  auto builds = [&](auto change) {
    uint32_t before = text.GeometryBuilds();
    change();
    text.MeshIn(box, scale);
    return text.GeometryBuilds() - before;
  };
  // Nothing, the same values again, colours, and a scale within the same pixel size: no rebuild.
  EXPECT_EQ(builds([] {}), 0u);
  EXPECT_EQ(builds([&] { text.SetValue("Hello world"); }), 0u);
  EXPECT_EQ(builds([&] { text.SetFontSize(38); }), 0u);
  EXPECT_EQ(builds([&] { text.SetSprites({}); }), 0u);
  EXPECT_EQ(builds([&] { text.SetOutline(Color::Black(), 0); }), 0u);
  EXPECT_EQ(builds([&] { scale = 1.05f; }), 0u);
  EXPECT_EQ(builds([&] { text.PreferredSizeAt(300); }), 0u);
  // Markup, settings, box, outline width, pixel size and the device: one rebuild each.
  EXPECT_EQ(builds([&] { text.SetValue("Hello there"); }), 1u);
  EXPECT_EQ(builds([&] { text.SetAlignment(TextAlign::Center); }), 1u);
  EXPECT_EQ(builds([&] { text.SetFitToSize(true); }), 1u);
  EXPECT_EQ(builds([&] { box.width = 200; }), 1u);
  EXPECT_EQ(builds([&] { text.SetOutline(Color::Black(), 3); }), 1u);
  EXPECT_EQ(builds([&] { scale = 2; }), 1u);
  FakeDevice device;
  EXPECT_EQ(builds([&] { Graphics::SetDevice(&device); }), 1u);
  Graphics::SetDevice(nullptr);
}

TEST_F(GlyphCacheTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
  Block text;
  text.SetFontSize(10);
  text.SetValue("aaaa bbbb");  // 42.5 wide; 10 tall on one line, 22.5 on two
  EXPECT_EQ(text.PreferredSizeAt(100), Vec2(42.5f, 10));
  EXPECT_EQ(text.PreferredSizeAt(30), Vec2(42.5f, 22.5f));
  text.SetWrap(false);
  EXPECT_EQ(text.PreferredSizeAt(30), Vec2(42.5f, 10));
  // Fit to size does not change what the text would like to be.
  text.SetFitToSize(5, 10);
  EXPECT_EQ(text.PreferredSizeAt(30), Vec2(42.5f, 10));
  EXPECT_LT(text.LayoutIn({0, 0, 30, 10}).FontSize(), 10);
}

}  // namespace
}  // namespace engine::render
