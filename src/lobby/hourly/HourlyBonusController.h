#pragma once
// The hourly-bonus window "Common/HourlyBonus": the count-down or state of
// the next collect with the get-it-now button and its diamond price, the level
// track, the batch and the holding cap now and at the next level, and the
// upgrade button with its price. Short of diamonds both purchases open the
// store's diamond tab. Closes with destroy on.
#include <array>
#include <memory>

#include "app/EColor.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"
#include "ui/views/HourlyBonusView.h"

class BaseEvent;

namespace engine {
class Transform;
}

namespace Corvane {

class HourlyBonusController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/HourlyBonus";
  static constexpr int kUpgradePlacement = 3;   // PLACEMENT_UPGRADE_CANDY
  static constexpr int kGetItNowPlacement = 30;  // PLACEMENT_CANDY_INSTANT_DONE
  static constexpr int kStorePositionCandy = 3;

  HourlyBonusView _view;
  engine::Ref<engine::Transform> _root;
  float upTime = 0;
  bool IsOnCollect = false;
  std::array<engine::Ref<engine::Transform>, HourlyBonusView::kLevels> _placeholders;
  std::array<engine::Ref<engine::Transform>, HourlyBonusView::kLevels> _levels;

  int DiamondFoodSingleMaxCount() const;

  void PrivateAwake() override;
  void OnOpenWindow(const Args& objs) override;

  void Refresh();
  void RefreshCandyNumber();
  void OnClickCloseButton();
  void OnClickUpgrade();
  void OnClickGetItNow();

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void Tick(float deltaTime);
  void RefreshTimer();
  void OpenDiamondStore(int placement);
  void OnRefreshBoost(BaseEvent& evt);
  bool listening_ = false;
  bool closing_ = false;
  ::Color priceColour_{1, 1, 1, 1}, upgradeColour_{1, 1, 1, 1};
};

}  // namespace Corvane
