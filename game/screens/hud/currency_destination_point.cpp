/*
 * Keeps one shared registry of counter views, a list per currency, which the components join in
 * OnEnable and leave in OnDisable. The end of a list is the newest counter, and LastView reads
 * from there.
 */
#include "game/screens/hud/currency_destination_point.h"

#include <algorithm>

namespace Games {

std::map<PlayerCurrencyType, std::vector<engine::Ref<PlayerCurrencyView>>>&
CurrencyDestinationPoint::DestinationPoints() {
  static std::map<PlayerCurrencyType, std::vector<engine::Ref<PlayerCurrencyView>>> points;
  return points;
}

void CurrencyDestinationPoint::AddDestinationPoint(PlayerCurrencyType type, PlayerCurrencyView* view) {
  if (view) DestinationPoints()[type].push_back(view);
}

void CurrencyDestinationPoint::RemoveDestinationPoint(PlayerCurrencyType type, PlayerCurrencyView* view) {
  auto found = DestinationPoints().find(type);
  if (found == DestinationPoints().end()) return;
  auto& list = found->second;
  // Only the first match is erased, so a view added twice stays registered once.
  auto first = std::find_if(list.begin(), list.end(), [view](const auto& v) { return v.Get() == view; });
  if (first != list.end()) list.erase(first);
  if (list.empty()) DestinationPoints().erase(found);
}

PlayerCurrencyView* CurrencyDestinationPoint::LastView(PlayerCurrencyType type) {
  auto found = DestinationPoints().find(type);
  if (found == DestinationPoints().end()) return nullptr;
  // Walks from newest to oldest and skips references whose view is gone.
  for (auto it = found->second.rbegin(); it != found->second.rend(); ++it)
    if (*it) return it->Get();
  return nullptr;
}

void CurrencyDestinationPoint::OnEnable() {
  if (!_currencyView) return;
  // Remembered because OnDisable must search the list joined here, even if the view reports
  // another type by then.
  _registeredType = _currencyView->Type();
  _registered = true;
  AddDestinationPoint(_registeredType, _currencyView.Get());
}

void CurrencyDestinationPoint::OnDisable() {
  if (!_registered) return;
  _registered = false;
  RemoveDestinationPoint(_registeredType, _currencyView.Get());
}

}  // namespace Games
