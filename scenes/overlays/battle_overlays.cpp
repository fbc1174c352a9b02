#include "scenes/overlays/battle_overlays.h"

#include "game/screens/overlays/battle_skill_slot_ui.h"
#include "game/screens/overlays/battle_skill_ui.h"
#include "game/screens/overlays/campaign_gameplay_ui.h"
#include "game/screens/overlays/dungeon_gameplay_ui.h"
#include "game/screens/overlays/gameplay_ui.h"
#include "game/screens/overlays/player_power_delta_banner_ui.h"
#include "platform/canvas/box_layout_group.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/template.h"
#include "scenes/forge/button_color_view.h"
#include "scenes/kit/kit.h"
#include "ui/change_active_game_object.h"
#include "ui/custom_select_views.h"

namespace scenes::overlays {

using engine::Object;
using namespace kit;

namespace {

constexpr Vec2 kSlotSize{120, 120};
constexpr float kSlotSpacing = 14;

// A skill's icon on a blue face, darkened from the top by the share of its cooldown still to run. An
// empty slot is a grey face with a plus: tapping it leads to the companions.
void BuildSkillSlot(Object& root) {
  root.Rect()->SetSizeDelta(kSlotSize);
  auto& slot = root.Add<Games::BattleSkillSlotUI>();
  KitButton& button = IconButton(root, "castButton", "glyph_skill", Fill(), ButtonColor::Neutral);
  Object& face = *button.Owner().Find("face");
  slot.iconImage = face.Find("icon")->Get<engine::Image>();
  Object& plus = Label(face, "emptyMark", "+", Fill(), kTitleTextSize + 16).Owner();
  engine::Image& fill = Icon(face, "fillSkillImage", "inset", Fill(Insets::All(6)));
  fill.SetColor(engine::Color::Hex("#14162BB0"));
  fill.SetType(engine::ImageType::Filled);
  fill.SetFill(engine::ImageFill::Vertical);
  fill.SetFillOrigin(1);
  fill.SetFillAmount(0);
  slot.fillSkillImage = &fill;
  auto& color = button.Owner().Add<forge::ButtonColorView>();
  color.button = &button;
  color.selectedColor = ButtonColor::Info;
  color.deselectedColor = ButtonColor::Neutral;
  auto& mark = button.Owner().Add<Korvex::Core::UI::ChangeActiveGameObject>();
  mark.disableObjects.push_back(&plus);
  mark.activeObjects.push_back(&fill.Owner());
  Korvex::Core::UI::CustomSelectButton& select = forge::SelectWithLook(button, color);
  select.view->views.push_back(&mark);
  mark.ChangeSelect(false);
  slot.myButton = &select;
}

// The won or lost banner in the field's middle, two lines in a panel.
void BuildCampaignOverlay(Object& field, Games::GameplayUI& overlays) {
  Object& o = Object::CreateUI("CampaignGameplayUI", &field);
  o.Rect()->Stretch();
  auto& campaign = o.Add<Games::CampaignGameplayUI>();
  Object& banner = Panel(o, "waveResult", Center({0, 60}).Size({760, 200}));
  campaign.waveResultText = &Label(banner, "waveResultText", "", Fill(Insets::Sides(24, 16)), kTitleTextSize);
  campaign.waveResultTextObj = &banner;
  overlays.campaignUI = &campaign;
}

// The exit of a dungeon run, at the field's top left; shown only while a dungeon runs.
void BuildDungeonOverlay(Object& field, Games::GameplayUI& overlays) {
  Object& o = Object::CreateUI("DungeonGameplayUI", &field);
  o.Rect()->Stretch();
  o.SetActive(false);
  auto& dungeon = o.Add<Games::DungeonGameplayUI>();
  dungeon.exitButton = &DangerButton(o, "exitButton", "Exit", TopLeft({24, 24}).Size({220, 110}));
  overlays.dungeonUI = &dungeon;
}

// The power change, under the top bar's power counter.
void BuildPowerBanner(Object& field) {
  Object& o = Object::CreateUI("PlayerPowerDeltaBannerUI", &field);
  o.Rect()->Stretch();
  auto& banner = o.Add<Games::PlayerPowerDeltaBannerUI>();
  Object& pill = Inset(o, "deltaBanner", TopLeft({150, 20}).Size({300, 76}));
  engine::Text& delta = Label(pill, "deltaText", "", Fill(Insets::Sides(16, 4)));
  delta.SetSprites({engine::render::Sprites::Get("glyph_power")});
  banner.deltaText = &delta;
  banner.deltaTextObj = &pill;
}

constexpr float kSkillBarMargin = 14;

// Keeps the skill bar at the foot of the fight that shows. A dungeon hides the inventory and the forge, so
// its ground reaches down to the tab bar, and the bar goes there; the campaign's field ends on the
// inventory.
class SkillBarFoot : public engine::Component {
 public:
  engine::Ref<Object> bar;
  engine::Ref<Object> dungeonOverlay;
  // How far the dungeon's ground reaches below the field's foot.
  float dungeonDrop = 0;

 protected:
  void LateUpdate() override {
    engine::RectTransform* rect = bar ? bar->Rect() : nullptr;
    if (!rect) return;
    const bool dungeon = dungeonOverlay && dungeonOverlay->ActiveSelf();
    const float y = kSkillBarMargin - (dungeon ? dungeonDrop : 0);
    if (rect->AnchoredPosition().y != y) rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
  }
};

// The skill slots in a row at the field's foot, on its right, clear of the hero who starts at the middle,
// with the auto-cast switch at the row's end.
Object& BuildSkillBar(Object& field) {
  Object& o = Object::CreateUI("BattleSkillUI", &field);
  BottomBand(kSlotSize.y, kSkillBarMargin, 20).Apply(*o.Rect(), {0, 0});
  o.SetActive(false);
  auto& bar = o.Add<Games::BattleSkillUI>();
  Object& slots = Object::CreateUI("slotContainer", &o);
  Right(kSlotSize.x + kSlotSpacing)
      .Size({3 * kSlotSize.x + 2 * kSlotSpacing, kSlotSize.y})
      .Apply(*slots.Rect(), {0, 0});
  auto& row = slots.Add<engine::HorizontalLayoutGroup>();
  row.SetSpacing(kSlotSpacing);
  row.SetChildAlignment(engine::ChildAlignment::MiddleRight);
  bar.slotContainer = &slots;
  bar.slotPrefab = engine::Templates::Find(kSkillSlotTemplate);
  KitButton& autoButton = IconButton(o, "autoButton", "glyph_auto", Right().Size(kSlotSize));
  bar.autoButton = &forge::SelectButton(autoButton, ButtonColor::Go, ButtonColor::Neutral);
  o.SetActive(true);
  return o;
}

}  // namespace

void RegisterBattleOverlayTemplates() { engine::Templates::RegisterUI(kSkillSlotTemplate, BuildSkillSlot); }

Object& BuildBattleOverlays(Object& screen, float fieldBottom, float fieldTop) {
  Object& field = Object::CreateUI("BattleOverlays", &screen);
  Placement::Between({0, 0}, {1, 1}, {0, fieldBottom, 0, fieldTop}).Apply(*field.Rect(), {0, 0});
  field.SetActive(false);
  auto& overlays = field.Add<Games::GameplayUI>();
  BuildCampaignOverlay(field, overlays);
  BuildDungeonOverlay(field, overlays);
  BuildPowerBanner(field);
  auto& foot = field.Add<SkillBarFoot>();
  foot.bar = &BuildSkillBar(field);
  foot.dungeonOverlay = &overlays.dungeonUI->Owner();
  foot.dungeonDrop = fieldBottom - kTabBarHeight;
  field.SetActive(true);
  return field;
}

}  // namespace scenes::overlays
