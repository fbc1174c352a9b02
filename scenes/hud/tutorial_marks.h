// Puts the one-time hints on buttons: a pointing hand that bobs beside the button's right edge until the
// player presses that button once. A hint can wait for a forge level or for other hints to be done.
//
//   AddTutorial(lootButton, TutorialType::LootButton);
//   AddLevelTutorial(autoButton, {{TutorialType::AutoButton, 2}});
//   AddPrerequisiteTutorial(startButton, TutorialType::AutoLootButton, {TutorialType::AutoButton});
#pragma once

#include <utility>
#include <vector>

#include "game/data/tutorial/tutorial_handle.h"
#include "game/data/tutorial/tutorial_level_handle.h"
#include "game/data/tutorial/tutorial_type.h"
#include "platform/scene/object.h"
#include "scenes/kit/placement.h"

namespace scenes::hud {

using Games::Scripts::Tutorial::TutorialType;

// The hand's place on the button, when its right edge is taken.
inline const kit::Placement kMarkOnTop = kit::Placement::At({0.25f, 1}, {0.5f, 0}, {0, -24}).Size({96, 96});
// The hand's place on a tab of the tab bar: over its middle, since beside its edge it would point at the next
// tab.
inline const kit::Placement kMarkOnTab = kit::Placement::At({0.5f, 1}, {0.5f, 0}, {0, -24}).Size({96, 96});

// `button` is the object that carries the engine button; `at` places the hand on it (beside its right edge
// unless given). A hand that must wait for more than its tutorial goes under `holder`, an object over the
// button that is hidden while it waits.
Games::Scripts::Tutorial::TutorialHandle& AddTutorial(engine::Object& button, TutorialType type,
                                                      const kit::Placement* at = nullptr,
                                                      engine::Object* holder = nullptr);
// Each entry is a tutorial and the 0-based forge level from which it shows. A button that has a hand of its
// own passes it as `hand`, which then serves as the mark; otherwise `at` places the mark as above.
Games::Scripts::Tutorial::TutorialLevelHandle& AddLevelTutorial(
    engine::Object& button, std::vector<std::pair<TutorialType, int>> entries, engine::Object* hand = nullptr,
    const kit::Placement* at = nullptr);
Games::Scripts::Tutorial::TutorialPrerequisiteHandle& AddPrerequisiteTutorial(
    engine::Object& button, TutorialType type, std::vector<TutorialType> required,
    const kit::Placement* at = nullptr);

}  // namespace scenes::hud
