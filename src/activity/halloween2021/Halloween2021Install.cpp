/*
 * Ties the event's model and the battle pass's model to the game's registries. Server entries
 * reach the models through receivers, purchases through two store callbacks split by product type,
 * and level code through the activity type and the level slot. The callbacks keep no state of
 * their own: each asks the model or config singletons when it is called. Install finishes with the
 * level windows, the hub pop-ups and the scene, which have installers of their own.
 */
#include "activity/halloween2021/Halloween2021Install.h"

#include <memory>
#include <string>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2021/Halloween2021ActivityBI.h"
#include "activity/halloween2021/Halloween2021Define.h"
#include "activity/halloween2021/Halloween2021HubPopups.h"
#include "activity/halloween2021/Halloween2021LevelEvent.h"
#include "activity/halloween2021/Halloween2021LevelWindows.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/halloween2021/Halloween2021Scene.h"
#include "activity/level/ActivityUtils.h"
#include "config/GameTables.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ProviderLayers.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"
#include "lobby/buttons/IMainUIScrollListButton.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "storage/StorageCookActivity.h"
#include "ui/UIRoot.h"

namespace Corvane {

namespace {

constexpr const char* kGoldenCallback = "CommonBattlePassGolden";
constexpr const char* kBundleCallback = "Halloween2021Bundle";
// Both type constants are derived from the models' own kType, so registering and unregistering
// cannot drift apart.
constexpr EActivityType kType = static_cast<EActivityType>(Halloween2021Model::kType);
constexpr EActivityType kPassType = static_cast<EActivityType>(CommonBattlePassActivityModel::kType);

// These helpers dereference the singleton directly, so Instance() must not be null whenever one of
// the callbacks runs.
Halloween2021Model& M() { return *Halloween2021Model::Instance(); }
CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }

class Halloween2021LobbyFeatures final : public ForwardingLobbyFeatures {
 public:
  using ForwardingLobbyFeatures::ForwardingLobbyFeatures;
  // Both halves are required: with the event open and the pass closed the answer is false.
  bool Halloween2021AndBattlePassOpened() override { return M().IsActivityOpened() && Pass().IsActivityOpened(); }
};

// Tells whether this layer is already in place, so that a repeated install does not stack a second
// one on top.
bool HasLobbyLayer() {
  return engine::HasLayer<Halloween2021LobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
}

void DeliverGolden(const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
  // Runs for every delivery that reaches this callback, before the id check below; that check
  // limits only the purchase report.
  Pass().OnBuyGoldenSucc(shopConfig);
  // The pass's own golden item reports its purchase (reward 101, amount 0).
  auto cfg = CommonBattlePassActivityConfigManager::Instance().GetActivityConfig();
  // Without a pass config there is nothing to compare with, so the report is skipped although the
  // purchase has already been passed to the model.
  if (cfg && cfg->GoldenTicketShopItem() == shopConfig.Id())
    StoreUIModel::Instance()->SendMonetizationIAPBIByRewardId(shopConfig, 101, 0, extra.transactionId, nullptr);
}
void DeliverBundle(const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
  M().OnBuyBundle(shopConfig, extra.transactionId);
}

}  // namespace

void InstallHalloween2021() {
  Halloween2021Model::RegisterReceiver(kType);
  // Every battle-pass entry reaches the pass, whatever its sub type; a sub type
  // other than Halloween 2021 only has no golden-pass shop row.
  CommonBattlePassActivityModel::RegisterReceiver(kPassType);
  // The level registry gets functions rather than pointers, so the model and its config manager
  // are looked up on demand and not fixed at install.
  ActivityLevelModels::Register(
      kType, []() -> ActivityModelInterface* { return Halloween2021Model::Instance(); },
      []() -> ActivityConfigManagerInterface* { return &Halloween2021ConfigManager::Instance(); });
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Halloween2021, std::make_shared<Halloween2021LevelEvent>());
  CorvaneKit::Storage::ActivityRecordSources::Instance().halloween2021FreeDecorationCoin =
      [](const std::string&) -> std::optional<int> {
    auto global = Halloween2021ConfigManager::Instance().GlobalConfig;
    // A missing config gives nullopt, which stays distinct from a configured amount of 0.
    return global ? std::optional<int>(global->FreeDecorationCoin()) : std::nullopt;
  };
  auto* store = StoreUIModel::Instance();
  // Golden passes arrive as the Gold product type and bundles as ActivityToken; the type given
  // here decides which purchases each callback sees.
  store->AddOnGetIPARewardCallback(kGoldenCallback, &DeliverGolden, static_cast<int>(StoreUIModel::ProductType::Gold));
  store->AddOnGetIPARewardCallback(kBundleCallback, &DeliverBundle,
                                   static_cast<int>(StoreUIModel::ProductType::ActivityToken));
  if (!HasLobbyLayer())
    engine::PushLayer<Halloween2021LobbyFeatures>(&LobbyFeatureChecks::Features, &LobbyFeatureChecks::SetFeatures);
  // The event's album reports through the event's own analytics.
  AlbumBI::SetEventAnalytics(Halloween2021ActivityBI::kTypeName,
                             {&Halloween2021ActivityBI::OpenGallery, &Halloween2021ActivityBI::ViewCards,
                              &Halloween2021ActivityBI::ShareGallery});
  Halloween2021LevelWindows::Install();
  InstallHalloween2021HubPopups();
  InstallHalloween2021Scene();
}

void UninstallHalloween2021() {
  // A receiver is removed by its type together with the full class name, so both must match what
  // was registered.
  ActivityModel::UnregisterReceiver(kType, engine::FullTypeName<Halloween2021Model>());
  ActivityModel::UnregisterReceiver(kPassType, engine::FullTypeName<CommonBattlePassActivityModel>());
  ActivityLevelModels::Unregister(kType);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Halloween2021, nullptr);
  ActivityUtils::SetAddTokenCallback(Halloween2021Define::REWARD_ACTIVITYTOKEN_ID, nullptr);
  CorvaneKit::Storage::ActivityRecordSources::Instance().halloween2021FreeDecorationCoin = nullptr;
  AlbumBI::SetEventAnalytics(Halloween2021ActivityBI::kTypeName, {});
  UninstallHalloween2021HubPopups();
  // The pop-ups' uninstall above empties two slots of this table; replacing the table clears the
  // slots filled by other code too.
  Halloween2021Windows::Instance() = Halloween2021Windows{};
  CommonBattlePassWindows::Instance() = CommonBattlePassWindows{};
  Halloween2021LevelWindows::Uninstall();
  UninstallHalloween2021Scene();
}

}  // namespace Corvane
