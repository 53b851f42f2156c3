/*
 * Connects the Halloween 2020 event to the shared systems and disconnects it again. Install hands
 * over callbacks for server data, level entry counts, album analytics, purchases and lobby checks,
 * then lets the level windows, the event windows and the ghost curtain install themselves. Most
 * callbacks fetch the model singleton when they run. The two lobby checks share the model's
 * back-from-level flags: the level-up check runs first and leaves the flag that the notice check
 * uses up.
 */
#include "activity/halloween2020/Halloween2020Install.h"

#include <memory>
#include <string>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020LevelEvent.h"
#include "activity/halloween2020/Halloween2020LevelLoading.h"
#include "activity/halloween2020/Halloween2020LevelWindows.h"
#include "activity/halloween2020/Halloween2020Windows.h"
#include "activity/level/ActivityLevelHooks.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalHubModelStore.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/Seam.h"
#include "engine/TypeName.h"
#include "level/core/EventLevelEntry.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

// The two check names serve as keys at install and again at uninstall, so both places must use the
// same constant.
constexpr const char* kTicketCallback = "Halloween2020GoldenTicket";
constexpr const char* kBundleCallback = "Halloween2020LevelBundle";
constexpr const char* kReopenCheck = "CheckHalloween2020";
constexpr const char* kNoticeCheck = "CheckHalloween2020Notice";
constexpr int kTypeNumber = 34;
constexpr int kMapId = 97;  // the event levels' map (level id / 1000)
constexpr EActivityType kType = static_cast<EActivityType>(kTypeNumber);

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

// False means the row belongs to another activity type. True means the row is this event's, even
// when nothing was reported because no album is loaded or the puzzle type differs.
bool RouteCard(const Config::GalleryActivityCardConfig& row, int cardId, bool isReward) {
  if (row.ActivityType() != Halloween2020ActivityModel::kTypeName) return false;
  // The key decides: a card of another album of the key reports nothing.
  const auto& album = M().GalleryActivityConfig;
  if (!album || row.GalleryPuzzleType() != album->GalleryPuzzleType()) return true;
  return Halloween2020ActivityBI::SaveCard(row.ActivityType(), cardId, isReward);
}

// The level-up step clears the world check first, so that the start window
// step after it still sees the way back from the level.
bool LevelUpCheck() {
  // Two flags make the way back last for two rounds of this check. With both set, the first round
  // clears only the world check, so NoticeCheck still finds IsGameToMap; if that is still set in a
  // later round, it is cleared here.
  if (M().IsGameToMap_worldCheck) M().IsGameToMap_worldCheck = false;
  else M().IsGameToMap = false;
  return M().TryPlayLevelUp();
}

// A notice has priority over the start window. When one opens, IsGameToMap is left as it is.
bool NoticeCheck() {
  if (M().TryOpenNoticeWindow()) return true;
  const int last = ClientMgr::Instance()->LastEnterLevelId;
  // The integer division gives the map of a level id: 97012 / 1000 is 97, while 98001 / 1000 is 98
  // and stops here.
  if (!M().IsGameToMap || !M().IsActivityOpened() || last / 1000 != kMapId) return false;
  // Cleared before the window opens, so that one return from a level opens the start window at
  // most once.
  M().IsGameToMap = false;
  if (const auto& open = Halloween2020Windows::Instance().openStart) {
    open(true);
    return true;
  }
  engine::WarnSeamUnfilled("Halloween2020Windows::openStart", "the Halloween start window does not open");
  return false;
}

}  // namespace

void InstallHalloween2020() {
  ActivityReceiver receiver;
  receiver.name = engine::FullTypeName<Halloween2020ActivityModel>();
  receiver.receive = [](const ActivityReceiver::Entry& entry) { M().InitFromServerData(&entry); };
  receiver.model = []() -> ActivityEntity* { return Halloween2020ActivityModel::Instance(); };
  ActivityModel::RegisterReceiver(kType, std::move(receiver));
  // The random-currency reward icon (a reward id below 0) comes from the event's atlas.
  CommonUtils::SetHalloween2020AtlasSource([] { return Halloween2020ActivityModel::Instance()->GetAtlasPath(); });
  // Both providers are functions, so the model and the config manager are looked up when asked for
  // and not held here.
  ActivityLevelModels::Register(
      kType, []() -> ActivityModelInterface* { return Halloween2020ActivityModel::Instance(); },
      []() -> ActivityConfigManagerInterface* { return &Halloween2020ActivityConfigManager::instance(); });
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Halloween2020, std::make_shared<Halloween2020LevelEvent>());
  // Entering a level adds one to its count; the count hook below reads the same counter back.
  EventLevelEntry::SetHook(kTypeNumber, [](int activityLevelId) { M().AddEnterLevelTimes(activityLevelId, 1); });
  EventLevelEntry::SetCountHook(kTypeNumber, [](int activityLevelId) { return M().GetEnterLevelTimes(activityLevelId); });
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Halloween2020,
                                                &RouteCard);
  // The event's album reports through the event's own analytics.
  AlbumBI::SetEventAnalytics(Halloween2020ActivityBI::kAlbumType,
                             {&Halloween2020ActivityBI::OpenGallery, &Halloween2020ActivityBI::ViewCards,
                              &Halloween2020ActivityBI::ShareGallery});
  SeasonalHub::TrackPurchases<Halloween2020ActivityModel>::Register(kTicketCallback, kBundleCallback);
  // The lobby: the level-up animation after an event level, then the notices
  // or, back from an event level, its start window again.
  LobbyFeatureChecks::Register(kReopenCheck, &LevelUpCheck);
  LobbyFeatureChecks::Register(kNoticeCheck, &NoticeCheck);
  Halloween2020LevelWindows::Install();
  Halloween2020WindowsInstall::Install();
  InstallHalloween2020LevelLoading();
}

// Empty functions and null pointers clear the hooks set at install. Keys and type numbers must
// equal those used there, or the old callbacks stay registered.
void UninstallHalloween2020() {
  CommonUtils::SetHalloween2020AtlasSource({});
  // The curtain component was set by InstallHalloween2020LevelLoading, which has no uninstall
  // function of its own, so it is cleared here.
  ActivityLevelHooks::SetGhostCurtainComponent(nullptr);
  ActivityModel::UnregisterReceiver(kType, engine::FullTypeName<Halloween2020ActivityModel>());
  ActivityLevelModels::Unregister(kType);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Halloween2020, nullptr);
  EventLevelEntry::SetHook(kTypeNumber, {});
  EventLevelEntry::SetCountHook(kTypeNumber, {});
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Halloween2020, {});
  AlbumBI::SetEventAnalytics(Halloween2020ActivityBI::kAlbumType, {});
  LobbyFeatureChecks::Unregister(kReopenCheck);
  LobbyFeatureChecks::Unregister(kNoticeCheck);
  // Assigning a fresh value empties the stored window callbacks; openStart then tests as unset and
  // NoticeCheck warns instead of calling it.
  Halloween2020Windows::Instance() = Halloween2020Windows{};
  Halloween2020LevelWindows::Uninstall();
  Halloween2020WindowsInstall::Uninstall();
}

}  // namespace Corvane
