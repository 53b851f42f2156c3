// The start-of-run duties of the version manager: the app-version check, the
// repair after an install over another build, and the packed-bundle export.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "analytics/BIManager.h"
#include "assets/AssetUtils.h"
#include "assets/DownloadManager.h"
#include "assets/FilePathTools.h"
#include "assets/SafeNames.h"
#include "assets/VersionManager.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Routine.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "net/APIManager.h"
#include "protocol/EnumText.h"
#include "protocol/Protocol.h"
#include "sdk/DebugUtil.h"
#include "sdk/EventManager.h"
#include "sdk/NativeBridge.h"
#include "sdk/SDKEvents.h"
#include "sdk/Utils.h"

namespace CorvaneKit::Asset {

namespace fs = std::filesystem;
namespace P = Network::API::Protocol;

namespace {

using GameEvent = P::BiEventCommon;

// The function-local static is built on first use, so a source may be set during another file's
// static initialisation. The setter and the export reach the same object through the returned
// reference.
std::function<std::vector<std::string>()>& InitialPacketPathsSource() {
  static std::function<std::vector<std::string>()> source;
  return source;
}

float GameTime() { return static_cast<float>(engine::Time::GameTime()); }

std::string DownloadFolder() { return FilePathTools::persistentRootPath_Platform(); }

// The error_code overload turns a missing or unreachable path into false instead of an exception.
// A directory of that name also gives false.
bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// An integer from a number or its decimal text; 0 otherwise.
int ReadCode(const nlohmann::json& entry) {
  // The whole text has to be digits: "120" gives 120, while "120b" or " 120" gives 0. With 0 as
  // the remote code, no local code of 0 or more can be found outdated.
  auto it = entry.find("google");
  if (it == entry.end()) return 0;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec == std::errc() && end == text.data() + text.size()) return value;
  }
  return 0;
}

// Accepts both {"google":true} and a text holding that same object. An absent or null "force"
// means false, and so does a flag that is not a real boolean, such as 1 or "true".
bool ReadForce(const nlohmann::json& entry) {
  auto it = entry.find("force");
  if (it == entry.end() || it->is_null()) return false;
  nlohmann::json force;
  if (it->is_object()) {
    force = *it;
  } else if (it->is_string()) {
    // Parsing with exceptions off yields a discarded value for broken text. That value is no
    // object, so it ends in the throw below like any other wrong content.
    force = nlohmann::json::parse(it->get<std::string>(), nullptr, false);
    if (!force.is_object()) throw std::invalid_argument("minSupportAppVer: \"force\" text holds no object");
  } else {
    throw std::invalid_argument("minSupportAppVer: \"force\" is neither an object nor a text");
  }
  auto flag = force.find("google");
  return flag != force.end() && flag->is_boolean() && flag->get<bool>();
}

// The first differing part decides: 2020.3.33 is below 2020.3.34, but 2021.1.0 is not, although 1
// is less than 3. Equal versions give false.
bool IsBelow(int a1, int a2, int a3, int b1, int b2, int b3) {
  if (a1 != b1) return a1 < b1;
  if (a2 != b2) return a2 < b2;
  return a3 < b3;
}

void SendCheckEvent(GameEvent::CommonGameEventType type, const std::vector<std::string>& args) {
  BIManager::Instance().SendCommonGameEvent(type, args);
}

}  // namespace

std::string AppUpdateResultName(AppUpdateResult result) {
  switch (result) {
    case AppUpdateResult::Newest: return "Newest";
    case AppUpdateResult::Suggested: return "Suggested";
    case AppUpdateResult::Force: return "Force";
  }
  return std::to_string(static_cast<int>(result));
}

void VersionManager::SetInitialPacketPathsSource(std::function<std::vector<std::string>()> source) {
  InitialPacketPathsSource() = std::move(source);
}

// With local code 118 and remote 120, a true force flag gives Force and the caller's wait time,
// otherwise Suggested and 0. Local 120 against remote 120 is already Newest.
std::pair<AppUpdateResult, float> VersionManager::ReadMinSupportAppVer(const std::string& entryJson,
                                                                       int localVersionCode,
                                                                       float nextWaitTimeWhenForce) {
  nlohmann::json entry = nlohmann::json::parse(entryJson, nullptr, false);
  // Text that is not a JSON object counts as an empty entry, so the remote code becomes 0 and
  // force false.
  if (!entry.is_object()) entry = nlohmann::json::object();
  const int remote = ReadCode(entry);
  // Read before the codes are compared, so a malformed "force" throws even when the app is up to
  // date.
  const bool force = ReadForce(entry);
  DebugUtil::Log("localVersionCode : " + std::to_string(localVersionCode) +
                 "   remoteVersionCode : " + std::to_string(remote));
  if (localVersionCode >= remote) return {AppUpdateResult::Newest, 0.f};
  if (force) return {AppUpdateResult::Force, nextWaitTimeWhenForce};
  return {AppUpdateResult::Suggested, 0.f};
}

void VersionManager::CheckAppVersion(std::function<void(AppUpdateResult)> callback, float nextWaitTimeWhenForce) {
  // The initial -1 means no check was made in this run, hence the test for a value above 0. After
  // a check at game time 100, calls before 86500 get the stored status and send nothing.
  if (offlineMode || (lastCheckAppVersionTime > 0 && GameTime() - lastCheckAppVersionTime < checkAppVersionCD)) {
    if (callback) callback(versionStatus);
    return;
  }
  // The reply and the timer below compete for this one callback. Both hold the shared pointer, and
  // whichever comes first empties the function, so the other finds nothing to call.
  auto shared = std::make_shared<std::function<void(AppUpdateResult)>>(std::move(callback));
  SendAppVersionRequest(shared, nextWaitTimeWhenForce, true);
  // This wait was stored by an earlier reply. A Force verdict stores the caller's wait time and
  // the other verdicts store 0, so only after a Force does the server get longer than a frame to
  // answer first.
  const float wait = engine::Preferences::GetFloat(CheckAppVersionWaitTimeKey, 0.f);
  StartRoutine(CallAfterUnscaled(wait, [shared] {
    if (!*shared) return;
    // The function is moved out and cleared before it runs, so nothing the callback triggers can
    // run it a second time. A moved-from std::function has an unspecified state, which is why it
    // is set to null explicitly.
    auto take = std::move(*shared);
    *shared = nullptr;
    take(Instance()->versionStatus);
  }));
}

// No timer is started here, so the callback depends on the request's handlers alone. Passing false
// leaves the stored wait time for CheckAppVersion untouched.
void VersionManager::CheckAppVersionSync(std::function<void(AppUpdateResult)> callback) {
  if (offlineMode || (lastCheckAppVersionTime > 0 && GameTime() - lastCheckAppVersionTime < checkAppVersionCD)) {
    if (callback) callback(versionStatus);
    return;
  }
  SendAppVersionRequest(std::make_shared<std::function<void(AppUpdateResult)>>(std::move(callback)), 0.f, false);
}

void VersionManager::SendAppVersionRequest(std::shared_ptr<std::function<void(AppUpdateResult)>> callback,
                                           float nextWaitTimeWhenForce, bool storeWaitTime) {
  DebugUtil::Log("Start CheckAppVersion");
  // Stamped at sending, not at the reply, so a failed request also uses up the day-long limit.
  // Both public checks share this stamp.
  lastCheckAppVersionTime = GameTime();
  SendCheckEvent(GameEvent::COMMON_GAME_EVENT_TYPE_CHECK_UPDATE_START, {});
  const int localCode = CorvaneNativeBridge::GetVersionCode();
  auto finish = [callback](AppUpdateResult result) {
    if (!*callback) return;
    auto take = std::move(*callback);
    *callback = nullptr;
    take(result);
  };
  P::CGetConfig request;
  request.set_route("minSupportAppVer");
  Network::API::APIManager::Instance()->Send<P::CGetConfig, P::SGetConfig>(
      request,
      [finish, localCode, nextWaitTimeWhenForce, storeWaitTime](const P::SGetConfig& reply) {
        // A malformed "force" throws here; the API manager reports it and the status stays.
        auto [result, wait] = ReadMinSupportAppVer(reply.config().json(), localCode, nextWaitTimeWhenForce);
        VersionManager* self = Instance();
        // The status, the event and the stored wait time are updated even when the timer has
        // already taken the callback. Only finish does nothing in that case.
        self->versionStatus = result;
        EventManager::Instance()
            .Trigger<CheckUpdateEvent>()
            ->Data(CheckUpdateEvent::CheckUpdateEventType::CHECK_UPDATE_EVENT_TYPE_FINISH, static_cast<int>(result), "")
            .Trigger();
        SendCheckEvent(GameEvent::COMMON_GAME_EVENT_TYPE_CHECK_UPDATE_SUCCESS, {AppUpdateResultName(result)});
        if (storeWaitTime) engine::Preferences::SetFloat(CheckAppVersionWaitTimeKey, wait);
        finish(result);
      },
      [finish](Network::API::ErrorCode code, const std::string& message, const P::SGetConfig*) {
        const std::string name = P::EnumValueText(code);
        DebugUtil::LogError("check version get config failed with errno = {0} errmsg = {1}", name, message);
        // A failed request replaces an earlier verdict, even Force, with Newest. The stored wait
        // time keeps its value.
        Instance()->versionStatus = AppUpdateResult::Newest;
        SendCheckEvent(GameEvent::COMMON_GAME_EVENT_TYPE_CHECK_UPDATE_FAILURE, {name, message});
        finish(AppUpdateResult::Newest);
      });
}

// Waits at least one frame even for 0 seconds, because the yield comes before the test. Unscaled
// time keeps the wait the same length when the game is slowed or paused. Both parameters are taken
// by value so that they live in the coroutine's frame.
engine::Routine VersionManager::CallAfterUnscaled(float seconds, std::function<void()> action) {
  const double start = engine::Time::UnscaledTime();
  do {
    co_await engine::NextFrame{};
  } while (engine::Time::UnscaledTime() - start < seconds);
  action();
}

// The local version file doubles as the install marker, so a download folder that has lost it
// counts as a first install again.
bool VersionManager::IsFirstInstall() const { return !FileExists(LocalFilePath()); }

bool VersionManager::IsNeedPatchVersionAfterOverLayInstall() const {
  if (!FileExists(LocalFilePath())) return true;
  auto text = AssetUtils::ReadText(LocalFilePath());
  auto local = text ? ViewText(*text, LocalFilePath()) : nullptr;
  auto builtIn = ViewBuiltIn();
  // An unreadable local file is another build's leftover.
  if (!local) return true;
  // Optionals are compared directly: an id absent on both sides counts as equal, an id absent on
  // one side only as different.
  return local->UniqueID != builtIn->UniqueID;
}

void VersionManager::GetEngineVersion(const std::string& version, int& big, int& mid, int& min) {
  if (version.empty()) return;
  std::vector<std::string> parts;
  std::string part;
  for (char c : version) {
    // Splitting at '.' and 'f' turns "2020.3.34f1" into 2020, 3, 34 and 1, and the fourth part is
    // ignored.
    if (c == '.' || c == 'f') {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  auto parse = [&parts](std::size_t i, int& out) {
    if (i >= parts.size() || parts[i].empty()) return;
    int value = 0;
    auto [end, ec] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), value);
    // A part that is present but not fully numeric writes 0, unlike a missing one: in "2021.2.0b4"
    // the third part is "0b4", so min becomes 0.
    out = (ec == std::errc() && end == parts[i].data() + parts[i].size()) ? value : 0;
  };
  parse(0, big);
  parse(1, mid);
  parse(2, min);
}

// Brings the download folder in line with the built-in record. Without a local file the built-in
// text is written. A foreign engine version or missing id empties the folder, and a mere id change
// keeps the bundles that still match. Each path then writes the version file and the patch log and
// forces an export.
engine::Routine VersionManager::PatchVersionAfterOverLayInstall(std::function<void()> onCompleted) {
  DebugUtil::Log("PatchVersionAfterOverLayInstall begin");
  std::vector<std::string> report;
  // Lines passed here go to the log and into the patch log file written near the end; plain
  // DebugUtil::Log calls reach the log only.
  auto note = [&report](const std::string& line) {
    report.push_back(line);
    DebugUtil::Log(line);
  };
  const std::string folder = DownloadFolder();
  std::string text;
  if (!FileExists(LocalFilePath())) {
    DebugUtil::Log("PatchVersionAfterOverLayInstall SaveInitialVersionFileToDownloadPath");
    text = GetLocalVersionFileFromResources();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  } else {
    auto localText = AssetUtils::ReadText(LocalFilePath());
    std::shared_ptr<VersionInfo> d = localText ? ParseText(*localText, LocalFilePath()) : nullptr;
    if (!d) d = std::make_shared<VersionInfo>();  // unreadable: treated as one without an id, emptied below
    // A record of its own rather than the shared read-only view, because the kept bundles are
    // merged into it below.
    std::shared_ptr<VersionInfo> b = ParseBuiltIn();
    // A record without an engine version stays at 0.0.0, which is below 2020.3.34 and differs from
    // any real major version.
    int dBig = 0, dMid = 0, dMin = 0, bBig = 0, bMid = 0, bMin = 0;
    GetEngineVersion(d->EngineVersion.value_or(""), dBig, dMid, dMin);
    GetEngineVersion(b->EngineVersion.value_or(""), bBig, bMid, bMin);
    note("download folder engine version: " + std::to_string(dBig) + "." + std::to_string(dMid) + "." +
         std::to_string(dMin));
    note("built-in engine version: " + std::to_string(bBig) + "." + std::to_string(bMid) + "." +
         std::to_string(bMin));
    // True when the folder comes from before 2020.3.34 and the app does not: 2020.3.30 to
    // 2020.3.34 crosses, 2020.3.34 to 2020.3.40 does not. A change of major version is caught
    // separately by the next test.
    const bool crossed = IsBelow(dBig, dMid, dMin, 2020, 3, 34) && !IsBelow(bBig, bMid, bMin, 2020, 3, 34);
    if (d->UniqueID.value_or("").empty() || crossed || dBig != bBig) {
      std::error_code ec;
      if (fs::is_directory(folder, ec)) AssetUtils::Empty(folder);
      note("PatchVersionAfterOverLayInstall clear persistentRootPath_Platform because overlayinstall in old version.");
    } else if (d->UniqueID != b->UniqueID) {
      // Matches are collected first and merged after the loop, so the record's groups are not
      // changed while they are being iterated.
      OrderedMap<OrderedMap<AssetBundleInfo>> kept;
      for (const auto& [groupName, group] : b->ResGroups) {
        if (!group) continue;
        for (const auto& [key, info] : group->AssetBundles) {
          try {
            // The key becomes a path that may be deleted below, so it has to stay inside the
            // folder. The throw is caught per bundle: this one is logged and skipped, and the loop
            // goes on.
            if (!IsSafeRelativePath(key)) throw std::runtime_error("refused bundle key " + key);
            const std::string path = folder + "/" + key;
            if (!FileExists(path)) continue;
            const std::string oldHash = d->GetAssetBundleHash(groupName, key);
            // A hash in the local record is compared with the built-in hash, which avoids reading
            // the file. Only without one is the file's md5 computed and compared with the built-in
            // md5.
            const bool stays = oldHash.empty() ? AssetUtils::BuildFileMd5(path) == info.Md5.value_or("")
                                               : oldHash == info.HashString.value_or("");
            if (stays) {
              // Copied because the entry still belongs to the built-in record; the copy is marked
              // as present in the download folder.
              AssetBundleInfo copy = info;
              copy.State = AssetState::ExistInDownLoad;
              if (!kept.Contains(groupName)) kept.Add(groupName, {});
              kept.Find(groupName)->Set(key, std::move(copy));
            } else {
              // The throwing form of remove is used, so a file that cannot be deleted is logged by
              // the catch below and does not stop the other bundles.
              fs::remove(path);
              DebugUtil::Log("PatchVersionAfterOverLayInstall delete : {0} group : {1} ,because with different md5", key,
                             groupName);
            }
          } catch (const std::exception& e) {
            DebugUtil::LogError("PatchVersionAfterOverLayInstall " + key + ": " + e.what());
          }
        }
      }
      for (const auto& [groupName, entries] : kept) {
        std::shared_ptr<VersionItemInfo> group = b->GetVersionItemInfo(groupName);
        if (!group) continue;
        for (const auto& [key, info] : entries) {
          group->Refresh(info.AssetBundleName.value_or(key), info);
          DebugUtil::Log("PatchVersionAfterOverLayInstall sync : {0} group : {1}", key, groupName);
        }
      }
    }
    text = b->ToJson();
  }
  // Has to follow the emptying and the merge: written earlier, the file would be deleted again or
  // miss the kept bundles.
  CreateFile(folder, versionFileName, text);
  {
    std::error_code ec;
    // The files directly inside the folder; subfolders do not count.
    std::vector<fs::path> inside;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      if (it->is_regular_file(typeError)) inside.push_back(it->path());
    }
    // Counted before the patch log is written, since that would add a second file directly inside
    // the folder.
    if (inside.size() == 1 && inside[0].string().ends_with(versionFileName)) {
      note("PatchVersionAfterOverLayInstall only Version.txt exist.");
    }
  }
  std::string reportText;
  for (const std::string& line : report) reportText += line + "\n";
  if (!reportText.empty()) reportText.pop_back();
  CreateFile(folder, patchLogFileName, reportText);
  bool exported = false;
  // Forced, because the build may already be recorded as exported although the folder was just
  // emptied. The lambda may refer to the local flag because this routine stays suspended in the
  // loop below until the flag is set.
  StartRoutine(CheckInInitialPacketExport(true, [&exported] { exported = true; }));
  while (!exported) co_await engine::NextFrame{};
  if (onCompleted) onCompleted();
  DebugUtil::Log("PatchVersionAfterOverLayInstall end");
}

engine::Routine VersionManager::CheckInInitialPacketExport(bool forceExport, std::function<void()> onDone) {
  DebugUtil::Log("CheckInInitialPacketExport enter");
  const std::shared_ptr<const VersionInfo> b = ViewBuiltIn();
  const std::string uniqueId = b->UniqueID.value_or("");
  const std::string stored = engine::Preferences::GetString(InInitialPacketExportedKey, "");
  // An absent id never counts as exported.
  if (!forceExport && b->UniqueID && stored == uniqueId) {
    // Done here refers to an earlier export of the same build; nothing is copied in this call.
    lastExportResult = ExportResult::Done;
    if (onDone) onDone();
    co_return;
  }
  DebugUtil::Log("CheckInInitialPacketExport start");
  if (!InitialPacketPathsSource()) {
    // Which bundles are packed is unknown: nothing is exported, and the build
    // is not recorded as exported, so the next start tries again.
    engine::WarnSeamUnfilled("VersionManager::SetInitialPacketPathsSource", "no packed bundles are exported");
    lastExportResult = ExportResult::NotRun;
    if (onDone) onDone();
    co_return;
  }
  lastExportResult = ExportResult::Running;
  std::vector<std::string> names = InitialPacketPathsSource()();
  struct CopyState {
    bool complete = false;
    int errors = 0;
    bool diskFull = false;
    bool notWritable = false;
  };
  // Shared with the two callbacks, so a copy that reports after this routine has ended still
  // writes to live memory.
  auto state = std::make_shared<CopyState>();
  DownloadManager::Instance()->CopyBundleToDownloadFolder(
      FilePathTools::packedAssetsPath_Platform(), DownloadFolder(), names, [state] { state->complete = true; },
      [state](const std::exception& e) {
        ++state->errors;
        if (auto* system = dynamic_cast<const std::system_error*>(&e)) {
          const std::error_code code = system->code();
          // Comparing with std::errc goes through the generic error conditions, so
          // platform-specific codes that map to these conditions match too.
          if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
              code == std::errc::operation_not_permitted)
            state->notWritable = true;
        }
        // Many bundles can fail for the same reason; the flag keeps the window to one per export,
        // while every failure is still counted.
        if (!state->diskFull && Utils::IsDiskFull(&e)) {
          state->diskFull = true;
          ConfirmWindowEvent::UIData data;
          data.DescString = "Oops, your phone storage is full, please clean up and try again.";
          EventManager::Instance().Trigger<ConfirmWindowEvent>()->Data(std::move(data)).Trigger();
        }
      },
      false);
  // Copies that fail report at once and the others one frame later; after a
  // failure one more frame lets those finish, then the export ends unrecorded.
  while (!state->complete && state->errors == 0) co_await engine::NextFrame{};
  if (!state->complete) co_await engine::NextFrame{};
  DebugUtil::Log("Copy InitialPacket to download end");
  if (state->errors > 0) {
    engine::Debug::LogError("[assets] " + std::to_string(state->errors) +
                            " packed bundles could not be copied into the download folder" +
                            (state->diskFull ? " (the disk is full)" : state->notWritable ? " (it cannot be written)" : "") +
                            "; they are read from the packed set, and the copy runs again at the next start");
    // A full disk takes precedence when both causes were seen; Failed covers errors that were
    // neither.
    lastExportResult = state->diskFull      ? ExportResult::DiskFull
                       : state->notWritable ? ExportResult::NotWritable
                                            : ExportResult::Failed;
  } else {
    // Recorded only when no copy failed, because a matching id makes later unforced calls return
    // early.
    engine::Preferences::SetString(InInitialPacketExportedKey, uniqueId);
    lastExportResult = ExportResult::Done;
    DebugUtil::Log("CheckInInitialPacketExport finish");
  }
  // Runs after the result is set, so the callback can already read LastExportResult.
  if (onDone) onDone();
}

}  // namespace CorvaneKit::Asset
