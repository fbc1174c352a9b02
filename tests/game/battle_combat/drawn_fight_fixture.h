// A test world for fights with the game's own templates and content: an offscreen window when the driver
// opens one (else a headless screen of the same size), the baked art and font, and a seeded chance. With
// BB_COMBAT_SHOTS naming a folder, `Shot` saves the drawn frame there.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/addressable_data_holder.h"
#include "core/mono_singleton_session.h"
#include "core/resources_singleton.h"
#include "platform/base/random.h"
#include "platform/content/content.h"
#include "platform/render/graphics.h"
#include "platform/render/sprites.h"
#include "platform/scene/world.h"
#include "platform/sdl/png_writer.h"
#include "platform/sdl/sdl_app.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/battle/units/unit_templates.h"
#include "scenes/kit/text_style.h"
#include "tests/core/core_test_fixture.h"

namespace Games::tests {

inline std::filesystem::path BakedDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "baked";
}

class DrawnFightTest : public Korvex::Core::tests::CoreTest {
 protected:
  // Opens the world and registers the unit and arena templates; the test then builds its battle.
  void OpenWorld(uint32_t seed) {
    CoreTest::SetUp();
    engine::sdl::WindowConfig config;
    config.offscreen = true;
    config.width = 540;
    config.height = 960;
    std::string error;
    app = engine::sdl::SdlApp::Open(config, error);
    if (app) {
      engine::render::Graphics::SetRasterizer(&app->Rasterizer());
      engine::render::Graphics::SetDevice(&app->Device());
    } else {
      engine::render::Graphics::SetHeadlessScreenSize(540, 960);
    }
    engine::Content::Initialize(Korvex::Core::tests::RepoContentDir(), BakedDir());
    engine::render::Sprites::AddSearchFolder((BakedDir() / "art").string());
    Korvex::Core::MonoSingletonSession::BeginSession();
    engine::Random::Seed(seed);
    Korvex::Core::ResourcesSingleton<Korvex::Core::AddressableDataHolder>::Instance()->Initialize();
    DrawnFightTest::Frames(0.1f);
    scenes::kit::SetUpFont(BakedDir());
    scenes::battle::RegisterUnitTemplates();
    scenes::battle::RegisterArenaTemplates();
  }
  void TearDown() override {
    engine::World::DestroyAll();
    engine::render::Graphics::SetDevice(nullptr);
    CoreTest::TearDown();
  }

  static void Frames(float seconds) {
    for (float t = 0; t < seconds; t += 1 / 60.f) engine::World::Tick(1 / 60.f);
  }

  // Draws the frame; without a window there is nothing to check.
  void Shot(const std::string& name) {
    if (!app) return;
    const char* folder = std::getenv("BB_COMBAT_SHOTS");
    engine::render::Graphics::Submit();
    engine::render::Bitmap pixels = app->Device().ReadPixels();
    app->Device().Present();
    ASSERT_FALSE(pixels.Empty());
    if (!folder) return;
    std::string error;
    EXPECT_TRUE(engine::sdl::SavePng(pixels, (std::filesystem::path(folder) / name).string(), error))
        << error;
  }

  std::unique_ptr<engine::sdl::SdlApp> app;
};

}  // namespace Games::tests
