#include <cmath>

#include "platform/canvas/iris_cutout.h"
#include "platform/canvas/raw_image.h"
#include "tests/platform/canvas/canvas_fixture.h"

using namespace engine;

namespace {
class CanvasImage : public engine::testing::CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // A 100 x 60 sprite in the right half of its atlas page; borders left 10, bottom 20, right 30, top 5.
    sprite.texture = 7;
    sprite.uv = {0.5f, 0, 0.5f, 1};
    sprite.size = {100, 60};
    sprite.border = {10, 20, 30, 5};
    object = &Box("image", {0, 0}, {400, 200});
    object->Rect()->SetPivot({0, 0});  // local space: the rectangle spans (0, 0) to (400, 200)
    image = object->Get<Image>();
    image->SetSprite(&sprite);
  }

  struct Quad {
    engine::Rect rect, uv;
  };
  static std::vector<Quad> Quads(const ImageMesh& mesh) {
    std::vector<Quad> out;
    EXPECT_EQ(mesh.indices.size(), mesh.positions.size() / 4 * 6);
    for (size_t i = 0; i + 3 < mesh.positions.size(); i += 4) {
      Vec2 lo = mesh.positions[i], hi = mesh.positions[i + 2];
      Vec2 uvLo = mesh.uvs[i], uvHi = mesh.uvs[i + 2];
      out.push_back(
          {{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, {uvLo.x, uvHi.y, uvHi.x - uvLo.x, uvLo.y - uvHi.y}});
    }
    return out;
  }
  // The area the mesh's triangles cover.
  static float Area(const ImageMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      Vec2 a = mesh.positions[mesh.indices[i]], b = mesh.positions[mesh.indices[i + 1]],
           c = mesh.positions[mesh.indices[i + 2]];
      area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
  }

  render::Sprite sprite;
  Object* object = nullptr;
  Image* image = nullptr;
};

void ExpectRect(engine::Rect actual, engine::Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
  EXPECT_NEAR(actual.width, expected.width, 1e-4);
  EXPECT_NEAR(actual.height, expected.height, 1e-4);
}
}  // namespace

TEST_F(CanvasImage, SimpleStretchesOrKeepsTheSpriteAspect) {
  auto quads = Quads(image->Mesh());
  ASSERT_EQ(quads.size(), 1u);
  ExpectRect(quads[0].rect, {0, 0, 400, 200});
  ExpectRect(quads[0].uv, {0.5f, 0, 0.5f, 1});  // uv rectangle in the page, v down: top row first
  image->SetPreserveAspect(true);
  object->Rect()->SetPivot({0.5f, 0.5f});
  quads = Quads(image->Mesh());
  // 100 x 60 fitted into 400 x 200 is 333.3 x 200, centred on the pivot.
  ExpectRect(quads[0].rect, {-500.0f / 3, -100, 1000.0f / 3, 200});
}

TEST_F(CanvasImage, SlicedKeepsItsCornersAndShrinksBordersThatDoNotFit) {
  image->SetType(ImageType::Sliced);
  auto quads = Quads(image->Mesh());
  ASSERT_EQ(quads.size(), 9u);
  // Rows from the bottom: corners keep their pixel size, the middle stretches.
  ExpectRect(quads[0].rect, {0, 0, 10, 20});
  ExpectRect(quads[1].rect, {10, 0, 360, 20});
  ExpectRect(quads[2].rect, {370, 0, 30, 20});
  ExpectRect(quads[4].rect, {10, 20, 360, 175});
  ExpectRect(quads[8].rect, {370, 195, 30, 5});
  // The corner's texture is the corner of the sprite: the left 10 % and the bottom third, in the page.
  ExpectRect(quads[0].uv, {0.5f, 1 - 20.0f / 60, 0.05f, 20.0f / 60});
  ExpectRect(quads[8].uv, {0.5f + 0.35f, 0, 0.15f, 5.0f / 60});

  // Narrower than its borders (40 wide for 10 + 30): the borders shrink to fit, the middle column goes.
  object->Rect()->SetSizeDelta({20, 200});
  quads = Quads(image->Mesh());
  ASSERT_EQ(quads.size(), 6u);
  ExpectRect(quads[0].rect, {0, 0, 5, 20});
  ExpectRect(quads[1].rect, {5, 0, 15, 20});
  EXPECT_EQ(image->LayoutSize(0).preferred, 40);
}

TEST_F(CanvasImage, LinearFillsCutTheQuadFromTheirOrigin) {
  image->SetType(ImageType::Filled);
  image->SetFillAmount(0.25f);
  auto quads = Quads(image->Mesh());
  ASSERT_EQ(quads.size(), 1u);
  ExpectRect(quads[0].rect, {0, 0, 100, 200});
  ExpectRect(quads[0].uv, {0.5f, 0, 0.125f, 1});
  image->SetFillOrigin(1);  // from the right
  ExpectRect(Quads(image->Mesh())[0].rect, {300, 0, 100, 200});
  image->SetFill(ImageFill::Vertical);
  image->SetFillOrigin(0);  // from the bottom
  quads = Quads(image->Mesh());
  ExpectRect(quads[0].rect, {0, 0, 400, 50});
  ExpectRect(quads[0].uv, {0.5f, 0.75f, 0.5f, 0.25f});  // the sprite's bottom quarter
  image->SetFillAmount(0);
  EXPECT_TRUE(image->Mesh().indices.empty());
  image->SetFillAmount(NAN);
  EXPECT_TRUE(image->Mesh().indices.empty());
}

TEST_F(CanvasImage, RadialFillSweepsRoundTheCentre) {
  image->SetType(ImageType::Filled);
  image->SetFill(ImageFill::Radial360);
  struct Case {
    float amount;
    int origin;
    bool clockwise;
    int triangles;
    float area;  // of the 400 x 200 rectangle
  } cases[] = {
      {0.125f, 0, true, 1, 10000},  // from the bottom centre to the lower left corner
      {0.25f, 0, true, 2, 20000},   // to the middle of the left side
      {0.5f, 0, true, 3, 40000},    // the left half
      {0.5f, 1, false, 3, 40000},   // from the right, anticlockwise: the top half
      // From the top: five eighths reach the lower left corner, the last 27 degrees climb the left
      // side to y = -tan(18°) of the half height.
      {0.7f, 2, true, 4, 80000 * (0.625f + 0.5f * (1 - 0.32492f) / 4)},
      {1, 0, true, 2, 80000},  // whole: a plain quad
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.amount << " from " << c.origin);
    image->SetFillAmount(c.amount);
    image->SetFillOrigin(c.origin);
    image->SetFillClockwise(c.clockwise);
    const ImageMesh& mesh = image->Mesh();
    EXPECT_EQ(mesh.TriangleCount(), c.triangles);
    EXPECT_NEAR(Area(mesh), c.area, 1);
  }
  image->SetFillAmount(0.125f);
  image->SetFillOrigin(0);
  image->SetFillClockwise(true);
  const ImageMesh& mesh = image->Mesh();
  EXPECT_EQ(mesh.positions[0], Vec2(200, 100));
  EXPECT_NEAR(mesh.positions[1].x, 200, 1e-3);
  EXPECT_NEAR(mesh.positions[1].y, 0, 1e-3);
  EXPECT_NEAR(mesh.positions[2].x, 0, 1e-3);
  EXPECT_NEAR(mesh.positions[2].y, 0, 1e-3);
}

TEST_F(CanvasImage, PaintsTheMeshThroughTheObjectsTransformWithItsTint) {
  object->Rect()->SetAnchoredPosition({100, 0});
  object->GetTransform().SetLocalRotation(90);
  image->SetColor({1, 0, 0, 1});
  image->SetTint({0.5f, 1, 1, 0.5f});
  Frame();
  const auto& list = Canvas::FrameList();
  ASSERT_EQ(list.vertices.size(), 4u);
  EXPECT_EQ(list.batches[0].texture, 7u);
  EXPECT_EQ(list.vertices[0].color, (Color{0.5f, 0, 0, 0.5f}.Packed()));
  // Local (400, 0) turns to canvas (100, 400), which is device (640, 560).
  EXPECT_NEAR(list.vertices[3].position.x, 640, 1e-3);
  EXPECT_NEAR(list.vertices[3].position.y, 560, 1e-3);
}

TEST_F(CanvasImage, RawImageShowsItsUvRectangle) {
  Object& view = Box("view", {0, 0}, {200, 100});
  view.Get<Image>()->SetEnabled(false);
  auto& raw = view.Add<RawImage>();
  raw.SetTexture(3);
  raw.SetUvRect({0, 0, 1, 0.5f});  // the lower half of the texture, y up
  Vec2 viewport;
  ASSERT_TRUE(raw.LocalToViewport({100, 50}, viewport));  // the top right corner
  EXPECT_EQ(viewport, Vec2(1, 0.5f));
  ASSERT_TRUE(raw.LocalToViewport({-100, -50}, viewport));
  EXPECT_EQ(viewport, Vec2(0, 0));
  object->SetActive(false);
  Frame();
  const auto& v = Canvas::FrameList().vertices;
  ASSERT_EQ(v.size(), 4u);
  // The top left corner shows the texture's middle row (v down 0.5), the bottom left its last row.
  EXPECT_EQ(v[1].uv, Vec2(0, 0.5f));
  EXPECT_EQ(v[0].uv, Vec2(0, 1));
  view.Rect()->SetSizeDelta({0, 100});
  EXPECT_FALSE(raw.LocalToViewport({0, 0}, viewport));
}

TEST_F(CanvasImage, IrisCoversAllButItsHole) {
  object->SetActive(false);
  Object& iris = Object::CreateUI("iris", root);
  iris.Rect()->SetSizeDelta({1000, 800});
  auto& cutout = iris.Add<IrisCutout>();
  const float rect = 1000 * 800;
  EXPECT_NEAR(Area(cutout.Mesh()), rect, 1);  // no hole: a full cover
  cutout.SetHoleCenter({100, -50});
  cutout.SetHoleSize({300, 200});
  // 64 segments approximate the ellipse from inside, so the cover is a little larger than exact.
  float ellipse = 3.14159265f * 150 * 100;
  EXPECT_NEAR(Area(cutout.Mesh()), rect - ellipse, ellipse * 0.01f);
  // A hole reaching past the cover is clipped by the painter to the cover's rectangle.
  cutout.SetHoleCenter({450, 0});
  Frame();
  const auto& list = Canvas::FrameList();
  ASSERT_FALSE(list.batches.empty());
  EXPECT_TRUE(list.batches.back().clipped);
  EXPECT_EQ(list.batches.back().clip, (engine::Rect{40, 560, 1000, 800}));
  // Fully open, as the iris ends: taps pass everywhere.
  cutout.SetHoleCenter({0, 0});
  cutout.SetHoleSize({4000, 4000});
  EXPECT_FALSE(cutout.Hit({400, 300}));
}
