/*
 * Joins the snow and bell phases of the Christmas event into one state and acts on it.
 * CurrentState() is worked out afresh from both phase models on each call, and the notices, the
 * lobby button, the left-time text and the bell entry branch on it. Windows open through the hooks
 * in XmasWindows. The bell scene is entered in two steps: EnterBellActivityScene() notes whether
 * the level start window should follow and asks for the scene change, then
 * CreateBellActivityScene() opens the windows and uses up that note.
 */
#include "activity/xmas/XmasActivityModelHelper.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <optional>

#include "activity/album/GalleryActivityModel.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasLobby.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Seam.h"
#include "engine/ui/Graphic.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/UiLoadingController.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CorvaneKit::Storage::StorageCookXmasActivity;
using S = XmasActivityModelHelper::ActivityState;
// 24 * 60 * 60 * 1000: the least gap in milliseconds between two notices under the same key.
constexpr int64_t kDayMs = 86'400'000;

// A function-local static exists from its first use, whatever the order in which other statics are
// set up. Empty means that DeviceNowMs() reads the system clock.
std::function<int64_t()>& DeviceClock() {
  static std::function<int64_t()> clock;
  return clock;
}
std::function<void()>& SceneChanger() {
  static std::function<void()> change;
  return change;
}

// Milliseconds since the Unix epoch by the device's clock, so the notice gap moves when the player
// changes the device time; the bell countdown uses ServerNow() instead.
int64_t DeviceNowMs() {
  if (DeviceClock()) return DeviceClock()();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }
XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }

// An unset hook gives a warning and nothing more, so the caller's stamps, flags and return value
// are the same whether or not a window opened.
template <class F, class... A>
void Window(const F& hook, const char* name, A&&... args) {
  if (hook) hook(std::forward<A>(args)...);
  else engine::WarnSeamUnfilled(std::string("XmasWindows::") + name, "the Christmas window does not open");
}

std::string Remaining(uint64_t target, uint64_t now) {
  // Tested before the subtraction because both values are unsigned: target 5 and now 7 would wrap
  // to a huge number instead of -2. Equal times still give a text, for 0 left.
  if (target < now) return {};
  const uint64_t left = target - now;
  return CommonUtils::FormatLongToTimeStr(static_cast<int64_t>(std::min<uint64_t>(left, INT64_MAX)), false);
}

}  // namespace

// Carries the request for the level start window across the scene change; it lives in memory only
// and does not survive a restart.
bool XmasActivityModelHelper::openLevelStartWindow_ = false;

XmasWindows& XmasWindows::Instance() {
  static XmasWindows windows;
  return windows;
}

// The notice checks build their preference keys from these names. Renaming one orphans the stored
// stamps, and its notice would pop again.
const char* XmasActivityModelHelper::StateName(ActivityState state) {
  switch (state) {
    case S::None: return "None";
    case S::Snow: return "Snow";
    case S::SnowCompletedButBellNotStart: return "SnowCompletedButBellNotStart";
    case S::SnowNotCompletedAndBellStart: return "SnowNotCompletedAndBellStart";
    case S::Bell: return "Bell";
    case S::RewardSnow: return "RewardSnow";
    case S::RewardBell: return "RewardBell";
  }
  // Reached only by a value outside the enum; with no default case above, a compiler can warn
  // about a state that was added but not named.
  return "None";
}

// The first matching test wins, so the order is part of the rule: reward periods come first, then
// the snow period, then what is open. For example, an open snow phase gives Snow, but once the
// bell period has begun the same phase gives SnowNotCompletedAndBellStart.
S XmasActivityModelHelper::CurrentState() {
  XmasSnowActivityModel& snow = Snow();
  XmasBellActivityModel& bell = Bell();
  // Snow never counts as completed before its server data has arrived.
  const bool snowCompleted = snow.initedFromServer() && snow.AllStagesClaimed();
  const bool snowWindow = snow.IsInActivityPeriod();
  const bool bellWindow = bell.IsInBellActivityPeriod();
  if (snow.IsActivityInReward()) return S::RewardSnow;
  // The bell reward state also needs every snow stage claimed; without that the tests below
  // decide.
  if (bell.IsActivityInReward() && snowCompleted) return S::RewardBell;
  // All states below, Bell included, exist only inside the snow model's activity period.
  if (!snowWindow) return S::None;
  const bool snowOpen = snow.IsActivityOpened();
  if (snowOpen && bellWindow) return S::SnowNotCompletedAndBellStart;
  if (snowOpen) return S::Snow;
  // Snow is no longer open here. An open bell gives Bell, a closed one gives the waiting state if
  // snow was completed and None if not.
  const bool bellOpen = bell.IsActivityOpened();
  if (snowCompleted && !bellOpen) return S::SnowCompletedButBellNotStart;
  return bellOpen ? S::Bell : S::None;
}

// The three states before Bell share 23, Bell alone has 24, and None and both reward states give
// 0. CheckActivityNoticePop() uses the number to choose the model whose storage it fetches.
int XmasActivityModelHelper::CurrentActivityType() {
  switch (CurrentState()) {
    case S::Snow:
    case S::SnowCompletedButBellNotStart:
    case S::SnowNotCompletedAndBellStart: return 23;
    case S::Bell: return 24;
    default: return 0;
  }
}

// Finds the record of the id or makes it on the first request, so a call can write to the save.
// Null only while the save is not loaded.
std::shared_ptr<StorageCookXmasActivity> XmasActivityModelHelper::GetStorage(const std::string& activityId) {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) return nullptr;
  auto& holder = cook->ActivityDataNew.Get();
  // Every configured decoration has its entry: a record made in the snow
  // phase, before the bell tables arrived, gets them once they are there
  // (without an entry a decoration could never be built).
  auto addDecorations = [](StorageCookXmasActivity& r) {
    // Entries already present are left alone, so repeated calls do not reset a decoration's
    // progress.
    for (const auto& row : Bell().Config().XmasDecorationConfigs())
      if (row && !r.Decorations.ContainsKey(row->DecorID()))
        r.Decorations.Set(row->DecorID(), std::make_shared<CorvaneKit::Storage::StorageCookXmasActivityDecorations>());
  };
  if (auto r = CorvaneKit::Storage::FindActivityRecord<StorageCookXmasActivity>(holder, activityId)) {
    addDecorations(*r);
    return r;
  }
  auto r = std::make_shared<StorageCookXmasActivity>();
  // The starting amounts are given only when the record is made; the branch for an existing record
  // adds decorations and leaves the currencies as they are.
  if (auto cfg = Snow().Config().GetActivityConfig()) r->Snow = cfg->DefaultCurrency(ActivityCurrencyType::XmasSnow);
  if (auto cfg = Bell().Config().GetActivityConfig()) r->Bell = cfg->FreeBell();
  r->Decorations.Clear();
  addDecorations(*r);
  holder.ActivityXmas.Set(activityId, r);
  return r;
}

std::string XmasActivityModelHelper::GetLeftTimeStr(ActivityState state) {
  // None as the argument asks for the current state; any other value is used as given, even if the
  // event has moved on.
  if (state == S::None) state = CurrentState();
  switch (state) {
    case S::Snow: return Snow().GetActivityLeftTimeString();
    // Counts down to the start of the bell phase, where the other cases count down to an end.
    case S::SnowCompletedButBellNotStart: return Remaining(Bell().StartTime, Bell().ServerNow());
    case S::SnowNotCompletedAndBellStart:
      return Snow().IsActivityOpened() ? Snow().GetActivityLeftTimeString() : Snow().GetActivityRewardLeftTimeString();
    case S::Bell: return Bell().GetActivityLeftTimeString();
    case S::RewardSnow:
    case S::RewardBell: return Bell().GetActivityRewardLeftTimeString();
    default: return {};
  }
}

// Pops at most once a day for each state. The key joins the activity id and the state name, so a
// new state or a new event has no stamp yet and need not wait out the old one.
bool XmasActivityModelHelper::CheckActivityNoticePop() {
  const S state = CurrentState();
  if (state == S::None) return false;
  const std::string key = Snow().ActivityId + StateName(state) + "NoticePop";
  // The stamp in whole milliseconds (64 bits, as text); one that does not
  // read counts as none.
  const int64_t t = DeviceNowMs();
  std::optional<int64_t> last;
  if (engine::Preferences::HasKey(key)) {
    const std::string text = engine::Preferences::GetString(key);
    int64_t value = 0;
    // The whole text must be a number: "123abc" yields 123 but stops before the end, so it counts
    // as unread.
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && p == text.data() + text.size()) last = value;
    else engine::Debug::LogWarning("Xmas: the notice time \"" + text + "\" does not read");
  }
  // A stamp of 1,000,000 blocks the notice up to 87,399,999 and lets it pass from 87,400,000 on.
  if (!last) engine::Preferences::SetString(key, std::to_string(t));
  else if (t - *last < kDayMs) return false;
  if (CurrentActivityType() == 23) Snow().GetStorage();
  else Bell().GetStorage();
  engine::Preferences::SetString(key, std::to_string(t));
  if (state != S::Snow && state != S::SnowCompletedButBellNotStart && state != S::SnowNotCompletedAndBellStart &&
      state != S::Bell)
    return false;
  // The hook receives true from this daily check and false from EnterBellActivity(), so it can
  // tell the two apart.
  Window(XmasWindows::Instance().openNotice, "openNotice", true);
  return true;
}

// Needs an open snow phase with its multi-snow time started, and pops once for each key. As the
// state name is in the key, it can pop again when Snow turns into SnowNotCompletedAndBellStart.
bool XmasActivityModelHelper::CheckDoubleRewardNoticePop() {
  const S state = CurrentState();
  if ((state != S::Snow && state != S::SnowNotCompletedAndBellStart) || !Snow().IsMultiSnowStarted()) return false;
  const std::string key = Snow().ActivityId + StateName(state) + "xmasDoubleRewardNoticePop";
  if (engine::Preferences::HasKey(key)) return false;
  // Only the key's presence is tested, never the value. It is set before the window opens, so a
  // second check made meanwhile returns false.
  engine::Preferences::SetInt(key, 1);
  Window(XmasWindows::Instance().openDoubleRewardNotice, "openDoubleRewardNotice");
  return true;
}

// True in a reward period for a player who has no record or whose record does not have
// OpenedWindow set; CreateButton() then makes no lobby button.
bool XmasActivityModelHelper::NothingHappenedInRewardTime() {
  const S state = CurrentState();
  if (state != S::RewardSnow && state != S::RewardBell) return false;
  auto r = Snow().GetStorage();
  return !r || !r->OpenedWindow();
}

XmasButtonController* XmasActivityModelHelper::CreateButton(engine::Transform* parent) {
  if (CurrentState() == S::None || NothingHappenedInRewardTime()) return nullptr;
  return XmasButtonController::CreateButton(parent);
}

void XmasActivityModelHelper::OnSnowCompleted() {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  XmasSnowActivityBI::Completed();
}

void XmasActivityModelHelper::EnterBellActivity() {
  switch (CurrentState()) {
    case S::SnowCompletedButBellNotStart: Window(XmasWindows::Instance().openNotice, "openNotice", false); break;
    case S::Bell:
    case S::RewardBell: EnterBellActivityScene(false); break;
    default: break;
  }
}

void XmasActivityModelHelper::EnterBellActivityScene(bool openLevelStartWindow) {
  // Set before the change is requested, because a scene changer may build the scene within the
  // call. Passing false also drops an earlier request that was not used.
  openLevelStartWindow_ = openLevelStartWindow;
  if (SceneChanger()) {
    SceneChanger()();
  } else {
    EnterActivityParm parm;
    parm.ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(static_cast<int>(Bell().ActivityType));
    // Chosen before ChangeScene(), which goes to the Loading scene first and passes the Activity
    // scene along as the one to follow.
    UiLoadingController::SetLoadingPrefab(Bell().GetLoadingResPath(), false);
    if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Activity, parm});
  }
  // The bell button's guide step is done once the scene change is asked for.
  WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_XmasBellActivityButton));
}

void XmasActivityModelHelper::PreloadBellActivitySceneResources() {
  for (const char* atlas : kBellSceneAtlases) CorvaneKit::Asset::ResourcesManager::Instance()->LoadSpriteAtlas(atlas);
}

void XmasActivityModelHelper::CreateBellActivityScene() {
  if (LevelUiServices::Ads().ReturnChooseSceneState()) {
    // Cleared before the ad is tried, so one return to the scene choice leads to at most one
    // attempt.
    LevelUiServices::Ads().SetReturnChooseSceneState(false);
    LevelUiServices::Ads().TryShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene);
  }
  Window(XmasWindows::Instance().openBellScene, "openBellScene");
  if (openLevelStartWindow_) {
    // Cleared before the hook runs, so building the scene again does not reopen the level start
    // window unless a new entry asks for it.
    openLevelStartWindow_ = false;
    Window(XmasWindows::Instance().openBellLevelStart, "openBellLevelStart", true);
  }
  AudioManager::PlayMusic("christmas/christmasdeco", true);
}

// Only looks at the request; CreateBellActivityScene() is what uses it up.
bool XmasActivityModelHelper::PendingLevelStart() { return openLevelStartWindow_; }

#ifndef NDEBUG
void XmasActivityModelHelper::ResetStorageActivityData() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  if (!cook) return;
  // Cleared first, since GetStorage() would otherwise hand back the old records. Afterwards there
  // is one new record, or two when the phases have different ids, each with its starting amounts.
  cook->ActivityDataNew.Get().ActivityXmas.Clear();
  GetStorage(Snow().ActivityId);
  if (Bell().ActivityId != Snow().ActivityId) GetStorage(Bell().ActivityId);
  // Only this event's cards: the two Xmas albums.
  auto& albums = *GalleryActivityModelManager::Instance();
  auto& owned = cook->Gallery.Get().ActivityCardsDict;
  for (int puzzle : {XmasSnowActivityModel::kAlbumPuzzleType, XmasBellActivityModel::kAlbumPuzzleType})
    if (auto album = albums.FindModel("OPS_EVENT_TYPE_XMAS", puzzle))
      for (const auto& card : album->Cards())
        if (card) owned.Remove(card->CardId());
}
#endif

// Accepts ASCII letters, digits and the underscore: "xmas_01" passes, "a/b" and "a.b" do not, and
// an empty text passes. The written-out ranges do not depend on the locale, and the bytes of
// non-ASCII UTF-8 characters fail.
bool XmasActivityModelHelper::IsSafeToken(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
  });
}

std::shared_ptr<const Config::GalleryActivityConfig> XmasActivityModelHelper::AlbumConfig(int puzzleType) {
  for (const auto& row : GalleryConfigManager::Instance()->ActivityConfigs)
    if (row && row->ActivityType() == "OPS_EVENT_TYPE_XMAS" && row->GalleryPuzzleType() == puzzleType) return row;
  return nullptr;
}

// The price in diamonds for n units, rounded up so that a fraction costs a whole diamond: a rate
// of 0.5 and n = 3 give 1.5, so 2.
int XmasActivityModelHelper::DiamondsFor(const ActivityConfig* row, int n) {
  if (!row || n <= 0) return 0;
  const float product = row->ExchangeRate() * static_cast<float>(n);
  // Infinity and NaN end here, before they can reach the cast to int, which is undefined for them.
  if (!std::isfinite(product) || product <= 0.0f) return 0;
  const float up = std::ceil(product);
  // As a float the largest int rounds up to 2147483648, so >= catches every value that does not
  // fit; the next smaller float, 2147483520, still does.
  return up >= static_cast<float>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                   : static_cast<int>(up);
}

// Types and counts are paired by index up to the shorter list: three types with two counts grant
// two rewards.
void XmasActivityModelHelper::GrantStageRewards(const ActivityStage& stage) {
  const auto& types = stage.RewardType();
  const auto& counts = stage.RewardCount();
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    auto def = GameConfigManager::Instance()->GetRewardConfig(types[i]);
    // Skipping counts of 0 or less also protects the unsigned cast below, where -1 would become
    // 4294967295.
    if (!def || counts[i] <= 0) continue;
    RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD);
    reason.data1 = std::to_string(stage.Id());
    if (def->Type() == static_cast<int>(Config::RewardType::Gem))
      DiamondModel::Instance()->AddDiamond(counts[i], reason, GetWay::Free, false);
    else
      CommonUtils::AddRewardById(types[i], static_cast<uint32_t>(counts[i]), reason);
  }
  // A negative id means that the stage has no card; 0 counts as a card id.
  if (stage.RewardCard() >= 0) GalleryActivityModelManager::Instance()->SaveCard(stage.RewardCard(), true);
}

void XmasActivityModelHelper::CloseAllWindows() {
  Window(XmasWindows::Instance().closeAllWindows, "closeAllWindows");
}

// An empty function brings the system clock back.
void XmasActivityModelHelper::SetDeviceClock(std::function<int64_t()> clock) { DeviceClock() = std::move(clock); }
// A set function replaces the whole loading path in EnterBellActivityScene(); an empty one
// restores it.
void XmasActivityModelHelper::SetSceneChanger(std::function<void()> change) { SceneChanger() = std::move(change); }

void XmasActivityModelHelper::DownloadRestaurantResource() {
  if (CurrentState() == ActivityState::None) return;
  auto* versions = CorvaneKit::Asset::VersionManager::Instance();
  // Done ahead of the network checks, so protect mode ends even when no download follows.
  if (versions->ProtectMode) versions->EndProtect();
  if (engine::Application::InternetReachability() == engine::NetworkReachability::NotReachable ||
      versions->OfflineMode())
    return;
  // The download is a routine that runs on the UI root, so without a root it cannot start.
  if (!UIRoot::HasInstance()) return;
  UIRoot::Instance()->StartRoutine(
      RestaurantModel::DownloadRes(XmasBellLevelConfigManager::MapId, nullptr, nullptr, true));
}

}  // namespace Corvane
