/*
 * Decides when to show the tracking explanation window, acts on the player's confirmation and
 * gives the one-time reward. A server reply fills the switch, interval, unlock level and rewards;
 * TryPopIDFA then checks them against the save and the platform's status. Confirming leads to the
 * platform's question or to the system settings, and the answer comes back through OnATTAccepted
 * or OnATTRefused. The cool-down and the reward flag live in the saved record, so nothing pops up
 * until a save is loaded.
 */
#include "lobby/idfa/IDFAManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <optional>

#include "analytics/RMBI.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizationManager.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "lobby/idfa/IDFAPopController.h"
#include "lobby/idfa/IdfaSeams.h"
#include "net/APIManager.h"
#include "protocol/others.proto.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "storage/StoragePromptRecords.h"
#include "ui/CommonGetRewardController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/ClientMgr.h"

namespace {

namespace P = CorvaneKit::Network::API::Protocol;
using BiEventRM9 = RMBI::BiEventRM9;
using CorvaneKit::Network::API::APIManager;
using CorvaneKit::Network::API::ErrorCode;
using CorvaneKit::Storage::StorageCook;
using CorvaneKit::Storage::StorageIDFAInfo;
using CorvaneKit::Storage::StorageManager;
// Keeps the text's key order: the first reward is the first in the text.
using Json = nlohmann::ordered_json;

constexpr int64_t kMsPerHour = 3'600'000;

std::function<int64_t()>& Clock() {
  static std::function<int64_t()> clock;
  return clock;
}

// "true"/"false" in any letter case, or a JSON boolean.
std::optional<bool> ReadBool(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (!value.is_string()) return std::nullopt;
  std::string text = value.get<std::string>();
  // The unsigned char parameter matters: passing a negative char to tolower is undefined.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

// A whole number within int, or its decimal text.
std::optional<int> ReadInt(const Json& value) {
  if (value.is_number_integer()) {
    const auto v = value.get<int64_t>();
    // Checked before narrowing, so 3,000,000,000 counts as unreadable instead of wrapping to a
    // negative int.
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    return std::nullopt;
  }
  if (value.is_number_unsigned()) {
    const auto v = value.get<uint64_t>();
    if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    return std::nullopt;
  }
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    if (text.empty()) return std::nullopt;
    const int32_t parsed = CommonUtils::StringToInt(text);
    // StringToInt answers 0 for what it cannot read; only "0" itself is 0.
    if (parsed == 0 && text != "0") return std::nullopt;
    return parsed;
  }
  return std::nullopt;
}

// Compares calendar dates, not spans: 23:59 and 00:01 two minutes later differ. Negative times are
// raised to 0 first, since the cast to unsigned would turn them into enormous ones.
bool SameLocalDate(int64_t a, int64_t b) {
  const auto da = CommonUtils::ConvertFromTimestampWithZone(static_cast<uint64_t>(std::max<int64_t>(a, 0)));
  const auto db = CommonUtils::ConvertFromTimestampWithZone(static_cast<uint64_t>(std::max<int64_t>(b, 0)));
  return da.Year() == db.Year() && da.Month() == db.Month() && da.Day() == db.Day();
}

// now - then without overflow.
int64_t Elapsed(int64_t now, int64_t then) {
  // The limit is shifted by `then` instead of subtracting first, so the test itself cannot
  // overflow.
  if (then < 0 && now > std::numeric_limits<int64_t>::max() + then) return std::numeric_limits<int64_t>::max();
  if (then > 0 && now < std::numeric_limits<int64_t>::min() + then) return std::numeric_limits<int64_t>::min();
  return now - then;
}

#ifndef NDEBUG
// The debug pop-up's reasons (debug builds only).
void Notice(const std::string& text) {
  NoticeUIData data;
  data.DescString = text;
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}
#endif

}  // namespace

void IDFAManager::SetClock(std::function<int64_t()> clock) {
  static bool hooked = false;
  Clock() = std::move(clock);
  // Adds the reset hook on the first call only; the hook removes whichever clock is installed at
  // that time.
  if (!hooked) {
    hooked = true;
    engine::World::AddResetHook([] { Clock() = nullptr; });
  }
}

int64_t IDFAManager::Now() { return Clock() ? Clock()() : CommonUtils::GetTimeStamp(); }

void IDFAManager::InitImmediately() {
  // The platform answers by the holder's name.
  if (gameObject() && gameObject()->Name() != kReceiverName)
    engine::Debug::LogWarning(std::string("IDFAManager: the holder is \"") + gameObject()->Name() + "\", not \"" +
                              kReceiverName + "\"");
}

// Points into the loaded save, or is null before loading. It is fetched anew for each use and not
// kept, so callers must test it every time.
StorageIDFAInfo* IDFAManager::Info() {
  auto* cook = StorageManager::LoadedStorage<StorageCook>();
  return cook ? &cook->IdfaInfo.Get() : nullptr;
}

void IDFAManager::GetServerConfig(SuccessCallback succ, FailCallback fail) {
  // Kept before the platform test. Where tracking needs no permission, neither callback is called
  // from here. A later call replaces both, and a reply still on its way then uses the newer pair.
  onSuccess_ = std::move(succ);
  onFail_ = std::move(fail);
  if (!IdfaServices::Platform().HasTrackingAuthorization()) return;
  P::CGetConfig request;
  request.set_route(kConfigRoute);
  // The reply arrives later, so both handlers test this reference before touching the manager.
  engine::Ref<IDFAManager> self(this);
  APIManager::Instance()->Send<P::CGetConfig, P::SGetConfig>(
      request,
      [self](const P::SGetConfig& reply) {
        if (self) self->ApplyServerConfig(reply.config().json(), self->onSuccess_, self->onFail_);
      },
      [self](ErrorCode, const std::string& message, const P::SGetConfig*) {
        engine::Debug::LogWarning("IDFAManager: the configuration request failed: " + message);
        if (self && self->onFail_) self->onFail_();
      });
}

bool IDFAManager::ApplyServerConfig(std::string_view json, const SuccessCallback& succ, const FailCallback& fail) {
  if (json.empty()) {
    engine::Debug::LogWarning("IDFAManager: the configuration reply is empty");
    if (fail) fail();
    return false;
  }
  // With exceptions turned off, malformed text yields a discarded value, which is not an object
  // and so ends in the branch below.
  const Json config = Json::parse(json, nullptr, false);
  if (!config.is_object()) {
    engine::Debug::LogError("IDFAManager: the configuration is not a JSON object; kept as it was");
    if (fail) fail();
    return false;
  }
  // Only logs. One bad key does not stop the others from being applied, and `succ` still runs at
  // the end.
  auto bad = [](const std::string& key) {
    engine::Debug::LogError("IDFAManager: the configuration's \"" + key + "\" does not parse; kept as it was");
  };
  if (auto it = config.find("show"); it != config.end()) {
    if (auto v = ReadBool(*it)) idfaSwitch = *v;
    else bad("show");
  }
  if (auto it = config.find("showIntervalHour"); it != config.end()) {
    if (auto v = ReadInt(*it)) showIntervalHour = *v;
    else bad("showIntervalHour");
  }
  if (auto it = config.find("showLevelId"); it != config.end()) {
    if (auto v = ReadInt(*it)) showLevelId = *v;
    else bad("showLevelId");
  }
  if (auto it = config.find("rewards"); it != config.end()) {
    if (!it->is_object()) {
      bad("rewards");
    } else {
      // The old list goes before the new entries are read, so an object with no readable entry
      // leaves it empty and ProvideRewards then gives nothing.
      rewards.clear();
      for (auto entry = it->begin(); entry != it->end(); ++entry) {
        // The id is the key's text, wrapped as a JSON string so that ReadInt can parse it.
        const auto id = ReadInt(Json(entry.key()));
        const Json* count = entry->is_object() && entry->contains("count") ? &(*entry)["count"] : nullptr;
        const auto amount = count ? ReadInt(*count) : std::nullopt;
        // Refusing counts below 1 also keeps the cast to unsigned in ProvideRewards from producing
        // a huge amount.
        if (!id || !amount || *amount < 1) {
          engine::Debug::LogError("IDFAManager: the reward \"" + entry.key() + "\" does not parse; skipped");
          continue;
        }
        // Different key texts can parse to one id. The later count then wins but the entry keeps
        // its earlier place, which matters because only the first entry is given.
        auto same = std::find_if(rewards.begin(), rewards.end(), [&](const auto& r) { return r.first == *id; });
        if (same != rewards.end()) same->second = *amount;
        else rewards.emplace_back(*id, *amount);
      }
    }
  }
  if (succ) succ(rewards);
  return true;
}

bool IDFAManager::IsPopIDFA() {
  if (!idfaSwitch) return false;
  if (ClientMgr::Instance()->MaxLevel() < showLevelId) return false;
  auto* info = Info();
  if (!info) return false;
  const int64_t last = info->LastPopTime();
  const int64_t now = Now();
  // 64-bit: the interval never wraps, however many hours are configured.
  const int64_t interval = static_cast<int64_t>(std::max(showIntervalHour, 0)) * kMsPerHour;
  // Both conditions must hold. With 8 hours and a last prompt at 20:00, 01:00 is a new date but
  // only 5 hours on, so it is refused; 04:01 passes. Exactly 8 hours is still refused, as is a
  // clock set back before the last prompt.
  return !SameLocalDate(last, now) && Elapsed(now, last) > interval;
}

// The platform's question comes first; the settings page and the reward are tried only when no
// question is needed. The confirm actions run later, from the window, and reach the services and
// the manager through their singletons.
bool IDFAManager::TryPopIDFA() {
  auto& platform = IdfaServices::Platform();
  if (!IsPopIDFA() || platform.ATTStatus() == 1) return false;
  if (platform.NeedTrackingAuthorization()) {
    OpenPrompt([] {
      IdfaServices::AdRules().SetSpecialOrder();
      IdfaServices::Platform().RequestTrackingAuthorization(kReceiverName);
      IDFAManager::Instance()->UpdatePopTracking();
    });
  } else if (platform.ATTStatus() == 2) {
    // Set before the window opens so that the platform's answer is reported with the manual
    // events.
    _manual = true;
    OpenPrompt([] { IdfaServices::Platform().OpenSettingIOS(); });
  } else if (platform.ATTStatus() == 3 && idfaSwitch) {
    // This branch returns before the time stamp below; ProvideRewards stamps the time itself when
    // it gives something.
    if (!IsGetReward()) ProvideRewards();
    return true;
  } else {
    return false;
  }
  // The cool-down starts once the prompt is requested, whether or not the player goes on to
  // confirm.
  UpdateLastPopTime();
  return true;
}

void IDFAManager::OpenPrompt(std::function<void()> confirm) {
  auto* window = Corvane::UIManager::Instance()->OpenWindow<IDFAPopController>(
      kWindowPath, Corvane::UIWindowType::PopupTip, {rewards});
  // The window may fail to open, in which case the confirm action is dropped.
  if (window) window->InitCallBack(std::move(confirm), nullptr);
}

#ifndef NDEBUG
// Repeats the tests of IsPopIDFA one by one so that each can name its own reason. Unlike there, a
// missing save counts as never prompted.
bool IDFAManager::DEBUG_TryPop() {
  if (!idfaSwitch) {
    Notice("IDFA 服务器开关处于关闭状态!");
    return false;
  }
  if (ClientMgr::Instance()->MaxLevel() < showLevelId) {
    Notice("IDFA 没有达到解锁关卡!");
    return false;
  }
  auto* info = Info();
  const int64_t last = info ? info->LastPopTime() : 0;
  const int64_t now = Now();
  const int64_t interval = static_cast<int64_t>(std::max(showIntervalHour, 0)) * kMsPerHour;
  // IsSameDay is given seconds, hence the division by 1000. The interval test is inclusive here:
  // exactly 8 hours passes, while IsPopIDFA still refuses it.
  if (CommonUtils::IsSameDay(last / 1000, now / 1000) || Elapsed(now, last) < interval) {
    Notice("IDFA 处于cd时间!");
    return false;
  }
  if (!IdfaServices::Platform().NeedTrackingAuthorization()) {
    Notice("IDFA NeedTrackingAuthorization 为 false!");
    return false;
  }
  OpenPrompt([] {
    IdfaServices::AdRules().SetSpecialOrder();
    IdfaServices::Platform().RequestTrackingAuthorization(kReceiverName);
  });
  UpdateLastPopTime();
  return true;
}
#endif

// A repeated acceptance shows a notice instead of a second reward; the success event is sent in
// both cases.
void IDFAManager::OnATTAccepted(const std::string&) {
  if (IsGetReward()) {
    NoticeUIData data;
    data.DescString = Corvane::LocalizationManager::Instance().GetLocalizedString("&key.UI_authIDFA_claimed_notice");
    data.HasCloseButton = false;
    data.HasCancelButton = false;
    NoticeController::OpenCommonConfirmWindow(std::move(data));
  } else {
    ProvideRewards();
  }
  RMBI::SendGameEvent(_manual ? BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_SUCCESS : BiEventRM9::GAME_EVENT_AUTHIDFA_SUCCESS);
}

void IDFAManager::OnATTRefused(const std::string&) {
  // Changes no saved state: the cool-down was already stamped when the prompt was requested.
  RMBI::SendGameEvent(_manual ? BiEventRM9::GAME_EVENT_AUTHIDFA_MANUAL_FAIL : BiEventRM9::GAME_EVENT_AUTHIDFA_FAIL);
}

// Does not test whether the reward was given before; both OnATTAccepted and TryPopIDFA ask
// IsGetReward first, and a new caller must do the same.
void IDFAManager::ProvideRewards() {
  // Leaves the flag unset, so a later configuration with rewards can still be honoured.
  if (rewards.empty()) return;
  auto* info = Info();
  // Checked before granting: without a record the flag could not be set, and the reward could be
  // given again.
  if (!info) {
    engine::Debug::LogError("IDFAManager: no save to give the reward into");
    return;
  }
  // Copies the pair, so the id and count no longer depend on the list, which a new configuration
  // may clear.
  const auto [id, count] = rewards.front();
  RMBI::ItemChangeReasonArgs reason(BiEventRM9::ITEM_CHANGE_REASON_AUTHIDFA_REWARD);
  CommonUtils::AddRewardById(id, static_cast<uint32_t>(count), reason, nullptr, false, Corvane::GetWay::Free);
  CommonGetRewardController::Open(std::map<int, int>{{id, count}});
  info->IsGetReward = true;
  UpdateLastPopTime();
}

// Also false without a save; ProvideRewards then stops at its own check, so nothing is granted.
bool IDFAManager::IsGetReward() {
  auto* info = Info();
  return info && info->IsGetReward();
}

// The record's setters mark the save, which then writes itself within a second.
void IDFAManager::SaveIDFAInfo() {}

// Without a save no time is recorded, and IsPopIDFA refuses in that state anyway.
void IDFAManager::UpdateLastPopTime() {
  if (auto* info = Info()) info->LastPopTime = Now();
  SaveIDFAInfo();
}

bool IDFAManager::IsPopTracking() {
  auto* info = Info();
  return info && info->IsPopTracking();
}

// Called once the player has confirmed and the platform's question has been requested, so the mark
// says it was asked, not how it was answered.
void IDFAManager::UpdatePopTracking() {
  if (auto* info = Info()) info->IsPopTracking = true;
  SaveIDFAInfo();
}
