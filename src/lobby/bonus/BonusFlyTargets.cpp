#include "lobby/bonus/BonusFlyTargets.h"

#include "app/Seam.h"
#include "engine/Transform.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"

namespace Corvane::BonusFlyTargets {

namespace {
constexpr const char* kMainUI = "Common/MainUI";
}

bool LobbyWindowOpen() { return UIManager::Instance()->IsWindowOpen(kMainUI); }

engine::Transform* DiamondIcon() { return ui::EffectManager::Instance()->LobbyDiamondIcon(); }

engine::Transform* ShopButton() {
  app::WarnSeamUnfilled("BonusFlyTargets.ShopButton", "no lobby shop button; boosts fly nowhere");
  return nullptr;
}

engine::Transform* CakeIcon() {
  app::WarnSeamUnfilled("BonusFlyTargets.CakeIcon", "no lobby cake icon; boosts fly nowhere");
  return nullptr;
}

}  // namespace Corvane::BonusFlyTargets
