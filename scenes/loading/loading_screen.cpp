#include "scenes/loading/loading_screen.h"

#include <memory>
#include <string>

#include "core/audio_database.h"
#include "core/audio_manager.h"
#include "game/data/loading/loading_scene.h"
#include "platform/base/log.h"
#include "platform/content/content.h"
#include "platform/render/sprites.h"
#include "scenes/battle/arena/arena_templates.h"
#include "scenes/kit/kit.h"
#include "sdk/korvex_sdk_root.h"

namespace scenes {

using engine::Object;
using namespace kit;

namespace {

constexpr Vec2 kBarSize{860, 68};
// The fill sits inside the track's dark rim.
constexpr float kBarRim = 8;

// The sounds the audio manager loads ahead of use; read once and kept for the process, as the manager
// expects of its database.
const Korvex::Core::AudioDatabase* AudioDatabase() {
  static std::shared_ptr<Korvex::Core::AudioDatabase> database = [] {
    std::string error;
    auto loaded = std::static_pointer_cast<Korvex::Core::AudioDatabase>(
        engine::Content::LoadNow(typeid(Korvex::Core::AudioDatabase), "AudioDatabase", error));
    if (!loaded) engine::Log::Error("The sound list does not load: " + error);
    return loaded;
  }();
  return database.get();
}

void BuildAudioManager() {
  Object& object = Object::Create("AudioManager");
  object.Add<Korvex::Core::AudioManager>().database = AudioDatabase();
  object.DontDestroyOnLoad();
}

// A bar whose gold fill is a filled image over the kit's sunken track, so that the sequence moves it by
// its fill amount.
engine::Image& LoadingBar(Object& parent, const Placement& at) {
  Object& bar = Object::CreateUI("loadingBar", &parent);
  at.Apply(*bar.Rect(), kBarSize);
  auto& track = bar.Add<engine::Image>();
  track.SetSprite(engine::render::Sprites::Get("bar_back"));
  track.SetType(engine::ImageType::Sliced);
  track.SetRaycastTarget(false);

  Object& fill = Object::CreateUI("imProgress", &bar);
  fill.Rect()->Stretch(kBarRim, kBarRim, kBarRim, kBarRim);
  auto& image = fill.Add<engine::Image>();
  image.SetSprite(engine::render::Sprites::Get("loading_bar_fill"));
  image.SetType(engine::ImageType::Filled);
  image.SetFill(engine::ImageFill::Horizontal);
  image.SetFillOrigin(0);
  image.SetFillAmount(0);
  image.SetRaycastTarget(false);
  return image;
}

}  // namespace

void BuildLoadingScene() {
  // The SDK's root comes first, so that its dispatcher runs before the scene's objects are set up.
  Korvex::SDK::BuildKorvexSdkRoot();
  BuildAudioManager();

  Object& screen = ScreenCanvas("LoadingScreen");
  Object& root = *screen.Parent();
  Backdrop(screen, "loading_backdrop");

  Icon(screen, "emblem", "loading_emblem", Center({0, 330}).Size({520, 520}));
  Label(screen, "title", "Brick & Bone", Center({0, -30}).Size({1000, 170}), 132);
  Label(screen, "tagline", "Forge. Fight. Grow.", Center({0, -150}).Size({900, 70}), 48);

  Object& panel = Panel(screen, "loadingPanel", Bottom(250).Size({960, 230}));
  auto& loading = root.Add<Games::Scripts::UI::LoadingScene>();
  loading.imProgress = &LoadingBar(panel, Top(44));
  loading.txtLoadStatus = &Label(panel, "txtLoadStatus", "", Bottom(40).Size({900, 60}), 36);
  // The maps take tens of milliseconds each to rasterise; a rarity's frame first shows together with the
  // icon of a new item, and the two would share one frame.
  loading.preloadSprites = battle::MapGroundSprites();
  for (int rarity = 0; rarity < kRarityCount; ++rarity)
    loading.preloadSprites.emplace_back(RarityFrame(rarity));
}

}  // namespace scenes
