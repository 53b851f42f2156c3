/*
 * Hooks the endless treasure into four places that call back into it: the activity receivers, the
 * lobby feature checks, the store's product delivery and the lobby's button list. Each hook leads
 * to the one model instance or to the button controller, so nothing is kept here. Uninstalling
 * takes back the receiver, the delivery and the button creator, while the lobby layer stays on and
 * answers false whenever the event is not open.
 */
#include "activity/treasure/EndlessTreasureInstall.h"

#include <memory>

#include "activity/ActivityModel.h"
#include "activity/treasure/EndlessTreasureModel.h"
#include "activity/treasure/EndlessTreasureWindows.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ProviderLayers.h"
#include "engine/TypeName.h"
#include "lobby/buttons/MainUIActivityButtonListController.h"

namespace Corvane {

namespace {

EndlessTreasureActivityModel& Treasure() { return *EndlessTreasureActivityModel::Instance(); }

class TreasureLobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  // The order matters: CheckPopMainUI stamps the day and opens the window, so it must not run for
  // an event that is not open.
  bool EndlessTreasurePopMainUI() override { return Treasure().IsActivityOpened() && Treasure().CheckPopMainUI(); }
};

bool HasLobbyLayer() {
  return engine::HasLayer<TreasureLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
}

}  // namespace

void InstallEndlessTreasure() {
  EndlessTreasureActivityModel::RegisterReceiver(EndlessTreasureActivityModel::kType);
  // The layer outlives an uninstall, so a second install must find it and not stack another one.
  if (!HasLobbyLayer())
    engine::PushLayer<TreasureLobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  StoreUIModel::SetProductDelivery(
      StoreUIModel::ProductType::EndlessTreasure2022,
      [](const Config::ShopConfig& shopConfig, const std::string& transactionId, BIIAPExtra& extra) {
        Treasure().OnPurchasedSuccessfully(shopConfig, transactionId, &extra);
      });
  MainUIActivityButtonListController::RegisterCreator(
      MainUIActivityButtonListController::ButtonType::EndlessTreasure2022,
      [](engine::Transform* content) -> IMainUIScrollListButton* {
        return EndlessTreasureButtonController::CreateButton(content);
      });
}

void UninstallEndlessTreasure() {
  ActivityModel::UnregisterReceiver(EndlessTreasureActivityModel::kType,
                                    engine::FullTypeName<EndlessTreasureActivityModel>());
  StoreUIModel::SetProductDelivery(StoreUIModel::ProductType::EndlessTreasure2022, nullptr);
  MainUIActivityButtonListController::RegisterCreator(
      MainUIActivityButtonListController::ButtonType::EndlessTreasure2022, {});
}

}  // namespace Corvane
