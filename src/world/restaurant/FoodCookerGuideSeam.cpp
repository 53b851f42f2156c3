/*
 * Keeps one replaceable source and asks it for the guide on every Guider() call, falling back to a
 * static default that only warns, so callers get a reference and need no null check.
 */
#include "world/restaurant/FoodCookerGuideSeam.h"

#include <utility>

#include "engine/Seam.h"

namespace Corvane {
namespace {

// A game without the upgrade guide: no highlight runs, nothing is kept.
class NoUpgradeGuide final : public IFCUpgradeGuider {
 public:
  std::optional<engine::RoutineHandle> StartGuiderForceHighlightCooker(
      const std::vector<engine::Ref<FoodCookerCellController>>&, float) override {
    Warn();
    return std::nullopt;
  }
  void OnLevelPropertyOpen(engine::Toggle*, engine::Toggle*) override { Warn(); }
  void Save() override { Warn(); }

 private:
  static void Warn() { engine::WarnSeamUnfilled("FoodCookerGuideServices::SetSource", "no upgrade guide shows"); }
};

// The function-local static is built on first use, so SetSource works even from another file's
// static initializer.
std::function<IFCUpgradeGuider*()>& Source() {
  static std::function<IFCUpgradeGuider*()> source;
  return source;
}

}  // namespace

IFCUpgradeGuider& FoodCookerGuideServices::Guider() {
  static NoUpgradeGuide none;
  // An empty std::function throws when called, so it is tested first.
  IFCUpgradeGuider* guider = Source() ? Source()() : nullptr;
  return guider ? *guider : none;
}

void FoodCookerGuideServices::SetSource(std::function<IFCUpgradeGuider*()> source) { Source() = std::move(source); }

}  // namespace Corvane
