/*
 * Plugs the league into the game's registries: levels, the play button, the level-end windows, the
 * lobby button and the lobby pop-up check get small adapters that forward to the league controller
 * or open a league widget. InstallLeague hands them over, and control then comes back through
 * those registries. Showing the level-completed tag records its node and served count, and the
 * result step queued for the completed window reads both later, so the tag has to come first for
 * the count to reach the widget.
 */
#include "activity/league/LeagueInstall.h"

#include <memory>
#include <vector>

#include "activity/league/LeadBoardGameController.h"
#include "activity/league/LeaderBoardModel.h"
#include "activity/league/LeagueLevelWidgets.h"
#include "activity/league/LeagueWindows.h"
#include "activity/level/ActivityLevelEvent.h"
#include "activity/level/ActivityUtils.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/ProviderLayers.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "level/core/LevelCollection.h"
#include "level/ui/LevelCompletedSeams.h"
#include "lobby/main/MainUIServices.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace Corvane {

namespace {

LeadBoardGameController& League() { return LeadBoardGameController::Instance(); }
// The gate shared by the join check, the level event, the start services and the result step. Both
// tests must hold, so a player who can join but is not new is turned away by all four.
bool NewPlayerCanJoin() { return League().IsNewPlayer() && League().CanJoinGame(); }

constexpr auto kLeaderboardLevel = static_cast<CorvaneKit::Storage::EActivityType>(1);  // the leaderboard's levels

// The league's role in levels: its in-level counter.
class LeagueLevelEvent final : public IActivityLevelEvent {
 public:
  CorvaneKit::Storage::EActivityType ActivityType() const override {
    return static_cast<CorvaneKit::Storage::EActivityType>(1);
  }
  bool IsActivityOpened() const override { return NewPlayerCanJoin(); }
  ActivityModelInterface* Model() override { return nullptr; }
  ActivityConfigManagerInterface* ConfigManager() override { return nullptr; }
  // The base class builds the object. Only a HUD piece that was really built gets the
  // served-customer counter, and a counter the layout already carries is reused instead of
  // doubled.
  engine::GameObject* CreateLevelObject(ActivityLevelObject kind, const std::string& path, LevelCollection* lc,
                                        engine::GameObject* parent) override {
    engine::GameObject* go = IActivityLevelEvent::CreateLevelObject(kind, path, lc, parent);
    if (go && kind == ActivityLevelObject::HudPiece) go->GetOrAddComponent<LeaderboardGameUIController>();
    return go;
  }
};

class LeagueLevelStart final : public ILevelStartServices {
 public:
  bool TryShowLeaderboardStartUITag(engine::Transform* node) override {
    return LeadBoardGameController::TryShowLeaderboardStartUITag(node);
  }
  bool LeaderboardIsNewPlayerAndCanJoin() override { return NewPlayerCanJoin(); }
};

// The level-completed window: the tag at once (its served count is kept for
// the result widget that follows among the pendants).
class LeagueLevelCompleted final : public ILevelCompletedEvents {
 public:
  void ShowLeaderBoardTag(engine::GameObject* anchor, int served) override {
    // Node and count are kept even if the league then shows no tag. The result step later looks
    // for the tag under this node and skips its count-up when there is none.
    tagNode = anchor;
    this->served = served;
    LeadBoardGameController::TryShowLeaderBoradTag(anchor, served);
  }
  engine::Ref<engine::GameObject> tagNode;
  int served = 0;
};

// One instance, built on first use, so the object registered at install is the same one the result
// step reads.
LeagueLevelCompleted& Completed() {
  static LeagueLevelCompleted completed;
  return completed;
}

class LeagueLevelUi final : public ILevelUiEvents {
 public:
  int WarningRank() const override { return 0; }
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& failOrQuit) override {
    return LeaderboardDiscontinueWarningController::Open(std::move(actionOpenLastWindow),
                                                         std::move(closeWarningCallback), level, failOrQuit);
  }
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    if (!call.onCompletedWindow) return;
    // Only a leaderboard level shows the widget; the served customers fly
    // from the window's points cell.
    if (!call.levelCollection || call.levelCollection->ActivityType != kLeaderboardLevel) return;
    engine::GameObject* group = call.activityGroup;
    engine::Ref<engine::GameObject> from = call.pointsCell;
    // Queuing the step does not yet decide that the widget shows: the join gate is asked when the
    // step runs, and false reports that nothing was opened. `done` travels on into the sequence,
    // which calls it when the next pendant may follow.
    steps.push_back({LevelWindowPendant::Leaderboard, [group, from](int order, std::function<void()> done) {
                       if (!NewPlayerCanJoin()) return false;
                       // Takes the count and leaves 0 behind, so a level's customers fly once.
                       // After a tag for 7 customers the first run gets 7; a second run without a
                       // new tag gets 0 and shows the widget with no flight.
                       const int served = std::exchange(Completed().served, 0);
                       LeagueLevelWidgets::OpenResultSequence(group, from.Get(), Completed().tagNode.Get(), order,
                                                              served, std::move(done));
                       return true;
                     }});
  }
};

class LeagueMainUIFeatures final : public ForwardingMainUIFeatures {
 public:
  using ForwardingMainUIFeatures::ForwardingMainUIFeatures;
  // Wider than the gate above: the lobby asks whether the game can be joined, not whether the
  // player is new.
  bool CanJoinLeaderboard() override { return League().CanJoinGame(); }
  void AttachLeaderboardButton(engine::Transform* point) override {
    if (!point) return;
    // A layout that does not load leaves the point as the lobby has it (hidden).
    auto layout = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(
        LeagueWindowPaths::kButton);
    engine::GameObject* button = layout ? layout->Instantiate(point->gameObject()) : nullptr;
    if (!button) return;
    point->gameObject()->SetActive(true);
    button->SetName("Leaderboard");  // the name the lobby's tools tap
    button->GetOrAddComponent<LeaderboardMainUIIconController>();
  }
};

void PushMainUILayer() { engine::PushLayer<LeagueMainUIFeatures>(&MainUIServices::Features, &MainUIServices::SetFeatures); }

}  // namespace

void InstallLeague() {
  // Static because the registries are given plain addresses, which must stay valid after this
  // function returns.
  static LeagueLevelStart levelStart;
  static LeagueLevelUi levelUi;
  LeaderBoardModel::Instance();
  ActivityUtils::SetLeaderboardJoinCheck(NewPlayerCanJoin);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Leaderboard, std::make_shared<LeagueLevelEvent>());
  LevelStartServices::Add(&levelStart);
  LevelCompletedServices::AddEvents(&Completed());
  // The league's leave warning is asked before every other event's, and its
  // result widget opens first among the level-end pendants.
  LevelUiServices::AddEventsFirst(&levelUi);
  PushMainUILayer();
  LobbyFeatureChecks::Register("CheckLeaderBoard", [] { return League().TryOpenNotice(); });
  InstallLeagueWindows();
}

}  // namespace Corvane
