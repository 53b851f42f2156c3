/*
 * Plugs the express race into the rest of the game through small adapter objects, so that levels,
 * windows, lobby and world can ask about the race without knowing its classes. The adapters hold
 * no data of their own: they pass questions on to the model singleton behind Race() and open
 * windows through the race's controller. InstallExpressCompete registers them with the services,
 * and UninstallExpressCompete takes the receiver, the level and world hooks and the button creator
 * back. The two lobby feature layers are stacked on top of what is already there, so installing
 * first looks whether they are present.
 */
#include "activity/express/ExpressCompeteInstall.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "activity/ActivityModel.h"
#include "activity/express/ExpressCompeteLevelWidgets.h"
#include "activity/express/ExpressCompeteModel.h"
#include "activity/express/ExpressCompeteWindows.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasLevelBoosts.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/ProviderLayers.h"
#include "engine/TypeName.h"
#include "engine/World.h"
#include "level/core/LevelCollection.h"
#include "level/ui/LevelCompletedSeams.h"
#include "level/ui/LevelFailedUIController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIServices.h"
#include "world/ClientMgr.h"
#include "world/WorldSeams.h"
#include "world/map/WorldController.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace Corvane {

namespace {

// Dereferences the singleton without a check, so the model instance has to exist before an adapter
// is asked anything.
ExpressCompete2021ActivityModel& Race() { return *ExpressCompete2021ActivityModel::Instance(); }

// The race's role in levels: its points of a won recommended level, its
// configuration's currency rows and its pause window.
class ExpressLevelEvent final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override { return ExpressCompete2021ActivityModel::kType; }
  bool IsActivityOpened() const override { return Race().IsActivityOpened(); }
  bool IsInRewardPeriod() const override { return Race().IsActivityInReward(); }
  ActivityModelInterface* Model() override { return &Race(); }
  ActivityConfigManagerInterface* ConfigManager() override { return &ExpressCompete2021ActivityConfigManager::instance(); }
  std::string GetResFolder() const override { return "Activities/ExpressCompete"; }
  // The interface speaks int while the model counts in uint64_t; going through uint32_t keeps the
  // low 32 bits. GetPlayerScore already gives 0 for a level that is not the recommended one or was
  // not entered yet.
  int GetPlayerScore(int levelId) override { return static_cast<int>(static_cast<uint32_t>(Race().GetPlayerScore(levelId))); }
  // Its levels pause in the common pause layout under the Christmas pause's controller.
  bool OpenLevelWindow(ActivityLevelWindow window, LevelCollection* lc) override {
    // False for the other window kinds, and also when the pause controller could not open, so true
    // means a pause window is really there.
    return window == ActivityLevelWindow::Pause && XmasPauseController::Open(lc) != nullptr;
  }
  // The HUD's points counter.
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override {
    engine::GameObject* go = IActivityLevelEvent::CreateLevelObject(kind, path, lc, parent);
    // Just the HUD piece gets the counter component; other kinds come back as the base class made
    // them. SetLevelCollection fills in the points at once, so the counter needs no later call to
    // show its number.
    if (go && kind == ActivityLevelObject::HudPiece)
      go->GetOrAddComponent<ExpressCompeteGameUIController>()->SetLevelCollection(lc);
    return go;
  }
};

// The race in the level windows: the leave warning and the level-end widget.
class ExpressLevelUi final : public ILevelUiEvents {
 public:
  int WarningRank() const override { return 12; }
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& failOrQuit) override {
    // The warning decides for itself whether it applies. On false neither callback runs, and the
    // caller has to carry on with the quit or fail itself.
    return ExpressCompeteCandyDiscontinueWarningController::Open(std::move(actionOpenLastWindow),
                                                                 std::move(closeWarningCallback), level, failOrQuit);
  }
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    // The step runs after this function has returned, so the lambda keeps its own copy of the call
    // data instead of a reference. Its bool result tells the caller whether a widget opened and
    // done can be expected.
    steps.push_back({LevelWindowPendant::ExpressCompete, [call](int order, std::function<void()> done) {
                       return OpenExpressCompeteLevelEndWidget(call, order, std::move(done));
                     }});
  }
};

class ExpressLevelStart final : public ILevelStartServices {
 public:
  int ActivityRecommendLevel() override {
    WorldController* world = ClientMgr::Instance()->WorldController;
    // The world is looked up on each call because the pointer can be null; without a world or an
    // open race there is no level to recommend and the call is declined with 0.
    if (!Race().IsActivityOpened() || !world) return engine::DeclineAnswer(0);
    return world->AcitvityRecommendLevel;
  }
  void ExpressCompeteAddEnterGameTimes(int levelId) override {
    // This count is what GetPlayerScore later uses to pick the points of a win, so it has to be
    // raised on entering the level, before the level is won. Entries made while the race is closed
    // are not counted.
    if (Race().IsActivityOpened()) Race().AddEnterGameTimes(levelId);
  }
};

class ExpressLevelCompleted final : public ILevelCompletedEvents {
 public:
  int ExpressCompetePlayerScore(LevelCollection* level) override {
    if (!level || !Race().IsActivityOpened()) return engine::DeclineAnswer(0);
    return static_cast<int>(static_cast<uint32_t>(Race().GetPlayerScore(level->LevelId)));
  }
};

class ExpressLevelFailed final : public ILevelFailedEvents {
 public:
  bool IsExpressCompeteRunning() override { return Race().IsActivityOpened(); }
};

class ExpressWorldEvents final : public IWorldEvents {
 public:
  bool IsExpressCompeteOpened() override { return Race().IsActivityOpened(); }
};

// Answers the race's lobby questions and leaves the others to the layer below, which it receives
// through the inherited constructor.
class ExpressLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool ExpressCompeteIsOpened() override { return Race().IsActivityOpened(); }
  bool ExpressCompeteShouldPopNotice() override { return Race().ShouldPopNoticeUI(); }
  void ExpressCompeteOpenNotice() override {
    // Saved before the window opens, so ShouldPopNoticeUI already answers false for the rest of
    // the day.
    Race().SaveLastPopTimestamp();
    ExpressCompete2021ActivityController::OpenNoticeUI(true);
  }
  bool ExpressCompeteCanGetScoreReward() override { return ExpressCompete2021ActivityController::Instance().CanGetAnyScoreReward(); }
  bool ExpressCompeteRankRewardDue() override {
    // Due means the reward period runs, the reward was not taken yet and the configuration has a
    // rank row for the stored place. A stored place without such a row, for example fifth when
    // rows exist for 1 to 3, leaves nothing to claim.
    return Race().IsActivityInReward() && !Race().HaveGetRankReward() && Race().CanGetRankReward(Race().GetCurRank());
  }
  void ExpressCompeteOpenMain() override { ExpressCompete2021ActivityController::OpenMainUI(true); }
};

class ExpressMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  bool IsExpressRaceOpened() override { return Race().IsActivityOpened(); }
};

bool HasLobbyLayer() {
  return engine::HasLayer<ExpressLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
}

// The lobby's main window layer stays for the process; a world reset gives
// back what was below it while it is on top.
void PushMainUILayer() {
  // Walks down from the top layer through the forwarding ones and stops at the first that does not
  // forward, which is the bottom. Looking at the top alone would miss a race layer that another
  // feature has covered, and a second install would stack it twice.
  for (IMainUIFeatures* f = &MainUIServices::Features(); f;) {
    if (dynamic_cast<ExpressMainUIFeatures*>(f)) return;
    auto* forwarding = dynamic_cast<ForwardingMainUIFeatures*>(f);
    f = forwarding ? &forwarding->Next() : nullptr;
  }
  engine::PushLayer<ExpressMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures);
}

// The services are given the bare addresses of these objects, so they have to outlive the
// registration; the same addresses are used again to remove them.
ExpressLevelStart gLevelStart;
ExpressLevelUi gLevelUi;
ExpressLevelCompleted gCompleted;
ExpressLevelFailed gFailed;
ExpressWorldEvents gWorldEvents;

}  // namespace

void InstallExpressCompete() {
  ExpressCompete2021ActivityModel::RegisterReceiver(ExpressCompete2021ActivityModel::kType);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::ExpressCompete2021, std::make_shared<ExpressLevelEvent>());
  LevelStartServices::Add(&gLevelStart);
  LevelCompletedServices::AddEvents(&gCompleted);
  LevelUiServices::AddEvents(&gLevelUi);
  ILevelFailedEvents::Add(&gFailed);
  WorldServices::SetEvents(&gWorldEvents);
  // Uninstalling does not take the lobby layer off, so a later install can find it still in place
  // and must not push another.
  if (!HasLobbyLayer())
    engine::PushLayer<ExpressLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  PushMainUILayer();
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::ExpressCompete2021,
                                                    &ExpressCompete2021ActivityController::CreateButton);
}

// Undoes the registrations with the same keys and addresses that the install used. The button type
// stays known but gets an empty creator, and the feature layers stay in their stacks.
void UninstallExpressCompete() {
  ActivityModel::UnregisterReceiver(ExpressCompete2021ActivityModel::kType,
                                    engine::FullTypeName<ExpressCompete2021ActivityModel>());
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::ExpressCompete2021, nullptr);
  LevelStartServices::Remove(&gLevelStart);
  LevelCompletedServices::RemoveEvents(&gCompleted);
  LevelUiServices::RemoveEvents(&gLevelUi);
  ILevelFailedEvents::Remove(&gFailed);
  WorldServices::SetEvents(nullptr);
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::ExpressCompete2021,
                                                    {});
}

}  // namespace Corvane
