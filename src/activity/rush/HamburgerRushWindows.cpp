#include "activity/rush/HamburgerRushWindows.h"

#include <functional>
#include <utility>

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushMainUIController, HamburgerRushMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFailNoticeController, HamburgerRushFailNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushHelpUIController, HamburgerRushHelpUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushButtonController, HamburgerRushButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFailUIController, HamburgerRushFailUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushTipRewardController, HamburgerRushTipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::HamburgerRushFloatingObjectController, HamburgerRushFloatingObjectController);

namespace Corvane {

bool HamburgerRushIsLastGift(const RushConfig::Round& round, int i) {
  const auto* cfg = HamburgerRushActivityModel::Tables().FirstActivityConfig();
  return cfg && round.Id == cfg->Round && i == static_cast<int>(round.RewardId.size()) - 1;
}

// ---- the model's window hooks ----

void InstallHamburgerRushWindows() {
  auto& h = HamburgerRushActivityModel::Windows();
  h.mainOpen = [] { return HamburgerRushMainUIController::Get() != nullptr; };
  h.playSlider = [](const RushConfig::Round& round, int stage, std::function<void()> onEnd) {
    if (auto* w = HamburgerRushMainUIController::Get()) w->PlaySliderAnimation(round, stage, std::move(onEnd));
  };
  h.checkCard = [](float) {
    if (auto* w = HamburgerRushMainUIController::Get()) w->CheckCard();
  };
  h.openMain = [](bool isAuto, bool inLevel) { HamburgerRushMainUIController::Open(isAuto, inLevel); };
  h.closeMain = [] { HamburgerRushMainUIController::Close(); };
  h.openHelp = [] { HamburgerRushHelpUIController::Open(); };
  h.openFailNotice = [] { HamburgerRushFailNoticeController::Open(); };
  h.openReward = [](const RushCardPayout& payout, std::function<void()> onClose) {
    RushScratchCardRewardController::Open(RushKind::Hamburger, payout, std::move(onClose));
  };
}

void UninstallHamburgerRushWindows() { HamburgerRushActivityModel::Windows() = {}; }

}  // namespace Corvane
