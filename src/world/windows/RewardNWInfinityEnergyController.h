#pragma once
// The reward window "Common/RewardNWInfinityEnergy" shown after a new world
// is unlocked: its OK and close buttons both grant one hour of unlimited
// energy with the kept reason, once, and close the window.
#include <optional>

#include "analytics/RMBI.h"
#include "engine/Object.h"
#include "ui/views/RewardNWInfinityEnergyView.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Corvane {

class RewardNWInfinityEnergyController : public UIWindow {
 public:
  static constexpr const char* kPath = "Common/RewardNWInfinityEnergy";
  static constexpr long long kGrantMillis = 3600000;

  engine::Ref<engine::Transform> mAniNode;  // "RewardNWInfinityEnergy"
  engine::Ref<engine::Button> OKButton;     // "RewardNWInfinityEnergy/Button"
  engine::Ref<engine::Button> CloseButton;  // "RewardNWInfinityEnergy/close"
  std::optional<RMBI::ItemChangeReasonArgs> BI;

  void PrivateAwake() override;
  const RewardNWInfinityEnergyView& view() const { return _view; }
  void OnOpenWindow(const Args& objs) override;
  void SetData(const RMBI::ItemChangeReasonArgs& bi);
  void OnBtnOk();

 private:
  RewardNWInfinityEnergyView _view;
  bool granted_ = false;
};

}  // namespace Corvane
