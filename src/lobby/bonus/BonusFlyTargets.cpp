/*
 * Looks the lobby's transforms up afresh on each call, going from the open main window to a
 * component and on to its transform, so no found pointer is kept between calls. The only state
 * held here is the replaceable lookup for an event's cake icon, which is asked after the lobby's
 * own icon came back null.
 */
#include "lobby/bonus/BonusFlyTargets.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "lobby/main/MainUIController.h"
#include "lobby/main/TopUIController.h"
#include "ui/UIManager.h"
#include "ui/views/MainUIView.h"

namespace Corvane::BonusFlyTargets {

namespace {
engine::Transform* TransformOf(const engine::Component* c) { return c ? c->gameObject()->transform() : nullptr; }

// A window object alone is not enough: the UI manager must also report its path open.
MainUIController* OpenLobbyWindow() {
  MainUIController* window = MainUIController::GetUIWindow();
  return window && UIManager::Instance()->IsWindowOpen(MainUIController::kPath) ? window : nullptr;
}

// Function-local, so it exists from its first use whatever the start-up order of other statics.
std::function<engine::Transform*()>& EventCakeIconSource() {
  static std::function<engine::Transform*()> source;
  return source;
}
}  // namespace

bool LobbyWindowOpen() { return OpenLobbyWindow() != nullptr; }

engine::Transform* DiamondIcon() {
  MainUIController* window = OpenLobbyWindow();
  if (!window || !window->TopUIController) return nullptr;
  return TransformOf(window->TopUIController->DiamondIcon.Get());
}

engine::Transform* ShopButton() {
  MainUIController* window = OpenLobbyWindow();
  return window ? TransformOf(window->View().ShopButtonButton.Get()) : nullptr;
}

engine::Transform* CakeIcon() {
  MainUIController* window = OpenLobbyWindow();
  return window ? TransformOf(window->CakeIcon.Get()) : nullptr;
}

engine::Transform* NoticeCakeIcon() {
  if (engine::Transform* lobby = CakeIcon()) return lobby;
  return EventCakeIconSource() ? EventCakeIconSource()() : nullptr;
}

void SetEventCakeIconSource(std::function<engine::Transform*()> source) { EventCakeIconSource() = std::move(source); }

}  // namespace Corvane::BonusFlyTargets
