/*
 * Fills the pass popup with fifteen tier rows, each with a reward cell and, depending on the tier,
 * a claim button or the XP it needs. All of it is fixed when the template is built; tapping a
 * reward opens the item popup with that row's item.
 */
#include "scenes/kit/kit_pass_popup.h"

#include <fmt/format.h>

#include "platform/render/sprites.h"
#include "platform/text/number_format.h"
#include "scenes/kit/item_slot.h"
#include "scenes/kit/kit_button.h"
#include "scenes/kit/kit_item.h"
#include "scenes/kit/kit_item_popup.h"
#include "scenes/kit/kit_showcase.h"
#include "scenes/kit/popup.h"
#include "scenes/kit/widgets.h"

namespace scenes::kit {

using engine::Object;

void BuildKitPassPopup(Object& root) {
  root.SetName("KitPassPopup");
  auto& popup = root.Add<KitPassPopup>();
  Object& panel = PopupPanel(root, "Battle Pass", {900, 1300});

  engine::ScrollRect& list = ScrollList(panel, "tierList", Fill({36, 40, 36, 150}));
  Object& rows = list.Content()->Owner();
  for (int tier = 1; tier <= 15; ++tier) {
    Object& row = Panel(rows, fmt::format("tier{}", tier), Center().Size({780, 170}));
    Label(row, "tierText", fmt::format("Tier {}", tier), Left(30).Size({200, 60}), 44)
        .SetAlignment(engine::TextAlign::Left);
    // Tiers beyond the item table start over: with its ten items, tier 11 gives index 0, the
    // katana again.
    const KitItem& item = kKitItems[(tier - 1) % kRarityCount];
    ItemSlot& reward = ItemCell(row, "rewardUI", Center().Size({130, 130}));
    // Level 0 hides the level text on rewards.
    reward.Show(engine::render::Sprites::Get(item.icon), item.rarity, 0);
    // The reference stays valid after the loop because it points into the constant item table.
    reward.GetButton()->OnClick().Add(&popup, [&item] {
      KitItemPopup::OpenViewAsync([&item](KitItemPopup& opened) { opened.Init(item); });
    });
    if (tier <= 3) {
      KitButton& claim = GoldButton(row, "claimButton", "Claim", Right(24).Size({220, 110}));
      RedDot(claim.Owner());
      claim.OnClick().Add(&popup, [tier] { ShowToast(fmt::format("Tier {}: Claim tapped", tier)); });
    } else {
      Label(row, "needText", engine::NumberFormat::Format(tier * 250, "N0") + " XP",
            Right(24).Size({220, 60}), 36);
      // Tiers 1 to 3 can be claimed, 4 and 5 show just their XP (tier 4 needs 1000), and 6 to 15
      // are locked too.
      if (tier > 5) Lock(row);
    }
  }
}

}  // namespace scenes::kit
