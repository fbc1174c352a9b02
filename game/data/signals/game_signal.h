// The one catalogue of the game's events. The owner of a change dispatches one of these signals and every
// interested object listens; the catalogue holds nothing but the signal objects. Levels, waves and tiers in
// payloads are 0-based. Where one change raises several signals, the raiser dispatches them in a fixed order
// (for example a pet change: Game::Pet::OnPetDataChanged, UI::Pet::OnRefresh, NotifyUIHandler::Notify, then
// the specific pet signal), always after its record was saved. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/battle_type.h"
#include "game/data/battle_pass/battle_pass_rank.h"
#include "game/data/boost/exp_booster_pack_state.h"
#include "game/data/mastery/mastery_type.h"
#include "game/mining/mining_coord.h"
#include "game/mining/mining_resource_type.h"
#include "game/screens/screen_type.h"
#include "platform/scene/signal.h"

namespace Games {

class BaseCharacter;

// The signals are constant-initialised, so they exist before any code runs and are never replaced.
class GameSignal {
 public:
  class Mode {
   public:
    static inline engine::Signal<> OnBeginMode;
    static inline engine::Signal<> OnStartMode;
    static inline engine::Signal<> OnEndMode;
    // The level and wave of the stage being started.
    static inline engine::Signal<int, int> OnStartBattle;
    static inline engine::Signal<> OnStartFight;
    static inline engine::Signal<> OnCompleteFight;
    static inline engine::Signal<> OnEndFight;
    static inline engine::Signal<> OnEndBattle;
    static inline engine::Signal<> OnExitBattle;
    static inline engine::Signal<BaseCharacter&> OnCharacterDead;
    // The campaign level of the wave just won or lost.
    static inline engine::Signal<int> OnLevelWin;
    static inline engine::Signal<int> OnLevelLost;
    // Won, then the level and wave to play next (after a loss: the stage to replay).
    static inline engine::Signal<bool, int, int> OnCampaignWaveResult;
  };

  class Game {
   public:
    class System {
     public:
      static inline engine::Signal<> OnGameInitializeStarted;
    };
    class Inventory {
     public:
      static inline engine::Signal<> OnAddEquip;
      static inline engine::Signal<> OnRemoveEquip;
    };
    class Power {
     public:
      // The new power, the change (new minus old), whether to show the change banner.
      static inline engine::Signal<int, int, bool> OnPowerChanged;
    };
    class Forge {
     public:
      static inline engine::Signal<> OnAutoForgeStarted;
      static inline engine::Signal<> OnAutoForgeStopped;
      static inline engine::Signal<> OnChangeAutoForge;
    };
    class Boost {
     public:
      static inline engine::Signal<> OnStateChanged;
    };
    class ExpBoost {
     public:
      // Whether any exp boost is active, the final exp multiplier.
      static inline engine::Signal<bool, float> OnFinalExpMultiplierChanged;
      // The pack id and the seconds left (0 once it expired).
      static inline engine::Signal<const std::string&, double> OnBoosterRemainingTimeChanged;
      static inline engine::Signal<const ExpBoosterPackState&> OnBoosterPackStateChanged;
    };
    class LevelRarity {
     public:
      // The loot experience handed to the forge-level record.
      static inline engine::Signal<int> OnUpdateLootExp;
      // The new forge level.
      static inline engine::Signal<int> OnUpdateLevel;
    };
    class Dungeon {
     public:
      static inline engine::Signal<BattleType> OnWaveComplete;
    };
    class Pet {
     public:
      static inline engine::Signal<> OnPetDataChanged;
      // Each carries the pet id.
      static inline engine::Signal<int> OnPetEquipped;
      static inline engine::Signal<int> OnPetUnequipped;
      static inline engine::Signal<int> OnPetUpgraded;
      static inline engine::Signal<int> OnPetUnlocked;
      // The new summon level of the pet record.
      static inline engine::Signal<int> OnPetRarityLevelChanged;
      // The summon experience now held.
      static inline engine::Signal<int64_t> OnPetRarityExpChanged;
    };
    class Battle {
     public:
      static inline engine::Signal<> OnCompleteSpawnUnit;
    };
    class BattleSkill {
     public:
      static inline engine::Signal<> OnAutoSkillChanged;
      static inline engine::Signal<> OnSlotLayoutChanged;
      static inline engine::Signal<> OnCooldownUpdated;
      // The index of the skill that was cast.
      static inline engine::Signal<int> OnSkillCast;
    };
    class Wing {
     public:
      static inline engine::Signal<> OnWingDataChanged;
      // Each carries the wing tier.
      static inline engine::Signal<int> OnWingCrafted;
      static inline engine::Signal<int> OnWingLevelUp;
      static inline engine::Signal<int> OnWingEquipped;
      static inline engine::Signal<> OnWingUnequipped;
    };
    class Mastery {
     public:
      static inline engine::Signal<> OnMasteryDataChanged;
      static inline engine::Signal<MasteryType> OnMasteryUpgraded;
      static inline engine::Signal<MasteryType> OnMasteryUnlocked;
    };
    class Mining {
     public:
      static inline engine::Signal<> OnMiningDataChanged;
      static inline engine::Signal<> OnToolStateChanged;
      static inline engine::Signal<MiningResourceType, int> OnResourceCollected;
      static inline engine::Signal<> OnViewportShifted;
      // The cells that changed; never empty.
      static inline engine::Signal<const std::vector<MiningCoord>&> OnCellsUpdated;
      static inline engine::Signal<> OnSessionOpened;
      static inline engine::Signal<> OnSessionClosed;
    };
  };

  class UI {
   public:
    static inline engine::Signal<> ForceValue;
    static inline engine::Signal<ScreenType> OnChangeScreenView;
    // The title of the top bar.
    static inline engine::Signal<const std::string&> OnChanegTopBarView;

    class Pet {
     public:
      static inline engine::Signal<> OnRefresh;
    };
    class Wing {
     public:
      static inline engine::Signal<> OnRefresh;
    };
    class Mastery {
     public:
      static inline engine::Signal<> OnRefresh;
    };
    class Profile {
     public:
      static inline engine::Signal<> OnChangeAvatar;
      static inline engine::Signal<> OnChangeNickname;
    };
    class OfferPack {
     public:
      static inline engine::Signal<> OnBoughtWeaponPack;
    };
  };

  class Data {
   public:
    static inline engine::Signal<> OnLevelChange;
  };

  class BattlePass {
   public:
    static inline engine::Signal<> OnResetViewBattlePass;
    static inline engine::Signal<> OnUpdateBattlePass;
    static inline engine::Signal<> OnRefreshViewBattlePass;
    // The track of the claim.
    static inline engine::Signal<BattlePassRank> OnClaimRewardBattlePass;
    static inline engine::Signal<> OnResetDataBattlePass;
    static inline engine::Signal<float> OnUpdateProcessBattlePass;
  };
};

}  // namespace Games
