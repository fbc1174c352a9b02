/*
 * Moves text between a key's file and the SaveData and LoadData templates, which do the JSON step
 * and catch what is thrown here. Both directions resolve the path first, so a refused key raises
 * before the file is touched. Writing encrypts, fills a side file and renames it; reading undoes
 * this.
 */
#include "core/file_storage_utils.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "core/encrypt_utils.h"
#include "core/kx_logger.h"
#include "platform/json/json_record.h"
#include "platform/storage/preference_store.h"

namespace Korvex::Core {

namespace fs = std::filesystem;

namespace {

// Worked out on each call, so a key's path follows the preferences store once that opens.
fs::path DataFolder() {
  const engine::PreferenceStore& store = engine::PreferenceStore::Main();
  return store.IsOpen() ? store.Folder() : engine::PreferenceStore::DefaultFolder();
}

}  // namespace

fs::path FileStorageUtils::GetPath(std::string_view key) {
  if (key.empty()) throw std::invalid_argument("an empty key has no file");
  // A slash would name another folder, and a NUL would cut the name short in system calls.
  if (key.find('/') != std::string_view::npos || key.find('\0') != std::string_view::npos) {
    throw std::invalid_argument("the key '" + std::string(key) + "' is not a plain file name");
  }
  return DataFolder() / (std::string(key) + ".dat");
}

void FileStorageUtils::WriteText(std::string_view key, const std::string& text, bool encrypt) {
  const fs::path path = GetPath(key);
  const std::string contents = encrypt ? EncryptUtils::Encrypt(text) : text;
  fs::create_directories(path.parent_path());
  // A new file beside the old one, renamed over it, so that a failed write leaves the old file whole.
  fs::path partial = path;
  // Appends to the name without a separator: "save.dat" becomes "save.dat.partial".
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closed before the test because buffered bytes may be written only now, and a failure then
    // shows in the stream state.
    out.close();
    if (!out) {
      std::error_code ignored;
      // This overload does not throw, so the write error below is the one reported.
      fs::remove(partial, ignored);
      throw std::runtime_error("cannot write " + partial.string());
    }
  }
  fs::rename(partial, path);
}

std::optional<std::string> FileStorageUtils::ReadText(std::string_view key, bool isEncrypted) {
  const fs::path path = GetPath(key);
  std::error_code error;
  if (!fs::exists(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw std::runtime_error("cannot read " + path.string());
  const std::string_view mark = engine::JsonRecord::kByteOrderMark;
  // The mark goes before decryption because it is not part of the Base64 text.
  if (text.starts_with(mark)) text.erase(0, mark.size());
  return isEncrypted ? EncryptUtils::Decrypt(text) : text;
}

void FileStorageUtils::LogFailure(std::string_view prefix, const std::exception& e) {
  KXLogger::Error("FileStorage", std::string(prefix) + e.what());
}

}  // namespace Korvex::Core
