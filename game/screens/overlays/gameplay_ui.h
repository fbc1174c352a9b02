// The overlay switch over the fight: it shows one in-battle overlay at a time. The battle controller
// enters the campaign or dungeon overlay when a mode starts; a dungeon run's end exits it.
#pragma once

#include "core/mono_singleton.h"
#include "game/screens/overlays/campaign_gameplay_ui.h"
#include "game/screens/overlays/dungeon_gameplay_ui.h"
#include "platform/scene/ref.h"

namespace Games {

class GameplayUI : public Korvex::Core::MonoSingleton<GameplayUI> {
 public:
  enum class GameplayType { Campaign = 0, Dungeon = 1 };

  engine::Ref<DungeonGameplayUI> dungeonUI;
  engine::Ref<CampaignGameplayUI> campaignUI;

  // Hides the current overlay, then shows and remembers the one of that type.
  void Enter(GameplayType type);
  // Hides the current overlay, if any, and forgets it.
  void Exit();
  // The overlay of that type, or null.
  IGameplayUI* GetGameplay(GameplayType type) const;
  IGameplayUI* CurrentGameplay() const;

 private:
  // Held by its component, so that a destroyed overlay is never called.
  engine::Ref<engine::Component> _currentGameplay;
};

}  // namespace Games
