/*
 * Edits the player's name: Init puts the current one into the field, and the enter button trims,
 * checks and stores it before closing. The helpers decode UTF-8 into whole characters, so trimming
 * and length do not work on bytes. The check is static and needs no open popup. Button listeners
 * are added in Awake and removed in OnDestroy.
 */
#include "game/screens/profile/nickname_popup.h"

#include <fmt/format.h>

#include "game/data/profile/so_profile_game_data.h"
#include "platform/base/log.h"
#include "platform/text/regex.h"
#include "platform/text/utf8.h"

namespace Games {

namespace {

// Built on the first use and shared by later checks.
const engine::Regex& NicknameRegex() {
  static const engine::Regex regex("^[A-Za-z0-9_]+$");
  return regex;
}

// Covers the controls from tab to carriage return as well as the Unicode spaces, so a name made
// only of ideographic spaces counts as empty.
bool IsSpace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00A0' || c == U'\u1680' ||
         (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' ||
         c == U'\u205F' || c == U'\u3000' || c == U'\u0085';
}

std::u32string Trimmed(std::string_view text) {
  std::u32string chars = engine::Utf8::Decode(text);
  size_t begin = 0, end = chars.size();
  while (begin < end && IsSpace(chars[begin])) ++begin;
  while (end > begin && IsSpace(chars[end - 1])) --end;
  return chars.substr(begin, end - begin);
}

// The length in 16-bit text units: a character beyond the basic plane takes two.
size_t Utf16Length(std::u32string_view chars) {
  // For example, 'a' followed by U+1F600 counts 1 + 2 = 3.
  size_t length = 0;
  for (char32_t c : chars) length += c > 0xFFFF ? 2 : 1;
  return length;
}

}  // namespace

void NicknamePopup::Awake() {
  UIPopup<NicknamePopup>::Awake();
  if (closeButton) closeButton->OnClick().Add(this, &NicknamePopup::OnClickCloseButton);
  if (bgCloseButton) bgCloseButton->OnClick().Add(this, &NicknamePopup::OnClickCloseButton);
  if (enterButton) enterButton->OnClick().Add(this, &NicknamePopup::OnClickEnterButton);
  if (inputFieldNickname) inputFieldNickname->SetCharacterLimit(MaxNicknameLength);
}

void NicknamePopup::OnDestroy() {
  if (closeButton) closeButton->OnClick().Remove(this, &NicknamePopup::OnClickCloseButton);
  if (bgCloseButton) bgCloseButton->OnClick().Remove(this, &NicknamePopup::OnClickCloseButton);
  if (enterButton) enterButton->OnClick().Remove(this, &NicknamePopup::OnClickEnterButton);
  UIPopup<NicknamePopup>::OnDestroy();
}

void NicknamePopup::Init() {
  if (!inputFieldNickname) return;
  SOProfileGameData* profile = SOProfileGameData::Instance();
  inputFieldNickname->SetText(profile ? profile->CurrentNickname() : "");
  inputFieldNickname->MoveCaretToEnd();
  inputFieldNickname->Activate();
}

void NicknamePopup::OnClickEnterButton() {
  if (!inputFieldNickname) return;
  // The trimmed text is what gets both checked and stored: ' Ann_1 ' becomes 'Ann_1', 5 units
  // long.
  const std::string nickname = engine::Utf8::Encode(Trimmed(inputFieldNickname->Text()));
  std::string error;
  if (!CheckNickname(nickname, error)) {
    engine::Log::Info(error);
    return;
  }
  engine::Log::Info("Nickname valid: " + nickname);
  if (SOProfileGameData* profile = SOProfileGameData::Instance())
    profile->ProfileDataSave().SetNickname(nickname);
  Close();
}

bool NicknamePopup::CheckNickname(std::string_view nickname, std::string& error) {
  error.clear();
  // Trimming here serves only the empty test; the later rules read the name as passed. A direct
  // call with ' ab ' meets the length rule with 4 units and then fails on the spaces.
  const std::u32string trimmed = Trimmed(nickname);
  if (trimmed.empty()) {
    error = "Nickname cannot be empty.";
    return false;
  }
  const size_t length = Utf16Length(engine::Utf8::Decode(nickname));
  if (length < static_cast<size_t>(MinNicknameLength) || length > static_cast<size_t>(MaxNicknameLength)) {
    error = fmt::format("Nickname must be {}-{} characters.", MinNicknameLength, MaxNicknameLength);
    return false;
  }
  if (!NicknameRegex().MatchesWhole(nickname)) {
    error = "Nickname can only contain letters, numbers and '_'.";
    return false;
  }
  return true;
}

}  // namespace Games
