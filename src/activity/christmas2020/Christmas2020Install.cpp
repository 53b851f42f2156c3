/*
 * Connects the Christmas 2020 event to the shared registries for activities, level entry,
 * purchases, the album, lobby buttons and effects. Installing mostly stores callbacks, and these
 * reach the model through M() when they run, so they read its state at that moment. Windows open
 * through the hooks held in Christmas2020Windows, and an unfilled openStart or openMain hook logs
 * a warning in place of a window. The lobby calls ReturnCheck, which opens at most one window per
 * run and uses flags on the model to remember what is still owed. UninstallChristmas2020 takes
 * registrations out again by the same keys or by putting empty values in their place.
 */
#include "activity/christmas2020/Christmas2020Install.h"

#include <memory>
#include <string>

#include "activity/ActivityModel.h"
#include "activity/ActivityModelInterface.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumWindows.h"
#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020HubWindows.h"
#include "activity/christmas2020/Christmas2020LevelEvent.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/christmas2020/Christmas2020MainWindow.h"
#include "activity/christmas2020/Christmas2020LobbyButton.h"
#include "activity/level/ActivityUtils.h"
#include "activity/seasonal/SeasonalHubModelStore.h"
#include "app/EventDispatcher.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/TypeName.h"
#include "engine/ui/Selectable.h"
#include "level/core/EventLevelEntry.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/buttons/MainUIScrollListButton.h"
#include "ui/NoticeController.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "ui/widgets/SkeletonAnimationTriggers.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

constexpr const char* kTicketCallback = "Christmas2020GoldenTicket";
constexpr const char* kBundleCallback = "Christmas2020LevelBundle";
// The check is both registered and unregistered under this name, so the two calls must go on
// sharing the constant.
constexpr const char* kReturnCheck = "CheckChristmas2020";
constexpr EActivityType kType = static_cast<EActivityType>(Christmas2020ActivityModel::kTypeNumber);
using ButtonType = MainUICommonButtonListController::ButtonType;

// The instance is dereferenced without a test, so it has to exist by the time a callback using
// this runs.
Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

// A newly saved card of this event's album (its type and puzzle type) is reported by this event.
bool RouteCard(const Config::GalleryActivityCardConfig& row, int cardId, bool isReward) {
  // False means the card is of another activity type. True means the card belongs here, even when
  // nothing is reported.
  if (row.ActivityType() != Christmas2020ActivityModel::kTypeName) return false;
  // The key decides: a card of another album of the key reports nothing.
  const auto& album = M().GalleryActivityConfig;
  // With no album configured there is no puzzle type to compare, so the card is claimed without a
  // report, just like a card whose puzzle type differs.
  if (!album || row.GalleryPuzzleType() != album->GalleryPuzzleType()) return true;
  Christmas2020ActivityBI::SaveCard(cardId, isReward);
  return true;
}

// Returns whether a window was opened, which ReturnCheck passes on as its own result.
bool OpenStart() {
  if (const auto& open = Christmas2020Windows::Instance().openStart) {
    open(true);
    return true;
  }
  engine::WarnSeamUnfilled("Christmas2020Windows::openStart", "the Christmas start window does not open");
  return false;
}

// The lobby's return routine: the notice due today, the win-streak window
// after an event level, the track's level-up replay, then the main window
// the event asked for when its level was left, or the start window that the
// event's scene reload asked for.
bool ReturnCheck() {
  // Steps run in order of priority, and the first one that shows something ends the run with true.
  // The steps below it are not reached, so their flags stay set for a later return to the lobby.
  auto& m = M();
  if (m.TryOpenNoticeWindow()) return true;
  if (m.TryOpenWinStreakWindow()) return true;
  // One run clears one flag. With both set, the first run to get here clears
  // IsGameToMap_worldCheck and leaves IsGameToMap, and the next one clears IsGameToMap. A run that
  // ended at the notice or the win-streak window clears neither.
  if (m.IsGameToMap_worldCheck) m.IsGameToMap_worldCheck = false;
  else m.IsGameToMap = false;
  // The replay takes the place of the requested main window, so the request is dropped here.
  // Otherwise the main window would open again on the next return.
  if (m.TryPlayLevelUp()) {
    m.mNeedOpenEaster = false;
    return true;
  }
  // TakeOpenLevelStartWindow stands first in the condition, so it runs even when the event is not
  // open. This exit leaves mNeedOpenEaster as it was, so a pending main window can still follow on
  // a later run.
  if (Christmas2020ActivityModelHelper::TakeOpenLevelStartWindow() && m.IsActivityOpened()) return OpenStart();
  // While the event is neither open nor in its reward phase the request is kept, not dropped.
  if (m.mNeedOpenEaster && (m.IsActivityOpened() || m.IsActivityInReward())) {
    // Cleared before the hook is tested, so an unfilled hook warns once per request and not on
    // every return.
    m.mNeedOpenEaster = false;
    if (const auto& open = Christmas2020Windows::Instance().openMain) {
      open(true, m.autoShowPlay);
      return true;
    }
    engine::WarnSeamUnfilled("Christmas2020Windows::openMain", "the Christmas main window does not open");
  }
  return false;
}

}  // namespace

void InstallChristmas2020() {
  Christmas2020ActivityModel::RegisterReceiver(kType);
  ActivityLevelModels::Register(
      kType, []() -> ActivityModelInterface* { return Christmas2020ActivityModel::Instance(); },
      []() -> ActivityConfigManagerInterface* { return &Christmas2020ActivityConfigManager::instance(); });
  // Entering an event level adds one to that level's entry count and marks the level as begun. The
  // count hook below reads the same counter: a level entered twice through here has gone up by 2.
  EventLevelEntry::SetHook(Christmas2020ActivityModel::kTypeNumber, [](int activityLevelId) {
    M().AddEnterLevelTimes(activityLevelId, 1);
    M().SetBeginLevel(true);
  });
  EventLevelEntry::SetCountHook(Christmas2020ActivityModel::kTypeNumber,
                                [](int activityLevelId) { return M().GetEnterLevelTimes(activityLevelId); });
  SeasonalHub::TrackPurchases<Christmas2020ActivityModel>::Register(kTicketCallback, kBundleCallback);
  LobbyFeatureChecks::Register(kReturnCheck, &ReturnCheck);
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Christmas2020, std::make_shared<Christmas2020LevelEvent>());
  Christmas2020LevelWindows::Install();
  Christmas2020MainUIController::Install();
  // The slot is keyed by owner, and uninstalling passes an empty function for the same owner.
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Christmas2020, &RouteCard);
  auto& album = AlbumEventHooks::Instance();
  album.christmas2020Live = [] { return M().IsGalleryUnlocked(); };
  // Opened from the album, both arguments are false, whereas the lobby return passes true and the
  // model's autoShowPlay.
  album.openChristmas2020Main = [] {
    if (const auto& open = Christmas2020Windows::Instance().openMain) open(false, false);
    else engine::WarnSeamUnfilled("Christmas2020Windows::openMain", "the Christmas main window does not open");
  };
  // The Christmas albums (2020 and 2021) report their funnel through this event.
  AlbumBI::SetEventAnalytics(Christmas2020ActivityModel::kTypeName,
                             {&Christmas2020ActivityBI::OpenGallery, &Christmas2020ActivityBI::ViewCards,
                              &Christmas2020ActivityBI::ShareGallery});
  Christmas2020ButtonController::Install();
  Christmas2020HubWindows::Install();
  // The offline notice of a purchase: the common confirm window, no close button.
  auto& windows = Christmas2020Windows::Instance();
  // A confirm hook that is already set is kept. Uninstalling resets the whole hook table, so the
  // next install fills this one again.
  if (!windows.openConfirm)
    windows.openConfirm = [](const std::string& textKey) {
      // The key is turned into text when the notice opens, not when the hook is installed.
      NoticeUIData data;
      data.DescString = UIRoot::LocalizePlainText(textKey);
      data.HasCloseButton = false;
      CommonUtils::OpenCommonConfirmWindow(std::move(data));
    };
  // The chef figures of the pop-ups wear the Christmas skin while the event runs.
  ChefAvatar::ChristmasOpen() = [] { return M().IsActivityOpened(); };
  // The coins that fly to the event button are drawn from the event's atlas.
  ui::EffectManager::SetEventAtlasSource(ui::EffectManager::kChristmas2020Button, [] { return M().GetAtlasPath(); });
}

void UninstallChristmas2020() {
  // The receiver is identified by the activity type together with the full type name of the model
  // class, so both must match what was registered.
  ActivityModel::UnregisterReceiver(kType, engine::FullTypeName<Christmas2020ActivityModel>());
  ActivityLevelModels::Unregister(kType);
  EventLevelEntry::SetHook(Christmas2020ActivityModel::kTypeNumber, {});
  EventLevelEntry::SetCountHook(Christmas2020ActivityModel::kTypeNumber, {});
  LobbyFeatureChecks::Unregister(kReturnCheck);
  GalleryActivityModelManager::AddCardAnalytics(GalleryActivityModelManager::AnalyticsOwner::Christmas2020, {});
  AlbumEventHooks::Instance().christmas2020Live = nullptr;
  AlbumEventHooks::Instance().openChristmas2020Main = nullptr;
  AlbumBI::SetEventAnalytics(Christmas2020ActivityModel::kTypeName, {});
  Christmas2020ButtonController::Uninstall();
  Christmas2020HubWindows::Uninstall();
  ActivityUtils::SetLevelEvent(ActivityLevelSlot::Christmas2020, nullptr);
  Christmas2020LevelWindows::Uninstall();
  // Assigning a fresh object empties the hooks in one step, openStart, openMain and openConfirm
  // among them. It comes after the level and hub windows have run their own uninstall.
  Christmas2020Windows::Instance() = Christmas2020Windows{};
  ChefAvatar::ChristmasOpen() = nullptr;
  ui::EffectManager::SetEventAtlasSource(ui::EffectManager::kChristmas2020Button, {});
}

}  // namespace Corvane
