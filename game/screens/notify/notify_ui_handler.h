// A red dot: a marker on a button that is shown while at least one of its checks holds. Every dot
// re-evaluates itself whenever Notify is dispatched; the owners of the state the checks read dispatch it
// after each change, so the dots never poll.
#pragma once

#include <vector>

#include <boost/describe/enum.hpp>

#include "platform/scene/component.h"
#include "platform/scene/object.h"
#include "platform/scene/signal.h"

namespace Games {

namespace Scripts::Tutorial {
class TutorialHandle;
class TutorialLevelHandle;
}  // namespace Scripts::Tutorial

enum class HandleNotifyType {
  CanLevelRarityUp = 0,
  CanUpgradeAllPet = 1,
  CanQuickEquipPet = 2,
  CanMining = 3,
  CanClaimAnyBattlePassReward = 4,
  CanPlayFreeDungeonDragon = 5,
  CanPlayFreeDungeonZombie = 6,
  CanSummonPet = 7,
};
BOOST_DESCRIBE_ENUM(HandleNotifyType, CanLevelRarityUp, CanUpgradeAllPet, CanQuickEquipPet, CanMining,
                    CanClaimAnyBattlePassReward, CanPlayFreeDungeonDragon, CanPlayFreeDungeonZombie,
                    CanSummonPet)

class NotifyUIHandler : public engine::Component {
 public:
  // The red-dot refresh, shared by every dot.
  static inline engine::Signal<> Notify;

  // The checks in evaluation order; the dot shows when one holds.
  std::vector<HandleNotifyType> handles;
  engine::Ref<engine::Object> notifyGo;
  // While set and not complete, the dot stays hidden.
  engine::Ref<Scripts::Tutorial::TutorialHandle> tutorialHandle;
  engine::Ref<Scripts::Tutorial::TutorialLevelHandle> tutorialLevelHandle;

  // Re-evaluates the dot; a call made while its own evaluation runs returns at once.
  void CheckAndShow();
  void OnLevelChange() { CheckAndShow(); }
  void RefreshNotifyVisibility();
  // One check; any value outside the enumeration is false.
  static bool IsShowNotification(HandleNotifyType type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool _isCheckingNotify = false;
};

}  // namespace Games
