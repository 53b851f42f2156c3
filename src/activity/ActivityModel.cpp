/*
 * Fetches the server's event list, hands each entry to the receivers registered for its type, and
 * tracks the resource files each event needs. A request first tries the cached reply and otherwise
 * asks the server; both ways end in ApplyReply, which skips entries equal to the record of their
 * type and passes the others to ApplyEntry. A server reply is cached only when every entry went
 * through. The file also evaluates opening conditions and starts the missing downloads.
 */
#include "activity/ActivityModel.h"

#include <exception>
#include <string>
#include <utility>

#include <google/protobuf/util/json_util.h>

#include "protocol/activity.proto.h"
#include "activity/ActivityEvents.h"
#include "app/EventDispatcher.h"
#include "assets/AssetConfigController.h"
#include "assets/DownloadManager.h"
#include "config/CommonUtilsTime.h"
#include "economy/LobbyFeatureChecks.h"
#include "engine/GameObject.h"
#include "engine/Seam.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "net/MessageText.h"
#include "sdk/DebugUtil.h"
#include "sdk/Utils.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "world/ClientMgr.h"
#include "world/checks/WorldCheckModel.h"
#include "world/restaurant/LevelStart2PlaySeams.h"

namespace Corvane {

using CorvaneKit::DebugUtil;
namespace Protocol = CorvaneKit::Network::API::Protocol;

namespace {

// A function-local static is built on first use, so receivers can register during static
// initialisation.
std::map<EActivityType, std::vector<ActivityReceiver>>& Receivers() {
  static std::map<EActivityType, std::vector<ActivityReceiver>> receivers;
  return receivers;
}

engine::Ref<ActivityModel>& Held() {
  static engine::Ref<ActivityModel> held;
  return held;
}

// The types the event subsystems serve; the others reach no model by design.
bool ExpectsReceiver(EActivityType type) {
  // So 11, 22, 25 and 50 warn when they have no receiver, while 10, 23, 24 and 51 stay silent.
  const auto value = static_cast<int32_t>(type);
  return value >= 11 && value <= 50 && value != 23 && value != 24;
}

// A change in one of these five fields makes an entry apply again. Its configuration text, sub
// type and resource list are not compared, so a change in those alone counts as no change.
bool SameAsRecord(const ActivityCheckData& record, const Protocol::ResActivity& entry) {
  return record.ActivityId == entry.activity_id() && record.StartTime == entry.start_time() &&
         record.EndTime == entry.end_time() && record.RewardEndTime == entry.reward_end_time() &&
         record.ManualEnd == entry.manual_end();
}

// A parameter compared with an unsigned age, as two's complement.
uint64_t Unsigned(int32_t p) { return static_cast<uint64_t>(static_cast<int64_t>(p)); }

// "120" is built up as 1, 12, 120. One character that is not a digit makes the whole result 0, so
// "1.2" gives 0, as does empty text.
uint64_t ParseVersionCode(const std::string& text) {
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

}  // namespace

// ---- instance and receivers ----

ActivityModel* ActivityModel::Instance() {
  // The held reference is tried first, then a search of the scene, and only then is a new object
  // made, so an existing component is reused.
  if (ActivityModel* held = Held().Get()) return held;
  ActivityModel* found = engine::FindObjectOfType<ActivityModel>();
  if (!found) {
    engine::GameObject* go = engine::GameObject::Create(" ActivityModel(Singleton)");
    engine::DontDestroyOnLoad(go);
    found = go->AddComponent<ActivityModel>();
  }
  // Stored before the hook is set; the hook looks the instance up when it runs and so never holds
  // an old pointer.
  Held() = found;
  // Every lobby arrival pulls the event resources still missing.
  WorldCheckModel::SetActivityResourcePull([] { ActivityModel::Instance()->TryPullActivityRes(); });
  return found;
}

void ActivityModel::RegisterReceiver(EActivityType type, ActivityReceiver receiver) {
  auto& list = Receivers()[type];
  for (ActivityReceiver& existing : list) {
    if (existing.name == receiver.name) {
      // Replacing in place keeps the receiver's position and prevents an entry from being
      // delivered twice to the same name.
      existing = std::move(receiver);
      return;
    }
  }
  list.push_back(std::move(receiver));
}

void ActivityModel::UnregisterReceiver(EActivityType type, std::string_view name) {
  auto it = Receivers().find(type);
  if (it == Receivers().end()) return;
  std::erase_if(it->second, [name](const ActivityReceiver& r) { return r.name == name; });
  // HasReceiver only tests whether the key exists, so an emptied list has to go.
  if (it->second.empty()) Receivers().erase(it);
}

bool ActivityModel::HasReceiver(EActivityType type) { return Receivers().contains(type); }

std::vector<ActivityEntity*> ActivityModel::ModelsOf(EActivityType type) {
  std::vector<ActivityEntity*> models;
  auto it = Receivers().find(type);
  if (it == Receivers().end()) return models;
  // This walks the live list, so a model function must not register or unregister receivers of the
  // same type.
  for (const ActivityReceiver& r : it->second)
    if (r.model)
      if (ActivityEntity* m = r.model()) models.push_back(m);
  return models;
}

// ---- the request ----

void ActivityModel::RequestActivityInfosFromServer() {
  // A cache that is still valid replaces the request altogether. A cached text that does not parse
  // falls through to the server.
  if (CommonUtils::IsLocalConfigValid(m_ActivityDataFetchedTime, 0)) {
    SGetResActivities cached;
    const auto parsed = google::protobuf::util::JsonStringToMessage(m_ActivityData, &cached);
    if (parsed.ok()) {
      // Set by the first ApplyReply, so the cached list is applied only if no list has been
      // applied by this object yet.
      if (initedData) {
        DebugUtil::LogError("活动: 未拉取服务器数据,本地也初始化过了,放弃初始化");
      } else {
        DebugUtil::LogError("活动: 使用本地缓存活动配置");
        ParseActivityServerData(cached);
      }
      return;
    }
    DebugUtil::LogError("本地已缓存活动配置格式错误 : {0}", std::string(parsed.message()));
  }

  DebugUtil::LogError("开始请求服务器活动配置");
  Protocol::CGetResActivities request;
  request.set_platform(Protocol::PLATFORM_GOOGLE);
  if (auto* assets = CorvaneKit::Asset::AssetConfigController::Instance()) {
    // The server still reads the field it marks as deprecated.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    request.set_version(ParseVersionCode(assets->VersionCode));
#pragma GCC diagnostic pop
  }
  // The reply can arrive after this object is gone; the reference is checked before use instead of
  // capturing this.
  engine::Ref<ActivityModel> self(this);
  CorvaneKit::Network::API::APIManager::Instance()->Send<Protocol::CGetResActivities, SGetResActivities>(
      request,
      [self](const SGetResActivities& reply) {
        if (ActivityModel* model = self.Get()) model->OnReply(reply);
      },
      [](Protocol::ErrorCode code, const std::string& text, const SGetResActivities* reply) {
        DebugUtil::LogWarning("活动: 获取服务器活动配置出错 error code : {0}, string : {1}, message : {2}",
                              Protocol::EnumValueText(code), text,
                              reply ? CorvaneKit::Network::API::MessageText(*reply) : "");
      });
}

void ActivityModel::OnReply(const SGetResActivities& reply) {
  // If an entry fails, the cached text and its time stay as they were, so an incomplete result is
  // not recorded as a fresh fetch.
  if (!ApplyReply(reply)) {
    DebugUtil::LogError("活动: 活动初始化出错, 不缓存服务器活动配置");
    return;
  }
  std::string json;
  if (!google::protobuf::util::MessageToJsonString(reply, &json).ok()) return;
  DebugUtil::LogError("获取到服务器活动配置： {0}", json);
  // Text and time are written together, after the conversion succeeded, so the time always belongs
  // to the stored text.
  m_ActivityData = std::move(json);
  m_ActivityDataFetchedTime = std::to_string(CorvaneKit::Utils::TotalSeconds());
}

// ---- applying a reply ----

void ActivityModel::ParseActivityServerData(const SGetResActivities& data) { ApplyReply(data); }

// Returns false if a receiver threw for some entry. The remaining entries are still applied, so
// one broken event does not hold back the others.
bool ActivityModel::ApplyReply(const SGetResActivities& data) {
  initedData = true;
  bool allApplied = true;
  for (const Protocol::ResActivity& entry : data.activities()) {
    const auto type = ParseActivityType(entry.activity_type());
    if (!type) {
      DebugUtil::LogWarning("Parse activity type from server error, activity id : {0}, activity type : {1}",
                            entry.activity_id(), entry.activity_type());
      // An unknown type does not count as a failure; otherwise a single event this build does not
      // know would keep the list from being cached.
      continue;
    }
    // Records are kept per type, not per id. When a list has two entries of one type, the second
    // is compared with what the first has just left.
    const auto record = activityCheckDatas.find(*type);
    if (record != activityCheckDatas.end() && SameAsRecord(record->second, entry)) {
      DebugUtil::LogError("活动: 完全一致,不执行活动初始化  {0}", entry.activity_id());
      continue;
    }
    DebugUtil::LogError("活动: 不一致,执行活动初始化  {0}", entry.activity_id());
    if (!ApplyEntry(entry, *type)) allApplied = false;
  }
  CheckActivityResState();
  return allApplied;
}

// The order matters: receivers first, then the record, the resource list and the event. A receiver
// that throws ends the call before the record is written, so the next reply with this entry tries
// it again, including receivers that had already succeeded.
bool ActivityModel::ApplyEntry(const ResActivity& entry, EActivityType type) {
  auto it = Receivers().find(type);
  // A type without receivers is still recorded and its resources are still listed.
  if (it == Receivers().end()) {
    if (ExpectsReceiver(type))
      engine::WarnSeamUnfilled("ActivityModel receiver of " + ActivityTypeToName(type),
                            "the event is listed and reaches no model");
  } else {
    // A copy: a receiver may register or unregister others.
    const std::vector<ActivityReceiver> receivers = it->second;
    for (const ActivityReceiver& receiver : receivers) {
      // A receiver without an accepts function takes every entry of its type.
      if (!receiver.receive || (receiver.accepts && !receiver.accepts(entry))) continue;
      try {
        receiver.receive(entry);
      } catch (const std::exception& error) {
        DebugUtil::LogError("活动: {0} 初始化出错 {1}: {2}", receiver.name, entry.activity_id(), error.what());
        return false;
      } catch (...) {
        DebugUtil::LogError("活动: {0} 初始化出错 {1}", receiver.name, entry.activity_id());
        return false;
      }
    }
  }

  ActivityCheckData& record = activityCheckDatas[type];
  record.ActivityId = entry.activity_id();
  record.StartTime = entry.start_time();
  record.EndTime = entry.end_time();
  record.RewardEndTime = entry.reward_end_time();
  record.ManualEnd = entry.manual_end();

  // An entry ended by hand stores no resource list; a list stored earlier under the same id is
  // left as it is.
  if (!entry.manual_end()) {
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(entry.resource_path_size()));
    for (const std::string& path : entry.resource_path()) {
      DebugUtil::Log("-{0}", path);
      paths.push_back(path);
    }
    const bool replaced = m_ActivityResDict.contains(entry.activity_id());
    DebugUtil::LogError(replaced ? "### 重设活动资源列表 ### {0}" : "### 新增活动资源列表 ### {0}", entry.activity_id());
    m_ActivityResDict[entry.activity_id()] = std::move(paths);
  }
  // Adds the flag only for a new id, so applying a known event again does not reset a flag already
  // set to true.
  m_ActivityResDownloadedDict.try_emplace(entry.activity_id(), false);
  // Sent last, so listeners find the record and resource list already updated. It goes out once
  // per applied entry, not once per reply.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<ActivityUpdateEvent>());
  return true;
}

// ---- opening conditions ----

bool ActivityModel::CheckOpenType(const std::vector<int32_t>& openType, const std::vector<int32_t>& openTypeParam,
                                  std::string logStr, bool log) const {
  // No conditions means open.
  if (openType.empty()) return true;
  using CorvaneKit::Storage::StorageCommon;
  using CorvaneKit::Storage::StorageCook;
  using CorvaneKit::Storage::StorageManager;
  const StorageCook* cook = StorageManager::LoadedStorage<StorageCook>();
  const StorageCommon* common = StorageManager::LoadedStorage<StorageCommon>();
  const uint64_t now = static_cast<uint64_t>(CommonUtils::GetTimeStamp());
  // Missing storage is read as level 0, not paid and install time 0, which makes the install age
  // very large.
  const uint64_t installedAt = common ? common->InstalledAt() : 0;
  // An install time after now (a clock set back) counts as a fresh install.
  const uint64_t installAgeSeconds = now > installedAt ? (now - installedAt) / 1000 : 0;

  bool result = true;
  // A failure does not end the loop, so with logging on the text lists every unmet condition.
  auto fail = [&](const char* message) {
    result = false;
    if (log) logStr += message;
  };
  for (std::size_t i = 0; i < openType.size(); ++i) {
    // A missing parameter fails the condition, even for the conflict types below that do not use
    // its value.
    if (i >= openTypeParam.size()) {
      fail("不满足开启条件: 缺少参数");
      continue;
    }
    const int32_t p = openTypeParam[i];
    switch (static_cast<ActivityOpenType>(openType[i])) {
      case ActivityOpenType::PassLevel:
        // With p = 10, level 9 fails and level 10 passes.
        if (!((cook ? cook->MaxLevel() : 0) >= p)) fail("不满足开启条件: 未满足最大关卡");
        break;
      case ActivityOpenType::PlayerType: {
        const bool paid = common && common->RevenueUSDCents() != 0;
        // 1 asks for a paying player and 2 for one who has not paid; other values pass everyone.
        if ((p == 1 && !paid) || (p == 2 && paid)) fail("不满足开启条件: 是否未付费玩家不满足");
        break;
      }
      case ActivityOpenType::GreaterThanRegisterTime:
        // With p = 86400, an age of 86399 seconds fails and 86400 passes. A negative p becomes a
        // huge unsigned value, so the condition cannot be met.
        if (!(installAgeSeconds >= Unsigned(p))) fail("不满足开启条件: 不满足最大注册时间");
        break;
      case ActivityOpenType::LessThanRegisterTime:
        // Also inclusive: an age equal to p passes. A negative p turns huge here too, so the
        // condition always holds.
        if (!(installAgeSeconds <= Unsigned(p))) fail("不满足开启条件: 不满足最小注册时间");
        break;
      case ActivityOpenType::LessThanLevel:
        // Strict, unlike the level check above: with p = 10, level 9 passes and level 10 fails.
        if (!(ClientMgr::Instance()->CurrLevelId < p)) fail("不满足开启条件: 小于某一关卡");
        break;
      case ActivityOpenType::ConflictStarterPack:
        if (LobbyFeatureChecks::Features().StarterPackCanOpen()) fail("不满足开启条件: 新手礼包开启状态");
        break;
      case ActivityOpenType::ConflictFreshManLeadBoard:
        if (LevelStartServices::Get().LeaderboardIsNewPlayerAndCanJoin()) fail("不满足开启条件: 新手排行榜冲突");
        break;
      // An unknown condition type counts as met.
      default:
        break;
    }
  }
  if (!result && log) DebugUtil::Log(logStr);
  return result;
}

bool ActivityModel::CheckOpenType(std::string_view openType, std::string_view openTypeParam,
                                  std::string logStr) const {
  // Here an empty parameter text means open, whereas the list form fails a type without a
  // parameter. Two non-empty texts of unequal length follow the list form's rule.
  if (openType.empty() || openTypeParam.empty()) return true;
  return CheckOpenType(CommonUtils::StringToIntList(openType), CommonUtils::StringToIntList(openTypeParam),
                       std::move(logStr), true);
}

// ---- downloads ----

void ActivityModel::TryPullActivityRes() {
  using CorvaneKit::Asset::ActivityResType;
  using CorvaneKit::Asset::DownloadInfo;
  using CorvaneKit::Asset::DownloadManager;
  using CorvaneKit::Asset::DownloadResult;
  engine::Ref<ActivityModel> self(this);
  for (const auto& [activityId, entries] : m_ActivityResDict) {
    for (const std::string& entry : entries) {
      // Filtering here lets the pull run again on each lobby arrival and ask only for files still
      // needed.
      if (!IsFileNeedDownload(entry)) continue;
      if (!ActivityResEntry::Parse(entry)) continue;  // malformed: logged, never fetched
      DebugUtil::LogError("### 开始下载活动资源: #### {0}", entry);
      // The callback copies the entry because it can run after this loop and its references are
      // gone.
      DownloadManager::Instance()->DownloadInSeconds(
          activityId, entry, ActivityResType::Activity, [self, entry](DownloadInfo& info) {
            // A forced abort is passed over quietly and other failures are only logged. Nothing is
            // retried here; a later pull asks again while the file is still needed.
            switch (info.result) {
              case DownloadResult::Success:
                if (ActivityModel* model = self.Get()) model->DownLoadPost(entry);
                break;
              case DownloadResult::ForceAbort:
                break;
              default:
                DebugUtil::LogError("can not download : {0}", info.url);
                break;
            }
          });
    }
  }
}

}  // namespace Corvane
