/*
 * Connects the rush models to the level flow, the lobby and the store, so that those layers call
 * small adapters instead of knowing the models. The adapters keep no progress of their own: a call
 * arrives through a registered listener, lambda or function pointer, the model's singleton is
 * looked up at that moment, and its answer goes back to the caller. InstallRushEvents makes the
 * registrations, and UninstallRushEvents takes registrations out by the same object addresses,
 * names and button types, so the two must be edited together. The three streak rushes are served
 * as a group, while the level rush has its own star, guide and list-button paths.
 */
#include "activity/rush/RushInstall.h"

#include <functional>
#include <string>

#include "activity/ActivityModel.h"
#include "activity/rush/ColorRushActivityModel.h"
#include "activity/rush/DessertRushActivityModel.h"
#include "activity/rush/HamburgerRushActivityModel.h"
#include "activity/rush/HamburgerRushWindows.h"
#include "activity/rush/LevelRushModel.h"
#include "activity/rush/LevelRushWindows.h"
#include "activity/rush/SeasonalRushWindows.h"
#include "activity/ui/ActivityButtonListController.h"
#include "config/GameTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProviderLayers.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"
#include "level/LevelStreakListener.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelRushSeam.h"
#include "level/ui/LevelCompletedSeams.h"
#include "level/ui/LevelFailedUIController.h"
#include "lobby/buttons/LobbyButtonSeams.h"
#include "lobby/buttons/MainUICommonButtonListController.h"

namespace Corvane {
namespace {

// The event list's key for the level rush button. Install and uninstall both use this constant, so
// the slot that is removed is the one that was added.
constexpr const char* kLevelRushSlot = "LevelRushButtonController";

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

using ButtonType = MainUICommonButtonListController::ButtonType;

// The three streak rushes, each banking, restoring and dropping its own streak.
template <class F>
void EachStreakRush(F&& f) {
  // `f` receives three different model classes, so callers pass a generic lambda (`auto& m`) that
  // is compiled once per model. A model added here must offer the same streak methods, and then
  // takes part in banking, restoring and resetting at once.
  f(*DessertRushActivityModel::Instance());
  f(*HamburgerRushActivityModel::Instance());
  f(*ColorRushActivityModel::Instance());
}

// Carries the level's streak notifications to the three streak rushes; the level rush takes no
// part here. It has no fields, so one shared instance is enough.
class RushStreak final : public ILevelStreakListener {
 public:
  // The retry flag is dropped, so a retried level is banked through the same call as a first try.
  void SaveCurrentWinCount(int levelId, bool /*retry*/) override {
    EachStreakRush([levelId](auto& m) { m.SaveCurrentWinCount(levelId); });
  }
  // The level id is dropped: the models restore what they banked without being told which level it
  // was for.
  void RecoveryWinCount(int /*levelId*/) override {
    EachStreakRush([](auto& m) { m.RecoveryWinCount(); });
  }
  void ResetSaveWinCount() override {
    EachStreakRush([](auto& m) { m.ResetSaveWinCount(); });
  }
};

// The failed window's way to the same model reset that RushStreak::ResetSaveWinCount reaches, so a
// change to how streaks are dropped belongs in the models or in EachStreakRush and covers both
// ways.
class RushLevelFailed final : public ILevelFailedEvents {
 public:
  void ResetSaveWinCounts() override {
    EachStreakRush([](auto& m) { m.ResetSaveWinCount(); });
  }
};

// The level rush's part in a completed level. The pass mark and the star are separate events:
// LevelRushPassed sets a flag and adds nothing, and the star comes with the claim call.
class RushLevelCompleted final : public ILevelCompletedEvents {
 public:
  void LevelRushPassed() override { LevelRushModel::Instance()->LevelPassed = true; }
  // The star is added before the claim check, so the check sees the total including this win. With
  // a target of 10 and 9 stars held, the check runs against 10; in the other order it would still
  // see 9. The result is the check's own, and `action` is handed over to it.
  bool LevelRushAddStarAndClaim(std::function<void()> action) override {
    LevelRushModel::Instance()->AddStars(1);
    return LevelRushModel::Instance()->CheckClaimReward(std::move(action));
  }
};

// The streak rushes around a level: their exit warnings, tried dessert, then
// hamburger, then color (the first that opens ends the chain), and their
// badges in the level-completed window.
class RushLevelUi final : public ILevelUiEvents {
 public:
  int WarningRank() const override { return 8; }
  bool TryEventWarning(LevelCollection* level, std::function<void()> actionOpenLastWindow,
                       std::function<void()> closeWarningCallback, const std::string& failOrQuit) override {
    // The callbacks are passed on without std::move because a rush that declines leaves them for
    // the next one. If dessert returns false and hamburger true, color is not asked and the result
    // is true; if all three decline, it is false.
    return DessertRushFailUIController::Open(actionOpenLastWindow, closeWarningCallback, level, failOrQuit) ||
           HamburgerRushFailUIController::Open(actionOpenLastWindow, closeWarningCallback, level, failOrQuit) ||
           ColorRushFailUIController::Open(actionOpenLastWindow, closeWarningCallback, level, failOrQuit);
  }
  // The badges of the level-completed window; each takes its own place in
  // the window's order.
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    // Without both the completed window and a group to hang the badges on, no step is added and
    // `steps` stays as it came.
    if (!call.onCompletedWindow || !call.activityGroup) return;
    // The steps capture this plain pointer by value, not `call`, so they don't depend on the call
    // object still existing when they run. The group itself must still exist then.
    engine::Transform* group = call.activityGroup->transform();
    // Nothing is created here: the badge is made when the step is run, with the `order` given at
    // that time.
    steps.push_back({LevelWindowPendant::DessertRush, [group](int order, std::function<void()> done) {
                       return Badge(DessertRushFloatingObjectController::Create(group, order), done);
                     }});
    steps.push_back({LevelWindowPendant::HamburgerRush, [group](int order, std::function<void()> done) {
                       return Badge(HamburgerRushFloatingObjectController::Create(group, order), done);
                     }});
    steps.push_back({LevelWindowPendant::ColorRush, [group](int order, std::function<void()> done) {
                       return Badge(ColorRushFloatingObjectController::Create(group, order), done);
                     }});
  }

 private:
  // Reports a badge's creation. When one was made, `done` runs at once, before true is returned;
  // when none was made, `done` is not called and false is the only signal, so the caller must go
  // on by the result. Taking `const void*` lets one function serve three unrelated controller
  // types, as only null or not null matters.
  static bool Badge(const void* made, const std::function<void()>& done) {
    if (made && done) done();
    return made != nullptr;
  }
};

// The level rush's card guide on the event list; the other buttons' own
// guides stay with the layer below.
class RushListGuides final : public IListButtonGuides {
 public:
  // Keeps a reference and does not own the layer below, which must outlive this one.
  explicit RushListGuides(IListButtonGuides& next) : next_(next) {}
  IListButtonGuides& Next() { return next_; }
  bool TryStartButtonOwnGuide(int type, IMainUIScrollListButton* button) override {
    return next_.TryStartButtonOwnGuide(type, button);
  }
  bool LevelRushCardsActive() override { return LevelRushModel::Instance()->IsCardsActived(); }
  void SendLevelRushGuideBI(const std::string& tutorialId) override {
    // The card's owner and whether it is the paid card are read when the event is sent, so the
    // report describes the card held at that moment.
    auto* m = LevelRushModel::Instance();
    SendRushCardBI(m->CardOwner(), m->IsPaidCard(), BiEventRM9::OPS_EVENT_ACTION_GUIDE, tutorialId, "", false);
  }

 private:
  IListButtonGuides& next_;
};

// A function-local static is built on first use and keeps one address for the rest of the process.
// That lets uninstall pass the same pointer that install registered. The three accessors below
// work the same way.
RushStreak& Streak() {
  static RushStreak streak;
  return streak;
}
RushLevelFailed& Failed() {
  static RushLevelFailed failed;
  return failed;
}
RushLevelCompleted& Completed() {
  static RushLevelCompleted completed;
  return completed;
}
RushLevelUi& LevelUi() {
  static RushLevelUi ui;
  return ui;
}

// Gives the layer helper the getter and setter of the lobby's guides, with RushListGuides as the
// layer that wraps the guides below it.
void PushGuides() { engine::PushLayer<RushListGuides>(&LobbyButtonServices::Guides, &LobbyButtonServices::SetGuides); }

// A bought paid card goes to the rush that sells its shop row (asked dessert,
// hamburger, color, level), so a card is never taken by another rush that
// happens to run.
void DeliverCard(const Config::ShopConfig& row, const std::string& /*transactionId*/, BIIAPExtra& extra) {
  // A rush gets the card when its shop id matches and its OnPurchase also returns true. If the row
  // is hamburger's, dessert fails the id test and its OnPurchase is not called; if hamburger then
  // refuses, color and level are still tested.
  const int shopId = row.Id();
  auto* dessert = DessertRushActivityModel::Instance();
  if (dessert->PaidCardShopId() == shopId && dessert->OnPurchase(&extra)) return;
  auto* hamburger = HamburgerRushActivityModel::Instance();
  if (hamburger->PaidCardShopId() == shopId && hamburger->OnPurchase(&extra)) return;
  auto* color = ColorRushActivityModel::Instance();
  if (color->PaidCardShopId() == shopId && color->OnPurchase(&extra)) return;
  auto* level = LevelRushModel::Instance();
  const auto& levelCards = LevelRushModel::Tables().ExtraCardList;
  // The level rush's shop id comes from the first paid-card row of its tables. The empty test has
  // to come first, since front() on an empty list is undefined and the list is empty until the
  // tables have been read.
  if (!levelCards.empty() && levelCards.front().ShopId == shopId && level->OnPurchase(&extra)) return;
  // The function returns nothing, so this log line is how an undelivered purchase shows up here.
  engine::Debug::LogError("Rush cards: shop item " + std::to_string(shopId) +
                          " was bought but no rush offers its paid card now; nothing was granted");
}

}  // namespace

void InstallRushEvents() {
  HamburgerRushActivityModel::RegisterReceiver(HamburgerRushActivityModel::kType);
  ColorRushActivityModel::RegisterReceiver(ColorRushActivityModel::kType);
  DessertRushActivityModel::RegisterReceiver(DessertRushActivityModel::kType);
  InstallSeasonalRushWindows();
  InstallHamburgerRushWindows();
  LevelStreakListeners::Add(&Streak());
  ILevelFailedEvents::Add(&Failed());
  LevelCompletedServices::AddEvents(&Completed());
  LevelUiServices::AddEvents(&LevelUi());
  PushGuides();
  // The lambda looks the model up on each query and stores no pointer to it.
  LevelRushSeam::SetActiveQuery([](int levelId) { return LevelRushModel::Instance()->IsLevelCounted(levelId); });

  auto hamburger = [] { return HamburgerRushActivityModel::Instance(); };
  // These check names are plain strings repeated in UninstallRushEvents; a check added or renamed
  // here needs the same change there.
  LobbyFeatureChecks::Register("CheckHamburgerRushFailed", [hamburger] { return hamburger()->TryPopFailed(); });
  LobbyFeatureChecks::Register("CheckHamburgerRushReward", [hamburger] { return hamburger()->TryPopClaimReward(); });
  LobbyFeatureChecks::Register("CheckDessertRushFailed", [] { return DessertRushActivityModel::Instance()->TryPopFailed(); });
  LobbyFeatureChecks::Register("CheckDessertRushReward",
                               [] { return DessertRushActivityModel::Instance()->TryPopClaimReward(); });
  LobbyFeatureChecks::Register("CheckColorRushFailed", [] { return ColorRushActivityModel::Instance()->TryPopFailed(); });
  LobbyFeatureChecks::Register("CheckColorRushReward",
                               [] { return ColorRushActivityModel::Instance()->TryPopClaimReward(); });
  LobbyFeatureChecks::Register("CheckLevelRushPopFailed", [] { return LevelRushModel::Instance()->TryPopFailed(); });
  LobbyFeatureChecks::Register("CheckLevelRush", [] {
    auto* m = LevelRushModel::Instance();
    // The notice goes first, and when it returns true the main window is not tried in this check.
    return m->TryPopNotice() || m->TryPopLevelRushMain();
  });

  // The cast gives the lambda the list's interface as its return type; a null from Create stays
  // null through it.
  MainUICommonButtonListController::RegisterCreator(ButtonType::HamburgerRush, [](engine::Transform* content) {
    return static_cast<IMainUIScrollListButton*>(HamburgerRushButtonController::Create(content));
  });
  MainUICommonButtonListController::RegisterCreator(ButtonType::ColorRush, [](engine::Transform* content) {
    return static_cast<IMainUIScrollListButton*>(ColorRushButtonController::Create(content));
  });
  MainUICommonButtonListController::RegisterCreator(ButtonType::DessertRush, [](engine::Transform* content) {
    return static_cast<IMainUIScrollListButton*>(DessertRushButtonController::Create(content));
  });
  MainUICommonButtonListController::RegisterCreator(ButtonType::LevelRush, [](engine::Transform* content) {
    return static_cast<IMainUIScrollListButton*>(LevelRushButtonController::Create(content));
  });
  // The event list's built-in slot: the level rush's button while a round runs,
  // its layout from the model's resource folder.
  ActivityButtonListController::RegisterButton(
      kLevelRushSlot, ActivityButtonListController::ListedButton(
                          ButtonType::LevelRush, ActivityButtonListController::LayoutButton<LevelRushButtonController>(
                                                     std::string("UI/") + LevelRushModel::GetResFolder() +
                                                         ActivityButtonListController::kLevelRushButtonName,
                                                     [] { return LevelRushModel::Instance()->IsActivityOpened(); })));

  // One delivery function is set for this product type although four rushes sell cards under it;
  // DeliverCard sorts them by shop row.
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::LevelRushCard, &DeliverCard);
}

void UninstallRushEvents() {
  ActivityModel::UnregisterReceiver(HamburgerRushActivityModel::kType,
                                    engine::FullTypeName<HamburgerRushActivityModel>());
  ActivityModel::UnregisterReceiver(ColorRushActivityModel::kType, engine::FullTypeName<ColorRushActivityModel>());
  ActivityModel::UnregisterReceiver(DessertRushActivityModel::kType, engine::FullTypeName<DessertRushActivityModel>());
  UninstallSeasonalRushWindows();
  UninstallHamburgerRushWindows();
  // Removal is by address, which works because the accessors return the very objects that were
  // added.
  LevelStreakListeners::Remove(&Streak());
  ILevelFailedEvents::Remove(&Failed());
  LevelCompletedServices::RemoveEvents(&Completed());
  LevelUiServices::RemoveEvents(&LevelUi());
  // An empty function takes the place of the query, so the level code no longer reaches the level
  // rush model through it.
  LevelRushSeam::SetActiveQuery({});
  // The same eight names that InstallRushEvents registers, in another order.
  for (const char* name : {"CheckHamburgerRushFailed", "CheckHamburgerRushReward", "CheckLevelRushPopFailed",
                           "CheckLevelRush", "CheckDessertRushFailed", "CheckDessertRushReward",
                           "CheckColorRushFailed", "CheckColorRushReward"})
    LobbyFeatureChecks::Unregister(name);
  // Creators are cleared by registering an empty one over the button type.
  MainUICommonButtonListController::RegisterCreator(ButtonType::HamburgerRush, {});
  MainUICommonButtonListController::RegisterCreator(ButtonType::LevelRush, {});
  MainUICommonButtonListController::RegisterCreator(ButtonType::ColorRush, {});
  MainUICommonButtonListController::RegisterCreator(ButtonType::DessertRush, {});
  ActivityButtonListController::UnregisterButton(kLevelRushSlot);
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::LevelRushCard, nullptr);
}

}  // namespace Corvane
