/*
 * Connects the offer models to the store, the lobby and the level window by handing each service a
 * callback, so that none of them needs to name an offer class. The callbacks hold no model: they
 * ask for the running instance at each call. A purchase goes from the store to the model of its
 * product type, and where that model reports no match, Keep puts it aside under its transaction
 * id. UninstallOfferEvents undoes the registrations by hand, slot by slot, so an entry added to
 * InstallOfferEvents usually needs its counterpart there.
 */
#include "activity/offerevents/OfferEventsInstall.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "activity/ActivityModel.h"
#include "activity/offerevents/MagicBoxModel.h"
#include "activity/offerevents/MagicBoxWindows.h"
#include "activity/offerevents/OfferEventModels.h"
#include "activity/offerevents/OfferEventWindows.h"
#include "config/GameTables.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Log.h"
#include "engine/ProviderLayers.h"
#include "engine/TypeName.h"
#include "engine/anim/AnimationClip.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"
#include "storage/StorageCookActivity.h"

namespace Corvane {

namespace {

using ButtonType = MainUIActivityButtonListController::ButtonType;
using ProductType = StoreUIModel::ProductType;

MagicBoxActivityModel* MagicBox() { return MagicBoxActivityModel::Instance(); }

// Overrides just the two magic box calls and inherits the rest from the forwarding base, so it can
// be laid over the lobby features already set without replacing them.
class MagicBoxLobby final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  bool MagicBoxCanShowMain() override { return MagicBox()->CanShowMain(); }
  void OpenMagicBoxSale() override {
    MagicalSaleMainUIController::Open();
    // Marked as shown by this path itself, right after the window is asked to open and before the
    // analytics event.
    MagicBox()->SetHasShow();
    MagicBoxBI::ShowMain(true);
  }
};

// The magic box pendant in the level-completed window's column of pendants.
class MagicBoxLevelUi final : public ILevelUiEvents {
 public:
  void AddLevelWindowPendants(const LevelWindowPendantCall& call, std::vector<LevelWindowPendantStep>& steps) override {
    // Adds no step unless the level was completed, there is a group to hold the pendant and the
    // event is open at this moment. The event is not checked again when the step runs.
    if (!call.onCompletedWindow || !call.activityGroup || !MagicBox()->IsActivityOpened()) return;
    // The step runs after this call returned, so it copies the group and level out of the call
    // instead of keeping a reference to it.
    steps.push_back({LevelWindowPendant::MagicBox, [group = call.activityGroup, level = call.levelCollection](
                                                       int order, std::function<void()> done) {
                       const bool made = MagicalSaleFloatingObjectController::Open(level, group, order) != nullptr;
                       // The done callback runs only when the pendant was made, and may be empty.
                       // When nothing was made the caller learns it from the false result alone,
                       // so it must not wait for done in that case.
                       if (made && done) done();
                       return made;
                     }});
  }
};

// One object for the whole run: AddEvents and RemoveEvents must be given the same address, or the
// removal would not find what was added.
MagicBoxLevelUi& LevelUi() {
  static MagicBoxLevelUi ui;
  return ui;
}

// A delivery that grants nothing keeps the payment for a later round.
void Keep(bool delivered, const Config::ShopConfig& row, const std::string& tid, const char* what) {
  // The delivery has already run by now, as the caller's argument, so this sees only its result.
  // On true there is nothing left to do; on false the row and transaction id are stored for
  // another try.
  if (delivered) return;
  engine::Debug::LogError(std::string("[offer events] ") + what + " purchase of shop item " + std::to_string(row.Id()) +
                          " matches no offer; kept for a later delivery");
  OfferEvents::KeepForLaterDelivery(row, tid);
}

void RegisterAnimationEvents() {
  // The initializer of a local static runs once per process, so a second install does not register
  // the receivers again. UninstallOfferEvents leaves them in place.
  static const bool registered = [] {
    using Receiver = MagicalSaleAnimationEventReceiver;
    engine::AnimationEvents::Register<Receiver>("ChangeSkinAndAni", &Receiver::ChangeSkinAndAni);
    engine::AnimationEvents::Register<Receiver>("ChangeBox", &Receiver::ChangeBox);
    return true;
  }();
  (void)registered;
}

// These must match, letter for letter, the names registered in InstallOfferEvents. Uninstalling
// walks this list, so a check registered there but absent here would stay behind.
const char* const kChecks[] = {"CheckFoodFestival", "CheckFiveOffers", "CheckLimitOffers", "CheckFive2022Offers"};

// A receiver is taken out by event type together with the full type name of its model, so T must
// be the model that was registered for that type.
template <class T>
void Unregister(EActivityType type) {
  ActivityModel::UnregisterReceiver(type, engine::FullTypeName<T>());
}

}  // namespace

void InstallOfferEvents() {
  RegisterAnimationEvents();
  FiveOffersActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_FIVE_OFFERS);
  FiveOffers2022ActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_FIVE_OFFERS_2022);
  LimitOffersActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_LIMIT_OFFERS);
  FoodFestivalActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_FOOD_FESTIVAL);
  MagicBoxActivityModel::RegisterReceiver(EActivityType::OPS_EVENT_TYPE_UPGRADEPACKAGE);

  // Five offers 2022 has a receiver, a check and a button of its own but no delivery of its own
  // here; the product types handled are the four set below.
  StoreUIModel::SetProductDelivery(ProductType::FiveOffers,
                                   [](const Config::ShopConfig& row, const std::string& tid, BIIAPExtra& extra) {
                                     Keep(DeliverFiveOffersPurchase(row.Id(), &extra), row, tid, "five offers");
                                   });
  StoreUIModel::SetProductDelivery(
      ProductType::LimitOffers, [](const Config::ShopConfig& row, const std::string& tid, BIIAPExtra& extra) {
        Keep(LimitOffersActivityModel::Instance()->OnPurchaseSuccess(row.Id(), &extra), row, tid, "limited offers");
      });
  StoreUIModel::SetProductDelivery(
      ProductType::FoodFestival, [](const Config::ShopConfig& row, const std::string& tid, BIIAPExtra& extra) {
        Keep(FoodFestivalActivityModel::Instance()->OnPurchaseSuccess(row.Id(), &extra), row, tid, "food festival");
      });
  // The magic box keeps an undeliverable purchase itself (and tells the player).
  StoreUIModel::SetProductDelivery(ProductType::UpgradePackage,
                                   [](const Config::ShopConfig& row, const std::string& tid, BIIAPExtra&) {
                                     MagicBox()->PopRewardUIWindow(row, tid);
                                   });

  LobbyFeatureChecks::Register("CheckFoodFestival",
                               [] { return FoodFestivalActivityModel::Instance()->CheckActivityNoticePop(); });
  LobbyFeatureChecks::Register("CheckFiveOffers",
                               [] { return FiveOffersActivityModel::Instance()->CheckActivityNoticePop(); });
  LobbyFeatureChecks::Register("CheckLimitOffers",
                               [] { return LimitOffersActivityModel::Instance()->CheckActivityNoticePop(); });
  LobbyFeatureChecks::Register("CheckFive2022Offers",
                               [] { return FiveOffers2022ActivityModel::Instance()->CheckActivityNoticePop(); });
  engine::PushLayer<MagicBoxLobby>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);

  using Creator = MainUIActivityButtonListController::Creator;
  // Each lambda names the interface as its return type because the create functions return their
  // own button classes, while the list stores one creator signature for all slots.
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::FiveOffers,
      Creator([](engine::Transform* p) -> IMainUIScrollListButton* { return FiveOffersButtonController::CreateButton(p); }));
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::FiveOffers2022, Creator([](engine::Transform* p) -> IMainUIScrollListButton* {
        return FiveOffers2022ButtonController::CreateButton(p);
      }));
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::LimitOffers,
      Creator([](engine::Transform* p) -> IMainUIScrollListButton* { return LimitOfferButtonController::Create(p); }));
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::FoodFestival, Creator([](engine::Transform* p) -> IMainUIScrollListButton* {
        return FoodFestivalButtonController::CreateButton(p);
      }));
  MainUIActivityButtonListController::RegisterCreator(
      ButtonType::UpgradePackage,
      Creator([](engine::Transform* p) -> IMainUIScrollListButton* { return MagicBoxButtonController::Create(p); }));
  LevelUiServices::AddEvents(&LevelUi());
  // A magic box record made by any path gets the offer of the player's payer group.
  CorvaneKit::Storage::ActivityRecordSources::Instance().magicBoxPackageId =
      [](const std::string& activityId) -> std::optional<int> {
    // Answers only for the running magic box event. Another activity id, or a player for whom no
    // offer is configured, gives an empty result rather than an id of 0.
    if (activityId != MagicBox()->ActivityId) return std::nullopt;
    const MagicBoxActivityConfig* mine = MagicBoxActivityModel::Configs().GetMineActivityConfig();
    return mine ? std::optional<int>(mine->Id()) : std::nullopt;
  };
}

void UninstallOfferEvents() {
  Unregister<FiveOffersActivityModel>(EActivityType::OPS_EVENT_TYPE_FIVE_OFFERS);
  Unregister<FiveOffers2022ActivityModel>(EActivityType::OPS_EVENT_TYPE_FIVE_OFFERS_2022);
  Unregister<LimitOffersActivityModel>(EActivityType::OPS_EVENT_TYPE_LIMIT_OFFERS);
  Unregister<FoodFestivalActivityModel>(EActivityType::OPS_EVENT_TYPE_FOOD_FESTIVAL);
  Unregister<MagicBoxActivityModel>(EActivityType::OPS_EVENT_TYPE_UPGRADEPACKAGE);
  // Four deliveries but five button slots are cleared, since five offers 2022 has no product type
  // in this list.
  for (ProductType t : {ProductType::FiveOffers, ProductType::LimitOffers, ProductType::FoodFestival,
                        ProductType::UpgradePackage})
    StoreUIModel::SetProductDelivery(t, nullptr);
  // Removes the checks by name; the lobby feature layer pushed at install is not popped here.
  for (const char* check : kChecks) LobbyFeatureChecks::Unregister(check);
  for (ButtonType t : {ButtonType::FiveOffers, ButtonType::FiveOffers2022, ButtonType::LimitOffers,
                       ButtonType::FoodFestival, ButtonType::UpgradePackage})
    MainUIActivityButtonListController::RegisterCreator(t, {});
  LevelUiServices::RemoveEvents(&LevelUi());
  CorvaneKit::Storage::ActivityRecordSources::Instance().magicBoxPackageId = nullptr;
  // These flags are static, so they would carry over into the next install and must be reset by
  // hand.
  FiveOffersActivityModel::Poped = false;
  FiveOffers2022ActivityModel::Poped = false;
  LimitOffersActivityModel::Poped = false;
  FoodFestivalActivityModel::Poped = false;
}

}  // namespace Corvane
