#include "activity/piggybank/PiggyBankInstall.h"

#include <memory>

#include "activity/ActivityModel.h"
#include "activity/piggybank/LegendPiggyBankModel.h"
#include "activity/piggybank/LegendPiggyBankWindows.h"
#include "activity/piggybank/PiggyBankActivityModel.h"
#include "activity/piggybank/PiggyBankWindows.h"
#include "app/SDKEventsHooks.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/TypeName.h"
#include "engine/anim/AnimationClip.h"
#include "level/ui/LevelCompletedSeams.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"

namespace Corvane {

namespace {

constexpr const char* kRefreshKey = "piggy bank";
constexpr const char* kLegendCheck = "CheckLegendPiggyBank";

PiggyBankActivityModel* Piggy() { return PiggyBankActivityModel::Instance(); }
LegendPiggyBankActivityModel* Legend() { return LegendPiggyBankActivityModel::Instance(); }

class PiggyBankLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool PiggyBankIsFull() override { return Piggy()->GetIsFull(); }
  void PiggyBankSetAutoOpenFullWindow() override { Piggy()->IsAutoOpenFullWindow = true; }
  bool PiggyBankAutoOpenState() override { return Piggy()->GetAutoOpenState(); }
  void OpenPiggyBankMain() override { PiggyBankMainUIController::Open(true); }
};

class PiggyBankLevelCompleted final : public ILevelCompletedEvents {
 public:
  bool OpenPiggyBankReward(std::function<void()> next, LevelCollection* level) override {
    if (!PiggyBankRewardAniController::ShouldOpen()) return false;
    return PiggyBankRewardAniController::Open(std::move(next), level) != nullptr;
  }
};

PiggyBankLevelCompleted gLevelCompleted;

IMainUIScrollListButton* CreatePiggyButton(engine::Transform* parent) {
  if (Legend()->IsRaidActived(Piggy()->GetActivedPiggyId())) return LegendPiggyBankButtonController::Create(parent);
  return PiggyBankButtonController::Create(parent);
}

void RegisterAnimationEvents() {
  static const bool registered = [] {
    using engine::AnimationEvents;
    AnimationEvents::Register<PiggyBankAnimationEvent>("OnAnimationCollectionPlaySound",
                                                       &PiggyBankAnimationEvent::OnAnimationCollectionPlaySound);
    AnimationEvents::Register<PiggyBankAnimationEvent>("OnAnimationCollectionFinish",
                                                       &PiggyBankAnimationEvent::OnAnimationCollectionFinish);
    AnimationEvents::Register<PiggyBankAnimationEvent>("OnAnimationFinish",
                                                       &PiggyBankAnimationEvent::OnAnimationFinish);
    AnimationEvents::Register<LegendPiggyBankRewardAniEventController>(
        "OnAnimationCollectionPlaySound", &LegendPiggyBankRewardAniEventController::OnAnimationCollectionPlaySound);
    AnimationEvents::Register<LegendPiggyBankRewardAniEventController>(
        "OnAnimationCollectionFinish", &LegendPiggyBankRewardAniEventController::OnAnimationCollectionFinish);
    return true;
  }();
  (void)registered;
}

}  // namespace

void InstallPiggyBank() {
  RegisterAnimationEvents();
  PiggyBankActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_BANK);
  PiggyBankActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_NEW_PIGGY_BANK);
  LegendPiggyBankActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_RAID);
  if (!dynamic_cast<PiggyBankLobbyFeatures*>(&LobbyFeatureChecks::Features()))
    LobbyFeatureChecks::PushLayer(std::make_unique<PiggyBankLobbyFeatures>(LobbyFeatureChecks::Features()));
  LobbyFeatureChecks::Register(
      kLegendCheck, [] { return Legend()->TryPlayCollectFullAnimation(Piggy()->GetActivedPiggyId(), false); });
  LevelCompletedServices::AddEvents(&gLevelCompleted);
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Add(
      kRefreshKey, [] { PiggyBankActivityConfigManager::instance().ResetUserGroup(); });
  StoreUIModel::SetProductDelivery(
      StoreUIModel::ProductType::PiggyBank,
      [](const Config::ShopConfig& shopConfig, const std::string& transactionId, BIIAPExtra& extra) {
        Piggy()->PopRewardUIWindow(shopConfig, transactionId, &extra);
      });
  MainUIActivityButtonListController::RegisterCreator(MainUIActivityButtonListController::ButtonType::PiggyBank,
                                                      &CreatePiggyButton);
}

void UninstallPiggyBank() {
  ActivityModel::UnregisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_BANK,
                                    engine::FullTypeName<PiggyBankActivityModel>());
  ActivityModel::UnregisterReceiver(EActivityType::OPS_EVENT_TYPE_NEW_PIGGY_BANK,
                                    engine::FullTypeName<PiggyBankActivityModel>());
  ActivityModel::UnregisterReceiver(EActivityType::OPS_EVENT_TYPE_PIGGY_RAID,
                                    engine::FullTypeName<LegendPiggyBankActivityModel>());
  LobbyFeatureChecks::Unregister(kLegendCheck);
  LevelCompletedServices::RemoveEvents(&gLevelCompleted);
  SDKEventsHooks::Instance().refreshAfterProfileReplaced.Remove(kRefreshKey);
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::PiggyBank, nullptr);
  MainUIActivityButtonListController::RegisterCreator(MainUIActivityButtonListController::ButtonType::PiggyBank, {});
}

}  // namespace Corvane
