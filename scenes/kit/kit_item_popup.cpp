/*
 * Builds the item popup's template and fills an opened popup with one item. The builder stores the
 * title, cell and rarity text in the popup's fields, and Init writes through them, so the template
 * must be built before Init can run.
 */
#include "scenes/kit/kit_item_popup.h"

#include <string>

#include "platform/render/sprites.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/kit_showcase.h"
#include "scenes/kit/popup.h"
#include "scenes/kit/widgets.h"

namespace scenes::kit {

using engine::Object;

void KitItemPopup::Init(const KitItem& item) {
  title->SetValue(item.name);
  itemUI->Show(engine::render::Sprites::Get(item.icon), item.rarity, item.level);
  infoText->SetValue(item.rarityName);
}

namespace {
// Closes the popup and says which button was tapped.
void CloseAndSay(KitButton& button, KitItemPopup& popup, std::string said) {
  // The popup is held through a Ref and the text by value, since both are used long after this
  // function has returned.
  button.OnClick().Add(&popup, [popup = engine::Ref<KitItemPopup>(&popup), said = std::move(said)] {
    popup->Close();
    ShowToast(said);
  });
}
}  // namespace

void BuildKitItemPopup(Object& root) {
  root.SetName("KitItemPopup");
  auto& popup = root.Add<KitItemPopup>();
  Object& panel = PopupPanel(root, "Item", {820, 780});
  // The path relies on the names PopupPanel gives its title bar, and must change with them.
  popup.title = panel.Find("titleBar/title")->Get<engine::Text>();

  Object& itemInset = Inset(panel, "itemInset", Top(150).Size({740, 380}));
  popup.itemUI = &ItemCell(itemInset, "itemUI", Center({0, 30}).Size({240, 240}));
  popup.infoText = &Label(itemInset, "infoText", "", Bottom(18).Size({680, 56}), 40);

  CloseAndSay(DangerButton(panel, "sellButton", "Sell", Bottom(56).Move({-190, 0}).Size({330, 132})), popup,
              "Sell tapped");
  CloseAndSay(PrimaryButton(panel, "equipButton", "Equip", Bottom(56).Move({190, 0}).Size({330, 132})), popup,
              "Equip tapped");
}

}  // namespace scenes::kit
