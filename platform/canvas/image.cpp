/*
 * Turns a sprite and its fill settings into triangles in the rectangle's local space and paints
 * them. Setters only mark the mesh dirty; Mesh() rebuilds it on demand, and Paint() sends the
 * cached result through PaintMesh(). Changes of sprite or type also mark the layout dirty, because
 * LayoutSize() depends on those two alone. The sprite is held by plain pointer, so it must stay
 * alive while it is set.
 */
#include "platform/canvas/image.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/object.h"

namespace engine {

void ImageMesh::Clear() {
  positions.clear();
  uvs.clear();
  indices.clear();
}

void ImageMesh::AddQuad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
  // Indices are offset by the vertices already present, so quads can be appended one after
  // another.
  int base = static_cast<int>(positions.size());
  positions.insert(positions.end(), {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}});
  uvs.insert(uvs.end(), {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}});
  indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void Image::Changed() {
  meshDirty_ = true;
  Layout::MarkDirty(Owner());
}

void Image::SetSprite(const render::Sprite* sprite) {
  if (sprite_ == sprite) return;
  sprite_ = sprite;
  Changed();
}
void Image::SetType(ImageType type) {
  type_ = type;
  Changed();
}
void Image::SetFill(ImageFill fill) {
  fill_ = fill;
  meshDirty_ = true;
}
void Image::SetFillAmount(float amount) {
  // NaN would pass through the clamp and never equal the stored amount, so it becomes 0 first.
  amount = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  meshDirty_ = true;
}
void Image::SetFillOrigin(int origin) {
  origin_ = origin;
  meshDirty_ = true;
}
void Image::SetFillClockwise(bool clockwise) {
  clockwise_ = clockwise;
  meshDirty_ = true;
}
void Image::SetPreserveAspect(bool on) {
  preserveAspect_ = on;
  meshDirty_ = true;
}

void Image::SetNativeSize() {
  if (RectTransform* rect = Rect(); rect && sprite_) rect->SetSize(sprite_->size);
}

LayoutSizes Image::LayoutSize(int axis) const {
  if (!sprite_) return {0, 0, -1};
  float preferred = sprite_->size[axis];
  // A sliced sprite prefers just the room its borders need: left 12 and right 8 give 20, however
  // wide the sprite is.
  if (type_ == ImageType::Sliced)
    preferred = axis == 0 ? sprite_->border.x + sprite_->border.z : sprite_->border.y + sprite_->border.w;
  return {0, preferred, -1};
}

Vec2 Image::SpriteUv(Vec2 f) const {
  engine::Rect uv = sprite_ ? sprite_->uv : engine::Rect{0, 0, 1, 1};
  // The fraction runs upward but v runs down, so f.y = 0 maps to uv.y + uv.height, the sprite's
  // lower edge.
  return {uv.x + f.x * uv.width, uv.y + (1 - f.y) * uv.height};
}

engine::Rect Image::DrawingRect(engine::Rect rect) const {
  if (!preserveAspect_ || !sprite_ || sprite_->size.x <= 0 || sprite_->size.y <= 0 || rect.height <= 0)
    return rect;
  float spriteRatio = sprite_->size.x / sprite_->size.y;
  Vec2 pivot = Rect() ? Rect()->Pivot() : Vec2{0.5f, 0.5f};
  // A sprite relatively wider than the rectangle keeps the width and gives up height: ratio 2 in
  // 100 by 100 becomes 100 by 50, and a pivot of 0.5 moves it up by 25.
  if (spriteRatio > rect.width / rect.height) {
    float old = rect.height;
    rect.height = rect.width / spriteRatio;
    rect.y += (old - rect.height) * pivot.y;
  } else {
    float old = rect.width;
    rect.width = rect.height * spriteRatio;
    rect.x += (old - rect.width) * pivot.x;
  }
  return rect;
}

namespace {
// The point where a ray from the centre of the square [-1, 1]² at `degrees` leaves it.
Vec2 SquareEdge(float degrees) {
  float rad = degrees * kDegToRad;
  Vec2 dir{std::cos(rad), std::sin(rad)};
  // Scaling the larger component to 1 lands on the edge: 45 degrees gives (0.707, 0.707) / 0.707 =
  // (1, 1), a corner.
  return dir / std::max(std::abs(dir.x), std::abs(dir.y));
}
}  // namespace

void Image::Build(engine::Rect rect) {
  mesh_.Clear();
  // A sliced image without borders falls through to the single quad, where the aspect setting
  // applies to it.
  bool sliced = type_ == ImageType::Sliced && sprite_ && sprite_->border != Vec4(0);
  if (sliced) {
    Vec4 border = sprite_->border;  // left, bottom, right, top
    // A rectangle smaller than its borders shrinks them evenly rather than folding them over.
    for (int axis = 0; axis < 2; ++axis) {
      float sum = border[axis] + border[axis + 2];
      float size = axis == 0 ? rect.width : rect.height;
      if (sum > size && sum > 0) {
        // Borders of 30 and 30 in a width of 40 scale by 40 / 60 to 20 and 20, leaving no middle.
        float scale = std::max(size, 0.0f) / sum;
        border[axis] *= scale;
        border[axis + 2] *= scale;
      }
    }
    float xs[4] = {rect.x, rect.x + border.x, rect.XMax() - border.z, rect.XMax()};
    float ys[4] = {rect.y, rect.y + border.y, rect.YMax() - border.w, rect.YMax()};
    Vec2 size = sprite_->size;
    // The texture is cut at the sprite's own borders, not the shrunken ones, so a squeezed corner
    // still shows its whole image.
    float us[4] = {0, sprite_->border.x / size.x, 1 - sprite_->border.z / size.x, 1};
    float vs[4] = {0, sprite_->border.y / size.y, 1 - sprite_->border.w / size.y, 1};
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) {
        // Slices without area are left out, such as the column beside a border of 0.
        if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
        mesh_.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, SpriteUv({us[x], vs[y]}),
                      SpriteUv({us[x + 1], vs[y + 1]}));
      }
    return;
  }

  rect = DrawingRect(rect);
  if (type_ != ImageType::Filled || fillAmount_ >= 1) {
    if (type_ == ImageType::Filled && fillAmount_ <= 0) return;
    mesh_.AddQuad(rect.Min(), rect.Max(), SpriteUv({0, 0}), SpriteUv({1, 1}));
    return;
  }
  if (fillAmount_ <= 0) return;

  if (fill_ != ImageFill::Radial360) {
    int axis = fill_ == ImageFill::Horizontal ? 0 : 1;
    // Position and texture are cut by the same fractions, so the image is uncovered rather than
    // squeezed: amount 0.25 from origin 1 shows fractions 0.75 to 1.
    Vec2 from{0, 0}, to{1, 1};
    if (origin_ == 1)
      from[axis] = 1 - fillAmount_;
    else
      to[axis] = fillAmount_;
    auto at = [&](Vec2 f) { return Vec2{rect.x + f.x * rect.width, rect.y + f.y * rect.height}; };
    mesh_.AddQuad(at(from), at(to), SpriteUv(from), SpriteUv(to));
    return;
  }

  // Radial: a fan from the centre through the edge points the sweep passes, in the unit square, so that
  // an eighth of a turn always reaches a corner whatever the rectangle's aspect.
  static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
  // Angles grow counter-clockwise from the right, which puts the bottom at -90 and makes a
  // clockwise sweep negative.
  float start = kOriginAngle[std::clamp(origin_, 0, 3)];
  float sweep = fillAmount_ * 360 * (clockwise_ ? -1 : 1);
  auto add = [&](Vec2 p) {
    Vec2 f = (p + Vec2{1, 1}) * 0.5f;
    mesh_.positions.push_back({rect.x + f.x * rect.width, rect.y + f.y * rect.height});
    mesh_.uvs.push_back(SpriteUv(f));
  };
  add({0, 0});
  add(SquareEdge(start));
  // Corners sit at 45 + 90k degrees; visit those strictly inside the sweep, in its direction.
  float step = clockwise_ ? -90.0f : 90.0f;
  // Clockwise from -90 with amount 0.5, the sweep ends at -270. The first corner is ceil(-1.5 - 1)
  // * 90 + 45 = -135, the next is -225, and -315 lies past the end. A corner left out would be cut
  // off by a straight edge.
  float first =
      clockwise_ ? std::ceil((start - 45) / 90 - 1) * 90 + 45 : std::floor((start - 45) / 90 + 1) * 90 + 45;
  for (float corner = first; clockwise_ ? corner > start + sweep : corner < start + sweep; corner += step)
    add(SquareEdge(corner));
  add(SquareEdge(start + sweep));
  // Vertex 0 is the centre, shared by each triangle; the half turn above has 5 vertices and so 3
  // triangles.
  for (int i = 1; i + 1 < static_cast<int>(mesh_.positions.size()); ++i)
    mesh_.indices.insert(mesh_.indices.end(), {0, i, i + 1});
}

const ImageMesh& Image::Mesh() {
  RectTransform* rect = Rect();
  engine::Rect local = rect ? rect->LocalRect() : engine::Rect{};
  // The rectangle is compared as well, because resizing it sets no flag here.
  if (meshDirty_ || !(local == meshRect_)) {
    Build(local);
    meshRect_ = local;
    meshDirty_ = false;
  }
  return mesh_;
}

void Image::Paint(CanvasPaint& paint) {
  RectTransform* rect = Rect();
  if (!rect) return;
  const ImageMesh& mesh = Mesh();
  Color color = PaintColor(paint);
  detail::PaintMesh(paint.painter, rect->LocalToWorld(), sprite_ ? sprite_->texture : 0, mesh, color);
}

namespace detail {
void PaintMesh(render::Painter& painter, const Affine2& toWorld, render::TextureId texture,
               const ImageMesh& mesh, Color color) {
  if (mesh.indices.empty()) return;
  // Scratch buffers keep painting free of allocations once they have grown.
  static std::vector<Vec2> positions;
  // Being static, the buffers are shared by all callers, so two calls must not overlap on
  // different threads.
  static std::vector<uint32_t> colors;
  positions.resize(mesh.positions.size());
  for (size_t i = 0; i < positions.size(); ++i) positions[i] = toWorld.Apply(mesh.positions[i]);
  colors.assign(mesh.positions.size(), color.Packed());
  painter.Triangles(texture, positions, mesh.uvs, colors, mesh.indices);
}
}  // namespace detail

}  // namespace engine
