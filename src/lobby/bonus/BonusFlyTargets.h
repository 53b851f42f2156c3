#pragma once
// Where the login bonuses' rewards fly in the lobby: the main window's top bar
// and its buttons. Each answers null while the lobby window or the member is
// missing. Main thread only.
#include <functional>

namespace engine {
class Transform;
}

namespace Corvane::BonusFlyTargets {

// The lobby main window "Common/MainUI" is open.
bool LobbyWindowOpen();
// The top bar's gem counter icon.
engine::Transform* DiamondIcon();
// The main window's shop button, and its cake icon (where boost 6 flies).
engine::Transform* ShopButton();
engine::Transform* CakeIcon();

// Where the item notice's small food flies: the lobby's cake icon, else the
// cake icon of an event's own main window (the source below), else null.
engine::Transform* NoticeCakeIcon();
// The event scene's cake icon, or null when its window is not open; filled
// by the event that has such a window (none: the lobby's icon only).
void SetEventCakeIconSource(std::function<engine::Transform*()> source);

}  // namespace Corvane::BonusFlyTargets
