/*
 * Connects the candy event to the rest of the game through small adapter objects and registration
 * calls. Installing hands over the model's receiver, the access functions for levels, the level
 * role, the HUD and level UI hooks and the lobby button; uninstalling withdraws the same entries
 * under the same keys and addresses. The adapters hold no state of their own: an answer is read
 * from the model singleton when it is asked for, or the work is passed to one of the event's
 * window controllers.
 */
#include "activity/halloweencandy/HalloweenCandyInstall.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/halloweencandy/HalloweenCandyModel.h"
#include "activity/halloweencandy/HalloweenCandyWindows.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "activity/ui/ActivityButtonListController.h"
#include "economy/LevelUiSeams.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelCompletedUIController.h"
#include "ui/UIManager.h"

namespace Corvane {

namespace {

HalloweenCandyModel& M() { return *HalloweenCandyModel::Instance(); }

// The candy event's role: it joins every level while it is open.
class HalloweenCandyLevelEvent final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override { return HalloweenCandyModel::kType; }
  bool IsActivityOpened() const override { return M().IsActivityOpened(); }
  // Uses the model's override, which also wants something claimable, so a reward period with
  // everything taken answers false here.
  bool IsInRewardPeriod() const override { return M().IsActivityInReward(); }
  ActivityModelInterface* Model() override { return &M(); }
  ActivityConfigManagerInterface* ConfigManager() override { return &HalloweenCandyModel::Config(); }
  std::vector<std::string> AvatarNames() const override { return {HalloweenCandyModel::AvatarName}; }
  std::string GetResFolder() const override { return HalloweenCandyModel::kFolder; }
};

// The HUD's candy counter (in the top pendant, its candies flying from served
// pumpkin customers) and the warning before a level with candies is quit or failed.
class HalloweenCandyHud final : public IHudEventWidgets {
 public:
  engine::GameObject* CreateGameUI(LevelCollection* level, engine::GameObject* parent, EActivityType type) override {
    // Both tests come before any layout is loaded. Create can still refuse afterwards, when the
    // level is not flagged as taking part in the event.
    if (type != HalloweenCandyModel::kType || !M().IsActivityOpened()) return nullptr;
    auto* counter = HalloweenCandyGameUIController::Create(level, parent);
    return counter ? counter->gameObject() : nullptr;
  }
  bool OpenWarning(Warning warning, std::function<void()> stay, std::function<void()> leave, LevelCollection* level,
                   const std::string& /*failOrQuit*/) override {
    if (warning != Warning::HalloweenCandy) return false;
    // True means the window exists and now holds both callbacks: stay goes to its "open last
    // window" slot, leave to its "close warning" slot.
    return HalloweenCandyDiscontinueWarningController::Open(std::move(stay), std::move(leave), level) != nullptr;
  }
};

// The level's candies on the level-completed window.
class HalloweenCandyLevelUi final : public ILevelUiEvents {
 public:
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    if (!call.onCompletedWindow) return;
    // The count takes no sorting order and no place in the pendants' chain.
    steps.push_back({LevelWindowPendant::HalloweenCandy, [group = call.activityGroup](int, std::function<void()>) {
                       // The step is only stored here, so it looks the window up when it runs
                       // instead of capturing a pointer that could be stale by then. With no UI
                       // manager or no completed window it makes nothing.
                       if (UIManager::HasInstance())
                         if (auto* completed = UIManager::Instance()->GetUIWindow<LevelCompletedUIController>())
                           HalloweenCandyCompletedCandyQuantityController::Create(group, completed->Level());
                       return false;
                     }});
  }
};

// A function-local static keeps one address for the whole run, so the pointer given to Remove on
// uninstall is the same one that Add received.
HalloweenCandyHud& Hud() {
  static HalloweenCandyHud hud;
  return hud;
}
HalloweenCandyLevelUi& LevelUi() {
  static HalloweenCandyLevelUi ui;
  return ui;
}

}  // namespace

void InstallHalloweenCandy() {
  HalloweenCandyModel::RegisterReceiver(HalloweenCandyModel::kType);
  // The level registry gets functions rather than pointers, so the singleton and its config are
  // fetched when a level asks for them.
  ActivityLevelModels::Register(
      HalloweenCandyModel::kType, []() -> ActivityModelInterface* { return HalloweenCandyModel::Instance(); },
      []() -> ActivityConfigManagerInterface* { return &HalloweenCandyModel::Config(); });
  // The slot shares ownership of the role object, and uninstall puts null in its place. The HUD
  // and level UI hooks below are raw pointers to statics instead, so they must be removed by
  // address.
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::HalloweenCandy, std::make_shared<HalloweenCandyLevelEvent>());
  HudEventWidgets::Add(&Hud());
  LevelUiServices::AddEvents(&LevelUi());
  ActivityButtonListController::RegisterButton(HalloweenCandyButtonController::kSlot,
                                               [](engine::Transform* list) -> engine::Component* {
                                                 return HalloweenCandyButtonController::CreateButton(list);
                                               });
}

void UninstallHalloweenCandy() {
  // Removal names the receiver by the event type together with the model's full type name.
  ActivityModel::UnregisterReceiver(HalloweenCandyModel::kType, engine::FullTypeName<HalloweenCandyModel>());
  ActivityLevelModels::Unregister(HalloweenCandyModel::kType);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::HalloweenCandy, nullptr);
  HudEventWidgets::Remove(&Hud());
  LevelUiServices::RemoveEvents(&LevelUi());
  ActivityButtonListController::UnregisterButton(HalloweenCandyButtonController::kSlot);
}

}  // namespace Corvane
