/*
 * Plays the local ad, banner, consent and answer-queue services through a simulated game, with no
 * real time passing. The fixture fixes the clock and screen size, and its frame helper moves the
 * clock and the world together, so waits are counted in frames. Taps enter through the event
 * system as window input does, which lets the tests check what covers what. Service answers come
 * through callbacks on later frames, so a test runs frames between a request and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas.h"
#include "platform/canvas/canvas_scaler.h"
#include "platform/canvas/event_system.h"
#include "platform/canvas/image.h"
#include "platform/canvas/screen.h"
#include "platform/input/input.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/services/ad_card.h"
#include "platform/services/banner_strip.h"
#include "platform/services/consent_form.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_consent.h"
#include "platform/services/service_queue.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

class LocalServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock::UseFixed(1'700'000'000);
    Screen::SetSize(1080, 1920);
  }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the tick, so code run by the tick already sees the new time.
      Clock::Advance(kFrame);
      World::Tick(kFrame);
    }
  }
  // Adding 0.5 rounds to the nearest frame. 3.1 seconds divided by the float `kFrame` comes out
  // just under 186, and a plain cast would run 185 frames.
  static void RunFor(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Presses and releases at the object's centre through the window's input path.
  static void Tap(const Object& object) {
    Canvas* canvas = Canvas::Of(object);
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(canvas, nullptr);
    const Vec2 at = canvas->CanvasToScreen(EventSystem::CenterOf(object));
    InputFrame input;
    input.pointer.push_back({PointerKind::Down, at});
    input.pointer.push_back({PointerKind::Up, at});
    // Both halves of the click are queued together, so the single frame below handles the press
    // and the release.
    EventSystem::Queue(input);
    Frames(1);
  }
  // Searches the active scene, then the persistent one. Roots already being destroyed are skipped,
  // so a closed card counts as gone. A null path asks for the root itself; otherwise the first
  // root of that name decides the result.
  static Object* Find(const char* root, const char* path) {
    for (Scene* scene : {&World::ActiveScene(), &World::PersistentScene()})
      for (Object* object : scene->Roots())
        if (object->Name() == root && !object->IsDestroying()) return path ? object->Find(path) : object;
    return nullptr;
  }

  // A game screen: one full-screen button.
  static int& GameScreen() {
    // The counter is static so that the returned reference and the click handler stay valid after
    // this function returns. It is set to zero once per process, not on each call.
    static int taps = 0;
    Object& canvas = Object::CreateUI("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();
    Object& play = Object::CreateUI("playButton", &canvas);
    play.Rect()->Stretch();
    play.Add<Image>();
    play.Add<Button>().OnClick().Add([] { ++taps; });
    return taps;
  }

  // Loads and shows one ad of the kind; the events are written to `events` as they arrive.
  static std::shared_ptr<FullScreenAd> ShowAd(FullScreenAdKind kind, std::vector<std::string>& events) {
    std::shared_ptr<FullScreenAd> loaded;
    LocalAds::Instance().LoadFullScreenAd(
        kind, "unit", {}, [&](std::shared_ptr<FullScreenAd> ad, std::optional<AdError>) { loaded = ad; });
    Frames(1);
    EXPECT_NE(loaded, nullptr);
    if (!loaded) return nullptr;
    loaded->OnOpened = [&events] { events.push_back("opened"); };
    loaded->OnPaid = [&events](const AdValue& v) { events.push_back("paid " + std::to_string(v.micros)); };
    loaded->OnClosed = [&events] { events.push_back("closed"); };
    loaded->OnFailedToShow = [&events](const AdError& e) { events.push_back("failed " + e.message); };
    loaded->Show([&events] { events.push_back("reward"); });
    return loaded;
  }
};
}  // namespace

TEST_F(LocalServicesTest, ARewardedCardTakesEveryTapFromItsShowAndRewardsAfterThreeSeconds) {
  int& gameTaps = GameScreen();
  Frames(1);
  std::vector<std::string> events;
  auto ad = ShowAd(FullScreenAdKind::Rewarded, events);
  // The card is there inside the call, above the game, marked and of its kind.
  Object* card = Find("AdCard", nullptr);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Get<AdCard>()->Kind(), AdCardKind::Rewarded);
  Object* play = Find("Canvas", "playButton");
  // The play button fills the screen, so its centre lies under the card. The count staying at zero
  // shows the card took the tap.
  Tap(*play);
  EXPECT_EQ(gameTaps, 0);
  EXPECT_TRUE(EventSystem::IsReachable(*Find("AdCard", "panel/closeButton")));
  EXPECT_FALSE(EventSystem::IsReachable(*play));

  // 186 frames, just past the three seconds the reward needs, and only then is the card closed by
  // its own button.
  RunFor(3.1);
  Tap(*Find("AdCard", "panel/closeButton"));
  Frames(2);
  // The order matters: the reward comes before the close. The paid value is in micros, so 10000 is
  // 0.01 of a currency unit.
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 10000", "reward", "closed"}));
  EXPECT_EQ(Find("AdCard", nullptr), nullptr);
  Tap(*play);
  EXPECT_EQ(gameTaps, 1);
  // A shown ad is used up.
  EXPECT_FALSE(ad->CanShowAd());
}

TEST_F(LocalServicesTest, ACardClosedEarlyGivesNoRewardAndShowFailureShowsNoCard) {
  std::vector<std::string> events;
  auto ad = ShowAd(FullScreenAdKind::Rewarded, events);
  RunFor(1);
  Find("AdCard", nullptr)->Get<AdCard>()->Close();
  // Runs well past the three-second mark, so a reward that was merely late would show up in the
  // list.
  RunFor(4);
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid 10000", "closed"}));

  events.clear();
  EXPECT_TRUE(LocalAds::SetFill("showfail"));
  // An unknown name is refused and leaves "showfail" in force, as the failing show below depends
  // on it.
  EXPECT_FALSE(LocalAds::SetFill("sometimes"));
  // Loading still succeeds in this mode; the failure comes at Show, so neither "opened" nor "paid"
  // is recorded.
  auto failing = ShowAd(FullScreenAdKind::Interstitial, events);
  EXPECT_EQ(Find("AdCard", nullptr), nullptr);
  Frames(2);
  EXPECT_EQ(events, std::vector<std::string>{std::string("failed ") + LocalAds::kShowFailError});
}

TEST_F(LocalServicesTest, TheBannerStripStaysOutOfTheSafeAreaAndShowsALoadedBanner) {
  BannerStrip::Reserve();
  const float strip = BannerStrip::PixelHeight();
  EXPECT_FLOAT_EQ(strip, 169);
  // Screen y grows downwards here, so the strip shortens the safe area at its YMax end: 1920 - 169
  // = 1751.
  EXPECT_FLOAT_EQ(Screen::SafeArea().YMax(), 1920 - strip);
  // The window layer resets the safe area when the screen changes size; the next frame's layout has it.
  Screen::SetSize(540, 960);
  Frames(1);
  EXPECT_FLOAT_EQ(Screen::SafeArea().YMax(), 960 - BannerStrip::PixelHeight());

  int paid = 0;
  auto view = LocalAds::Instance().CreateBannerView("banner", AdSize::AnchoredAdaptive(), AdPosition::Bottom);
  view->OnPaid = [&](const AdValue&) { ++paid; };
  // Hidden before loading: the ad may load, but the view must not take the strip until Show is
  // called.
  view->Hide();
  view->LoadAd({});
  Frames(2);
  EXPECT_EQ(BannerStrip::ShownOwner(), nullptr);
  view->Show();
  Frames(2);
  EXPECT_EQ(BannerStrip::ShownOwner(), view.get());
  Object* banner = BannerStrip::StripObject()->Find("ground/banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->ActiveInHierarchy());
  // The banner fills the strip at the bottom of the screen.
  Canvas* canvas = Canvas::Of(*banner);
  // The canvas counts y upwards and the screen downwards, so YMax is the banner's top edge. It
  // must meet the lower end of the safe area to within a pixel.
  EXPECT_NEAR(canvas->CanvasToScreen({0, banner->Rect()->WorldRect().YMax()}).y,
              960 - BannerStrip::PixelHeight(), 1);
  view->Hide();
  view->Show();
  Frames(2);
  // Hiding and showing again reuses the loaded ad and must not report a second payment.
  EXPECT_EQ(paid, 1);
  view->Destroy();
  // No frame runs after Destroy, so the strip has to be given up inside the call.
  EXPECT_EQ(BannerStrip::ShownOwner(), nullptr);
}

TEST_F(LocalServicesTest, AnAskedPlayerAnswersOnTheFormAndARefusalStopsAds) {
  LocalConsent::SetMode("ask");
  ConsentClient& consent = LocalConsent::Instance();
  int dismissed = 0;
  // The form is asked for inside the update's answer, because whether one is required is known
  // only then.
  consent.RequestConsentInfoUpdate({}, [&](std::optional<ConsentFormError>) {
    consent.LoadAndShowConsentFormIfRequired([&](std::optional<ConsentFormError>) { ++dismissed; });
  });
  Frames(2);
  ASSERT_TRUE(LocalConsent::IsFormShown());
  EXPECT_FALSE(consent.CanRequestAds());
  Tap(*Find("ConsentForm", "panel/allowButton"));
  Frames(2);
  EXPECT_EQ(dismissed, 1);
  EXPECT_TRUE(consent.CanRequestAds());
  EXPECT_EQ(consent.PrivacyOptionsRequirementStatus(), PrivacyOptionsRequirement::Required);

  // Changing the mode takes effect at once; no frame runs before the check.
  EXPECT_TRUE(LocalConsent::SetMode("refuse"));
  EXPECT_FALSE(consent.CanRequestAds());
  EXPECT_TRUE(LocalConsent::SetMode("none"));
  std::optional<ConsentFormError> error;
  // With no form required, the request still gets its answer, as an error passed to the callback.
  consent.ShowPrivacyOptionsForm([&](std::optional<ConsentFormError> e) { error = e; });
  Frames(2);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->message, LocalConsent::kNotRequiredError);
}

TEST_F(LocalServicesTest, TheQuitDropsEveryWaitingAnswer) {
  int answered = 0;
  ServiceQueue::Post([&] { ++answered; });
  ServiceQueue::Post([&] { ++answered; }, 3);
  Frames(1);
  // The plain post ran on this frame; the one posted with 3 is still waiting when the quit comes.
  EXPECT_EQ(answered, 1);
  World::NotifyQuit();
  ServiceQueue::Post([&] { ++answered; });
  Frames(5);
  EXPECT_EQ(answered, 1);
  // An empty queue shows that the post waiting at the quit and the one made after it were dropped,
  // not just delayed.
  EXPECT_EQ(ServiceQueue::Pending(), 0u);
}
