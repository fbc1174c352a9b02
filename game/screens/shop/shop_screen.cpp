/*
 * Opening the tab only dispatches the top bar's name; no pack is touched here.
 */
#include "game/screens/shop/shop_screen.h"

#include "game/data/signals/game_signal.h"

namespace Games {

void ShopScreen::ShowView() { GameSignal::UI::OnChanegTopBarView.Dispatch("Store"); }

}  // namespace Games
