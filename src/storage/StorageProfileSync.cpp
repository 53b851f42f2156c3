// The save manager's server side: fetch-or-create after a login, uploads,
// restore from the server and the reconciliation of a server copy that differs
// from what this device expects. The three version counters carry the state:
// an upload sends LocalVersion with old_version = RemoteVersionACK, and
// RemoteVersionSYN remembers the version of an upload whose confirmation may
// have been lost, so that a later conflict reply at that version only confirms
// it.
#include <chrono>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/Sha1.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "net/APIManager.h"
#include "net/AnalyticsLink.h"
#include "protocol/EnumText.h"
#include "sdk/DebugUtil.h"
#include "sdk/EventManager.h"
#include "storage/StorageCommon.h"
#include "storage/StorageManager.h"
#include "storage/StorageProfileEvents.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Storage {
namespace {

namespace P = Network::API::Protocol;
using Network::API::APIManager;
using Network::API::ErrorCode;
using BiEventCommon = P::BiEventCommon;

void SendGameEvent(BiEventCommon::CommonGameEventType type, const std::vector<std::string>& args = {}) {
  Network::API::AnalyticsLink::SendCommonGameEvent(type, args);
}

std::string CodeName(ErrorCode code) { return P::EnumValueText(code); }
const char* BoolText(bool value) { return value ? "True" : "False"; }

// The digest of a save map's content: members in name order, so that a
// server that stores the same save in another layout still matches. Empty
// for a text that is no JSON. `withoutStamp` leaves out the time of the last
// local save, which every local save rewrites.
std::string SaveMapDigest(const std::string& text, bool withoutStamp = false) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return {};
  if (withoutStamp)
    if (auto common = doc.find("StorageCommon"); common != doc.end() && common->is_object()) common->erase("updatedAt");
  return Sha1::HashEx(doc.dump());
}

// The remembered uploads: [version, digest] pairs, oldest first.
nlohmann::json RememberedUploads() {
  nlohmann::json list = nlohmann::json::parse(
      engine::Preferences::GetString(StorageManager::uploadDigestsKey, "[]"), nullptr, false);
  return list.is_array() ? list : nlohmann::json::array();
}

// One callback that runs each of `callbacks` in order.
std::function<void(bool)> Combine(std::vector<std::function<void(bool)>> callbacks) {
  return [callbacks = std::move(callbacks)](bool result) {
    for (const auto& cb : callbacks)
      if (cb) cb(result);
  };
}

}  // namespace

void StorageManager::CommitFinishedSync() {
  // Without the save (a full disk) the versions and marks are committed alone.
  if (!SaveToLocal()) engine::Preferences::Save();
}

bool StorageManager::IsOwnUpload(const Profile& serverProfile) const {
  const std::string digest = SaveMapDigest(serverProfile.json());
  if (digest.empty()) return false;
  if (serverProfile.version() == _remoteVersionSYN &&
      engine::Preferences::GetString(remoteVersionLocalDigestKey) == digest)
    return true;
  for (const nlohmann::json& upload : RememberedUploads())
    if (upload.is_array() && upload.size() == 2 && upload[0].is_number_unsigned() && upload[1].is_string() &&
        upload[0].get<uint64_t>() == serverProfile.version() && upload[1].get<std::string>() == digest)
      return true;
  return false;
}

void StorageManager::RememberUpload(uint64_t version, const std::string& digest) {
  nlohmann::json list = RememberedUploads();
  list.push_back({version, digest});
  while (list.size() > kRememberedUploads) list.erase(list.begin());
  engine::Preferences::SetString(uploadDigestsKey, list.dump());
}

std::string StorageManager::GetTimeStampMillSec() {
  using namespace std::chrono;
  return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// ---- fetch or create ----

void StorageManager::GetOrCreateProfile(std::function<void(bool)> cb) {
  if (!HasLogin()) {
    if (cb) cb(false);
    return;
  }
  if (!inited) {
    CorvaneKit::GameLog::LogError("[storage] profile fetch asked for before the save is loaded");
    if (cb) cb(false);
    return;
  }
  // Sent even while another request is in flight: the lock is a flag, not a
  // count, and whichever request ends first clears it.
  syncLock = true;
  P::CGetProfile request;
  request.set_old_version(_remoteVersionACK);
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_GET_START);
  APIManager::Instance()->Send<P::CGetProfile, P::SGetProfile>(
      request,
      [this, cb](const P::SGetProfile& reply) {
        SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_GET_SUCESS);
        syncLock = false;
        if (awaitingServerCopy && reply.has_profile()) {
          // The records are not the account's progress: the server copy replaces them.
          OnServerProfileConfict(reply.profile(), cb);
          return;
        }
        // The server holds the version this device knows: nothing to reconcile.
        if (cb) cb(true);
        EventManager::Instance().Trigger<ProfileFetchedEvent>()->Data().Trigger();
      },
      [this, cb](ErrorCode code, const std::string& message, const P::SGetProfile* reply) {
        SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_GET_FAILURE, {CodeName(code), message});
        if (code == P::PROFILE_NOT_EXISTS_ERROR) {
          CreateProfile(cb);  // syncLock stays set until the creation ends
          return;
        }
        syncLock = false;
        if (code == P::PROFILE_VERSION_CONFLICTION_ERROR) {
          if (reply && reply->has_profile()) {
            OnServerProfileConfict(reply->profile(), cb);
            return;
          }
          CorvaneKit::GameLog::LogError("[storage] get profile: conflict reported without the server's profile");
        } else {
          CorvaneKit::GameLog::LogWarning("[storage] get profile failed errno = " + CodeName(code) + " errmsg = " + message);
        }
        if (cb) cb(false);
      });
}

void StorageManager::CreateProfile(std::function<void(bool)> cb) {
  syncLock = true;
  if (storedSaveUnreadable) {
    // The server holds no copy of the account and the unreadable entry's bytes
    // are kept under unreadableKey: the save played from here on becomes the
    // account's, or nothing the player does would ever be kept.
    CorvaneKit::GameLog::LogWarning("[storage] the server holds no profile and the stored save is unreadable (" +
                                    storedSaveProblem + "): this save becomes the account's; the unreadable bytes "
                                    "stay under " + unreadableKey);
    SettleUnreadableStoredSave();
  }
  P::CCreateProfile request;
  request.mutable_profile()->set_json(ToJson());
  request.mutable_profile()->set_version(_localVersion);
  const uint64_t version = _localVersion;
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_CREATE_START);
  APIManager::Instance()->Send<P::CCreateProfile, P::SCreateProfile>(
      request,
      [this, cb, version](const P::SCreateProfile&) {
        SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_CREATE_SUCCESS);
        syncLock = false;
        DebugUtil::Log("create profile success");
        // The server had no copy: this save is the account's now. The version,
        // the end of any wait for a server copy and the sync's mark go in one commit.
        AssignRemoteVersion(false, version, false);
        SetAwaitingServerCopy(false, true, false);
        CommitFinishedSync();
        CopyStoredSave();
        if (cb) cb(true);
        EventManager::Instance().Trigger<ProfileCreatedEvent>()->Data().Trigger();
      },
      [this, cb](ErrorCode code, const std::string& message, const P::SCreateProfile*) {
        SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_CREATE_FAILURE, {CodeName(code), message});
        syncLock = false;
        CorvaneKit::GameLog::LogError("create profile failed errno = " + CodeName(code) + " errmsg = " + message);
        if (cb) cb(false);
      });
}

// ---- upload ----

void StorageManager::UploadProfile() {
  if (!HasLogin() || syncLock || storedSaveUnreadable || awaitingServerCopy) return;
  if (!APIManager::HasInstance()) {
    // The frame step does not start the network layer; the next timed upload tries again.
    CorvaneKit::GameLog::LogWarning("[storage] upload skipped: the network layer is not running");
    return;
  }
  syncLock = true;
  if (profileValidator && !profileValidator(*this)) {
    forceRestoreFromServer([this](bool) { syncLock = false; });
    return;
  }
  P::CUpdateProfile request;
  request.mutable_profile()->set_json(ToJson());
  // The version and what it holds are remembered together (and committed
  // before the request leaves), so that a later conflict reply holding this
  // upload is taken as this device's own, and only then.
  const std::string digest = SaveMapDigest(request.profile().json());
  if (_remoteVersionACK >= _remoteVersionSYN) {
    engine::Preferences::SetString(remoteVersionLocalDigestKey, digest);
    AssignRemoteVersion(true, _localVersion, false);
  }
  RememberUpload(_localVersion, digest);
  engine::Preferences::Save();
  request.mutable_profile()->set_version(_localVersion);
  request.set_old_version(_remoteVersionACK);
  DebugUtil::Log("上传存档 - 开始 : " + GetTimeStampMillSec());
  APIManager::Instance()->Send<P::CUpdateProfile, P::SUpdateProfile>(
      request,
      [this](const P::SUpdateProfile& reply) {
        syncLock = false;
        if (!reply.has_profile()) {
          // Without the server's version nothing is confirmed; the next upload
          // (or its conflict reply) settles it.
          CorvaneKit::GameLog::LogError("[storage] upload reply carries no profile; nothing confirmed");
          return;
        }
        const uint64_t version = reply.profile().version();
        DebugUtil::Log("upload profile successs, version  = " + std::to_string(version));
        DebugUtil::Log("上传存档 - 成功 : " + GetTimeStampMillSec());
        if (version > _remoteVersionACK) {
          SetRemoteVersionACK(version);
          // The copy holds what the server holds, so a save played from it does not conflict.
          CopyStoredSave();
        }
      },
      [this](ErrorCode code, const std::string& message, const P::SUpdateProfile* reply) {
        DebugUtil::Log("上传存档 - 失败 : " + GetTimeStampMillSec() + " - err =" + CodeName(code) + " - msg = " + message);
        if (code == P::PROFILE_VERSION_CONFLICTION_ERROR) {
          if (reply && reply->has_profile()) {
            OnServerProfileConfict(reply->profile(), {});
            syncLock = false;
          } else {
            // The server's copy is needed to tell whose it is: fetched now,
            // and its conflict reply reconciled as this one would have been.
            CorvaneKit::GameLog::LogWarning("[storage] upload: conflict reported without the server's profile; fetching it");
            syncLock = false;
            GetOrCreateProfile({});
          }
        } else if (code == P::PROFILE_NOT_EXISTS_ERROR) {
          CreateProfile([](bool result) {
            DebugUtil::Log(std::string("create profile when upload not exists result: ") + BoolText(result));
          });
        } else {
          CorvaneKit::GameLog::LogWarning("[storage] upload failed errno = " + CodeName(code) + " errmsg = " + message);
          syncLock = false;
        }
      });
  SaveToLocal();
}

// ---- restore from the server ----

void StorageManager::forceRestoreFromServer(std::function<void(bool)> callback) {
  P::CGetProfile request;
  request.set_old_version(_remoteVersionACK);
  auto restore = [this, callback](const P::Profile& serverProfile) {
    P::Profile forced = serverProfile;
    forced.set_force(true);
    OnServerProfileConfict(forced, {});
    if (callback) callback(true);
  };
  APIManager::Instance()->Send<P::CGetProfile, P::SGetProfile>(
      request,
      [callback, restore](const P::SGetProfile& reply) {
        if (!reply.has_profile()) {
          CorvaneKit::GameLog::LogError("[storage] forceRestoreFromServer: the reply carries no profile; nothing restored");
          if (callback) callback(false);
          return;
        }
        restore(reply.profile());
      },
      [callback](ErrorCode code, const std::string& message, const P::SGetProfile*) {
        if (callback) callback(false);
        CorvaneKit::GameLog::LogWarning("forceRestoreFromServer failed with error=" + CodeName(code) + " errmsg = " + message);
      });
}

// ---- conflicts ----

void StorageManager::AddConflictResolvedCallback(std::function<void(bool)> callback) {
  if (!callback) return;
  // A caller already waiting keeps waiting for the same resolution.
  if (conflictResolvedCallback) conflictResolvedCallback = Combine({std::move(conflictResolvedCallback), std::move(callback)});
  else conflictResolvedCallback = std::move(callback);
}

void StorageManager::OnServerProfileConfict(const Profile& serverProfile, std::function<void(bool)> callback) {
  const uint64_t server = serverProfile.version();
  CorvaneKit::GameLog::LogWarning("profile conflict: remote_version=" + std::to_string(server) +
                            " remote_version_ack=" + std::to_string(_remoteVersionACK) +
                            " remote_version_local=" + std::to_string(_remoteVersionSYN) +
                            ", local_version=" + std::to_string(_localVersion) +
                            " force=" + BoolText(serverProfile.force()));
  if (serverProfile.force() || awaitingServerCopy) {
    // A forced copy, or records that do not hold the account's progress (a
    // damaged save): the server copy is taken without asking.
    if (awaitingServerCopy && !serverProfile.force())
      CorvaneKit::GameLog::LogWarning("[storage] the save came from a damaged store: the server copy is taken");
    AddConflictResolvedCallback(std::move(callback));
    ResolveProfileConfict(serverProfile, true);
    return;
  }
  // A server copy at another version than the confirmed one is this device's
  // upload (its confirmation lost) only when it holds one of the saves this
  // device uploaded under that version: another device may have uploaded
  // other progress under the same number.
  const bool atAck = server == _remoteVersionACK;
  const bool ownUpload = !atAck && IsOwnUpload(serverProfile);
  if (server == _remoteVersionSYN && !atAck && !ownUpload)
    CorvaneKit::GameLog::LogWarning("[storage] the server holds version " + std::to_string(server) +
                              " with other progress than this device uploaded: a conflict");
  if (atAck || ownUpload) {
    if (atAck) {
      // The server holds the confirmed version: the unconfirmed upload is made again.
      AssignRemoteVersion(true, server, false);
    } else {
      // This device's upload: confirmed now. A later unconfirmed one did not
      // reach the server, so the next upload starts a new count from here.
      if (server != _remoteVersionSYN)
        CorvaneKit::GameLog::LogWarning("[storage] the server holds this device's earlier upload " + std::to_string(server));
      AssignRemoteVersion(false, server, false);
      AssignRemoteVersion(true, server, false);
      // A kill can leave the save behind the upload it had sent (its own
      // commit lost): what the player now has goes over the server's copy,
      // counted newer than it.
      if (_localVersion <= server && SaveMapDigest(ToJson(), true) != SaveMapDigest(serverProfile.json(), true)) {
        CorvaneKit::GameLog::LogWarning("[storage] the save (version " + std::to_string(_localVersion) +
                                  ") differs from this device's upload on the server: it goes over it");
        _localVersion = server + 1;
      }
    }
    CommitFinishedSync();
    // Nothing waits for a resolution here: the profile is usable now.
    if (callback) callback(true);
    return;
  }
  AddConflictResolvedCallback(std::move(callback));
  inConflict = true;
  inConflictProfile = serverProfile;
  EventManager::Instance().Trigger<ProfileConflictEvent>()->Data(serverProfile).Trigger();
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_CONFLICT,
                {std::to_string(server), std::to_string(_remoteVersionACK), std::to_string(_remoteVersionSYN),
                 std::to_string(_localVersion), BoolText(serverProfile.force())});
}

bool StorageManager::ResolveProfileConfict(const Profile& serverProfile, bool useServer) {
  if (useServer) {
    if (!TakeServerCopy(serverProfile)) {
      // The save stays as it was (and a true conflict stays open for the
      // other choice); whoever waits learns that this resolution failed.
      if (conflictResolvedCallback) std::exchange(conflictResolvedCallback, nullptr)(false);
      return false;
    }
    bool clear = true;
    if (auto* common = dynamic_cast<StorageCommon*>(FindByName("StorageCommon"))) clear = common->PlayerId() == 0;
    EventManager::Instance().Trigger<ProfileReplacedEvent>()->Data(clear).Trigger();
    SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_REPLACED, {BoolText(clear)});
  } else {
    AssignRemoteVersion(false, serverProfile.version(), false);
    AssignRemoteVersion(true, _remoteVersionACK, false);
    if (_remoteVersionACK >= _localVersion) _localVersion = _remoteVersionACK + 1;
  }
  // Either way the stored save is settled now: the server copy replaced it,
  // or the player chose to go on with the records as they are. What the
  // resolution changed, the end of the waits and the sync's mark go in one
  // commit, so a kill leaves the old state or the new one.
  if (storedSaveUnreadable) {
    storedSaveUnreadable = false;
    storedSaveProblem.clear();
    CorvaneKit::GameLog::Log("[storage] local saves and uploads resume; the unreadable stored save will be replaced");
  }
  SetAwaitingServerCopy(false, true, false);
  CommitFinishedSync();
  EventManager::Instance().Trigger<ProfileResolvedEvent>()->Data(useServer).Trigger();
  SendGameEvent(BiEventCommon::COMMON_GAME_EVENT_TYPE_PROFILE_CONFLICT_RESOLVED, {BoolText(useServer)});
  if (conflictResolvedCallback) std::exchange(conflictResolvedCallback, nullptr)(true);
  inConflict = false;
  return true;
}

void StorageManager::ResolveProfileConfictWithServer() {
  if (!inConflictProfile) return;
  Profile profile = *inConflictProfile;
  ResolveProfileConfict(profile, true);
  inConflictProfile.reset();
}

}  // namespace CorvaneKit::Storage
