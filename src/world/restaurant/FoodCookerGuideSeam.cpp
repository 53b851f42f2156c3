#include "world/restaurant/FoodCookerGuideSeam.h"

#include "app/Seam.h"

namespace Corvane {

namespace {

class NoUpgradeGuider final : public IFCUpgradeGuider {
 public:
  std::optional<engine::RoutineHandle> StartGuiderForceHighlightCooker(
      const std::vector<engine::Ref<FoodCookerCellController>>&, float) override {
    Warn();
    return std::nullopt;
  }
  void OnLevelPropertyOpen(engine::Toggle*, engine::Toggle*) override { Warn(); }
  void Save() override { Warn(); }

 private:
  static void Warn() { app::WarnSeamUnfilled("FCUpgradeGuider::SetGuider", "no upgrade guide runs"); }
};

IFCUpgradeGuider* installed = nullptr;

}  // namespace

IFCUpgradeGuider& FCUpgradeGuider::Guider() {
  static NoUpgradeGuider none;
  return installed ? *installed : none;
}

void FCUpgradeGuider::SetGuider(IFCUpgradeGuider* guider) { installed = guider; }

}  // namespace Corvane
