/*
 * Clicks a button whose tutorial handle lists several entries, each with a required rarity level,
 * and checks which entries complete and when the mark over the button shows. The level lives in
 * the save record reached through SORarityConfigData, so the shipped tables have to be loaded
 * before a test body runs. RiseTo raises that level, Click dispatches the button's event, and
 * completions come back as keys in `completed`.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/local_storage_utils.h"
#include "game/data/forge/so_rarity_config_data.h"
#include "game/data/tutorial/tutorial_level_handle.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/game/data/table_fixture.h"

namespace Games::Scripts::Tutorial {
namespace {

class TutorialLevelHandleTest : public Games::tests::ShippedContentTest {
 protected:
  void SetUp() override {
    ShippedContentTest::SetUp();
    ASSERT_NE(SORarityConfigData::Instance(), nullptr);
    TutorialData::OnComplete.Add([this](TutorialData& done) { completed.push_back(done.Key()); });
  }
  // A button with a mark above it and a level handle, enabled once wired.
  TutorialLevelHandle& Handle(std::vector<LevelTutorialEntry> entries) {
    engine::Object& root = engine::Object::Create("button");
    // Inactive while the entries, button and mark are assigned, so the handle becomes enabled with
    // the fields it works on already set.
    root.SetActive(false);
    auto& button = root.Add<engine::Button>();
    engine::Object& mark = engine::Object::Create("mark");
    mark.SetParent(&root);
    auto& handle = root.Add<TutorialLevelHandle>();
    handle.tutorialLevels = std::move(entries);
    handle.button = &button;
    handle.tutorialUI = &mark.Add<TutorialUI>();
    root.SetActive(true);
    return handle;
  }
  static bool MarkShown(TutorialLevelHandle& handle) { return handle.tutorialUI->Owner().ActiveSelf(); }
  static void Click(TutorialLevelHandle& handle) { handle.button->OnClick().Dispatch(); }
  // Raises the level and never lowers it: a target at or below the present level does nothing.
  static void RiseTo(int level) {
    ExperienceLevelRarityDataSave& record = SORarityConfigData::Instance()->ExperienceLevelRarityDataSave();
    while (record.LevelRarity < level) record.LevelUp();
  }

  std::vector<std::string> completed;
};

TEST_F(TutorialLevelHandleTest, EntriesOpenWithTheForgeLevelAndAClickCompletesOnlyOpenOnes) {
  TutorialLevelHandle& handle = Handle({{&TutorialData::Of(TutorialType::NavDungeonDragonButton), 5},
                                        {&TutorialData::Of(TutorialType::LootButton), 0}});
  EXPECT_TRUE(MarkShown(handle));
  EXPECT_FALSE(handle.IsComplete());

  // The level 5 entry stands first but is still closed, so the click passes over it and completes
  // the level 0 entry. IsComplete then means that no open entry is left, not that the whole list
  // is done.
  Click(handle);
  EXPECT_EQ(completed, std::vector<std::string>{"Tut_LootButton"});
  EXPECT_FALSE(MarkShown(handle));
  EXPECT_TRUE(handle.IsComplete());

  RiseTo(4);
  EXPECT_FALSE(MarkShown(handle));
  // The required level is inclusive: 4 keeps the entry closed and 5 opens it, with no click needed
  // to refresh the mark.
  RiseTo(5);
  EXPECT_TRUE(MarkShown(handle));
  EXPECT_FALSE(handle.IsComplete());
  Click(handle);
  Click(handle);
  EXPECT_EQ(completed, (std::vector<std::string>{"Tut_LootButton", "Tut_NavDungeonDragonButton"}));
  EXPECT_TRUE(Korvex::Core::LocalStorageUtils::GetBoolean("Tut_NavDungeonDragonButton"));
}

TEST_F(TutorialLevelHandleTest, OneClickCompletesEveryOpenEntryInListOrder) {
  RiseTo(2);
  // At level 2 both real entries are open. The null entry is skipped, and the keys follow the
  // list, not the required levels 2 and 1.
  TutorialLevelHandle& handle = Handle({{&TutorialData::Of(TutorialType::AutoButton), 2},
                                        {nullptr, 0},
                                        {&TutorialData::Of(TutorialType::AutoLootButton), 1}});
  ASSERT_TRUE(MarkShown(handle));
  Click(handle);
  EXPECT_EQ(completed, (std::vector<std::string>{"Tut_AutoButton", "Tut_AutoLootButton"}));
  EXPECT_FALSE(MarkShown(handle));
}

TEST_F(TutorialLevelHandleTest, ADisabledHandleNeitherListensNorRefreshes) {
  TutorialLevelHandle& handle = Handle({{&TutorialData::Of(TutorialType::MiningButton), 1}});
  EXPECT_FALSE(MarkShown(handle));
  handle.Owner().SetActive(false);
  RiseTo(1);
  handle.button->OnClick().Dispatch();
  EXPECT_TRUE(completed.empty());
  // Enabling evaluates the entries again, so the level gained while inactive counts now.
  handle.Owner().SetActive(true);
  EXPECT_TRUE(MarkShown(handle));
  EXPECT_TRUE(Handle({}).IsComplete());
}

}  // namespace
}  // namespace Games::Scripts::Tutorial
