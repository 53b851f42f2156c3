/*
 * Connects the combo master event to the level, HUD, result-window and lobby code through hooks,
 * event interfaces and creator functions. At a level's start a hook clears the remembered chest
 * and answers whether the level counts; at the win another hook records the result and remembers
 * the chest it earned. The level-completed window later turns the remembered number back into a
 * chest for its widget, and its reward window does the same with the number it is given.
 * Installing and uninstalling pass the same static objects and names, so that each removal matches
 * what was added.
 */
#include "activity/combomaster/ComboMasterInstall.h"

#include <functional>
#include <string>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/combomaster/ComboMasterActivityModel.h"
#include "activity/combomaster/ComboMasterWindows.h"
#include "activity/ui/ActivityButtonListController.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"
#include "level/core/ComboMasterSeam.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelCompletedSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"

namespace Corvane {
namespace {

ComboMasterActivityModel* Model() { return ComboMasterActivityModel::Instance(); }

// The level counts: the event is open, the level has a target now and chests remain.
bool Applies(int levelId) {
  return Model()->IsActivityOpened() && Model()->IsActivityLevel(levelId) && !Model()->DoesAllChestOpened();
}

using Chest = ComboMasterActivityModel::Chest;

// A chest crosses the level's seams as its place in the ladder counted from 1,
// 0 for none, so that a chest configured with the id 0 is still told apart
// from no chest.
int ChestHandle(const Chest* chest) {
  // The search compares addresses, so the pointer has to come from this table: the chest at index
  // 2 gives 3. A null chest ends the loop before its first step and gives 0, as does a pointer the
  // table does not hold.
  const auto& chests = ComboMasterActivityModel::Tables().ChestConfigs;
  for (size_t i = 0; chest && i < chests.size(); ++i)
    if (chests[i].get() == chest) return static_cast<int>(i) + 1;
  return 0;
}
// The inverse of ChestHandle: handle 3 asks the model for position 2, while 0 or a negative handle
// gives null without asking.
const Chest* ChestOfHandle(int handle) { return handle > 0 ? Model()->GetChestConfig(handle - 1) : nullptr; }

// The chest opened by the last won level (for the level-completed window's widget).
int& LastWonChest() {
  // Shared by the two level hooks that write it and AddLevelWindowPendants, which reads it. The
  // reset at level start keeps a chest won earlier from showing up after a later level.
  static int chest = 0;
  return chest;
}

class ComboMasterHud final : public IHudEventWidgets {
 public:
  bool ComboMasterApplies(int levelId) override { return Applies(levelId); }
  bool ComboMasterTargetMet(int levelId, int maxCombo) override { return Model()->DoesMeetTarget(levelId, maxCombo); }
  void ComboMasterOnEnterLevel(bool applies) override { Model()->OnEnterLevel(applies); }
  engine::GameObject* CreateComboMasterDisplay(engine::GameObject* parent, int levelId,
                                               std::function<void()> done) override {
    return ComboMasterBeforeGameDisplayController::Create(parent, levelId, std::move(done));
  }
  engine::GameObject* CreateComboMasterSign(engine::GameObject* parent, int levelId,
                                            ComboManager::OnAddCombo* onAddCombo) override {
    engine::GameObject* sign = ComboMasterInGameSignController::Create(parent, levelId, nullptr);
    auto* controller = sign ? sign->GetComponent<ComboMasterInGameSignController>() : nullptr;
    if (controller && onAddCombo) {
      // The callback keeps a Ref and looks the controller up at each call, so a combo reported
      // after the sign is gone returns 0 and does not touch a destroyed component.
      engine::Ref<ComboMasterInGameSignController> ref(controller);
      *onAddCombo = [ref](int maxCombo, bool sound) {
        auto* c = ref.Get();
        return c ? c->OnAddCombo(maxCombo, sound) : 0;
      };
    }
    return sign;
  }
  bool OpenWarning(Warning warning, std::function<void()> stay, std::function<void()> leave, LevelCollection* level,
                   const std::string& failOrQuit) override {
    // Other kinds of warning are turned down here, before the callbacks are moved away.
    if (warning != Warning::ComboMaster) return false;
    return ComboMasterDiscontinueWarningController::Open(std::move(stay), std::move(leave), level, failOrQuit) !=
           nullptr;
  }
};

class ComboMasterLevelCompleted final : public ILevelCompletedEvents {
 public:
  bool OpenComboMasterReward(std::function<void()> next, LevelCollection* level, int chest) override {
    return ComboMasterRewardController::Open(std::move(next), level, ChestOfHandle(chest)) != nullptr;
  }
};

class ComboMasterLevelUi final : public ILevelUiEvents {
 public:
  // The retry window's pendant has no chest; the completed window's has the
  // chest this win earned.
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    // The chest is resolved while the steps are collected and captured by the step, so the step
    // still shows this win's chest if LastWonChest changes before it runs.
    const auto* chest = call.onCompletedWindow ? ChestOfHandle(LastWonChest()) : nullptr;
    if (!ComboMasterStartUiScheduleController::IsAvailable(call.levelId, chest)) return;
    steps.push_back({LevelWindowPendant::ComboMaster, [call, chest](int order, std::function<void()> done) {
                       const bool made =
                           ComboMasterStartUiScheduleController::Open(call.activityGroup, call.levelId, chest, order) !=
                           nullptr;
                       // The widget's own animation is not waited for: done runs as soon as the
                       // widget exists. When nothing was created done is not called, and the false
                       // result tells the caller so.
                       if (made && done) done();
                       return made;
                     }});
  }
};

// Function-local statics keep one address for the whole run. The Add calls of the install and the
// Remove calls of the uninstall both need that address.
ComboMasterHud& Hud() {
  static ComboMasterHud hud;
  return hud;
}
ComboMasterLevelCompleted& Completed() {
  static ComboMasterLevelCompleted completed;
  return completed;
}
ComboMasterLevelUi& LevelUi() {
  static ComboMasterLevelUi ui;
  return ui;
}

constexpr const char* kSlot = "ComboMasterButtonController";
using ButtonType = MainUICommonButtonListController::ButtonType;

}  // namespace

void InstallComboMaster() {
  ComboMasterActivityModel::RegisterReceiver(ComboMasterActivityModel::kType);
  ComboMasterSeam::SetHooks(
      [](int levelId) {
        // OnLevelStart comes first, so that Applies and the stage below see the state it leaves.
        Model()->OnLevelStart();
        LastWonChest() = 0;
        ComboMasterSeam::LevelStartAnswer answer;
        answer.counts = Applies(levelId);
        // The stage is looked up only for a level that counts; any other level answers 0.
        answer.stage = answer.counts ? Model()->GetStage4BI(levelId) : 0;
        return answer;
      },
      [](int levelId, int maxCombo) {
        // SaveSpoonCount returns the chest this win opened or null, so the remembered handle and
        // the answer are 0 for a win without a chest.
        LastWonChest() = ChestHandle(Model()->SaveSpoonCount(levelId, maxCombo));
        return LastWonChest();
      });
  HudEventWidgets::Add(&Hud());
  LevelCompletedServices::AddEvents(&Completed());
  LevelUiServices::AddEvents(&LevelUi());
  LobbyFeatureChecks::Register("CheckComboMaster", [] { return Model()->CheckActivityNoticePop(); });
  ComboMasterWindows::RegisterAnimationEvents();
  MainUICommonButtonListController::RegisterCreator(ButtonType::ComboMaster, [](engine::Transform* content) {
    // The same button is offered to two lists that expect different base types: this creator casts
    // to the scroll-list interface, the one below returns a component. Either may give null, since
    // Create refuses when the event is closed or its chests are all opened.
    return static_cast<IMainUIScrollListButton*>(ComboMasterButtonController::Create(content));
  });
  ActivityButtonListController::RegisterButton(
      kSlot, ActivityButtonListController::ListedButton(ButtonType::ComboMaster, [](engine::Transform* list) -> engine::Component* {
        return ComboMasterButtonController::Create(list);
      }));
}

void UninstallComboMaster() {
  ActivityModel::UnregisterReceiver(ComboMasterActivityModel::kType, engine::FullTypeName<ComboMasterActivityModel>());
  ComboMasterSeam::SetHooks({}, {});
  HudEventWidgets::Remove(&Hud());
  LevelCompletedServices::RemoveEvents(&Completed());
  LevelUiServices::RemoveEvents(&LevelUi());
  LobbyFeatureChecks::Unregister("CheckComboMaster");
  // An empty creator takes the place of the registered one. The animation events stay registered,
  // as RegisterAnimationEvents does its work once per run and a later install does not repeat it.
  MainUICommonButtonListController::RegisterCreator(ButtonType::ComboMaster, {});
  ActivityButtonListController::UnregisterButton(kSlot);
}

}  // namespace Corvane
