// The strip under the game's canvas where banner ads draw. Reserving it ends the screen's safe area above
// the strip, so panels fitted to the safe area leave it free and a banner covers nothing; it is reserved
// for the rest of the run, banner or not, and kept reserved when the window changes size. The strip shows
// its own ground while no banner is shown, and at most one banner: the one shown last.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace engine {

class Object;
class Text;

class BannerStrip : public Component {
 public:
  static constexpr const char* kName = "BannerStrip";
  static constexpr int kSortingOrder = 30000;

  // Call before the scene's panels fit themselves to the safe area (in the first scene's build).
  static void Reserve();
  static bool IsReserved();
  // The strip's height in window pixels for the current screen: a standard banner's 50 by 320 at the
  // width of a portrait screen.
  static float PixelHeight();

  // Shows a banner labelled `label` for `owner` (any key of the caller's); with `onCollapse`, the banner
  // has a "collapseButton" that calls it.
  static void Show(const void* owner, std::string label, std::function<void()> onCollapse = {});
  // Hides the banner when it is the one `owner` showed.
  static void Hide(const void* owner);
  static const void* ShownOwner();
  // The strip's object, made when first asked for (null while quitting).
  static Object* StripObject();

 protected:
  void Update() override;

 private:
  static BannerStrip* Strip();
  void Fit();

  Ref<Object> ground_;
  Ref<Object> banner_;
  Ref<Text> label_;
  Ref<Object> collapse_;
  std::function<void()> onCollapse_;
  const void* owner_ = nullptr;
};

}  // namespace engine
