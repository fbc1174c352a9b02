// Registers a gem counter under its currency while enabled, so that the wallet arms the counter enabled
// last for its fly-in and minus effects; disabling it makes the previous one the target again.
#pragma once

#include <map>
#include <vector>

#include "game/data/wallet/player_currency_type.h"
#include "game/screens/hud/player_currency_view.h"
#include "platform/scene/component.h"

namespace Games {

class CurrencyDestinationPoint : public engine::Component {
 public:
  void SetCurrencyView(PlayerCurrencyView* view) { _currencyView = view; }

  // The counters of each currency in registration order; an entry exists only while its list is not
  // empty.
  static std::map<PlayerCurrencyType, std::vector<engine::Ref<PlayerCurrencyView>>>& DestinationPoints();
  static void AddDestinationPoint(PlayerCurrencyType type, PlayerCurrencyView* view);
  static void RemoveDestinationPoint(PlayerCurrencyType type, PlayerCurrencyView* view);
  // The counter registered last for the type and still alive, or null.
  static PlayerCurrencyView* LastView(PlayerCurrencyType type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<PlayerCurrencyView> _currencyView;
  // The type it was registered under, so that the same list is left when the view's type changes.
  PlayerCurrencyType _registeredType = PlayerCurrencyType::Gem;
  bool _registered = false;
};

}  // namespace Games
