/*
 * Ties the daily tasks and achievements into the lobby, the gallery and the profile hooks.
 * InstallTasks puts a layer over the main UI features and another over the lobby features; both
 * override a few calls and leave the rest to their forwarding bases. The layers and lambdas hold
 * no task state: they ask the AchievementModel or DailyTaskModel singleton at the moment they are
 * called. Scene nodes are built when AttachTaskProgress runs, and later runs find them again by
 * name.
 */
#include "engine/ProviderLayers.h"
#include "assets/ResourcesManager.h"
#include "tasks/TasksInstall.h"

#include <memory>
#include <string>
#include <vector>

#include "app/SDKEventsHooks.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryAchievementReward.h"
#include "lobby/main/MainUIController.h"
#include "lobby/main/MainUIServices.h"
#include "tasks/AchievementModel.h"
#include "tasks/DailyTaskModel.h"
#include "tasks/ui/AchievementWindows.h"
#include "tasks/ui/DailyTaskWindows.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

// The windows open by their layout path: registered here so that they link.
ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyTaskController, DailyTaskController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyTaskHelpController, DailyTaskHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyTaskRewardController, DailyTaskRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyTaskItemController, DailyTaskItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyTaskActivationController, DailyTaskActivationController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyTaskCellController, DailyTaskCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DailyTaskRewardItemController, DailyTaskRewardItemController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::TaskProgressController, TaskProgressController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::AchievementsUIController, AchievementsUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Notice1Controller, Notice1Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::AchievementsItemController, AchievementsItemController);

namespace Corvane {

namespace {

constexpr const char* kProgressLayout = "UI/Common/TaskProgress";
constexpr const char* kAchievementButtonLayout = "UI/Common/AchievementButton";
constexpr const char* kAchievementButtonName = "Achievement";

// The lobby's achievement entry, a small button on the task entry's corner:
// the entries' column has no room for another full entry.
void AttachAchievementButton(engine::Transform* taskButton) {
  if (!taskButton) return;
  engine::GameObject* button = taskButton->gameObject()->Find(kAchievementButtonName);
  // Everything in this branch happens once per button, the click handler included, so attaching
  // again does not make one click fire twice.
  if (!button) {
    button = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kAchievementButtonLayout, taskButton->gameObject());
    if (!button) return;
    UIRoot::LocalizePlainTexts(button);
    // Find above searches for this exact name; without the rename a later attach could miss the
    // button and instantiate another.
    button->SetName(kAchievementButtonName);
    if (auto* b = button->GetComponent<engine::Button>()) {
      // The handler keeps a Ref instead of the raw pointer and checks Get for null at click time.
      // The lobby controller is also looked up then, among the button's parents, and a click
      // without one does nothing.
      engine::Ref<engine::GameObject> node(button);
      b->onClick.Add([node] {
        engine::GameObject* at = node.Get();
        if (auto* lobby = at ? at->GetComponentInParent<MainUIController>() : nullptr) lobby->OnClickAchievementBtn();
      });
    }
  }
  // Reached for a new and a reused button alike, so each attach brings the visibility up to date
  // with the model.
  button->SetActive(AchievementModel::Instance()->ShouldShowAchievementIcon());
}

class TasksMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  bool ShouldShowTaskIcon() override { return DailyTaskModel::Instance()->ShouldShowTaskIcon(); }
  void AttachTaskProgress(engine::Transform* progress) override {
    if (!progress) return;
    engine::GameObject* node = progress->gameObject();
    // If the layout gives no panel, nothing gets the name, and the next attach tries again.
    if (!node->Find("TaskProgress")) {
      if (engine::GameObject* panel = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kProgressLayout, node))
        panel->SetName("TaskProgress");
    }
    // The controller sits on the progress node, not on the panel, and is added even when the panel
    // failed to load. GetOrAdd keeps repeated attaches at one controller.
    node->GetOrAddComponent<TaskProgressController>();
    // The parent serves as the task entry that carries the achievement button; a null parent is
    // caught by the callee's first check.
    AttachAchievementButton(progress->Parent());
  }
  void ResetDailyTaskCheck() override { DailyTaskModel::Instance()->checkTime = 0; }
};

class TasksLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool ClaimAchievementRewards() override { return AchievementModel::Instance()->ClaimAndShowRewards(); }
};

}  // namespace

void InstallTasks() {
  engine::PushLayer<TasksMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
  SetGalleryAchievementProgressSource(
      [](const std::string& dataId) { return AchievementModel::Instance()->GetProgresInfo(dataId); });
  engine::PushLayer<TasksLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  // The lobby's task turn: the daily tasks' window when a claim waits.
  LobbyFeatureChecks::Register("CheckDailyTaskReward", [] { return DailyTaskModel::Instance()->TryPopDailyTask(); });
  // Both models listen for events on behalf of saved progress, so once the profile is replaced
  // their listeners have to be set up again to match the new record.
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Add(
      "achievements", [] { AchievementModel::Instance()->RefreshAllEventListene(); });
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Add(
      "daily tasks", [] { DailyTaskModel::Instance()->RefreshAllEventListene(); });
}

}  // namespace Corvane
