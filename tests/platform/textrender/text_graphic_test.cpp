/*
 * Runs text components from their setters to the vertices they paint, using a font whose letters
 * advance half the font size and whose spaces advance a quarter. Canvas text is checked for its
 * painted output, for how often its geometry is rebuilt, for the size it asks of layout and for
 * its caret positions. World text is checked for its bounds and its drawing through a camera.
 * Painting goes through painter_ into list_, where the tests read the vertices back.
 */
#include "platform/canvas/text/text.h"

#include <gtest/gtest.h>

#include "platform/canvas/content_size_fitter.h"
#include "platform/render/camera.h"
#include "platform/render/text/world_text.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/platform/textrender/fake_backend.h"

namespace engine {
namespace {

class TextGraphicTest : public render::FakeFontTest {
 protected:
  // The objects go first, while the font fixture their text components rely on is still set up.
  void TearDown() override {
    World::DestroyAll();
    FakeFontTest::TearDown();
  }

  // Must be declared before painter_, which is constructed from it: members are initialised in
  // declaration order.
  render::DrawList list_;
  render::Painter painter_{list_};
};

TEST_F(TextGraphicTest, PaintsItsQuadsInDevicePixelsAndRebuildsOnlyOnChange) {
  Object& canvas = Object::CreateUI("Canvas");
  Object& label = Object::CreateUI("label", &canvas);
  label.Rect()->SetSize({400, 100});
  Text& text = label.Add<Text>();
  text.SetValue("a<color=#FF0000>b");
  text.SetFontSize(40);
  text.SetOutline(Color::Hex("#14162B"), 2);
  text.SetColor(Color::White().WithAlpha(0.5f));
  EXPECT_EQ(text.Value(), "a<color=#FF0000>b");

  // The canvas is shown at half size: glyphs are rendered at 20 pixels with a 1-pixel outline.
  Affine2 canvasToDevice = Affine2::Trs({100, 50}, 0, {0.5f, 0.5f});
  // The transform puts the canvas origin at (100, 50) on the device, which is the middle of the
  // 200 by 100 area.
  painter_.BeginPass(0, 200, 100);
  painter_.SetTransform(canvasToDevice);
  CanvasPaint paint{painter_, 0.5f};
  text.Paint(paint);
  // Paint may change the painter's transform for its own use but has to put it back for whatever
  // is painted next.
  EXPECT_EQ(painter_.GetTransform().tx, canvasToDevice.tx);
  // Font size 40 at scale 0.5 gives 20 pixels, and the outline of 2 gives 1. The fill and the
  // outline are separate renders of the same letter.
  EXPECT_EQ(Renders(U'a', 20, 0), 1);
  EXPECT_EQ(Renders(U'a', 20, 1), 1);
  // Two letters, each with an outline quad and a fill quad of four vertices: 2 * 2 * 4 = 16.
  ASSERT_EQ(list_.vertices.size(), 16u);
  // The 400 by 100 label at half size is 200 by 50, centred on (100, 50), so it spans 0 to 200
  // across and 25 to 75 down.
  Rect device{0, 25, 200, 50};  // the label's rect on the device
  for (const render::Vertex& v : list_.vertices) EXPECT_TRUE(device.Contains(v.position)) << v.position.x;
  // Outlines of all letters come before the fills: vertices 0 to 7 are outlines, 8 to 11 the fill
  // of "a" and 12 to 15 the fill of "b". Alpha is the text's 0.5 times the 0.5 given to
  // CanvasPaint, hence 0.25, and it applies to the tag's red and to the outline as well.
  EXPECT_EQ(list_.vertices[0].color, Color::Hex("#14162B").WithAlpha(0.25f).Packed());
  EXPECT_EQ(list_.vertices[8].color, Color(1, 1, 1, 0.25f).Packed());
  EXPECT_EQ(list_.vertices[12].color, Color(1, 0, 0, 0.25f).Packed());
  EXPECT_EQ(text.GeometryBuilds(), 1u);

  // Applies a change, paints once and returns how many builds that paint needed. The difference is
  // unsigned, which works because the counter only has to grow.
  auto builds = [&](auto change) {
    uint32_t before = text.GeometryBuilds();
    change();
    text.Paint(paint);
    return text.GeometryBuilds() - before;
  };
  EXPECT_EQ(builds([] {}), 0u);
  EXPECT_EQ(builds([&] { text.SetValue("a<color=#FF0000>b"); }), 0u);
  // Neither colour nor position affects where the quads lie within the rect, so both are applied
  // without a new build; a new size or a new value needs one.
  EXPECT_EQ(builds([&] { text.SetColor(Color::Black()); }), 0u);
  EXPECT_EQ(builds([&] { label.GetTransform().SetLocalPosition(Vec2(30, 40)); }), 0u);
  EXPECT_EQ(builds([&] { label.Rect()->SetSize({300, 100}); }), 1u);
  EXPECT_EQ(builds([&] { text.SetValue("c"); }), 1u);
}

TEST_F(TextGraphicTest, PreferredSizeFollowsTheRectsWidth) {
  Object& label = Object::CreateUI("label");
  label.Rect()->SetSize({30, 100});
  Text& text = label.Add<Text>();
  text.SetFontSize(10);
  text.SetValue("aaaa bbbb");
  // The width is that of the unwrapped text, 4 * 5 + 2.5 + 4 * 5 = 42.5, even though the rect is
  // only 30 wide. The height is that of the text wrapped to the rect: two lines, 10 + 12.5 = 22.5.
  EXPECT_EQ(text.PreferredSize(), Vec2(42.5f, 22.5f));
  label.Rect()->SetSize({100, 100});
  EXPECT_EQ(text.PreferredSize(), Vec2(42.5f, 10));
  EXPECT_EQ(text.Layout().Lines().size(), 1u);
}

TEST_F(TextGraphicTest, AFitterSizesTheRectToTheTextAndFollowsItsChanges) {
  Object& label = Object::CreateUI("label");
  Text& text = label.Add<Text>();
  text.SetFontSize(10);
  text.SetValue("abcd");
  ContentSizeFitter& fitter = label.Add<ContentSizeFitter>();
  fitter.SetHorizontalFit(FitMode::PreferredSize);
  fitter.SetVerticalFit(FitMode::PreferredSize);
  // The rect takes its new size when layout runs, so each change of the text is followed by a run
  // before the size is read.
  Layout::Run();
  EXPECT_EQ(label.Rect()->Size(), Vec2(20, 10));
  text.SetValue("abcdefgh<br>ab");
  Layout::Run();
  // The longest line decides the width, 8 * 5 = 40, and the second line adds a line height of 12.5
  // to the 10 of the first.
  EXPECT_EQ(label.Rect()->Size(), Vec2(40, 22.5f));
}

TEST_F(TextGraphicTest, ShowsWhatIsTypedWithItsCarets) {
  Object& field = Object::CreateUI("field");
  field.Rect()->SetSize({200, 20});
  Text& text = field.Add<Text>();
  text.SetFontSize(10);
  text.SetAlignment(TextAlign::Left);

  // Typed text is shown as written, tags and all; carets fall between the characters.
  ITextDisplay& display = text;
  display.SetText("a<b>c");
  EXPECT_EQ(text.Value(), "a<b>c");
  EXPECT_EQ(text.Layout().Glyphs().size(), 5u);
  // Five characters have six caret places, the last one after the final character. The rect is 200
  // wide around 0, so left-aligned text starts at -100.
  for (int i = 0; i <= 5; ++i) EXPECT_FLOAT_EQ(display.CaretX(i), -100 + 5.0f * i) << i;
  display.SetText("a b");
  EXPECT_FLOAT_EQ(display.CaretX(2), -100 + 7.5f);

  // With markup, a character's caret is that of what it shows; a tag takes no room.
  text.SetRichText(true);
  text.SetValue("<color=#FF0000>ab</color> c");
  // Indexes count characters of the markup. The opening tag fills 0 to 14, "a" is 15, "b" is 16,
  // the closing tag fills 17 to 24, the space is 25 and "c" is 26; index 27 is the end of the
  // text.
  EXPECT_FLOAT_EQ(text.CaretX(0), -100);
  EXPECT_FLOAT_EQ(text.CaretX(15), -100);
  EXPECT_FLOAT_EQ(text.CaretX(16), -95);
  EXPECT_FLOAT_EQ(text.CaretX(17), -90);
  EXPECT_FLOAT_EQ(text.CaretX(25), -90);
  EXPECT_FLOAT_EQ(text.CaretX(26), -90 + 2.5f);
  EXPECT_FLOAT_EQ(text.CaretX(27), -90 + 7.5f);

  // An empty text puts the caret where its alignment starts a line.
  text.SetValue("");
  text.SetAlignment(TextAlign::Center);
  EXPECT_FLOAT_EQ(text.CaretX(0), 0);
}

TEST_F(TextGraphicTest, WorldTextIsCentredOnItsObjectInWorldUnits) {
  Object& camera = Object::Create("camera");
  Object& number = Object::Create("number");
  number.GetTransform().SetPosition(Vec2(2, 3));
  number.GetTransform().SetLocalScale(1.5f);
  WorldText& text = number.Add<WorldText>();
  text.SetValue("12");
  // 0.5 units tall at 1.5 times: 0.75 by 0.75, around the object.
  Rect bounds = text.Bounds();
  // Each digit advances half of the 0.5 size, so two make 0.5 across, or 0.75 at scale 1.5. Half
  // of that, 0.375, lies on either side of the object.
  EXPECT_FLOAT_EQ(bounds.x, 2 - 0.375f);
  EXPECT_FLOAT_EQ(bounds.y, 3 - 0.375f);
  EXPECT_FLOAT_EQ(bounds.width, 0.75f);
  EXPECT_FLOAT_EQ(bounds.height, 0.75f);

  // 100 pixels a world unit: the digits are rendered at 75 pixels, rounded up to 80.
  painter_.BeginPass(0, 1000, 1000);
  painter_.SetTransform(Affine2::Trs({0, 0}, 0, {100, 100}));
  text.Draw(painter_, camera.Add<Camera>());
  EXPECT_EQ(Renders(U'1', 80, 0), 1);
  // Two digits without an outline give one quad of four vertices each.
  ASSERT_EQ(list_.vertices.size(), 8u);
  Rect pixels{bounds.x * 100, bounds.y * 100, bounds.width * 100, bounds.height * 100};
  // The larger rendering size of 80 must not enlarge what is drawn: the vertices still lie in the
  // bounds computed for 75 pixels.
  for (const render::Vertex& v : list_.vertices) EXPECT_TRUE(pixels.Contains(v.position));
}

}  // namespace
}  // namespace engine
