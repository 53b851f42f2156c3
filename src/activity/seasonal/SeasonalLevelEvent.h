#pragma once
// The level hooks of a seasonal hub edition, shared: its state read from its
// model, and (for the editions whose level windows are filled from outside)
// the windows over its levels through its hook table. An edition states only
// what differs: its type number, sheets, folder, level source and analytics.
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "activity/level/ActivityLevelEvent.h"

namespace Corvane {

// `ModelT`: the edition's model, reached through its `Instance()`.
template <class ModelT>
class SeasonalLevelEvent : public IActivityLevelEvent {
 public:
  bool IsActivityOpened() const override { return M().IsActivityOpened(); }
  bool IsInRewardPeriod() const override { return M().IsActivityInReward(); }
  ActivityModelInterface* Model() override { return &M(); }

 protected:
  static ModelT& M() { return *ModelT::Instance(); }
};

// The windows over an edition's levels (filled by its level windows; unset: the common window).
struct SeasonalLevelWindowHooks {
  std::function<bool(ActivityLevelWindow, LevelCollection*)> open;
  std::function<engine::GameObject*(ActivityLevelObject, const std::string&, LevelCollection*, engine::GameObject*)>
      create;
  std::function<bool(const SubLevelContinueConfig&, std::function<void()>, std::function<void()>, LevelCollection*)>
      openMoreguest;
};

// An edition whose level windows and objects come through `Hooks::Instance()`
// (a SeasonalLevelWindowHooks) and whose sub-level offers second chances.
template <class ModelT, class Hooks>
class SeasonalHookedLevelEvent : public SeasonalLevelEvent<ModelT> {
 public:
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) override {
    const auto& hook = Hooks::Instance().open;
    return hook && hook(window, lc);
  }
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override {
    if (const auto& hook = Hooks::Instance().create)
      if (engine::GameObject* own = hook(kind, path, lc, parent)) return own;
    return IActivityLevelEvent::CreateLevelObject(kind, path, lc, parent);
  }
  bool OpenSubLevelMoreguest(const SubLevelContinueConfig& cfg, std::function<void()> okAction,
                             std::function<void()> exitAction, LevelCollection* lc) override {
    const auto& hook = Hooks::Instance().openMoreguest;
    return hook && hook(cfg, std::move(okAction), std::move(exitAction), lc);
  }

 protected:
  // The second chances an event row offers; none without a row.
  template <class Row>
  static std::optional<SubLevelContinueConfig> ContinueOf(const Row& row) {
    if (!row) return std::nullopt;
    return SubLevelContinueConfig{row->addLifeTimes(), row->addLifeCost(), row->addLifeTime()};
  }
};

}  // namespace Corvane
