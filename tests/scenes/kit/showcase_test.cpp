#include <vector>

#include "scenes/kit/kit_showcase.h"
#include "scenes/scenes.h"
#include "tests/scenes/kit/kit_fixture.h"

namespace scenes::kit::testing {
namespace {

class ShowcaseTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    RegisterAll();
    World::LoadSceneNow(FirstScene());
    Frames(0.1f);
    showcase = World::FindFirst<KitShowcase>();
    ASSERT_NE(showcase, nullptr);
  }
  // Every component of a kind in the scene, inactive objects included.
  template <typename T>
  static std::vector<T*> All() {
    std::vector<T*> out;
    for (Object* root : World::ActiveScene().Roots()) {
      auto part = root->GetAllInChildren<T>(true);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }

  KitShowcase* showcase = nullptr;
};

TEST_F(ShowcaseTest, TheGameOpensOnTheKitScene) {
  EXPECT_STREQ(FirstScene(), "Kit");
  EXPECT_STREQ(MainScene(), "Kit");
  EXPECT_EQ(World::ActiveScene().Name(), "Kit");
}

TEST_F(ShowcaseTest, TabsAndPopupPartsHaveTheNamesScriptsUse) {
  for (const char* path :
       {"Tabs/ShopScreen", "Tabs/PetsScreen", "Tabs/BattleScreen", "Tabs/DungeonsScreen", "Tabs/WingsScreen",
        "ItemPopup/panel/closeButton", "ItemPopup/backdrop", "PassPopup/panel/closeButton",
        "ItemPopup/panel/equipButton", "ItemPopup/panel/sellButton"}) {
    SCOPED_TRACE(path);
    Object* o = FindByPath(path);
    ASSERT_NE(o, nullptr);
  }
  for (const char* tab : {"Tabs/ShopScreen", "Tabs/WingsScreen"})
    EXPECT_TRUE(EventSystem::IsReachable(*FindByPath(tab)));
}

TEST_F(ShowcaseTest, EveryButtonIsAtLeast96AndEveryTextAtLeast28) {
  // Open both popups so that their laid-out sizes count too.
  showcase->OpenItem(0);
  showcase->passPopup->Open();
  Frames(0.4f);
  auto buttons = All<Button>();
  EXPECT_GT(buttons.size(), 40u);
  for (Button* b : buttons) {
    SCOPED_TRACE(b->Owner().Path());
    Rect r = b->Owner().Rect()->WorldRect();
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
  int bricks = showcase->Bricks();
  Tap(*chest);
  Tap(*chest);
  EXPECT_EQ(showcase->Bricks(), bricks + 2);
  EXPECT_EQ(showcase->brickCount->Value(), std::to_string(bricks + 2));

  // An item cell opens the item popup on that item; its close button closes it.
  Tap(*FindByPath("Inventory/cells/slot3"));
  Frames(0.3f);
  EXPECT_TRUE(showcase->itemPopup->IsOpen());
  EXPECT_EQ(showcase->itemPopupSlot->Rarity(), 3);
  EXPECT_FALSE(EventSystem::IsReachable(*chest));
  Tap(*FindByPath("ItemPopup/panel/closeButton"));
  Frames(0.3f);
  EXPECT_FALSE(showcase->itemPopup->Owner().ActiveSelf());
  EXPECT_TRUE(EventSystem::IsReachable(*chest));

  // The auto button toggles, and says so in a toast that then goes away.
  Tap(*FindByPath("Forge/autoButton"));
  EXPECT_TRUE(showcase->AutoOn());
  EXPECT_EQ(showcase->autoButton->Color(), ButtonColor::Go);
  EXPECT_TRUE(showcase->toast->ActiveSelf());
  EXPECT_EQ(showcase->toastText->Value(), "Auto on");
  Frames(2.2f);
  EXPECT_FALSE(showcase->toast->ActiveSelf());
}

}  // namespace
}  // namespace scenes::kit::testing
