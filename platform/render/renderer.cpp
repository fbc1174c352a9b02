#include "platform/render/renderer.h"

namespace engine {

namespace {
struct RendererRegistry {
  std::vector<Renderer*> all;
  uint64_t nextSerial = 0;
};

RendererRegistry& Registry() {
  static RendererRegistry* r = new RendererRegistry;
  return *r;
}
}  // namespace

// Registering in the constructor keeps the list right whatever hooks a subclass overrides.
Renderer::Renderer() {
  auto& r = Registry();
  serial_ = r.nextSerial++;
  registryIndex_ = r.all.size();
  r.all.push_back(this);
}

Renderer::~Renderer() {
  auto& all = Registry().all;
  Renderer* last = all.back();
  all[registryIndex_] = last;
  last->registryIndex_ = registryIndex_;
  all.pop_back();
}

const std::vector<Renderer*>& Renderer::All() { return Registry().all; }

}  // namespace engine
