/*
 * Saves a small described struct to files and loads it back, encrypted by default or as plain text
 * on request. The tests read the raw bytes as well as the loaded values, and they check which
 * failures are logged and which stay silent. The base fixture points the data folder at a
 * temporary one and collects the log lines.
 */
#include "core/file_storage_utils.h"

#include <fstream>
#include <iterator>

#include <boost/describe.hpp>

#include "tests/core/core_test_fixture.h"

namespace Korvex::Core::tests {

struct Snapshot {
  int wave = 0;
  std::string name;
};
// The member names and their order here become the JSON fields, and the type's qualified name is
// stored as "$type", so renaming either changes the saved text.
BOOST_DESCRIBE_STRUCT(Snapshot, (), (wave, name))

namespace {

using engine::LogKind;

class FileStorageUtilsTest : public CoreTest {
 protected:
  std::string FileText(std::string_view key) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(FileStorageUtils::GetPath(key), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(FileStorageUtilsTest, FilesLieInTheDataFolderEncryptedOrPlain) {
  EXPECT_EQ(FileStorageUtils::GetPath("snap"), dataHome_ / "brick-and-bone" / "snap.dat");

  FileStorageUtils::SaveData("snap", Snapshot{3, "Ana"});
  FileStorageUtils::SaveData("plain", Snapshot{4, "Bo"}, false);
  EXPECT_EQ(EncryptUtils::Decrypt(FileText("snap")),
            R"({"$type":"Korvex.Core.tests.Snapshot","wave":3,"name":"Ana"})");
  // Plain files start with the UTF-8 byte order mark, which loading has to accept.
  EXPECT_EQ(FileText("plain").substr(0, 3), "\xEF\xBB\xBF");

  EXPECT_EQ(FileStorageUtils::LoadData<Snapshot>("snap")->name, "Ana");
  EXPECT_EQ(FileStorageUtils::LoadData<Snapshot>("plain", false)->wave, 4);
  FileStorageUtils::SaveData("snap", Snapshot{5, "Cy"});
  EXPECT_EQ(FileStorageUtils::LoadData<Snapshot>("snap")->wave, 5);

  // An empty optional is stored as empty text and loads as no value, without an error.
  FileStorageUtils::SaveData("none", std::optional<Snapshot>());
  EXPECT_EQ(FileText("none"), "");
  EXPECT_FALSE(FileStorageUtils::LoadData<Snapshot>("none").has_value());
  EXPECT_TRUE(lines_.empty());
}

TEST_F(FileStorageUtilsTest, MissingAndUnreadableFilesGiveNothing) {
  EXPECT_FALSE(FileStorageUtils::LoadData<Snapshot>("never").has_value());
  EXPECT_TRUE(lines_.empty());

  FileStorageUtils::SaveData("snap", Snapshot{3, "Ana"});
  // Reading in the wrong mode, either way round, logs an error and gives no value; a missing file
  // gives none silently.
  EXPECT_FALSE(FileStorageUtils::LoadData<Snapshot>("snap", false).has_value());
  FileStorageUtils::SaveData("plain", Snapshot{3, "Ana"}, false);
  EXPECT_FALSE(FileStorageUtils::LoadData<Snapshot>("plain", true).has_value());
  const auto errors = Lines(LogKind::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_TRUE(errors[0].starts_with("[FileStorage] Load failed: ")) << errors[0];
  EXPECT_TRUE(errors[1].starts_with("[FileStorage] Load failed: ")) << errors[1];
}

TEST_F(FileStorageUtilsTest, AKeyCannotLeadOutOfTheDataFolder) {
  // The explicit length 3 keeps the zero byte and what follows it in the last key.
  for (std::string_view key : {std::string_view("../escape"), std::string_view("/tmp/escape"),
                               std::string_view("a/b"), std::string_view(), std::string_view("a\0b", 3)}) {
    SCOPED_TRACE(key);
    lines_.clear();
    // GetPath throws, while SaveData and LoadData catch the error and log one line each.
    EXPECT_THROW(FileStorageUtils::GetPath(key), std::invalid_argument);
    FileStorageUtils::SaveData(key, Snapshot{1, "x"});
    EXPECT_FALSE(FileStorageUtils::LoadData<Snapshot>(key).has_value());
    const auto errors = Lines(LogKind::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("[FileStorage] Save failed: ")) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("[FileStorage] Load failed: ")) << errors[1];
  }
  // Where the first two keys would lead: one folder up, and to the absolute path, which replaces
  // the folder when paths are joined.
  EXPECT_FALSE(std::filesystem::exists(dataHome_ / "escape.dat"));
  EXPECT_FALSE(std::filesystem::exists("/tmp/escape.dat"));
}

}  // namespace
}  // namespace Korvex::Core::tests
