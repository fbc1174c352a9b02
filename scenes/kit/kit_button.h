// The kit's buttons: a chunky nine-slice face on a darker lower lip. While held the button shows its
// `_pressed` sprite, where the face has dropped onto the lip, and the face's label and glyph drop with it;
// the whole button shrinks a little under the finger and clicks.
//
//   PrimaryButton(panel, "equipButton", "Equip", Bottom(60));
//   AdButton(panel, "adButton", "Free", Bottom(60).Move({220, 0}));
//   IconButton(bar, "closeButton", "glyph_close", TopRight({12, 12}), ButtonColor::Danger);
#pragma once

#include <string>
#include <string_view>

#include "game/screens/tabs/custom_button.h"
#include "platform/canvas/button.h"
#include "platform/canvas/image.h"
#include "platform/render/sprite.h"
#include "platform/scene/object.h"
#include "scenes/kit/placement.h"

namespace scenes::kit {

enum class ButtonColor { Go, Danger, Info, Gold, Neutral };

// Tap targets are never smaller than this along a pinned axis.
inline constexpr float kMinTapSize = 96;
inline constexpr Vec2 kButtonSize{360, 128};
inline constexpr Vec2 kIconButtonSize{120, 120};

// "button_go" and the like; the pressed look adds "_pressed".
std::string_view ButtonSprite(ButtonColor color);

// Kit buttons are the views' pressable buttons: they give under the finger and click.
class KitButton : public Games::CustomButton {
 public:
  ButtonColor Color() const { return color_; }
  // Repaints the button in another colour (a toggle turning on, a selected tab).
  void SetColor(ButtonColor color);
  // The object that holds the label and glyph; it rests on the face and drops with it while held.
  engine::RectTransform* Face() const;
  void SetFace(engine::RectTransform* face);
  // Whether the pressed look is showing (it follows IsPressed).
  bool ShowsPressed() const { return showsPressed_; }

  void OnPointerDown(const engine::PointerEventData& event) override;
  void OnPointerUp(const engine::PointerEventData& event) override;

 protected:
  void OnDisable() override;

 private:
  void ShowPressed(bool pressed);

  ButtonColor color_ = ButtonColor::Go;
  engine::Ref<engine::Object> face_;
  bool showsPressed_ = false;
};

// A coloured button with a centred label, and a glyph before it when one is named.
KitButton& TextButton(engine::Object& parent, std::string name, ButtonColor color, std::string_view label,
                      const Placement& at, std::string_view glyph = {});
// Go: the main action of a screen or popup.
KitButton& PrimaryButton(engine::Object& parent, std::string name, std::string_view label,
                         const Placement& at);
// Sell and other actions that give something up.
KitButton& DangerButton(engine::Object& parent, std::string name, std::string_view label,
                        const Placement& at);
KitButton& InfoButton(engine::Object& parent, std::string name, std::string_view label, const Placement& at);
// Watches an ad for a reward: the info colour with the video glyph.
KitButton& AdButton(engine::Object& parent, std::string name, std::string_view label, const Placement& at);
// Spends gems or buys.
KitButton& GoldButton(engine::Object& parent, std::string name, std::string_view label, const Placement& at);
KitButton& NeutralButton(engine::Object& parent, std::string name, std::string_view label,
                         const Placement& at);
// A square button showing a sprite on its face.
KitButton& IconButton(engine::Object& parent, std::string name, std::string_view icon, const Placement& at,
                      ButtonColor color = ButtonColor::Neutral);
// A sprite that is itself the button (an avatar, the chest): it gives under the finger without a face.
Games::CustomButton& ImageButton(engine::Object& parent, std::string name, std::string_view sprite,
                                 const Placement& at);

namespace detail {
// Places a button's rect, raising pinned axes to the smallest tap target.
void PlaceTapTarget(engine::RectTransform& rect, const Placement& at, Vec2 defaultSize);
}  // namespace detail

}  // namespace scenes::kit
