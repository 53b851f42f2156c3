// The general tabs on the app's services and diagnostics: ads, invitations,
// the like-us and rate-us windows, the save, privacy consent, the debug
// switches, sharing, notifications, coupon links, the returning-player bonus,
// the tracking prompt, Facebook access, the daily bonus, miscellaneous,
// segmentation and the downloaded files.
#include "debug/DebugGeneralTabs.h"

#ifndef NDEBUG

#include <any>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "account/AccountEvents.h"
#include "account/coupon/CouponController.h"
#include "account/share/ShareModel.h"
#include "account/social/FBLikeController.h"
#include "account/social/FacebookManager.h"
#include "analytics/RMBI.h"
#include "app/SceneFsm.h"
#include "app/scenes/SceneParms.h"
#include "assets/FilePathTools.h"
#include "config/ChangeableConfig.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/ConfigHubManager.h"
#include "config/LocalizationManager.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "lobby/bonus/ReturnBonusModel.h"
#include "lobby/idfa/IDFAManager.h"
#include "lobby/news/NewEventController.h"
#include "lobby/news/NewEventModel.h"
#include "lobby/notify/MobileNotificationManager.h"
#include "lobby/support/PrivacyModel.h"
#include "lobby/support/RateUsModel.h"
#include "net/APIManager.h"
#include "protocol/others.proto.h"
#include "platform/RemoteConfig.h"
#include "plugins/adaptra/firebase/FirebaseState.h"
#include "plugins/adlogic/AdLogicManager.h"
#include "plugins/adrewards/NewSeeADSGetBoxController.h"
#include "plugins/adrewards/RewardVideoController.h"
#include "protocol/profile.proto.h"
#include "protocol/EnumText.h"
#include "sdk/DebugUtil.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/Utils.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIWindow.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

namespace Corvane {
namespace DebugGeneralTabs {

using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageManager;

// Drives the app's services by hand, reads back their state, and defines the save access and
// pop-ups that the general tabs share. Cook must be called inside a command and not while a list
// is being built, because it throws DebugInputError until a save is loaded. Windows are opened
// through OpenWindow, directly or by way of OpenCommand, and results come back as confirm pop-ups,
// log lines or both. The debug switches and segmentation lists keep a reference to the model, so
// the model must outlive them.
StorageCook& Cook() {
  StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  if (!cook) throw DebugInputError("no save is loaded");
  return *cook;
}

void Notice(const std::string& text) {
  NoticeUIData data;
  data.DescString = text;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

// Used where the player should be left with the window's other buttons alone, as in the coupon
// errors.
void NoticeWithoutClose(const std::string& text) {
  NoticeUIData data;
  data.DescString = text;
  data.HasCloseButton = false;
  CommonUtils::OpenCommonConfirmWindow(std::move(data));
}

namespace {

using Args = const std::string&;
using DebugInput::Int;
using DebugInput::TryInt;

// Returns string literals, so the pointer stays valid. To join it to another literal with +, one
// side must first be made a std::string.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

std::string Localized(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

// The tabs' common way to the window manager. The coupon command alone uses the returned pointer;
// the others drop it.
UIWindow* OpenWindow(const std::string& path, UIWindowType type, UIWindow::Args args = {}) {
  return UIManager::Instance()->OpenWindow(path, type, args);
}

// The command keeps the bare path pointer until it is pressed, so the path must outlive the list,
// as a constant does; a temporary string's buffer would dangle.
DebugCfg OpenCommand(const char* title, const char* path) {
  return {title, [path](Args, Args) { OpenWindow(path, UIWindowType::Normal); }};
}

// Only the key is kept and the text is looked up at the press, so building the tab needs no
// localized text. As with OpenCommand, the key's storage must outlive the list, which the literals
// passed here do.
DebugCfg CouponErrorCommand(const char* title, const char* key) {
  return {title, [key](Args, Args) { NoticeWithoutClose(Localized(key)); }};
}

// A file written 60 seconds before the file clock's present comes out as the system clock's
// present minus 60 seconds. The two clocks are read one after the other, so the result can be off
// by the moment between the reads.
std::string LocalTimeText(std::filesystem::file_time_type when) {
  // The file clock's time moved onto the system clock by the two clocks' offset now.
  const auto system = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
      when - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now());
  // A time_t counts whole seconds here, which is as fine as the printed format goes.
  const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
  std::tm local{};
  // Fills the caller's own struct, where std::localtime would hand out a static buffer shared with
  // other callers.
  localtime_r(&seconds, &local);
  std::ostringstream out;
  out << std::put_time(&local, "%Y-%m-%d %H:%M:%S");
  return out.str();
}

}  // namespace

std::vector<DebugCfg> Ads(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("奖励视频", [](Args, Args) {
    OpenWindow(RewardVideoController::kPath, UIWindowType::PopupTip, {RewardVideoController::StoreType::Invite});
  });
  // A is the ad position and B the count. Both must be numbers, or the save is not touched.
  list.emplace_back("设置广告观看次数(pos)", [](Args a, Args b) {
    const auto position = TryInt(a);
    if (!position) return;
    const auto count = TryInt(b);
    if (!count) return;
    // Counts are keyed by the position as text, so position 3 is stored under "3". The clearing
    // command below zeroes the same map.
    Cook().AdVideoWatchCount.Set(std::to_string(*position), *count);
  });
  list.emplace_back("清除广告次数及CD", [](Args, Args) {
    StorageCook& cook = Cook();
    // The reset time is moved to tomorrow's timestamp together with the counts, so both describe a
    // day that has just begun.
    cook.AdResetTime = CorvaneKit::Utils::GetTomorrowTimestamp();
    // The keys stay and their values become 0; entries are not removed from either map.
    for (const std::string& key : cook.AdVideoWatchCount.Keys()) cook.AdVideoWatchCount.Set(key, 0);
    for (const std::string& key : cook.AdVideoWatchTime.Keys()) cook.AdVideoWatchTime.Set(key, 0);
    cook.AdSettingWatchCount = 0;
    // Cooldowns are also reset in the ad manager, a step apart from the fields of the save above.
    AdLogicManager::Instance()->ResetAdCD();
  });
  list.emplace_back("ADConfig", [](Args, Args) {
    AdLogicManager& ads = *AdLogicManager::Instance();
    // These two caps go to the log only; no pop-up shows them.
    engine::Debug::Log("icon times: " +
                       std::to_string(ads.GetRewardedVideoWatchCap(RewardedVideoPositionEnum::E_AdDialog)));
    engine::Debug::Log("shop times: " +
                       std::to_string(ads.GetRewardedVideoWatchCap(RewardedVideoPositionEnum::E_CloseStore)));
  });
  list.emplace_back("弹出奖励宝箱", [](Args, Args) { NewSeeADSGetBoxController::Open(); });
  list.emplace_back("RequestConfig", [](Args, Args) {
    namespace Protocol = CorvaneKit::Network::API::Protocol;
    Protocol::CGetConfig request;
    request.set_route("minSupportAppVer");
    // Both handlers capture nothing, so they do not depend on the menu or the model still existing
    // when the reply comes. Success shows the configuration's JSON as received, failure the error
    // code's text followed directly by the message.
    CorvaneKit::Network::API::APIManager::Instance()->Send<Protocol::CGetConfig, Protocol::SGetConfig>(
        request, [](const Protocol::SGetConfig& reply) { Notice(reply.config().json()); },
        [](Protocol::ErrorCode code, const std::string& text, const Protocol::SGetConfig*) {
          Notice(Protocol::EnumValueText(code) + text);
        });
  });
  return list;
}

std::vector<DebugCfg> Invitations(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("系统邀请", [](Args, Args) { ShareModel::Instance()->SystemInvite(); });
  list.emplace_back("FB邀请", [](Args, Args) { ShareModel::Instance()->MessagerInvite(); });
  return list;
}

std::vector<DebugCfg> LikeUs(DebugModel&) { return {OpenCommand("LikeUs", FBLikeController::kPath)}; }

std::vector<DebugCfg> RateUs(DebugModel&) {
  std::vector<DebugCfg> list;
  // Asks the model to bring up the rating, while the next command opens the game's own window by
  // its path without going through the model.
  list.emplace_back("RateUsiOS", [](Args, Args) { RateUsModel::Instance().PopUpRateUs(); });
  list.push_back(OpenCommand("RateUsGame", RateUsModel::kWindowPath));
  return list;
}

std::vector<DebugCfg> Save(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("清空存档", [](Args, Args) {
    StorageManager::Instance()->ClearAll();
    CorvaneKit::Network::API::APIManager::Instance()->Clear();
  });
  list.emplace_back("存档冲突(Force?)", [](Args a, Args) {
    CorvaneKit::Network::API::Protocol::Profile profile;
    // The conflicting profile is made from the current local save, so both sides of the conflict
    // hold the same data and no server is needed to raise it.
    profile.set_json(StorageManager::Instance()->ToJson());
    // Any text in A counts as force, so even "0" forces; only an empty field does not.
    profile.set_force(!a.empty());
    CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::ProfileConflictEvent>()->Data(profile).Trigger();
  });
  list.emplace_back("顶号", [](Args, Args) {
    // Raises the event locally with empty data; what happens next is up to its listeners.
    CorvaneKit::EventManager::Instance().Trigger<CorvaneKit::AccountLoginOtherDeviceEvent>()->Data().Trigger();
  });
  return list;
}

std::vector<DebugCfg> Privacy(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("隐私协议", [](Args, Args) { PrivacyModel::Instance().TryToShowPrivacy(); });
  // Goes straight to the window, without asking PrivacyModel as the command above does.
  list.push_back(OpenCommand("强制弹出隐私协议", PrivacyModel::kWindowPath));
  list.emplace_back("重置GDPR", [](Args, Args) {
    // The consent has to be withdrawn before Quit, as nothing after that call can be counted on to
    // run.
    Cook().Privacy_agreed = false;
    engine::Application::Quit();
  });
  return list;
}

std::vector<DebugCfg> DebugSwitches(DebugModel& model) {
  std::vector<DebugCfg> list;
  list.emplace_back("关闭debug", [&model](Args, Args) {
    // Set before the world is entered again, so the flag already holds when that change begins.
    // The default parm names no particular world.
    model.CloseDebug = true;
    ClientMgr::Instance()->BeforeEnterWorld(EnterWorldParm{});
  });
  // A toggle: a second press restores the first state, unlike the neighbouring commands, which
  // only set their flag one way.
  list.emplace_back("开关FPS", [&model](Args, Args) { model.CloseFPS = !model.CloseFPS; });
  // This tab has no command that turns the log back on.
  list.emplace_back("关闭LOG输出", [](Args, Args) { CorvaneKit::DebugUtil::LogEnable = false; });
  list.emplace_back("测试资源清理", [](Args, Args) {});
  return list;
}

std::vector<DebugCfg> Sharing(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("分享成就", [](Args, Args) { ShareModel::Instance()->ShareAchievement("Debug分享成就"); });
  list.emplace_back("分享餐厅", [](Args a, Args) { ShareModel::Instance()->ShareRestaurant(Int(a)); });
  list.emplace_back("FBFeedShare", [](Args, Args) {
    // The game's share page on its own server.
    const std::string link = ShareModel::Instance()->CombineUrl("share", "from=debug");
    CorvaneKit::Account::FacebookManager::Instance()->FeedShare(link, "测试", "测试", "测试", "", "");
  });
  return list;
}

std::vector<DebugCfg> Notifications(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("检测推送权限", [](Args, Args) {
    // Asked once, so the log line and the pop-up report the same answer.
    const bool enabled = CorvaneKit::CorvaneNativeBridge::IsUserNotificationEnabled();
    engine::Debug::LogError(std::string("推送是否开启 : ") + TrueFalse(enabled));
    Notice(std::string("push notification enabled : ") + TrueFalse(enabled));
  });
  list.emplace_back("推送测试", [](Args, Args) {
    Adaptra::MobileNotificationManager::SendNotification(10, 10000, "title", "test !!!!", Adaptra::Color32{255, 68, 68, 255},
                                                         "", "", false, "default", false);
  });
  list.emplace_back("清除推送", [](Args, Args) {
    // Pending and already displayed notifications are separate sets; clearing just one would leave
    // the other behind.
    Adaptra::MobileNotificationManager::ClearScheduledNotifications();
    Adaptra::MobileNotificationManager::ClearDisplayedNotifications();
  });
  return list;
}

std::vector<DebugCfg> CouponLinks(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("奖励弹版", [](Args, Args) {
    // The cast gives null both when no window came back and when the window is of another class,
    // so one test covers the two cases.
    auto* coupon = dynamic_cast<CouponController*>(OpenWindow(CouponController::kPath, UIWindowType::PopupTip));
    if (!coupon) throw DebugInputError("the coupon window did not open");
    // The window was opened without arguments and gets its content here. The first argument is
    // empty, so this shows the layout with its title and text but no rewards from this call.
    coupon->SetData({}, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_DEBUG),
                    Localized("&key.UI_title_take_reward"), Localized("&key.UI_take_your_reward_text"));
  });
  list.push_back(CouponErrorCommand("异常弹版1", "&key.UI_errmsg_coupon_not_exists_error"));
  list.push_back(CouponErrorCommand("异常弹版2", "&key.UI_errmsg_coupon_already_claimed_error"));
  list.push_back(CouponErrorCommand("异常弹版3", "&key.UI_errmsg_coupon_expire_error"));
  list.push_back(CouponErrorCommand("异常弹版4", "&key.UI_errmsg_coupon_no_more_error"));
  return list;
}

std::vector<DebugCfg> ReturnBonus(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("领取回归奖励(id)", [](Args a, Args) {
    const auto id = TryInt(a);
    if (!id) return;
    // An id without a configuration ends the command before a window opens or anything is claimed.
    const auto config = ReturnBonusModel::GetConfig(*id);
    if (!config) return;
    // The window opens first, with the configuration as its argument, and the claim follows at
    // once without waiting for the player to close it.
    OpenWindow("Common/WelcomeBack", UIWindowType::PopupTip, {config});
    ReturnBonusModel::Instance()->ClaimReturnBonus(config->Id());
  });
  list.emplace_back("回归奖励重置", [](Args, Args) {
    StorageCook& cook = Cook();
    // The unclaimed id and the time of the last claim are cleared together, so neither half of the
    // old state is left to affect the next bonus.
    cook.UnClaimedReturnBonusId = 0;
    cook.LastClaimReturnBonusTime = 0;
  });
  return list;
}

std::vector<DebugCfg> TrackingPrompt(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("弹出IDFA", [](Args, Args) {
    // Opens the prompt's window directly with the manager's rewards; the next command leaves it to
    // the manager whether and how to show it.
    OpenWindow(IDFAManager::kWindowPath, UIWindowType::PopupTip, {IDFAManager::Instance()->Rewards()});
  });
  list.emplace_back("尝试弹IDFA", [](Args, Args) { IDFAManager::Instance()->DEBUG_TryPop(); });
  return list;
}

std::vector<DebugCfg> Facebook(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("FacebookData是否在有效期", [](Args, Args) {
    Notice(TrueFalse(CorvaneKit::CorvaneNativeBridge::isFacebookDataAccessExpired()));
  });
  list.emplace_back("弹出Facebook再次授权",
                    [](Args, Args) { CorvaneKit::CorvaneNativeBridge::ReauthorizeFacebookDataAccess({}); });
  list.emplace_back("Facebook确认提示预览", [](Args, Args) {
    NoticeUIData data;
    data.DescString = Localized("&key.UI_fb_accesstoken_ru_pwchange_text");
    data.HasCloseButton = false;
    // An OK handler that does nothing, so the preview starts no action of its own when it is
    // confirmed.
    data.OKCallback = [] {};
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
  });
  list.emplace_back("AppRequest", [](Args, Args) {
    CorvaneKit::Account::FacebookManager::Instance()->AppRequest("Come play this great game (test message)!");
  });
  return list;
}

std::vector<DebugCfg> DailyBonus(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("ClearDailyBonus", [](Args, Args) {
    constexpr std::int64_t kMsPerDay = 86'400'000;
    // Fetched before either field is written, so without a loaded save the command ends in an
    // error and changes nothing.
    StorageCook& cook = Cook();
    // Each field reads the clock on its own, as the two were always written.
    cook.LastLoginDay = static_cast<int>(CommonUtils::GetTimeStamp() / kMsPerDay - 1);
    // Whole days of the millisecond timestamp, less one, which is the day before. A stamp of
    // 1,728,000,000,000 divided by 86,400,000 is day 20000, so 19999 is stored. Division comes
    // before the subtraction, so it is a day that is taken off and not a millisecond.
    cook.LastClaimDailyBonusDay = static_cast<int>(CommonUtils::GetTimeStamp() / kMsPerDay - 1);
  });
  return list;
}

std::vector<DebugCfg> Miscellaneous(DebugModel&) {
  std::vector<DebugCfg> list;
  list.emplace_back("菊花测试", [](Args, Args) { WaitingManager::Instance()->OpenWindow(10, 5); });
  list.emplace_back("弹出公告", [](Args, Args) {
    // The window is opened only when the model holds an event to show.
    if (NewEventModel::Instance()->Data) {
      OpenWindow(NewEventController::kPath, UIWindowType::Normal);
    } else {
      Notice("DebugError: No New Event");
    }
  });
  list.emplace_back("强制显示多语言key", [](Args, Args) {
    // Switched on before the scene change, so the scenes loaded afterwards build their texts with
    // it in force. It stays on even if the missing scene machine then raises the error.
    LocalizationManager::Instance().ForceShowKey();
    SceneFsm* fsm = SceneFsm::mInstance.Get();
    if (!fsm) throw DebugInputError("no scene machine to reload the scene");
    fsm->ChangeScene(SceneType::Loading, {SceneType::Login});
  });
  return list;
}

std::vector<DebugCfg> Segmentation(DebugModel& model) {
  using ConfigHub::ConfigHubManager;
  std::vector<DebugCfg> list;
  list.emplace_back("修改FireBase预测值(0-4)", [&model](Args a, Args) {
    const auto group = TryInt(a);
    // Only 0 to 4 are taken: 4 is stored, while 5, -1 or text that is no number leave the earlier
    // group in place.
    if (group && *group >= 0 && *group <= 4) model.FireBaseAdGroup = *group;
  });
  list.emplace_back("输出firebase预测值", [](Args, Args) {
    // Nothing here waits for the fetch, so the values printed below may still be those from before
    // it.
    CorvaneKit::Asset::ChangeableConfig::Instance().FetchDataAsync(false);
    // The full list of keys is logged only once Firebase reports that it is initialized.
    if (Adaptra::FirebaseState::Instance().Initialized.load()) {
      for (const std::string& key : CorvaneKit::RemoteConfig::Keys())
        engine::Debug::LogError("FirebaseRemoteConfig  key : " + key +
                                " , value : " + CorvaneKit::RemoteConfig::GetString(key));
    }
    // The three flags below are read outside that test, so the pop-up appears even before Firebase
    // is ready. Each gives a line such as "purchase_probability_middle : False".
    std::string text;
    for (const char* key : {"purchase_probability_most_likely", "purchase_probability_middle",
                            "purchase_probability_least_likely"})
      text += std::string(key) + " : " + TrueFalse(CorvaneKit::RemoteConfig::GetBool(key)) + "\n";
    engine::Debug::LogError(text);
    Notice(text);
  });
  list.emplace_back("查看分层模块信息", [](Args, Args) { Notice(ConfigHubManager::Instance()->DebugGroupList()); });
  list.emplace_back("删除分层本地分组文件(全部)", [](Args a, Args) {
    const auto index = TryInt(a);
    if (!index) return;
    // Clears both caches, each with the same typed index. Going by the next two titles, L1 is the
    // copy on disk and L2 the one in memory.
    ConfigHubManager::Instance()->DebugCacheL1Clear(*index);
    ConfigHubManager::Instance()->DebugCacheL2Clear(*index);
  });
  list.emplace_back("删除分层存储本地分组文件(磁盘)", [](Args a, Args) {
    if (const auto index = TryInt(a)) ConfigHubManager::Instance()->DebugCacheL1Clear(*index);
  });
  list.emplace_back("删除分层存储本地分组(内存)", [](Args a, Args) {
    if (const auto index = TryInt(a)) ConfigHubManager::Instance()->DebugCacheL2Clear(*index);
  });
  return list;
}

std::vector<DebugCfg> DownloadedFiles(DebugModel&) {
  using CorvaneKit::Asset::FilePathTools;
  std::vector<DebugCfg> list;
  list.emplace_back("输出\nDownLoad下文件信息", [](Args, Args) {
    engine::Debug::Log("输出DownLoad下文件信息 开始");
    const std::string folder = FilePathTools::persistentRootPath_Platform();
    std::string text;
    for (const std::filesystem::path& file : FilePathTools::GetFiles(folder)) {
      const std::string full = file.string();
      // Cuts off the folder and the separator after it: with the folder /data/x, the file
      // /data/x/a/b.txt becomes a/b.txt. A path too short for that is kept whole, which also keeps
      // substr within range.
      const std::string relative = full.size() > folder.size() + 1 ? full.substr(folder.size() + 1) : full;
      // With an error code passed in, the file calls report a failure instead of throwing, so a
      // file that vanishes after the listing does not end the command.
      std::error_code error;
      const auto size = std::filesystem::file_size(file, error);
      const auto written = std::filesystem::last_write_time(file, error);
      const std::string line = "文件：" + relative + "；上次修改时间：" + (error ? std::string("?") : LocalTimeText(written)) +
                               "；大小：" + std::to_string(error ? 0 : size) + "Byte；";
      engine::Debug::Log(line);
      text += line + "\n";
    }
    // Copied once after the loop, so the clipboard holds the whole list, while the log received it
    // line by line. An empty folder copies an empty text.
    CorvaneKit::CorvaneNativeBridge::Copy(text);
    engine::Debug::Log("输出DownLoad下文件信息 结束");
    Notice("输出完成，并且已复制到剪贴板。");
  });
  // Shows the message only; the free space is not looked at.
  list.emplace_back("磁盘空间已满\n弹版", [](Args, Args) { Notice(Localized("&key.UI_storagefull_notice_text")); });
  return list;
}

}  // namespace DebugGeneralTabs
}  // namespace Corvane

#endif  // NDEBUG
