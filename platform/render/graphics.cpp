/*
 * Keeps the process-wide drawing state and turns each frame's draw steps into one list for the
 * device. In the Draw phase a hook runs the steps in order, and they write through one painter
 * into that list; Submit then uploads atlas changes, reorders the passes and hands the list over,
 * and Present does the same before showing it. The list is tied to the frame count, so the first
 * request in a new frame empties it. The hook runs only after Install, which AddDrawStep calls
 * itself.
 */
#include "platform/render/graphics.h"

#include <algorithm>
#include <vector>

#include "platform/render/atlas.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace engine::render {

namespace {
struct Step {
  int order;
  std::function<void(Painter&)> run;
};

struct GraphicsState {
  Device* device = nullptr;
  uint32_t generation = 0;
  Rasterizer* rasterizer = nullptr;
  int headlessWidth = 1080;
  int headlessHeight = 1920;
  DrawList list;
  Painter painter{list};
  // Starts at the largest value, which a frame count does not reach in practice, so the first
  // FrameList call clears the list.
  uint64_t listFrame = ~uint64_t{0};
  std::vector<Step> steps;
  bool installed = false;
  bool drawing = true;
  bool keepPixels = true;
  std::vector<std::function<void()>> deviceListeners;
  std::vector<Pass> passScratch;
  TextureId nextProvisional = 0xC0000000u;
  std::vector<std::function<void(const Bitmap&)>> captures;
};

GraphicsState& G() {
  // Never destroyed: atlases and render textures may be released by static destructors of other rows.
  static GraphicsState* g = new GraphicsState;
  return *g;
}

void RunDrawSteps() {
  auto& g = G();
  if (!g.drawing) {
    // Called for its side effect: the list is emptied when the frame is new, although no step will
    // fill it.
    Graphics::FrameList();
    return;
  }
  Painter& painter = Graphics::FramePainter();
  for (size_t i = 0; i < g.steps.size(); ++i) g.steps[i].run(painter);
}
}  // namespace

void Graphics::SetDevice(Device* device) {
  auto& g = G();
  if (g.device == device) return;
  g.device = device;
  // Any change raises the count, a change to null included, and so makes every DeviceTexture
  // stale.
  ++g.generation;
  g.captures.clear();
  if (device)
    for (Atlas* atlas : Atlas::All()) atlas->Upload();
  for (size_t i = 0; i < g.deviceListeners.size(); ++i) g.deviceListeners[i]();
}

void Graphics::AddDeviceListener(std::function<void()> listener) {
  G().deviceListeners.push_back(std::move(listener));
}

Device* Graphics::GetDevice() { return G().device; }
uint32_t Graphics::DeviceGeneration() { return G().generation; }
void Graphics::SetRasterizer(Rasterizer* rasterizer) { G().rasterizer = rasterizer; }
Rasterizer* Graphics::GetRasterizer() { return G().rasterizer; }

int Graphics::ScreenWidth() { return G().device ? G().device->Width() : G().headlessWidth; }
int Graphics::ScreenHeight() { return G().device ? G().device->Height() : G().headlessHeight; }

void Graphics::SetHeadlessScreenSize(int width, int height) {
  G().headlessWidth = std::max(width, 1);
  G().headlessHeight = std::max(height, 1);
}

DrawList& Graphics::FrameList() {
  auto& g = G();
  if (g.listFrame != Time::FrameCount()) {
    g.listFrame = Time::FrameCount();
    g.list.Clear();
    g.painter.SetTransform({});
  }
  return g.list;
}

Painter& Graphics::FramePainter() {
  FrameList();
  return G().painter;
}

void Graphics::AddDrawStep(int order, std::function<void(Painter&)> step) {
  Install();
  auto& steps = G().steps;
  // upper_bound lands behind equal orders: with steps 0, 0 and 5, a new 0 goes in at index 2.
  auto at =
      std::upper_bound(steps.begin(), steps.end(), order, [](int o, const Step& s) { return o < s.order; });
  steps.insert(at, Step{order, std::move(step)});
}

void Graphics::SetDrawing(bool drawing) { G().drawing = drawing; }
bool Graphics::Drawing() { return G().drawing; }
void Graphics::SetKeepPixels(bool keep) { G().keepPixels = keep; }
bool Graphics::KeepPixels() { return G().keepPixels; }

void Graphics::Install() {
  auto& g = G();
  if (g.installed) return;
  // Set so that a second call adds no second hook, which would run each step twice a frame.
  g.installed = true;
  World::AddPhaseHook(FramePhase::Draw, RunDrawSteps);
}

void Graphics::Submit() {
  auto& g = G();
  if (!g.device) return;
  for (Atlas* atlas : Atlas::All()) atlas->Upload();
  DrawList& list = FrameList();
  // A window pass may show a render texture drawn in the same frame, so targets are drawn first.
  g.passScratch.clear();
  for (const Pass& pass : list.passes)
    if (pass.target != 0) g.passScratch.push_back(pass);
  for (const Pass& pass : list.passes)
    if (pass.target == 0) g.passScratch.push_back(pass);
  // Only the passes move. Each keeps its firstBatch and batchCount, so the batches and indices can
  // stay where they are.
  list.passes.swap(g.passScratch);
  g.device->Submit(list);
}

Bitmap Graphics::ReadFrame() {
  auto& g = G();
  if (!g.device) return {};
  Submit();
  return g.device->ReadPixels();
}

void Graphics::Present() {
  auto& g = G();
  if (!g.device) return;
  Submit();
  if (!g.captures.empty()) {
    const Bitmap pixels = g.device->ReadPixels();
    std::vector<std::function<void(const Bitmap&)>> waiting;
    // The requests are swapped out before they run, so a callback may ask for another capture;
    // that one waits for the next Present.
    waiting.swap(g.captures);
    for (auto& done : waiting) done(pixels);
  }
  g.device->Present();
}

void Graphics::RequestCapture(std::function<void(const Bitmap&)> done) {
  if (!done) return;
  auto& g = G();
  if (!g.device || !g.drawing) {
    done(Bitmap{});
    return;
  }
  g.captures.push_back(std::move(done));
}

TextureId Graphics::ProvisionalTexture() { return G().nextProvisional++; }

void DeviceTexture::Release() {
  Device* device = Graphics::GetDevice();
  // A stale id came from an earlier device. It is forgotten without a call, since the present
  // device may use the same number for another texture.
  if (device && texture_ != 0 && !Stale()) device->DestroyTexture(texture_);
  texture_ = 0;
}

}  // namespace engine::render
