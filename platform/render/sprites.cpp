/*
 * Turns ids into sprites: finds an SVG in the search folders, applies that folder's settings,
 * rasterises it, packs the bitmap into an atlas and remembers the result. Get answers from the
 * registry when it can and goes through Load otherwise; Load, Add and Silhouette meet in
 * AddBitmap, where the sprite is made and registered. The registry is built on first use, and a
 * device listener refreshes its texture ids. Add folders before asking for ids in them, because a
 * failed id stays as a null entry and Get does not search for it again.
 */
#include "platform/render/sprites.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/render/bitmaps.h"
#include "platform/render/graphics.h"

namespace engine::render {

namespace {
namespace fs = std::filesystem;

// Together with std::equal_to<>, is_transparent lets find take a string_view, so Get makes no
// std::string for an id it already holds.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Settings are read when a sprite is first found in the folder, not when the folder is added.
struct Folder {
  fs::path path;
  bool settingsRead = false;
  std::unordered_map<std::string, SpriteSettings> settings;
};

// The sprite sits behind a pointer because its address is its identity: callers hold it, and
// regions and silhouettes use it as their key.
struct Entry {
  std::unique_ptr<Sprite> sprite;
  AtlasRegion region;
};

struct Registry {
  Atlas atlas{4096, 1};
  std::vector<Folder> folders;
  // Null entries remember ids that failed, so a missing sprite costs one look-up a frame.
  std::unordered_map<std::string, Entry, StringHash, std::equal_to<>> sprites;
  std::unordered_map<const Sprite*, AtlasRegion> regions;
  std::unordered_map<const Sprite*, const Sprite*> silhouettes;
  bool warnedRasterizer = false;
  const Sprite* white = nullptr;
  const Sprite* softCircle = nullptr;
};

Registry& R();

// Takes the registry as an argument because R() calls it while building that registry; calling R()
// here would re-enter the initialisation of its static. Returns null when the atlas gives no valid
// region, and then nothing is registered.
const Sprite* AddBitmap(Registry& r, std::string id, const Bitmap& bitmap, const SpriteSettings& settings) {
  AtlasRegion region = r.atlas.Add(bitmap);
  if (!region.Valid()) return nullptr;
  auto sprite = std::make_unique<Sprite>();
  sprite->id = id;
  sprite->texture = region.page->Texture();
  sprite->uv = region.uv;
  sprite->size = {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
  sprite->border = settings.border;
  sprite->pivot = settings.pivot;
  sprite->pixelsPerUnit = settings.pixelsPerUnit > 0 ? settings.pixelsPerUnit : 100;
  const Sprite* out = sprite.get();
  r.regions[out] = region;
  r.sprites[std::move(id)] = Entry{std::move(sprite), region};
  return out;
}

Registry& R() {
  // Never destroyed: sprites are handed out for the whole process.
  static Registry* r = [] {
    auto* made = new Registry;
    made->white = AddBitmap(*made, "white", Bitmaps::Solid(1, 1, Color::White()), {});
    made->softCircle = AddBitmap(*made, "soft-circle", Bitmaps::SoftCircle(64), {});
    Graphics::AddDeviceListener([made] {
      // Silhouettes and the built-in sprites are refreshed too, since AddBitmap enters them in the
      // same map. Null entries have no page to ask.
      for (auto& [id, entry] : made->sprites)
        if (entry.sprite) entry.sprite->texture = entry.region.page->Texture();
    });
    return made;
  }();
  return *r;
}

// Ids name files below a search folder, so they stay inside it.
bool ValidId(std::string_view id) {
  if (id.empty() || id.front() == '/' || id.back() == '/') return false;
  if (id.find('\\') != std::string_view::npos || id.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= id.size()) {
    size_t end = id.find('/', start);
    if (end == std::string_view::npos) end = id.size();
    std::string_view part = id.substr(start, end - start);
    // Each part between slashes is checked, so "a//b" and "art/../b" are both refused.
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A length attribute in pixels; percentages and unknown units give nothing.
std::optional<float> Length(std::string_view value) {
  std::string text(value);
  char* end = nullptr;
  float v = std::strtof(text.c_str(), &end);
  // The negated test also turns away NaN. "24px" and "24" give 24; "50%" and "2em" give nothing.
  if (end == text.c_str() || !(v > 0)) return std::nullopt;
  std::string_view unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // The name must follow white space, so that a search for width does not stop at stroke-width.
    bool startsWord =
        at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' || tag[at - 1] == '\r');
    size_t eq = at + name.size();
    while (eq < tag.size() && tag[eq] == ' ') ++eq;
    if (startsWord && eq < tag.size() && tag[eq] == '=') {
      size_t q = eq + 1;
      while (q < tag.size() && tag[q] == ' ') ++q;
      if (q < tag.size() && (tag[q] == '"' || tag[q] == '\'')) {
        size_t close = tag.find(tag[q], q + 1);
        if (close != std::string_view::npos) return tag.substr(q + 1, close - q - 1);
      }
    }
    at += name.size();
  }
  return std::nullopt;
}

// The size of an SVG document from its root element's width and height, else its view box.
std::optional<Vec2> SvgSize(std::string_view svg) {
  size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  size_t end = svg.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  std::string_view tag = svg.substr(start, end - start);
  auto width = Attribute(tag, "width"), height = Attribute(tag, "height");
  std::optional<float> w = width ? Length(*width) : std::nullopt;
  std::optional<float> h = height ? Length(*height) : std::nullopt;
  if (w && h) return Vec2(*w, *h);
  if (auto box = Attribute(tag, "viewBox")) {
    std::string text(*box);
    for (char& c : text)
      if (c == ',') c = ' ';
    std::istringstream in(text);
    float x = 0, y = 0, bw = 0, bh = 0;
    if (in >> x >> y >> bw >> bh && bw > 0 && bh > 0) {
      // A single given side sets the scale: width 100 with a view box of 50 by 25 gives 100 by 50.
      if (w) return Vec2(*w, *w * bh / bw);
      if (h) return Vec2(*h * bw / bh, *h);
      return Vec2(bw, bh);
    }
  }
  return std::nullopt;
}

bool ReadNumbers(const nlohmann::json& value, float* out, size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

void ReadSettings(Folder& folder) {
  // Set first, so a missing or malformed file is not read again for the next sprite.
  folder.settingsRead = true;
  fs::path file = folder.path / "sprites.json";
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  auto text = ReadFile(file);
  // Parsing with exceptions off gives a discarded value on bad input; an unreadable file parses as
  // empty text and ends in the same error.
  nlohmann::json root = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error(fmt::format("{}: not a JSON object of sprite settings", file.string()));
    return;
  }
  // The sprites may stand under a "sprites" member, as the art baker writes them.
  if (root.contains("sprites") && root["sprites"].is_object()) root = root["sprites"];
  for (auto& [id, value] : root.items()) {
    auto fail = [&](std::string_view member, std::string_view expected) {
      Log::Error(fmt::format("{}: {}.{}: expected {}", file.string(), id, member, expected));
    };
    if (!value.is_object()) {
      fail("", "an object");
      continue;
    }
    SpriteSettings s;
    bool ok = true;
    // One bad or unknown member drops all settings of that sprite, which then loads with the
    // defaults; the other sprites in the file are still read.
    for (auto& [member, v] : value.items()) {
      if (member == "size") {
        float n[2];
        if (!(ok = ReadNumbers(v, n, 2) && n[0] > 0 && n[1] > 0)) fail(member, "two positive numbers");
        s.size = {n[0], n[1]};
      } else if (member == "scale") {
        if (!(ok = v.is_number() && v.get<float>() > 0)) fail(member, "a positive number");
        if (ok) s.scale = v.get<float>();
      } else if (member == "border") {
        float n[4];
        if (!(ok = ReadNumbers(v, n, 4) && n[0] >= 0 && n[1] >= 0 && n[2] >= 0 && n[3] >= 0))
          fail(member, "four numbers of at least 0 (left, bottom, right, top)");
        s.border = {n[0], n[1], n[2], n[3]};
      } else if (member == "pivot") {
        float n[2];
        if (!(ok = ReadNumbers(v, n, 2))) fail(member, "two numbers");
        s.pivot = {n[0], n[1]};
      } else if (member == "pixelsPerUnit" || member == "ppu") {
        if (!(ok = v.is_number() && v.get<float>() > 0)) fail(member, "a positive number");
        if (ok) s.pixelsPerUnit = v.get<float>();
      } else {
        fail(member, "one of size, scale, border, pivot, pixelsPerUnit");
        ok = false;
      }
      if (!ok) break;
    }
    if (ok) folder.settings[id] = s;
  }
}

// Folders are searched in the order they were added and the first that has the file decides: if
// that file is broken, later folders are not tried.
const Sprite* Load(Registry& r, std::string_view id) {
  if (!ValidId(id)) {
    Log::Error(fmt::format("sprite id '{}' is not a name below the art folders", id));
    return nullptr;
  }
  for (Folder& folder : r.folders) {
    fs::path file = folder.path / (std::string(id) + ".svg");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    if (!folder.settingsRead) ReadSettings(folder);
    SpriteSettings settings;
    if (auto it = folder.settings.find(std::string(id)); it != folder.settings.end()) settings = it->second;

    auto svg = ReadFile(file);
    std::optional<Vec2> svgSize = svg ? SvgSize(*svg) : std::nullopt;
    if (!svgSize) {
      Log::Error(fmt::format("{}: not an SVG document with a width and height or a viewBox", file.string()));
      return nullptr;
    }
    // A given size wins over scale. An SVG of 50 by 20 at scale 2 becomes 100 by 40 pixels.
    Vec2 pixels = settings.size.x > 0 ? settings.size : *svgSize * settings.scale;
    int width = std::clamp(RoundToInt(pixels.x), 1, 4096), height = std::clamp(RoundToInt(pixels.y), 1, 4096);
    // Borders are in raster pixels when the size is given, else in the SVG's units, scaled along.
    if (settings.size.x <= 0) {
      // Measured from the final pixel size, so rounding and clamping count as well. With 100
      // pixels for 50 units, a border of 10 becomes 20.
      Vec2 unitsToPixels{width / svgSize->x, height / svgSize->y};
      settings.border *= Vec4(unitsToPixels.x, unitsToPixels.y, unitsToPixels.x, unitsToPixels.y);
    }

    Bitmap bitmap;
    if (Rasterizer* rasterizer = Graphics::GetRasterizer()) {
      bitmap = rasterizer->RasterizeSvg(*svg, width, height);
      if (bitmap.Empty()) {
        Log::Error(fmt::format("{}: the SVG could not be rasterised", file.string()));
        return nullptr;
      }
      // AddBitmap takes the sprite's size from the bitmap, so another size would not match the
      // borders worked out above.
      if (bitmap.width != width || bitmap.height != height) {
        Log::Error(fmt::format("{}: rasterised to {}x{} instead of {}x{}", file.string(), bitmap.width,
                               bitmap.height, width, height));
        return nullptr;
      }
    } else {
      if (!r.warnedRasterizer) {
        Log::Warning("no rasterizer: sprites are blank");
        r.warnedRasterizer = true;
      }
      bitmap = Bitmaps::Solid(width, height, Color::Clear());
    }
    return AddBitmap(r, std::string(id), bitmap, settings);
  }
  Log::Warning(fmt::format("no sprite '{}' in the art folders", id));
  return nullptr;
}
}  // namespace

void Sprites::AddSearchFolder(std::string folder) {
  R().folders.push_back(Folder{fs::path(std::move(folder)), false, {}});
}

const Sprite* Sprites::Get(std::string_view id) {
  auto& r = R();
  // A hit on a null entry returns null without touching the disk or logging again.
  if (auto it = r.sprites.find(id); it != r.sprites.end()) return it->second.sprite.get();
  const Sprite* sprite = Load(r, id);
  if (!sprite) r.sprites.emplace(std::string(id), Entry{});
  return sprite;
}

void Sprites::Prepare(std::string_view id) {
  // With no device and no pixels kept, nothing is loaded here; a later Get still loads the id.
  if (Graphics::KeepPixels() || Graphics::GetDevice()) Get(id);
}

const Sprite* Sprites::Add(std::string id, const Bitmap& bitmap, const SpriteSettings& settings) {
  auto& r = R();
  // The first sprite under an id stays and the new bitmap is ignored, because its pointer may
  // already be held. A null entry left by a failed Get does not count and is filled in.
  if (auto it = r.sprites.find(id); it != r.sprites.end() && it->second.sprite) {
    Log::Warning(fmt::format("sprite '{}' is already registered", id));
    return it->second.sprite.get();
  }
  if (bitmap.Empty() || bitmap.pixels.size() != static_cast<size_t>(bitmap.width) * bitmap.height) {
    Log::Error(fmt::format("sprite '{}' has no pixels", id));
    return nullptr;
  }
  return AddBitmap(r, std::move(id), bitmap, settings);
}

const Sprite* Sprites::Silhouette(const Sprite* sprite) {
  auto& r = R();
  if (!sprite) return nullptr;
  if (auto it = r.silhouettes.find(sprite); it != r.silhouettes.end()) return it->second;
  auto found = r.regions.find(sprite);
  // A sprite made outside this registry has no known pixels, so it serves as its own silhouette.
  if (found == r.regions.end()) return sprite;
  const AtlasRegion& region = found->second;
  const Bitmap& page = region.page->Pixels();
  Bitmap shape;
  shape.width = region.width;
  shape.height = region.height;
  shape.pixels.resize(static_cast<size_t>(shape.width) * shape.height);
  for (int y = 0; y < shape.height; ++y)
    for (int x = 0; x < shape.width; ++x) {
      // Page rows are page.width apart: a region at x 10, y 2 on a page 4096 wide starts at pixel
      // 2 * 4096 + 10 = 8202.
      uint32_t pixel = page.pixels[static_cast<size_t>(region.y + y) * page.width + region.x + x];
      // Keeps the top byte, the alpha, and sets the rest to white: 0x80336699 becomes 0x80FFFFFF.
      shape.pixels[static_cast<size_t>(y) * shape.width + x] = (pixel & 0xFF000000u) | 0x00FFFFFFu;
    }
  SpriteSettings settings;
  settings.border = sprite->border;
  settings.pivot = sprite->pivot;
  settings.pixelsPerUnit = sprite->pixelsPerUnit;
  const Sprite* made = AddBitmap(r, sprite->id + "#silhouette", shape, settings);
  // If the atlas refuses the copy, the sprite itself is used, so a non-null sprite never gives a
  // null result.
  if (!made) made = sprite;
  r.silhouettes[sprite] = made;
  // Asking for the silhouette of a silhouette returns it unchanged instead of making another copy.
  r.silhouettes[made] = made;
  return made;
}

const Sprite* Sprites::White() { return R().white; }
const Sprite* Sprites::SoftCircle() { return R().softCircle; }
Atlas& Sprites::GetAtlas() { return R().atlas; }

}  // namespace engine::render
