/*
 * Connects both cards to the game by filling the registries of other systems with callbacks.
 * InstallMonthCards registers event receivers, store deliveries, lobby checks, button creators,
 * the reminders and the idle hint's question; UninstallMonthCards goes through the same slots and
 * empties them, except for the animation events. Control comes back later through the callbacks,
 * which fetch the model singletons when they run and hold no state themselves. An entry added to
 * one function needs its counterpart in the other.
 */
#include "activity/monthcard/MonthCardInstall.h"

#include <memory>

#include "activity/ActivityModel.h"
#include "activity/monthcard/MonthCardActivityModel.h"
#include "activity/monthcard/MonthCardWindows.h"
#include "activity/monthcard/WeeklyDiamondsActivityModel.h"
#include "activity/monthcard/WeeklyDiamondsWindows.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/ProductDeliveryReady.h"
#include "economy/store/StoreUIModel.h"
#include "engine/TypeName.h"
#include "engine/anim/AnimationClip.h"
#include "guide/idle/IdleGuideFeatures.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/notify/NotificationManager.h"

namespace Corvane {

namespace {

using Product = StoreUIModel::ProductType;

// Looked up at each call, so the registered lambdas carry no pointer to one particular instance.
MonthCardActivityModel& Month() { return *MonthCardActivityModel::Instance(); }
WeeklyDiamondsActivityModel& Weekly() { return *WeeklyDiamondsActivityModel::Instance(); }

}  // namespace

void InstallMonthCards() {
  // The gift and help windows' opening animations tell them they may close.
  static const bool registered = [] {
    // The initialiser of the static runs once per process, so an uninstall followed by another
    // install does not register these two callbacks twice.
    engine::AnimationEvents::Register<MonthCardSignInGiftRewardController>("end",
                                                                           &MonthCardSignInGiftRewardController::end);
    engine::AnimationEvents::Register<MonthCardSignInHelpController>(
        "OnAnimationFinished", &MonthCardSignInHelpController::OnAnimationFinished);
    return true;
  }();
  (void)registered;
  MonthCardActivityModel::RegisterReceiver(MonthCardActivityModel::kType);
  WeeklyDiamondsActivityModel::RegisterReceiver(WeeklyDiamondsActivityModel::kType);

  StoreUIModel::SetProductDelivery(Product::MonthCard,
                                   [](const Config::ShopConfig& row, const std::string& tid, BIIAPExtra&) {
                                     Month().OnPurchased(&row, tid);
                                   });
  // A card paid outside its purchase period stays with the store until a
  // period takes it, rather than being lost.
  SetProductDeliveryReady(static_cast<int32_t>(Product::MonthCard), [] {
    // True lets the delivery go ahead. If the purchase period closes while a payment is still
    // pending, this answers false and OnPurchased is not reached in that attempt.
    if (Month().CanTakePurchase()) return true;
    Month().LogError("Month Card 不在购买期间; the purchase is kept for a later delivery");
    return false;
  });
  StoreUIModel::SetProductDelivery(Product::WeeklyDiamonds,
                                   [](const Config::ShopConfig&, const std::string&, BIIAPExtra&) {
                                     // The weekly card needs neither the shop row nor the
                                     // transaction id, and it registers no readiness question of
                                     // its own.
                                     Weekly().OnPurchaseSuccess();
                                   });

  // The names are the keys by which UninstallMonthCards takes the checks out again, so both places
  // must spell them alike.
  LobbyFeatureChecks::Register("CheckMonthCardActivityBuy", [] { return Month().TryPopMonthCardBuy(); });
  LobbyFeatureChecks::Register("CheckMonthCardActivitySignIn", [] { return Month().TryPopMonthCardSignIn(); });
  LobbyFeatureChecks::Register("CheckWeeklyDiamonds", [] { return Weekly().CheckActivityNoticePop(); });

  using Common = MainUICommonButtonListController;
  Common::RegisterCreator(Common::ButtonType::MonthCardBuy, [](engine::Transform* content) -> IMainUIScrollListButton* {
    // Create answers null outside the purchase period, so the creator may yield no button.
    return MonthCardBuyButtonController::Create(content);
  });
  Common::RegisterCreator(Common::ButtonType::MonthCardSignIn,
                          [](engine::Transform* content) -> IMainUIScrollListButton* {
                            return MonthCardSignInButtonController::Create(content);
                          });
  using Offers = MainUIActivityButtonListController;
  Offers::RegisterCreator(Offers::ButtonType::WeeklyDiamonds, [](engine::Transform* content) -> IMainUIScrollListButton* {
    return WeeklyDiamondsButtonController::Create(content);
  });

  NotificationManager::SetMonthCardReminders(std::make_shared<MonthCardReminders>());
  IdleGuideMonthCard::SetSignInDue([] {
    // Worked out anew for each question: once today is signed its state is no longer CanClaim and
    // the hint is not due.
    return Month().GetStateByDay(Month().GetCurrentDay()) == MonthCardActivityModel::SignInState::CanClaim;
  });
}

void UninstallMonthCards() {
  ActivityModel::UnregisterReceiver(MonthCardActivityModel::kType, engine::FullTypeName<MonthCardActivityModel>());
  ActivityModel::UnregisterReceiver(WeeklyDiamondsActivityModel::kType,
                                    engine::FullTypeName<WeeklyDiamondsActivityModel>());
  StoreUIModel::SetProductDelivery(Product::MonthCard, nullptr);
  StoreUIModel::SetProductDelivery(Product::WeeklyDiamonds, nullptr);
  // The readiness question goes together with the delivery it guards.
  SetProductDeliveryReady(static_cast<int32_t>(Product::MonthCard), nullptr);
  for (const char* check : {"CheckMonthCardActivityBuy", "CheckMonthCardActivitySignIn", "CheckWeeklyDiamonds"})
    LobbyFeatureChecks::Unregister(check);
  // Registering an empty creator replaces the old one, which leaves no callback into this code for
  // that button type.
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::MonthCardBuy, {});
  MainUICommonButtonListController::RegisterCreator(MainUICommonButtonListController::ButtonType::MonthCardSignIn, {});
  MainUIActivityButtonListController::RegisterCreator(MainUIActivityButtonListController::ButtonType::WeeklyDiamonds,
                                                      {});
  NotificationManager::SetMonthCardReminders(nullptr);
  IdleGuideMonthCard::SetSignInDue(nullptr);
}

}  // namespace Corvane
