/*
 * Builds the popup that compares the forge's odds at the current and next level, and registers the
 * forge's templates. BuildLevelRarityPopup creates the widgets and stores them in the
 * LevelRarityPopup component, which gets the odds rows as a list in top-to-bottom order. The
 * rarity names are not part of that wiring: a small component on each row derives the name from
 * the row's frame sprite.
 */
#include <string>

#include <fmt/format.h>

#include "game/data/display/so_enum_all_in_game_data.h"
#include "game/screens/forge/level_rarity_popup.h"
#include "platform/canvas/image.h"
#include "platform/render/sprites.h"
#include "platform/scene/template.h"
#include "scenes/forge/bar_fill.h"
#include "scenes/forge/forge_templates.h"
#include "scenes/hud/tutorial_marks.h"
#include "scenes/kit/kit.h"

namespace scenes::forge {

using engine::Object;
using engine::render::Sprites;
using kit::Placement;

namespace {
constexpr int kRows = 10;
constexpr float kRowPitch = 88;
// Row i starts at 236 + 88 * i, so the tenth (index 9) starts at 1028. The pitch is 10 more than
// the 78 each row takes, which leaves the gap between rows.
constexpr float kRowsTop = 236;

// Names the rarity whose frame its row shows: the rows follow the forge level's table, whatever its order.
class RarityName : public engine::Component {
 public:
  engine::Ref<engine::Image> frame;
  engine::Ref<engine::Text> text;

 protected:
  void LateUpdate() override {
    const engine::render::Sprite* shown = frame ? frame->GetSprite() : nullptr;
    // The sprite is compared each frame, but the table is searched only when it changes. A missing
    // text returns before named_ is set, so the name is still written once there is a text.
    if (!text || shown == named_) return;
    named_ = shown;
    std::string name;
    // Without display data or a matching border the label becomes empty. If two rows share a
    // border sprite, the later row's name wins.
    if (const Games::SOEnumAllInGameData* display = Games::SOEnumAllInGameData::Instance())
      for (const Games::OneEnumRarityData& row : display->EnumRarityData.datas)
        if (shown && Sprites::Get(row.RarityBorderSprite) == shown) name = row.DisplayName;
    text->SetValue(name);
  }

 private:
  // The sprite last looked up, kept only for comparison; null also stands for no sprite.
  const engine::render::Sprite* named_ = nullptr;
};

Games::RarityElementUI& OddsRow(Object& parent, int index) {
  Object& row = Object::CreateUI(fmt::format("rarity{}", index), &parent);
  kit::TopBand(78, kRowsTop + index * kRowPitch, 60).Apply(*row.Rect(), {0, 0});
  auto& ui = row.Add<Games::RarityElementUI>();
  auto& back = row.Add<engine::Image>();
  // Only the starting frame. RarityNameLabel watches this same image, so setting another rarity's
  // border on it also renames the row.
  back.SetSprite(Sprites::Get("frame_common"));
  back.SetType(engine::ImageType::Sliced);
  back.SetRaycastTarget(false);
  ui.backGroundImage = &back;
  Object& flash = Object::CreateUI("lightFlashImage", &row);
  flash.Rect()->Stretch(6, 6, 6, 6);
  auto& flashImage = flash.Add<engine::Image>();
  // Zero alpha keeps the flash invisible until something raises it.
  flashImage.SetColor(kit::palette::Gold.WithAlpha(0));
  flashImage.SetRaycastTarget(false);
  ui.lightFlashImage = &flashImage;
  RarityNameLabel(row, back, kit::Left(28).Size({250, 60}), 32);
  ui.CurrentRateText =
      &kit::Label(row, "CurrentRateText", "", Placement::At({0.42f, 0.5f}, {0.5f, 0.5f}).Size({240, 60}), 36);
  kit::Icon(row, "arrow", "glyph_up", Placement::At({0.63f, 0.5f}, {0.5f, 0.5f}).Size({44, 44}))
      .GetTransform()
      .SetLocalRotation(-90);
  ui.NextRateText =
      &kit::Label(row, "NextRateText", "", Placement::At({0.82f, 0.5f}, {0.5f, 0.5f}).Size({240, 60}), 36);
  ui.NextRateText->SetColor(kit::palette::Go);
  return ui;
}
}  // namespace

engine::Text& RarityNameLabel(Object& row, engine::Image& frame, const Placement& at, float size) {
  engine::Text& text = kit::Label(row, "rarityName", "", at, size);
  text.SetAlignment(engine::TextAlign::Left);
  // The watcher sits on the row and refers to the frame and the label, so callers change only the
  // frame's sprite and never set the name themselves.
  auto& name = row.Add<RarityName>();
  name.frame = &frame;
  name.text = &text;
  return text;
}

void BuildLevelRarityPopup(Object& root) {
  root.SetName("LevelRarityPopup");
  auto& popup = root.Add<Games::LevelRarityPopup>();
  Object& panel = PanelWithoutClose(root, "Level 1", {1000, 1440});
  popup.closeButton = &CloseButton(panel);
  // Reuses the title the kit made, so this path must match the kit's object names.
  popup.titleLevelText = panel.Find("titleBar/title")->Get<engine::Text>();

  kit::Label(panel, "oddsCaption", "Forge odds",
             Placement::At({0.17f, 1}, {0.5f, 1}, {0, -150}).Size({280, 60}), 38);
  popup.currentLevelText = &kit::Label(panel, "currentLevelText", "",
                                       Placement::At({0.42f, 1}, {0.5f, 1}, {0, -150}).Size({220, 60}), 40);
  popup.nextLevelText = &kit::Label(panel, "nextLevelText", "",
                                    Placement::At({0.82f, 1}, {0.5f, 1}, {0, -150}).Size({220, 60}), 40);
  popup.nextLevelText->SetColor(kit::palette::Go);
  for (int i = 0; i < kRows; ++i) popup.rarityElementUIList.push_back(&OddsRow(panel, i));

  // The bar while the level fills; once it is full, the button that completes it in its place.
  Object& barRoot = Object::CreateUI("lootExpFillParent", &panel);
  kit::BottomBand(72, 120, 90).Apply(*barRoot.Rect(), {0, 0});
  auto& back = barRoot.Add<engine::Image>();
  back.SetSprite(Sprites::Get("bar_back"));
  back.SetType(engine::ImageType::Sliced);
  Object& track = Object::CreateUI("track", &barRoot);
  track.Rect()->Stretch(7, 7, 7, 7);
  Object& fill = Object::CreateUI("lootExpFill", &track);
  fill.Rect()->Stretch();
  auto& fillImage = fill.Add<engine::Image>();
  fillImage.SetSprite(Sprites::Get("bar_fill_gold"));
  fillImage.SetType(engine::ImageType::Sliced);
  // BarFill turns the fill amount into width: an amount of 0.25 puts the right anchor at a quarter
  // of the track, and 0.02 or less hides the image.
  fill.Add<BarFill>();
  // The experience's star on the bar's start says what fills it, also while the fill is still too thin to
  // see.
  kit::Icon(barRoot, "icon", "glyph_star", Placement::At({0, 0.5f}, {0.5f, 0.5f}).Size({104, 104}));
  popup.lootExpFill = &fillImage;
  popup.lootExpFillParent = &barRoot;
  // A child of the panel rather than of barRoot, so switching the bar off leaves this text
  // showing.
  popup.lootExpText = &kit::Label(panel, "lootExpText", "", kit::BottomBand(60, 210, 90), 40);

  // Shifted left to make room for the reward: the button spans -340 to 100 around the panel's
  // middle, and the reward, 20 further on and 220 wide, ends at 340, so the pair is centred.
  kit::KitButton& complete = kit::PrimaryButton(panel, "completeButton", "Complete",
                                                kit::Bottom(60).Move({-120, 0}).Size({440, 132}));
  popup.completeButton = &complete;
  // The reward sits on the button's right: the hand points from above.
  hud::AddTutorial(complete.Owner(), hud::TutorialType::LevelRarityCompleteButton, &hud::kMarkOnTop);
  // The reward beside the button; the gems fly from it.
  Object& reward = Object::CreateUI("reward", &complete.Owner());
  // Being a child of the complete button, the reward shows and hides with it.
  Placement::At({1, 0.5f}, {0, 0.5f}, {20, 4}).Size({220, 96}).Apply(*reward.Rect(), {0, 0});
  popup.rewardLevelCompleteText = &kit::Pill(reward, "rewardLevelCompleteText", "gem", "+20", kit::Fill());
}

void RegisterForgeTemplates() {
  // Uses the constant that BuildForgePanel passes to Templates::Find, so the two names cannot
  // drift apart.
  engine::Templates::RegisterUI(kCardTemplate, BuildItemLootCard);
  engine::Templates::RegisterUI("NewForgePopup", BuildNewForgePopup);
  engine::Templates::RegisterUI("NewItemPopup", BuildNewItemPopup);
  engine::Templates::RegisterUI("InforEquipmentPopup", BuildInforEquipmentPopup);
  engine::Templates::RegisterUI("AutoForgePopup", BuildAutoForgePopup);
  engine::Templates::RegisterUI("LevelRarityPopup", BuildLevelRarityPopup);
}

}  // namespace scenes::forge
