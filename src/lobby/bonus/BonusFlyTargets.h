#pragma once
// Where the login bonuses' rewards fly in the lobby: the main window's top bar
// and its buttons. Each answers null while the lobby window or the member is
// missing. Main thread only.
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

}  // namespace Corvane::BonusFlyTargets
