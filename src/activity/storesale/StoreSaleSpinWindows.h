#pragma once
// The buy-get-spin wheel "Common/StoreSaleBuyGetSpinSpin" and its reward
// window "Common/StoreSaleBuyGetSpinReward". The slot is drawn and saved by
// the model before the wheel opens; the wheel only stages it: ten cells in a
// random arrangement, a spin whose animation lands the drawn slot in cell 1,
// and a claim that opens the reward window, which runs the grant once.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "activity/storesale/StoreSaleModel.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/CodeGenView.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Corvane {

// One cell of the wheel, bound inside it without moving it.
class StoreSaleBuyGetSpinSpinCellView : public CodeGenView {
 public:
  engine::Ref<engine::Text> __QuantityText;
  engine::Ref<engine::Image> __IconImage;
  StoreSaleBuyGetSpinSpinCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = false) override {
    return BindAll(root, resetPosition);
  }
};

class StoreSaleBuyGetSpinSpinView : public CodeGenView {
 public:
  static constexpr int kCells = 10;
  engine::Ref<engine::Transform> Root;  // the tweened panel
  engine::Ref<engine::Animator> __MainGroup;
  engine::Ref<engine::Transform> __MainGroupTransform;
  engine::Ref<engine::Transform> CellRoots[kCells];
  StoreSaleBuyGetSpinSpinCellView Cells[kCells];
  engine::Ref<engine::Button> SpinButton, ClaimButton;
  StoreSaleBuyGetSpinSpinView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
  // The paths the last bind missed, the cells' included.
  std::vector<std::string> AllMissingPaths() const;
};

class StoreSaleBuyGetSpinRewardView : public CodeGenView {
 public:
  engine::Ref<engine::Transform> Root;  // the tweened panel
  engine::Ref<engine::Transform> __RewardContent;
  engine::Ref<engine::Image> __IconImage;
  engine::Ref<engine::Text> __QuantityText;
  engine::Ref<engine::Button> CloseButton;
  StoreSaleBuyGetSpinRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    return BindAll(root, resetPosition);
  }
};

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
  StoreSaleBuyGetSpinSpinView view;
  engine::Ref<engine::Transform> mAniNode;

 private:
  void ResetCellUI(int cell, const StoreSaleBuyGetSpinSpinConfig* slot);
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
  StoreSaleBuyGetSpinRewardView view;
  engine::Ref<engine::Transform> mAniNode;

 private:
  bool started_ = false;
};

// Binds the view of the wheel or reward layout under `root` and returns the
// paths it missed; null for any other layout (the layouts check uses it).
std::optional<std::vector<std::string>> StoreSaleSpinLayoutMisses(const std::string& layout, engine::Transform* root);

// Sets the model's wheel opener to these windows (null clears it).
void InstallStoreSaleSpinWindows(bool on);

}  // namespace Corvane
