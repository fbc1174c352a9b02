#include "scenes/hud/tutorial_marks.h"

#include "platform/animation/ease.h"
#include "platform/animation/tweens.h"
#include "platform/canvas/button.h"
#include "platform/canvas/layout_element.h"
#include "scenes/kit/kit.h"

namespace scenes::hud {

using engine::Object;
using Games::Scripts::Tutorial::TutorialData;
using Games::Scripts::Tutorial::TutorialUI;

namespace {

constexpr float kHandSide = 96;
constexpr float kBob = 18;

// The hand beside the button's right edge, pointing down at it, rising and falling for as long as it lives.
TutorialUI& Mark(Object& button, const kit::Placement* at, Object* holder) {
  Object& mark = Object::CreateUI("tutorialMark", holder ? holder : &button);
  mark.Rect()->Stretch();
  auto& ui = mark.Add<TutorialUI>();
  const kit::Placement beside =
      kit::Placement::At({1, 0.5f}, {0, 0.5f}, {-40, 30}).Size({kHandSide, kHandSide});
  engine::Image& hand = kit::Icon(mark, "hand", "glyph_point", at ? *at : beside);
  engine::RectTransform& rect = *hand.Owner().Rect();
  engine::Tweens::MoveAnchoredY(rect, rect.AnchoredPosition().y + kBob, 0.5f)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
  ui.visualRoot = &hand.Owner();
  mark.SetActive(false);
  return ui;
}

// Set up once its fields are set: the handle goes on an object that starts inactive. That object sits beside
// the button, so that a button that hides itself on its click (the forge level's Complete) still completes
// its tutorial. It holds no picture, so a layout that places the button's siblings (the tab bar) leaves it
// out.
template <typename T>
T& Handle(Object& button, const kit::Placement* at = nullptr, Object* hand = nullptr,
          Object* markHolder = nullptr) {
  Object& holder = Object::CreateUI(button.Name() + "Tutorial", button.Parent() ? button.Parent() : &button);
  holder.SetActive(false);
  holder.Add<engine::LayoutElement>().SetIgnoreLayout(true);
  auto& handle = holder.Add<T>();
  handle.button = button.Get<engine::Button>();
  if (hand) {
    auto& ui = hand->Add<TutorialUI>();
    ui.visualRoot = hand;
    handle.tutorialUI = &ui;
  } else {
    handle.tutorialUI = &Mark(button, at, markHolder);
  }
  return handle;
}

}  // namespace

Games::Scripts::Tutorial::TutorialHandle& AddTutorial(Object& button, TutorialType type,
                                                      const kit::Placement* at, Object* holder) {
  auto& handle = Handle<Games::Scripts::Tutorial::TutorialHandle>(button, at, nullptr, holder);
  handle.tutorialData = &TutorialData::Of(type);
  handle.Owner().SetActive(true);
  return handle;
}

Games::Scripts::Tutorial::TutorialLevelHandle& AddLevelTutorial(
    Object& button, std::vector<std::pair<TutorialType, int>> entries, Object* hand,
    const kit::Placement* at) {
  auto& handle = Handle<Games::Scripts::Tutorial::TutorialLevelHandle>(button, at, hand);
  for (const auto& [type, level] : entries) handle.tutorialLevels.push_back({&TutorialData::Of(type), level});
  handle.Owner().SetActive(true);
  return handle;
}

Games::Scripts::Tutorial::TutorialPrerequisiteHandle& AddPrerequisiteTutorial(
    Object& button, TutorialType type, std::vector<TutorialType> required, const kit::Placement* at) {
  auto& handle = Handle<Games::Scripts::Tutorial::TutorialPrerequisiteHandle>(button, at);
  handle.tutorialData = &TutorialData::Of(type);
  for (TutorialType before : required) handle.requiredCompletedTutorials.push_back(&TutorialData::Of(before));
  handle.Owner().SetActive(true);
  return handle;
}

}  // namespace scenes::hud
