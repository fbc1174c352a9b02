/*
 * Fills a list of reusable cells from the avatar table and stores the index of the one pressed. A
 * press travels from the cell's button through its stored callback to OnSelect, which saves the
 * index and runs Init again to move the selected look. An avatar's id is therefore its position in
 * the table, and reordering the table changes what a saved id shows.
 */
#include "game/screens/profile/avatar_select_popup.h"

#include "core/kx_pool.h"
#include "game/data/profile/so_profile_game_data.h"
#include "platform/render/sprites.h"
#include "platform/scene/object.h"

namespace Games {

void AvatarItemUI::Awake() {
  if (myButton) myButton->onClick.Add(this, &AvatarItemUI::OnClickButton);
}

// Replaces the previous callback and index, so a reused cell reports only its latest place; the
// click listener itself is added in Awake, not here.
void AvatarItemUI::Init(int index, const engine::render::Sprite* iconSprite, bool isSelect,
                        std::function<void(int)> onSelect) {
  _onSelect = std::move(onSelect);
  _myIndex = index;
  if (iconImage) iconImage->SetSprite(iconSprite);
  if (myButton) myButton->SetIsSelect(isSelect);
}

void AvatarItemUI::OnClickButton() {
  if (_onSelect) _onSelect(_myIndex);
}

void AvatarSelectPopup::Awake() {
  UIPopup<AvatarSelectPopup>::Awake();
  if (closeButton) closeButton->OnClick().Add(this, &AvatarSelectPopup::OnClickCloseButton);
  if (bgCloseButton) bgCloseButton->OnClick().Add(this, &AvatarSelectPopup::OnClickCloseButton);
}

void AvatarSelectPopup::Init() {
  SOProfileGameData* profile = SOProfileGameData::Instance();
  if (!profile) return;
  const std::vector<AvatarInfo>& avatars = profile->avatars;
  while (lstAvatarItemUI.size() < avatars.size()) {
    AvatarItemUI* cell =
        Korvex::Core::KXPool::Spawn<AvatarItemUI>(avatarItemPrefabUI, avatarParentRectTransform.Get());
    // A missing template is logged by the pool; the chooser then shows what it has.
    if (!cell) break;
    lstAvatarItemUI.push_back(cell);
  }
  // Hiding all of them first keeps surplus cells out of sight when the table is shorter than the
  // list.
  for (const engine::Ref<AvatarItemUI>& cell : lstAvatarItemUI)
    if (cell) cell->Owner().SetActive(false);
  const int selected = profile->ProfileDataSave().currentIdAvatar;
  for (size_t i = 0; i < avatars.size() && i < lstAvatarItemUI.size(); ++i) {
    AvatarItemUI* cell = lstAvatarItemUI[i].Get();
    if (!cell) continue;
    cell->Owner().SetActive(true);
    const int index = static_cast<int>(i);
    cell->Init(index, engine::render::Sprites::Get(avatars[i].IconAvatar), index == selected,
               [self = engine::Ref<AvatarSelectPopup>(this)](int chosen) {
                 if (self) self->OnSelect(chosen);
               });
  }
}

void AvatarSelectPopup::OnSelect(int index) {
  SOProfileGameData* profile = SOProfileGameData::Instance();
  if (!profile) return;
  profile->ProfileDataSave().SetIdAvatar(index);
  // Existing cells are refilled in place; none is spawned unless the list is still short of the
  // table.
  Init();
}

}  // namespace Games
