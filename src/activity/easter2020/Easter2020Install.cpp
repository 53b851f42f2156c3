#include "activity/easter2020/Easter2020Install.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020LevelEvent.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020Windows.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalLevelWarningWindow.h"
#include "activity/ui/ActivityButtonListController.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/LevelUiSeams.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/StoreUIModel.h"
#include "engine/TypeName.h"

namespace Corvane {

namespace {

constexpr const char* kCouponCallback = "Easter2020GoldenCoupon";
constexpr const char* kReopenCheck = "CheckEaster2020";
constexpr const char* kNoticeCheck = "CheckEaster2020Notice";
constexpr EActivityType kType = static_cast<EActivityType>(25);

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }

bool RouteCard(const Config::GalleryActivityCardConfig& row, int cardId, bool isReward) {
  if (row.ActivityType() != Easter2020ActivityModel::kTypeName) return false;
  // The key decides: a card of another album of the key reports nothing.
  const auto& album = M().GalleryActivityConfig;
  if (!album || row.GalleryPuzzleType() != album->GalleryPuzzleType()) return true;
  return Easter2020ActivityBI::SaveCard(row.ActivityType(), cardId, isReward);
}

// Golden items share one product type: only this event's coupon is taken.
void DeliverCoupon(const Config::ShopConfig& shopConfig, BIIAPExtra& extra) {
  auto cfg = M().EventConfig();
  // Without the event row yet, the model keeps the id until the entry tells whether it is its coupon.
  if (cfg && cfg->PassShopId() != shopConfig.Id()) return;
  // The store put the purchase's transaction id in the analytics record.
  M().TryPopBuyGoldenCouponRewardUi(shopConfig, extra.transactionId);
}

// The quit warning of a level that collected bells.
using Easter2020LevelUi = SeasonalLevelUi<Easter2020DiscontinueWarningController, 3>;

Easter2020LevelUi& LevelUi() { return Easter2020LevelUi::Instance(); }

}  // namespace

void InstallEaster2020() {
  Easter2020ActivityModel::RegisterReceiver(kType);
  ActivityLevelModels::Register(
      kType, []() -> ActivityModelInterface* { return Easter2020ActivityModel::Instance(); },
      []() -> ActivityConfigManagerInterface* { return &Easter2020ActivityConfigManager::instance(); });
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Easter2020, std::make_shared<Easter2020LevelEvent>());
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Easter2020, &RouteCard);
  LevelUiServices::AddEvents(&LevelUi());
  StoreUIModel::Instance()->AddOnGetIPARewardCallback(kCouponCallback, &DeliverCoupon,
                                                      static_cast<int>(StoreUIModel::ProductType::Gold));
  // The lobby: the main window after an event level, then the daily and the multiplier notice.
  LobbyFeatureChecks::Register(kReopenCheck, [] { return M().CheckActivityNoticePop(); });
  LobbyFeatureChecks::Register(kNoticeCheck, [] {
    return Easter2020ActivityModelHelper::CheckActivityNoticePop() ||
           Easter2020ActivityModelHelper::CheckDoubleRewardNoticePop();
  });
  ActivityButtonListController::RegisterButton(Easter2020ButtonController::kSlot,
                                               [](engine::Transform* list) -> engine::Component* {
                                                 return Easter2020ActivityModelHelper::CreateButton(list);
                                               });
  InstallEaster2020Windows();
  InstallEaster2020RewardWindows();
  InstallEaster2020EntryButton();
  // The event's album reports through the event's own analytics.
  AlbumBI::SetEventAnalytics(Easter2020ActivityModel::kTypeName,
                             {&Easter2020ActivityBI::OpenGallery, &Easter2020ActivityBI::ViewCards,
                              &Easter2020ActivityBI::ShareGallery});
}

void UninstallEaster2020() {
  ActivityModel::UnregisterReceiver(kType, engine::FullTypeName<Easter2020ActivityModel>());
  ActivityLevelModels::Unregister(kType);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Easter2020, nullptr);
  LevelUiServices::RemoveEvents(&LevelUi());
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Easter2020, {});
  LobbyFeatureChecks::Unregister(kReopenCheck);
  LobbyFeatureChecks::Unregister(kNoticeCheck);
  ActivityButtonListController::UnregisterButton(Easter2020ButtonController::kSlot);
  Easter2020Windows::Instance() = Easter2020Windows{};
  AlbumBI::SetEventAnalytics(Easter2020ActivityModel::kTypeName, {});
}

}  // namespace Corvane
