/*
 * Loads the kit's showcase scene and uses it as a player would, by tapping objects found by path
 * and reading what the scene shows. SetUp loads content and registers the scenes before loading
 * the one under test, and the helpers collect components, open popups and read the current toast.
 * The tests cover the names of objects, minimum sizes of buttons and texts, and the chain from a
 * tap to a popup, a counter or a toast.
 */
#include <string>
#include <vector>

#include "platform/content/content.h"
#include "scenes/kit/kit_item_popup.h"
#include "scenes/kit/kit_pass_popup.h"
#include "scenes/kit/kit_showcase.h"
#include "scenes/scenes.h"
#include "tests/scenes/kit/kit_fixture.h"
#include "ui/toast_item.h"
#include "ui/ui_popup.h"

namespace scenes::kit::testing {
namespace {

using Korvex::Core::UI::UIPopup;

class ShowcaseTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Content::Initialize(RepoRoot() / "content");
    // Popup state is static and outlives the world of the previous test, so it is reset before a
    // new scene is loaded.
    Korvex::Core::UI::UIPopup<>::ResetStaticState();
    RegisterAll();
    World::LoadSceneNow(kShowcaseScene);
    Frames(0.1f);
    showcase = World::FindFirst<KitShowcase>();
    ASSERT_NE(showcase, nullptr);
  }
  // Every component of a kind in the scene, inactive objects included.
  template <typename T>
  static std::vector<T*> All() {
    // Searches every root in turn and joins the results; the flag passed to GetAllInChildren is
    // what brings in inactive objects.
    std::vector<T*> out;
    for (Object* root : World::ActiveScene().Roots()) {
      auto part = root->GetAllInChildren<T>(true);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

  // Opens T and waits for its template and its fade.
  template <typename T>
  static T* Open() {
    // Stays null if the popup hasn't been delivered within the 0.4 seconds, so callers check the
    // result before going on.
    T* opened = nullptr;
    T::OpenViewAsync([&](T& p) { opened = &p; });
    Frames(0.4f);
    return opened;
  }
  // The text of the toast on show, or "" when none shows.
  static std::string ToastText() {
    // Entries can be null and toasts can be inactive, so both are skipped; the first active one
    // gives the text.
    for (auto& item : Korvex::Core::UI::ToastItem::Instances())
      if (item && item->Owner().ActiveInHierarchy()) return item->toastTxt->Value();
    return "";
  }

  KitShowcase* showcase = nullptr;
};

TEST_F(ShowcaseTest, TheKitSceneStaysBesideTheGamesScenes) {
  EXPECT_STREQ(FirstScene(), "Loading");
  EXPECT_STREQ(MainScene(), "Main");
  EXPECT_TRUE(World::HasScene(FirstScene()));
  EXPECT_TRUE(World::HasScene(MainScene()));
  EXPECT_EQ(World::ActiveScene().Name(), "Kit");
}

TEST_F(ShowcaseTest, TabsAndPopupPartsHaveTheNamesScriptsUse) {
  // The popups are opened first because the paths below include parts inside them.
  ASSERT_NE(Open<KitItemPopup>(), nullptr);
  ASSERT_NE(Open<KitPassPopup>(), nullptr);
  for (const char* path :
       {"Tabs/ShopScreen", "Tabs/PetsScreen", "Tabs/BattleScreen", "Tabs/DungeonsScreen", "Tabs/WingsScreen",
        "PopupHolder/KitItemPopup/panel/closeButton", "KitItemPopup/backdrop",
        "KitPassPopup/panel/closeButton", "KitItemPopup/panel/equipButton", "KitItemPopup/panel/sellButton",
        "tier1/rewardUI"}) {
    SCOPED_TRACE(path);
    Object* o = FindByPath(path);
    ASSERT_NE(o, nullptr);
  }
  // Once the popups are closed and their fades are over, the tabs beneath must take taps again.
  UIPopup<>::CloseAllPopup();
  Frames(0.4f);
  for (const char* tab : {"Tabs/ShopScreen", "Tabs/WingsScreen"})
    EXPECT_TRUE(EventSystem::IsReachable(*FindByPath(tab)));
}

TEST_F(ShowcaseTest, EveryButtonIsAtLeast96AndEveryTextAtLeast28) {
  // Open both popups so that their laid-out sizes count too.
  ASSERT_NE(Open<KitItemPopup>(), nullptr);
  ASSERT_NE(Open<KitPassPopup>(), nullptr);
  auto buttons = All<Button>();
  // The lower bounds on the counts keep the loops from passing just because the search found few
  // or no objects.
  EXPECT_GT(buttons.size(), 40u);
  for (Button* b : buttons) {
    SCOPED_TRACE(b->Owner().Path());
    Rect r = b->Owner().Rect()->WorldRect();
    // World rects come from float arithmetic, so a button of exactly the minimum size gets a
    // little slack.
    EXPECT_GE(r.width, kMinTapSize - 0.01f);
    EXPECT_GE(r.height, kMinTapSize - 0.01f);
  }
  auto texts = All<Text>();
  EXPECT_GT(texts.size(), 30u);
  for (Text* t : texts) {
    SCOPED_TRACE(t->Owner().Path());
    EXPECT_GE(t->FontSize(), kMinTextSize);
    EXPECT_EQ(t->OutlineColor(), palette::Outline);
  }
}

TEST_F(ShowcaseTest, TapsReachButtonsThatDoWhatTheySay) {
  // The chest counts taps.
  Object* chest = FindByPath("Forge/chestButton");
  ASSERT_NE(chest, nullptr);
  // The count is compared with its starting value, so the test doesn't depend on how many bricks
  // the scene begins with.
  int bricks = showcase->Bricks();
  Tap(*chest);
  Tap(*chest);
  EXPECT_EQ(showcase->Bricks(), bricks + 2);
  EXPECT_EQ(showcase->brickCount->Value(), std::to_string(bricks + 2));

  // An item cell opens the item popup on that item; its close button closes it.
  Tap(*FindByPath("Inventory/cells/slot3"));
  Frames(0.3f);
  Object* itemPopup = FindByPath("PopupHolder/KitItemPopup");
  ASSERT_NE(itemPopup, nullptr);
  EXPECT_TRUE(itemPopup->ActiveSelf());
  EXPECT_EQ(itemPopup->Get<KitItemPopup>()->itemUI->Rarity(), 3);
  EXPECT_EQ(itemPopup->Get<KitItemPopup>()->title->Value(), "Steel Gauntlet");
  // The open popup covers the whole scene, so the chest can't be reached until it is closed.
  EXPECT_FALSE(EventSystem::IsReachable(*chest));
  Tap(*FindByPath("KitItemPopup/panel/closeButton"));
  Frames(0.3f);
  EXPECT_FALSE(itemPopup->ActiveSelf());
  EXPECT_TRUE(EventSystem::IsReachable(*chest));

  // A reward of the pass opens the item popup on top, which blocks the pass until it closes.
  Tap(*FindByPath("passButton"));
  Frames(0.3f);
  Object* reward = FindByPath("tier2/rewardUI");
  Object* claim = FindByPath("tier2/claimButton");
  EXPECT_TRUE(EventSystem::IsReachable(*claim));
  Tap(*reward);
  Frames(0.3f);
  EXPECT_TRUE(itemPopup->ActiveSelf());
  // The same popup object found earlier is shown again, now moved to the last place among its
  // siblings, after the pass popup.
  EXPECT_EQ(static_cast<size_t>(itemPopup->SiblingIndex()), itemPopup->Parent()->ChildCount() - 1);
  EXPECT_EQ(itemPopup->Get<KitItemPopup>()->title->Value(), "Viking Helm");
  EXPECT_FALSE(EventSystem::IsReachable(*claim));
  // The claim button is covered, so this tap must have no effect, which the absence of a toast
  // confirms.
  Tap(*claim);
  EXPECT_EQ(ToastText(), "");
  Tap(*FindByPath("KitItemPopup/panel/sellButton"));
  // Read two frames after the tap, while the popup is still closing; the toast doesn't wait for
  // the fade.
  EXPECT_EQ(ToastText(), "Sell tapped");
  Frames(0.3f);
  EXPECT_FALSE(itemPopup->ActiveSelf());
  // With the item popup gone the same button answers, and its toast replaces the text of the
  // earlier one.
  Tap(*claim);
  EXPECT_EQ(ToastText(), "Tier 2: Claim tapped");
  Tap(*FindByPath("KitPassPopup/panel/closeButton"));
  Frames(0.3f);
  EXPECT_FALSE(UIPopup<>::IsPopupOn());

  // The auto button toggles, and says so in a toast that then goes away.
  Tap(*FindByPath("Forge/autoButton"));
  EXPECT_TRUE(showcase->AutoOn());
  EXPECT_EQ(showcase->autoButton->Color(), ButtonColor::Go);
  EXPECT_EQ(ToastText(), "Auto on");
  // Long enough for the toast to run out, after which ToastText finds no active one.
  Frames(2.2f);
  EXPECT_EQ(ToastText(), "");
}

}  // namespace
}  // namespace scenes::kit::testing
