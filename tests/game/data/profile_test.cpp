/*
 * Checks the player's profile record and the avatar table that reads it. The fixture opens a
 * preference store in the test's own folder, and closing and reopening it shows whether a change
 * reached the file rather than just memory. Most tests use a small table of three avatars, while
 * the last one loads the shipped table and compares it with the icon list.
 */
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/addressable_data_holder.h"
#include "core/mono_singleton_session.h"
#include "core/resources_singleton.h"
#include "game/data/profile/so_profile_game_data.h"
#include "game/data/signals/game_signal.h"
#include "platform/base/random.h"
#include "platform/scene/world.h"
#include "platform/storage/preference_store.h"
#include "tests/core/core_test_fixture.h"

namespace Games::tests {
namespace {

using engine::PreferenceStore;

class ProfileTest : public Korvex::Core::tests::CoreTest {
 protected:
  void SetUp() override {
    // The base fixture comes first, and the store is opened before a test touches a record,
    // because records are read from it and saved to it.
    CoreTest::SetUp();
    PreferenceStore::Main().Open(dataHome_);
    GameSignal::UI::Profile::OnChangeNickname.Add([this] { events.push_back("nickname"); });
    GameSignal::UI::Profile::OnChangeAvatar.Add([this] { events.push_back("avatar"); });
    table.avatars = {{0, "avatar_hero"}, {1, "avatar_mage"}, {2, "avatar_elf"}};
  }
  // Closes the save file and opens it again, as the next launch does.
  void Restart() {
    PreferenceStore::Main().Close();
    PreferenceStore::Main().Open(dataHome_);
  }

  SOProfileGameData table;
  std::vector<std::string> events;
};

TEST_F(ProfileTest, ANewNicknameIsCharacterAndOneDigitAndSurvivesARestart) {
  std::set<std::string> seen;
  for (int seed = 0; seed < 40; ++seed) {
    engine::Random::Seed(seed);
    seen.insert(ProfileDataSave::Create().currentNickName);
    // Without this, the next Create would load the name just stored and the seeds would make no
    // difference.
    PreferenceStore::Main().DeleteKey("pl_profile_data");
  }
  for (const std::string& name : seen)
    EXPECT_TRUE(std::regex_match(name, std::regex("character[0-9]"))) << name;
  // Forty seeds share ten possible names; more than three different ones show that the digit
  // really varies.
  EXPECT_GT(seen.size(), 3u);

  // The loop has deleted the last record, so this call makes a new one, and it must store the name
  // for the restart to find it.
  const std::string first = table.CurrentNickname();
  EXPECT_EQ(table.ProfileDataSave().currentIdAvatar, 0);
  Restart();
  EXPECT_EQ(ProfileDataSave::Create().currentNickName, first);
}

TEST_F(ProfileTest, ChangesAreSavedThenAnnounced) {
  ProfileDataSave& record = table.ProfileDataSave();
  record.SetNickname("Bricklayer");
  record.SetIdAvatar(2);
  EXPECT_EQ(events, (std::vector<std::string>{"nickname", "avatar"}));
  EXPECT_EQ(table.CurrentAvatarSprite(), "avatar_elf");
  Restart();
  const ProfileDataSave stored = ProfileDataSave::Create();
  EXPECT_EQ(stored.currentNickName, "Bricklayer");
  EXPECT_EQ(stored.currentIdAvatar, 2);
  EXPECT_EQ(stored.dataVersion, 1);
}

TEST_F(ProfileTest, AnAvatarOutsideTheListShowsTheFirst) {
  // The list has indexes 0 to 2, so 3 is the first one past its end.
  for (int index : {3, -1, 99}) {
    table.ProfileDataSave().SetIdAvatar(index);
    EXPECT_EQ(table.CurrentAvatarSprite(), "avatar_hero") << index;
  }
  SOProfileGameData empty;
  EXPECT_EQ(empty.CurrentAvatarSprite(), "");
}

TEST_F(ProfileTest, TheShippedAvatarsAreSeveralDistinctAvatarIcons) {
  Korvex::Core::MonoSingletonSession::BeginSession();
  auto* holder = Korvex::Core::ResourcesSingleton<Korvex::Core::AddressableDataHolder>::Instance();
  ASSERT_NE(holder, nullptr);
  holder->Initialize();
  // Loading takes some frames, so the world is ticked until the holder is ready, at most 20 times.
  // If it is not ready by then, the checks below report it instead of the test hanging.
  for (int i = 0; i < 20 && !holder->Initialized(); ++i) engine::World::Tick(1 / 60.f);
  const SOProfileGameData* shipped = SOProfileGameData::Instance();
  ASSERT_NE(shipped, nullptr);
  ASSERT_GE(shipped->avatars.size(), 4u);

  const nlohmann::json icons = nlohmann::json::parse(
      std::ifstream(Korvex::Core::tests::RepoContentDir() / "art" / "icons.json"))["icons"];
  std::set<int> ids;
  std::set<std::string> sprites;
  for (const AvatarInfo& avatar : shipped->avatars) {
    SCOPED_TRACE(avatar.IconAvatar);
    // The insert reports false for a value already in the set, which is how a repeated id or
    // sprite is caught.
    EXPECT_TRUE(ids.insert(avatar.Id).second);
    EXPECT_TRUE(sprites.insert(avatar.IconAvatar).second);
    EXPECT_EQ(avatar.IconAvatar.rfind("avatar_", 0), 0u);
    EXPECT_TRUE(icons.contains(avatar.IconAvatar));
  }
}

}  // namespace
}  // namespace Games::tests
