/*
 * Hooks the first piggy bank, its legend raid and the 2022 edition into the registries of the
 * lobby, the level end, the store and the button lists, and takes most of those hooks out again.
 * No piggy state lives here: each callback asks a model's singleton or opens a window at the
 * moment it is called. Where both piggy banks could answer, the code here fixes the order: the
 * first one is asked first after a won level, the 2022 one first when a purchase is delivered.
 * What is added under a key, an address or a type name has to be removed with the same one.
 */
#include "activity/piggybank/PiggyBankInstall.h"

#include <memory>

#include "activity/ActivityModel.h"
#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "activity/piggybank/PiggyBank2022Model.h"
#include "activity/piggybank/PiggyBank2022Windows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "activity/ui/ActivityButtonListController.h"
#include "app/SDKEventsHooks.h"
#include "config/GameTables.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ProviderLayers.h"
#include "engine/TypeName.h"
#include "engine/anim/AnimationClip.h"
#include "level/ui/LevelCompletedSeams.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"

namespace Corvane {

namespace {

// InstallPiggyBank adds its hooks under these texts and UninstallPiggyBank removes them by the
// same texts, so both sides must go on sharing the constants. The two refresh keys differ because
// both editions add to the same hook list.
constexpr const char* kRefreshKey = "piggy bank";
constexpr const char* kRefreshKey2022 = "piggy bank 2022";
constexpr const char* kLegendCheck = "CheckLegendPiggyBank";
constexpr const char* kEventListSlot = "PiggyBankButtonController";

// The singletons are fetched on every call and no pointer is stored, so a callback registered once
// at install works with whatever Instance() returns when it runs.
PiggyBankActivityModel* Piggy() { return PiggyBankActivityModel::Instance(); }
LegendPiggyBankActivityModel* Legend() { return LegendPiggyBankActivityModel::Instance(); }
PiggyBank2022ActivityModel* Piggy2022() { return PiggyBank2022ActivityModel::Instance(); }

// Overrides just the piggy bank questions of the lobby and leaves the rest to
// ForwardingLobbyFeatures, whose constructors it inherits so that PushLayer can build it on top of
// the features already set.
class PiggyBankLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool PiggyBankIsFull() override { return Piggy()->GetIsFull(); }
  void PiggyBankSetAutoOpenFullWindow() override { Piggy()->IsAutoOpenFullWindow = true; }
  bool PiggyBankAutoOpenState() override { return Piggy()->GetAutoOpenState(); }
  // The true goes out as the automatic flag of the window's analytics event; a tap on the lobby
  // button opens the same window with false.
  void OpenPiggyBankMain() override { PiggyBankMainUIController::Open(true); }
  bool PiggyBank2022IsFull() override { return Piggy2022()->GetIsFull(); }
  bool PiggyBank2022CanShowDiscountNotice() override { return Piggy2022()->CanShowDiscountNotice(); }
  void OpenPiggyBank2022GiveAway() override { PiggyBank2022GiveAwayController::Open(); }
  bool PiggyBank2022AutoOpenFullWindow() override { return Piggy2022()->IsAutoOpenFullWindow; }
  void PiggyBank2022SetAutoOpenFullWindow() override { Piggy2022()->IsAutoOpenFullWindow = true; }
  bool PiggyBank2022AutoOpenState() override { return Piggy2022()->GetAutoOpenState(); }
  void OpenPiggyBank2022Main() override { PiggyBank2022MainUIController::Open(true); }
};

class PiggyBankLevelCompleted final : public ILevelCompletedEvents {
 public:
  // Returns true only when a window really opened, so false covers both a piggy bank that has
  // nothing to show and an Open that gave no window. ShouldOpen comes first because `next` is
  // moved into Open and is no longer usable here afterwards.
  bool OpenPiggyBankReward(std::function<void()> next, LevelCollection* level) override {
    if (!PiggyBankRewardAniController::ShouldOpen()) return false;
    return PiggyBankRewardAniController::Open(std::move(next), level) != nullptr;
  }
};

// Asked after the first piggy bank's provider: it opens on a win that one does not take.
class PiggyBank2022LevelCompleted final : public ILevelCompletedEvents {
 public:
  bool OpenPiggyBankReward(std::function<void()> next, LevelCollection* level) override {
    if (!PiggyBank2022RewardAniController::ShouldOpen()) return false;
    return PiggyBank2022RewardAniController::Open(std::move(next), level) != nullptr;
  }
};

// Registered and removed by address, so they are objects with static lifetime: a provider that
// died while still in the list would leave a dangling pointer there.
PiggyBankLevelCompleted gLevelCompleted;
PiggyBank2022LevelCompleted gLevelCompleted2022;

// Product type 6 goes to the 2022 piggy bank while it runs and sells the
// item, else to the first piggy bank. The store's extra diamonds of a
// discount step are handed over and then cleared.
void DeliverPiggyBankProduct(const Config::ShopConfig& shopConfig, const std::string& transactionId,
                             BIIAPExtra& extra) {
  PiggyBank2022ActivityModel* piggy2022 = Piggy2022();
  // Both conditions are needed: a running 2022 event must not take an item it does not sell. An
  // empty config id is read as "this shop item belongs to no 2022 piggy".
  if (piggy2022->IsActivityOpened() && !piggy2022->GetConfigIdByShopConfigId(shopConfig.Id()).empty()) {
    // The extra diamonds are read before they are cleared; the other way round the window would be
    // given the cleared amount. The return then keeps the same transaction from also reaching the
    // first piggy bank below.
    piggy2022->PopRewardUIWindow(shopConfig, piggy2022->GetAddDiamonds(), transactionId, &extra);
    piggy2022->ClearAddDiamonds();
    return;
  }
  Piggy()->PopRewardUIWindow(shopConfig, transactionId, &extra);
}

// Which button is built depends on whether the raid is active for the current piggy at this
// moment. A button that already exists is not exchanged from here when the raid starts or ends
// later; the choice is made again only at the next creation.
IMainUIScrollListButton* CreatePiggyButton(engine::Transform* parent) {
  if (Legend()->IsRaidActived(Piggy()->GetActivedPiggyId())) return LegendPiggyBankButtonController::Create(parent);
  return PiggyBankButtonController::Create(parent);
}

void RegisterAnimationEvents() {
  // The initializer of a function-local static runs once per process, so a second install
  // registers no animation event twice. UninstallPiggyBank does not undo this part, and an install
  // after it relies on the registrations still being there.
  static const bool registered = [] {
    using engine::AnimationEvents;
    AnimationEvents::Register<PiggyBankAnimationEvent>("OnAnimationCollectionPlaySound",
                                                       &PiggyBankAnimationEvent::OnAnimationCollectionPlaySound);
    AnimationEvents::Register<PiggyBankAnimationEvent>("OnAnimationCollectionFinish",
                                                       &PiggyBankAnimationEvent::OnAnimationCollectionFinish);
    AnimationEvents::Register<PiggyBankAnimationEvent>("OnAnimationFinish",
                                                       &PiggyBankAnimationEvent::OnAnimationFinish);
    using Arranged = PiggyBankRewardAniActivityController;
    AnimationEvents::Register<Arranged>("OnAnimationCollectionPlaySound", &Arranged::OnAnimationCollectionPlaySound);
    AnimationEvents::Register<Arranged>("OnAnimationCollectionFinish", &Arranged::OnAnimationCollectionFinish);
    AnimationEvents::Register<Arranged>("OnAnimationFinish", &Arranged::OnAnimationFinish);
    // The legend relay takes two events; unlike the other three classes it has no
    // OnAnimationFinish registered.
    AnimationEvents::Register<LegendPiggyBankRewardAniEventController>(
        "OnAnimationCollectionPlaySound", &LegendPiggyBankRewardAniEventController::OnAnimationCollectionPlaySound);
    AnimationEvents::Register<LegendPiggyBankRewardAniEventController>(
        "OnAnimationCollectionFinish", &LegendPiggyBankRewardAniEventController::OnAnimationCollectionFinish);
    AnimationEvents::Register<PiggyBank2022AnimationEvent>("OnAnimationCollectionPlaySound",
                                                           &PiggyBank2022AnimationEvent::OnAnimationCollectionPlaySound);
    AnimationEvents::Register<PiggyBank2022AnimationEvent>("OnAnimationCollectionFinish",
                                                           &PiggyBank2022AnimationEvent::OnAnimationCollectionFinish);
    AnimationEvents::Register<PiggyBank2022AnimationEvent>("OnAnimationFinish",
                                                           &PiggyBank2022AnimationEvent::OnAnimationFinish);
    return true;
  }();
  (void)registered;
}

}  // namespace

void InstallPiggyBank() {
  RegisterAnimationEvents();
  // The same model serves two event types, so it is registered once for each, and
  // UninstallPiggyBank has to name both types as well.
  PiggyBankActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_BANK);
  PiggyBankActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_NEW_PIGGY_BANK);
  LegendPiggyBankActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_RAID);
  PiggyBank2022ActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_BANK_2022);
  engine::PushLayer<PiggyBankLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  // The false marks the automatic call from the lobby check; the lobby button passes true to the
  // same method when the player taps it.
  LobbyFeatureChecks::Register(
      kLegendCheck, [] { return Legend()->TryPlayCollectFullAnimation(Piggy()->GetActivedPiggyId(), false); });
  // The order of these two lines decides who is asked first after a win. Swapped, the 2022 edition
  // would take wins that the first piggy bank wants to show.
  LevelCompletedServices::AddEvents(&gLevelCompleted);
  LevelCompletedServices::AddEvents(&gLevelCompleted2022);
  // The config manager caches the chain it built for the player's segment. After the profile is
  // replaced that chain may belong to another segment, and without this reset it would be served
  // until the next configuration load. Each edition has its own manager and cache, hence the
  // second hook.
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Add(
      kRefreshKey, [] { PiggyBankActivityConfigManager::instance().ResetUserGroup(); });
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Add(
      kRefreshKey2022, [] { PiggyBank2022ActivityConfigManager::instance().ResetUserGroup(); });
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::PiggyBank, &DeliverPiggyBankProduct);
  MainUIActivityButtonListController::RegisterCreator(MainUIActivityButtonListController::ButtonType::PiggyBank,
                                                      &CreatePiggyButton);
  // The event button list's first slot: the piggy bank's own button while the
  // event runs or pays out.
  // In the lobby it takes the offer list's piggy button, so the piggy bank shows one button.
  ActivityButtonListController::RegisterButton(
      kEventListSlot, ActivityButtonListController::ListedButton(
                          MainUIActivityButtonListController::ButtonType::PiggyBank,
                          ActivityButtonListController::LayoutButton<PiggyBankButtonController>(
                              ActivityButtonListController::kPiggyBankButtonLayout,
                              [] { return Piggy()->IsActivityOpened() || Piggy()->IsActivityInReward(); },
                              ActivityButtonListController::kPiggyBankButtonLog)));
  MainUIActivityButtonListController::RegisterCreator(
      MainUIActivityButtonListController::ButtonType::PiggyBank2022,
      [](engine::Transform* parent) -> IMainUIScrollListButton* { return PiggyBank2022ButtonController::Create(parent); });
}

void UninstallPiggyBank() {
  // A receiver is found by its event type together with the full type name of its model, so these
  // pairs must mirror the RegisterReceiver calls of InstallPiggyBank. The lobby features layer is
  // not taken out here.
  ActivityModel::UnregisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_BANK,
                                    engine::FullTypeName<PiggyBankActivityModel>());
  ActivityModel::UnregisterReceiver(EActivityType::OPS_EVENT_TYPE_NEW_PIGGY_BANK,
                                    engine::FullTypeName<PiggyBankActivityModel>());
  ActivityModel::UnregisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_RAID,
                                    engine::FullTypeName<LegendPiggyBankActivityModel>());
  ActivityModel::UnregisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_BANK_2022,
                                    engine::FullTypeName<PiggyBank2022ActivityModel>());
  LobbyFeatureChecks::Unregister(kLegendCheck);
  LevelCompletedServices::RemoveEvents(&gLevelCompleted);
  LevelCompletedServices::RemoveEvents(&gLevelCompleted2022);
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Remove(kRefreshKey);
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Remove(kRefreshKey2022);
  // Delivery and button creators have one place per product or button type, so they are emptied by
  // setting nullptr or an empty creator instead of being removed by key.
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::PiggyBank, nullptr);
  MainUIActivityButtonListController::RegisterCreator(MainUIActivityButtonListController::ButtonType::PiggyBank, {});
  ActivityButtonListController::UnregisterButton(kEventListSlot);
  MainUIActivityButtonListController::RegisterCreator(MainUIActivityButtonListController::ButtonType::PiggyBank2022,
                                                      {});
}

}  // namespace Corvane
