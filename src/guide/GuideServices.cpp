/*
 * Connects the level, map, restaurant, start panel and store code to the guide managers through
 * small adapter classes. The adapters declare no data of their own: each call is passed to a guide
 * singleton, looked up at that moment. Install hands the adapters to the service registries.
 * Guides that take time run as routines, either on their guider or on a host the caller passes in,
 * and some callers get a second routine that waits for the first.
 */
#include "guide/GuideServices.h"

#include <functional>

#include "economy/LevelUiSeams.h"
#include "economy/store/removeads/RemoveAdsModel.h"
#include "economy/store/window/StoreWindowSeams.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ProviderLayers.h"
#include "engine/Routine.h"
#include "guide/idle/IdleGuideLevelManager.h"
#include "guide/level/GameGuideManager.h"
#include "guide/world/BoostGuider.h"
#include "guide/world/FCUpgradeGuider.h"
#include "guide/world/NewWorldGuider.h"
#include "guide/world/WorldGuideManager.h"
#include "world/map/LobbySeams.h"
#include "world/restaurant/LevelPropertySeams.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace Corvane {

namespace {

WorldGuideManager* Wgm() { return WorldGuideManager::Instance(); }
FCUpgradeGuider* Upgrade() { return FCUpgradeGuider::Instance(); }

// The level HUD and windows: the world guide, the upgrade guide of the failed
// and retry windows, and the in-level tutorial and idle hint.
class LevelGuides final : public ILevelUiGuides {
 public:
  bool IsInLevelGuideRunning() override {
    // HasInstance is asked first, so a query with no tutorial manager answers false without
    // calling Instance(). Reset and the idle guide's Exit do nothing in that case, for the same
    // reason.
    return GameGuideManager::HasInstance() && GameGuideManager::Instance()->IsRunning();
  }
  void ResetInLevelGuide() override {
    if (GameGuideManager::HasInstance()) GameGuideManager::Instance()->Reset();
  }
  bool IsWorldGuideFinished(int step) override { return Wgm()->IsFinished(step); }
  bool TryShowWorldGuide(const WorldGuideData& data, bool ignoreFinished) override {
    return Wgm()->TryShowGuide(data, ignoreFinished);
  }
  // Writes the field directly and does not go through SaveStep, unlike the step calls of the other
  // adapters.
  void SetWorldGuideCurrentStep(int step) override { Wgm()->CurrentStep = step; }
  int WorldGuideCurrentStep() override { return Wgm()->CurrentStep; }
  bool IsWorldGuideRunning() override { return Wgm()->IsRunning; }
  bool CanStartFailedGuide() override { return Upgrade()->CanStartFailedGuide(); }
  bool HasAnything2Upgrade() override { return Upgrade()->HasAnything2Upgrade(); }
  void StartGuiderOnLevelFailedUI(engine::GameObject* target, std::function<void()> onTap,
                                  std::function<void()> ended) override {
    FCUpgradeGuider* guider = Upgrade();
    engine::RoutineHandle run = guider->StartRoutine(guider->StartGuiderOnLevelFailedUI(target, std::move(onTap)));
    // A guide that has nothing to wait for can be over by the time StartRoutine returns. Then
    // `ended` runs inside this call, so the caller must be ready for it before the call returns;
    // otherwise WaitThen runs it later.
    if (!run.IsRunning()) {
      if (ended) ended();
      return;
    }
    // The window waits for the first sub-step to show; `ended` runs once.
    guider->StartRoutine(WaitThen(run, std::move(ended)));
  }
  void StartGuiderOnLevelRetryUI(std::function<void()> checkWinStreak, engine::GameObject* target,
                                 std::function<void()> onTap, int levelId) override {
    // Nothing waits for this guide and there is no end callback; the caller hears back only
    // through the two functions it passes.
    FCUpgradeGuider* guider = Upgrade();
    guider->StartRoutine(guider->StartGuiderOnLevelRetryUI(std::move(checkWinStreak), target, std::move(onTap), levelId));
  }
  void IdleGuideExit() override {
    if (IdleGuideLevelManager::HasInstance()) IdleGuideLevelManager::Instance()->Exit();
  }

 private:
  // Both parameters are taken by value because the coroutine keeps its own copies across the wait.
  // References to the caller's locals could dangle by the time it resumes.
  static engine::Routine WaitThen(engine::RoutineHandle run, std::function<void()> then) {
    co_await run;
    if (then) then();
  }
};

// The world map: the new-world guide and the step guide's own controls.
class MapGuides final : public INewWorldGuide, public IMapGuideSteps {
 public:
  bool CanNewWorldBeUnlocked() override { return NewWorldGuider::Instance()->CanNewWorldBeUnlocked(); }
  void StartGuiderUnlockNewWorld(engine::Behaviour* host, engine::GameObject* target,
                                 std::function<void()> action) override {
    // The routine runs on the caller's host, not on the guider. With a null host no guide starts,
    // and `action` is never called.
    if (!host) return;
    host->StartRoutine(NewWorldGuider::Instance()->StartGuiderUnlockNewWorld(target, std::move(action)));
  }
  bool Is1stTimeEnterNewWorld() override { return NewWorldGuider::Instance()->Is1stTimeEnterNewWorld(); }
  void StartGuiderNewWorld1stRestaurant(engine::Behaviour* host, engine::GameObject* restaurant) override {
    if (!host) return;
    host->StartRoutine(NewWorldGuider::Instance()->StartGuiderNewWorld1stRestaurant(restaurant));
  }
  void SaveStep(int step) override { Wgm()->SaveStep(step); }
  void SendBiEventOnCallBack() override { Wgm()->SendBiEventOnCallBack(); }
  void HideGuide() override { Wgm()->HideGuide(); }
};

// The restaurant window: the upgrade, boost and new-world guides, run on
// their guiders while the window's routine waits for them.
class RestaurantGuides final : public IRestaurantWindowGuides {
 public:
  // This is a plain function, not a coroutine: the guide is started on the guider as soon as it is
  // called, and the returned routine only waits for it. The boost and last-key guides below work
  // the same way.
  engine::Routine StartUpgradeGuiderForce(int completedLevelId) override {
    FCUpgradeGuider* guider = Upgrade();
    return Await(guider->StartRoutine(guider->StartGuiderForce(completedLevelId)));
  }
  engine::Routine StartBoostGuider(LevelStart2PlayStateView* panel) override {
    BoostGuider* guider = BoostGuider::Instance();
    return Await(guider->StartRoutine(guider->StartGuider(panel)));
  }
  bool CanNewWorldBeUnlocked() override { return NewWorldGuider::Instance()->CanNewWorldBeUnlocked(); }
  engine::Routine StartGuiderGotLastKey2UnlockNewWorld(engine::GameObject* cell, std::function<void()> action) override {
    NewWorldGuider* guider = NewWorldGuider::Instance();
    return Await(guider->StartRoutine(guider->StartGuiderGotLastKey2UnlockNewWorld(cell, std::move(action))));
  }
  void SaveWorldGuideStep(int step) override { Wgm()->SaveStep(step); }
  void HideWorldGuide() override { Wgm()->HideGuide(); }

 private:
  static engine::Routine Await(engine::RoutineHandle run) {
    // A guide that is already over is not awaited, so the window's routine goes straight on.
    if (run.IsRunning()) co_await run;
  }
};

// The start panel: the boost guide and the step saving; the panel's other
// services come from their own providers.
class StartPanelGuides final : public ILevelStartServices {
 public:
  bool BoostGuiderWillGuide() override { return BoostGuider::Instance()->WillGuide(); }
  void SaveWorldGuideStep(int step) override { Wgm()->SaveStep(step); }
};

// The store reads and sets the world guide's boost-store flag; it keeps no copy.
class StoreGuideFlag final : public ForwardingStoreOffers {
 public:
  using ForwardingStoreOffers::ForwardingStoreOffers;
  void SetBoostStoreGuideFlag(bool on) override { Wgm()->On_E_BoostStore = on; }
  bool BoostStoreGuideFlag() override { return Wgm()->On_E_BoostStore; }
};

// The registries are given the bare addresses of these objects, so they have static storage and
// outlast every window that calls them.
LevelGuides gLevelGuides;
MapGuides gMapGuides;
RestaurantGuides gRestaurantGuides;
StartPanelGuides gStartPanelGuides;

}  // namespace

void GuideServices::Install() {
  LevelUiServices::SetGuides(&gLevelGuides);
  // The guider is looked up when the source is asked, not at installation.
  FoodCookerGuideServices::SetSource([]() -> IFCUpgradeGuider* { return &FCUpgradeGuider::Guider(); });
  // One object serves both map interfaces, and each is registered separately, so each has to be
  // cleared separately too.
  LobbyServices::SetNewWorldGuide(&gMapGuides);
  LobbyServices::SetMapGuideSteps(&gMapGuides);
  RestaurantWindowServices::SetGuides(&gRestaurantGuides);
  LevelStartServices::Add(&gStartPanelGuides);
  // Passed by type, with the getter and setter of the current offers: the layer goes over the
  // existing provider and changes just the two flag calls, while the rest is forwarded.
  engine::PushLayer<StoreGuideFlag>(&StoreWindowServices::Offers, &StoreWindowServices::SetOffers);
  // The remove-ads offer does not pop over a running lobby guide.
  RemoveAdsModel::SetLobbyGuideRunning([] { return Wgm()->IsRunning; });
}

void GuideServices::Uninstall() {
  LevelUiServices::SetGuides(nullptr);
  LobbyServices::SetNewWorldGuide(nullptr);
  LobbyServices::SetMapGuideSteps(nullptr);
  RestaurantWindowServices::SetGuides(nullptr);
  // Start services are added and removed by address, so this takes out just the guide's own
  // provider and leaves those of others; the single slots above are emptied with null.
  LevelStartServices::Remove(&gStartPanelGuides);
  RemoveAdsModel::SetLobbyGuideRunning(nullptr);
}

}  // namespace Corvane
