#pragma once
// The buy-get-spin wheel "Common/StoreSaleBuyGetSpinSpin" and its reward
// window "Common/StoreSaleBuyGetSpinReward". The slot is drawn and saved by
// the model before the wheel opens; the wheel only stages it: ten cells in a
// random arrangement, a spin whose animation lands the drawn slot in cell 1,
// and a claim that opens the reward window, which runs the grant once.
#include <functional>
#include <map>

#include "activity/storesale/StoreSaleModel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Corvane {

class StoreSaleBuyGetSpinSpinController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/StoreSaleBuyGetSpinSpin";
  static constexpr int kCells = 10;
  using Slots = std::map<int, StoreSaleBuyGetSpinSpinConfig>;

  // Null when the slot is not one of the wheel's (nothing is shown then).
  static StoreSaleBuyGetSpinSpinController* Open(const Slots& spinConfigDic, int rewardId,
                                                 std::function<void()> callback);
  // The slot cell i (1..10) shows for the arrangement starting at `start`
  // among n slots: start + i - 1, wrapped once past n.
  static int GetAddRandomIndex(int start, int i, int n);

  void SetData(const Slots& spinConfigDic, int rewardId, std::function<void()> callback);
  void PrivateAwake() override;
  void Update() override;
  void OnClickSpinButton();
  void OnClickClaimButton();
  // Raised by the spin animation when the icons change.
  void OnChangeIcon();
  // Lays the cells out from `start` (-1: a random start in [1, n - 1]).
  void ResetRewardUI(int start);
  // The slot each cell shows now (0: the cell is hidden).
  int CellSlot(int cell) const { return cellSlots_[static_cast<size_t>(cell - 1)]; }

  Slots SpinConfigDic;
  int RewardId = 0;
  std::function<void()> Callback;

 private:
  void ResetCellUI(engine::Transform* cell, const StoreSaleBuyGetSpinSpinConfig* slot);
  engine::Ref<engine::Transform> mAniNode, mainGroup_;
  engine::Ref<engine::Button> spinButton_, claimButton_;
  int cellSlots_[kCells] = {};
  bool started_ = false;
};

class StoreSaleBuyGetSpinRewardController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/StoreSaleBuyGetSpinReward";
  static StoreSaleBuyGetSpinRewardController* Open(const StoreSaleBuyGetSpinSpinConfig& config,
                                                   std::function<void()> callback);
  // Keeps the slot; a callback runs at once (the grant happens as the window opens).
  void SetData(const StoreSaleBuyGetSpinSpinConfig& config, std::function<void()> callback);
  void PrivateAwake() override;
  void Update() override;
  void OnClosePanel();

  StoreSaleBuyGetSpinSpinConfig Config;

 private:
  engine::Ref<engine::Transform> mAniNode;
  bool started_ = false;
};

// Sets the model's wheel opener to these windows (null clears it).
void InstallStoreSaleSpinWindows(bool on);

}  // namespace Corvane
