#include "activity/collectrank/CollectionRankInstall.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/collectrank/CollectChallengeUi.h"
#include "activity/collectrank/CollectChallengeWindows.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "activity/ui/ActivityButtonListController.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/TypeName.h"
#include "level/core/LevelCollection.h"
#include "level/pool/GameItemPool.h"
#include "level/pool/PoolEventHooks.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelCompletedSeams.h"

namespace Corvane {

namespace {

CollectionRankActivityModel& Model() { return *CollectionRankActivityModel::Instance(); }

bool IsCollectionRankLevel(const LevelCollection* level) {
  return level && level->ActivityType == CollectionRankActivityModel::kType;
}

// The HUD's smile ratio of a collection-rank level.
class CollectionRankHud final : public IHudEventWidgets {
 public:
  std::optional<float> CollectionSmileRatio(LevelCollection* level) override {
    if (!IsCollectionRankLevel(level)) return engine::DeclineAnswer(std::optional<float>{});
    return Model().SmileRatio();
  }
};

// The completed window: the smiles of a won collection level become points.
class CollectionRankCompleted final : public ILevelCompletedEvents {
 public:
  bool IsSmileCollectionRank() override { return Model().CheckCollectionType(CollectionRankCollectionType::Smile); }
  void CollectionRankAddScore(int count) override {
    if (count <= 0 || !Model().IsActivityOpened()) return;
    Model().AddScore(count);
    Model().AddScoreInLevel = count;
  }
};

// The collection-rank role of the level hooks: the quit warning when the
// more-guests offer is closed (the hooks check for a smile first).
class CollectionRankLevelEvent final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override { return CollectionRankActivityModel::kType; }
  bool IsActivityOpened() const override { return CollectionRankActivityModel::Instance()->IsActivityOpened(); }
  bool IsInRewardPeriod() const override { return CollectionRankActivityModel::Instance()->IsActivityInReward(); }
  ActivityModelInterface* Model() override { return nullptr; }
  ActivityConfigManagerInterface* ConfigManager() override { return nullptr; }
  std::string GetResFolder() const override { return CollectionRankActivityModel::kFolder; }
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* level) override {
    if (window != ActivityLevelWindow::MoreguestClose || !IsCollectionRankLevel(level)) return false;
    return CollectChallengeWindows::OpenWarning(level, false);
  }
};

CollectionRankHud& Hud() {
  static CollectionRankHud hud;
  return hud;
}
CollectionRankCompleted& Completed() {
  static CollectionRankCompleted completed;
  return completed;
}

// The lobby's check: the final place once the event is over, else a claimable
// stage, else the notice once per run. The lobby's walk goes on by itself
// when the window closes, so the leaderboard gets no continuation.
bool CheckCollectChallenge() {
  CollectionRankActivityModel& m = *CollectionRankActivityModel::Instance();
  return m.TryPopClameRankReward() || m.TryPopClameTaskReward({}) || m.TryShowNotice();
}

}  // namespace

void InstallCollectionRank() {
  CollectionRankActivityModel::RegisterReceiver(CollectionRankActivityModel::kType);
  ActivityButtonListController::RegisterButton(
      "CollectChallengeButtonController",
      ActivityButtonListController::LayoutButton<CollectChallengeButtonController>(
          ActivityButtonListController::kCollectChallengeButtonLayout,
          [] { return CollectionRankActivityModel::Instance()->IsActivityOpened(); },
          ActivityButtonListController::kCollectChallengeButtonLog));
  HudEventWidgets::Add(&Hud());
  LevelCompletedServices::AddEvents(&Completed());
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::CollectionRank, std::make_shared<CollectionRankLevelEvent>());
  LobbyFeatureChecks::Register("CheckCollectChallenge", CheckCollectChallenge);
  // A level that collects smiles gets the pool of flying smiles.
  PoolEventHooks hooks = GameItemPool::EventHooks();
  hooks.CollectsSmiles = [] {
    return CollectionRankActivityModel::Instance()->CheckCollectionType(CollectionRankCollectionType::Smile);
  };
  GameItemPool::SetEventHooks(std::move(hooks));
}

void UninstallCollectionRank() {
  ActivityModel::UnregisterReceiver(CollectionRankActivityModel::kType,
                                    engine::FullTypeName<CollectionRankActivityModel>());
  ActivityButtonListController::UnregisterButton("CollectChallengeButtonController");
  HudEventWidgets::Remove(&Hud());
  LevelCompletedServices::RemoveEvents(&Completed());
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::CollectionRank, nullptr);
  LobbyFeatureChecks::Unregister("CheckCollectChallenge");
  PoolEventHooks hooks = GameItemPool::EventHooks();
  hooks.CollectsSmiles = nullptr;
  GameItemPool::SetEventHooks(std::move(hooks));
}

}  // namespace Corvane
