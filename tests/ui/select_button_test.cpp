/*
 * Checks how select buttons, their group and their looks react to taps and to direct calls. A tap
 * goes through the fixture's input path to a button, which relays the click; in a group that click
 * becomes the new choice and is written back to the buttons and their looks. A counting look
 * records those writes, while the sprite looks are driven straight through ChangeSelect and then
 * stepped in time. Frames rounds up to whole steps of 1/64 s, so Frames(0.1f) runs 7 steps, about
 * 0.109 s.
 */
#include <string>
#include <vector>

#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "tests/ui/ui_fixture.h"
#include "ui/change_image_scale_view.h"
#include "ui/change_sprite_resize_tween_nav.h"
#include "ui/custom_button_group.h"
#include "ui/custom_select_button.h"
#include "ui/custom_select_views.h"

using namespace Korvex::Core::UI;
using engine::Image;
using engine::Object;
using engine::Vec2;
using engine::render::Sprite;

namespace {
// Counts the changes it is asked to show.
class CountingLook : public BaseSelectView {
 public:
  // Records repeated values too, so a test can tell a write of the same state from no write at
  // all.
  void ChangeSelect(bool selected) override {
    SetIsSelected(selected);
    changes.push_back(selected);
  }
  std::vector<bool> changes;
};

// The tests compare sprites by address, so each must stay one object that outlives the images
// showing it.
const Sprite kOn{"on"};
const Sprite kOff{"off"};

class SelectButtons : public tests::UITest {
 protected:
  // A tappable select button at `centre` with a counting look, its fields filled at creation.
  CustomSelectButton& MakeButton(std::string name, Vec2 centre, Object* parent = nullptr) {
    Object& o = Element(std::move(name), parent);
    o.Rect()->SetAnchoredPosition(centre);
    o.Rect()->SetSizeDelta({200, 120});
    o.Add<Image>();
    o.Add<engine::Button>();
    o.Add<CountingLook>();
    o.Add<CustomSelectViews>();
    // Added last, so the image, the click source and the looks are already on the object when the
    // select button arrives.
    return o.Add<CustomSelectButton>();
  }
  // Dereferences without a check: only for buttons that carry a CountingLook, as those from
  // MakeButton do.
  static CountingLook& Look(CustomSelectButton& b) { return *b.Owner().Get<CountingLook>(); }
};
}  // namespace

TEST_F(SelectButtons, TheGroupKeepsOneChoiceAndSignalsOnlyChanges) {
  Object& bar = Element("Bar");
  // Kept inactive until the buttons, the default index and the listener are in place, so that
  // activation finds them all.
  bar.SetActive(false);
  std::vector<CustomSelectButton*> buttons;
  for (int i = 0; i < 3; ++i)
    buttons.push_back(&MakeButton("b" + std::to_string(i), {-300.0f + 300 * i, 0}, &bar));
  auto& group = bar.Add<CustomButtonGroup>();
  group.defaultSelectedIndex = 2;
  std::vector<int> signalled;
  group.AddListener([&](int index) { signalled.push_back(index); });
  bar.SetActive(true);
  EXPECT_EQ(group.SelectedIndex(), 2);
  EXPECT_TRUE(buttons[2]->IsSelect());
  // The listener was there before activation, yet the default choice is applied without a signal.
  EXPECT_TRUE(signalled.empty());

  Tap({-300, 0});
  EXPECT_EQ(signalled, std::vector<int>{0});
  EXPECT_TRUE(buttons[0]->IsSelect());
  EXPECT_FALSE(buttons[2]->IsSelect());
  EXPECT_EQ(Look(*buttons[1]).changes, (std::vector<bool>{false, false}));  // every write reaches the look
  Tap({-300, 0});
  EXPECT_EQ(signalled, std::vector<int>{0});

  // Valid indices are 0 to 2, so these lie past the end, below zero and exactly one past the last;
  // each leaves the choice and the signals alone.
  for (int index : {5, -1, 3}) group.SetSelected(index);
  EXPECT_EQ(group.SelectedIndex(), 0);
  EXPECT_EQ(signalled.size(), 1u);

  // Disabled and enabled again, the group still hears each click once; while disabled, not at all.
  bar.SetActive(false);
  // With false as the second argument no signal is sent: the list still has one entry below.
  group.SetSelected(2, false);
  bar.SetActive(true);
  group.SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(signalled.size(), 1u);
  group.SetEnabled(true);
  Tap({0, 0});
  EXPECT_EQ(signalled, (std::vector<int>{0, 1}));
}

TEST_F(SelectButtons, AButtonRelaysClicksOnlyWhileEnabled) {
  CustomSelectButton& button = MakeButton("b", {0, 0});
  int clicks = 0;
  button.onClick.Add([&] { ++clicks; });
  Tap({0, 0});
  button.SetEnabled(false);
  Tap({0, 0});
  button.SetEnabled(true);
  Tap({0, 0});
  EXPECT_EQ(clicks, 2);
  // The button itself does not filter repeats; both writes reach the look. Dropping unchanged
  // choices is the group's part.
  button.SetIsSelect(true);
  button.SetIsSelect(true);
  EXPECT_EQ(Look(button).changes, (std::vector<bool>{true, true}));
}

TEST_F(SelectButtons, TheScalePopSwapsTheSpriteAndANewChangeCompletesTheRunningOne) {
  Object& o = Element("Icon");
  auto& image = o.Add<Image>();
  auto& look = o.Add<ChangeImageScaleView>();
  look.image = &image;
  // The first sprite stands for selected and the second for not selected, so the order matters.
  look.sprites = {&kOn, &kOff};
  look.ChangeSelect(true);
  Frames(0.1f);
  EXPECT_LT(o.GetTransform().LocalScale().x, 1);
  EXPECT_EQ(image.GetSprite(), nullptr);  // the swap comes at the bottom of the shrink
  look.ChangeSelect(false);               // completes the first pop: its swap happens, its scale ends
  EXPECT_EQ(image.GetSprite(), &kOn);
  Frames(0.2f);
  EXPECT_EQ(image.GetSprite(), &kOff);
  Frames(0.3f);
  EXPECT_FLOAT_EQ(o.GetTransform().LocalScale().x, 1);

  Object& broken = Element("Broken");
  auto& bad = broken.Add<ChangeImageScaleView>();
  bad.image = &broken.Add<Image>();
  // One entry is too few. The two changes below leave the scale at 1 and log a single line between
  // them, not one each.
  bad.sprites = {&kOn};
  bad.ChangeSelect(true);
  bad.ChangeSelect(false);
  Frames(0.5f);
  EXPECT_EQ(errors, std::vector<std::string>{
                        "[ChangeImageScaleView] Broken: `sprites` must have at least 2 entries (len=1)."});
  EXPECT_EQ(broken.GetTransform().LocalScale().x, 1);
}

TEST_F(SelectButtons, ATabLookWithoutItsMarkersSwapsItsSpriteAndLogsOnce) {
  Object& tab = Element("Tab");
  Object& background = Element("background", &tab);
  Object& icon = Element("icon", &tab);
  Object& glow = Element("glow", &tab);
  Object& up = Element("up", &tab);
  Object& down = Element("down", &tab);
  up.Rect()->SetAnchoredPosition({0, 40});
  down.Rect()->SetAnchoredPosition({0, 0});
  auto& look = tab.Add<ChangeSpriteResizeTweenNav>();
  look.targetImage = &background.Add<Image>();
  look.targetIconImage = &icon.Add<Image>();
  look.selectSprite = &kOn;
  look.disableSprite = &kOff;
  look.obj = &glow;
  // posSelect stays null for now, which is what triggers the logged line; the sprite and the glow
  // still follow the selection.
  look.posNotSelect = &down;
  look.sizeSelectBg = {240, 160};
  look.sizeNotSelectBg = {200, 140};
  look.sizeSelectIcon = {120, 120};
  look.sizeNotSelectIcon = {100, 100};

  look.ChangeSelect(true);
  EXPECT_EQ(look.targetImage->GetSprite(), &kOn);
  EXPECT_TRUE(glow.ActiveSelf());
  look.ChangeSelect(false);
  EXPECT_EQ(look.targetImage->GetSprite(), &kOff);
  EXPECT_FALSE(glow.ActiveSelf());
  EXPECT_EQ(errors, std::vector<std::string>{"[ChangeSpriteResizeTweenNav] Tab: Missing reference "
                                             "(targetImage/targetIconImage/posSelect/posNotSelect)."});

  // With both markers: deselecting mid-selection first completes the selection, then goes back.
  look.posSelect = &up;
  look.ChangeSelect(true);
  Frames(0.1f);
  look.ChangeSelect(false);
  // No frame has run since the deselect, so these are the end values of the selection, set within
  // the call itself.
  EXPECT_EQ(icon.Rect()->Size(), Vec2(120, 120));
  EXPECT_EQ(icon.Rect()->AnchoredPosition().y, 40);
  Frames(0.25f);
  EXPECT_EQ(icon.GetTransform().LocalScale().x, 1);
  EXPECT_EQ(icon.Rect()->AnchoredPosition().y, 0);
  EXPECT_EQ(background.Rect()->Size(), Vec2(200, 140));
  // Still the one line from before: with both markers set, nothing more is logged.
  EXPECT_EQ(errors.size(), 1u);
}
