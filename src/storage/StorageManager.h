#pragma once
// The save manager: owns the save's root records, turns them into one JSON
// document (the save map) and back, keeps that document enciphered in the
// engine's preferences, and keeps the three version counters:
//   LocalVersion      the save in memory, raised by one per change;
//   RemoteVersionACK  the highest version the server has confirmed holding;
//   RemoteVersionSYN  the version of the last upload started while every
//                     earlier one was confirmed.
// Every frame it writes the local save when a record changed (more than a
// second after the last timed save, or at once when a change forces), starts
// an upload when the server is behind (more than 30 s, or at once when a
// change forces), and refreshes the account record's device data.
//
// Committed local saves are also kept as the last good copy, a file beside the
// store (SaveCopy.h). The copy is written (and synced) at the first save after
// start, when the server confirms an upload (or at the next save after a
// confirmed version came otherwise), at a save after LastGoodCopyInterval
// seconds of game time, and when going to the background, quitting and at
// Release; between those it holds an earlier committed save, never a part of
// one. A stored save that cannot be deciphered or parsed is
// reported, its bytes are kept under "StorageDataUnreadable", and the game
// plays from the last good copy. Without a good copy the defaults never
// replace it: local saves and uploads are held (StoredSaveUnreadable) until the
// server copy is taken or the player chooses (SettleUnreadableStoredSave). A
// store that was damaged and started empty is played from the last good copy
// too; without one a new save starts, and it never reaches the server over the
// account's copy: the next login takes the server copy without asking
// (AwaitingServerCopy).
//
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Singleton.h"
#include "protocol/profile.proto.h"
#include "storage/StorageBase.h"

namespace CorvaneKit::Storage {

using Profile = CorvaneKit::Network::API::Protocol::Profile;
struct SaveEntries;

class StorageManager : public Manager<StorageManager> {
 public:
  using ProfileValidator = std::function<bool(StorageManager& manager)>;
  // Answers a yes/no question of another subsystem (network up, logged in).
  using Condition = std::function<bool()>;

  // Preference keys.
  static constexpr const char* storageKey = "StorageData";
  static constexpr const char* localVersionKey = "StorageVersion";
  static constexpr const char* remoteVersionAckKey = "RemoteStorageVersion";
  static constexpr const char* remoteVersionLocalKey = "RemoteVersionLocal";
  static constexpr const char* runOnceKey = "RunOnce";
  // The bytes of a stored save that could not be read, kept for inspection.
  static constexpr const char* unreadableKey = "StorageDataUnreadable";
  // "True" while a new save that replaced a damaged store waits for the server copy.
  static constexpr const char* awaitsServerCopyKey = "StorageAwaitsServerCopy";
  // The digest of the save map uploaded as RemoteVersionSYN, so that a server
  // copy at that version is taken as this device's upload only when it holds
  // that save.
  static constexpr const char* remoteVersionLocalDigestKey = "RemoteVersionLocalDigest";
  // The versions and digests of this device's last uploads (a JSON array of
  // [version, digest], oldest first, at most kRememberedUploads), committed
  // before each upload is sent: a server copy that is one of them is this
  // device's own, whatever the counters say after a kill.
  static constexpr const char* uploadDigestsKey = "ProfileUploadDigests";
  static constexpr std::size_t kRememberedUploads = 8;

  // Run after every FromJson when set.
  static inline std::function<void()> onRebuild;

  // Whether the network is up and the player logged in. Unset, the network
  // is the API manager's reading (unavailable while there is none); the
  // account manager answers the login when it comes alive, and until then
  // the player counts as logged out. A test may set its own answers.
  static void SetNetworkAvailableCheck(Condition check);
  static void SetHasLoginCheck(Condition check);
  static bool NetworkAvailable();
  static bool HasLogin();

  // Registers the root records (by class name, in order; a second record of
  // the same class replaces the first in its place) and reads the local save.
  // A second call does nothing.
  void Init(std::vector<std::shared_ptr<StorageBase>> storages);

  // The registered record of class T; std::out_of_range before Init or for a
  // class that was not registered.
  template <class T>
  T& GetStorage() {
    static_assert(std::is_base_of_v<StorageBase, T>, "GetStorage takes a save record class");
    T* record = dynamic_cast<T*>(&FindStorage(typeid(T)));
    if (!record) throw std::out_of_range("[storage] registered record is not of the asked class");
    return *record;
  }

  // Moves whenever Init fills the registry, so a record found before may not
  // be what GetStorage gives now (see RecordHandle).
  static std::uint64_t RegistryGeneration();

  // The record of class T once the save is loaded; nothing before that (or
  // when no such record is registered), so callers that may run early need no
  // exception handling.
  template <class T>
  static T* LoadedStorage() {
    if (!HasInstance() || !Instance()->Inited()) return nullptr;
    try {
      return &Instance()->GetStorage<T>();
    } catch (const std::out_of_range&) {
      return nullptr;
    }
  }

  // The save map in its server form (compact, absent texts written as null).
  std::string ToJson() const;
  // Fills the registered records in place from a save-map text, reporting no
  // change. False (and nothing filled) when the text is not a save map.
  bool FromJson(const std::string& jsonData);

  // Writes the local save now: the save map and the three versions, in one
  // preferences transaction. False when nothing was written (the stored save
  // is held, the cipher is not set up, or the store could not be written).
  bool SaveToLocal();
  // Erases every preference of the application and resets the save to an
  // empty version-0 save.
  void ClearAll();
  // Re-reads the local save after Release (clearing the records first).
  void Reload();
  // Saves and stops the per-frame work.
  void Release();
  // Runs `cb` only on the first call ever on this installation (or since
  // ClearAll); true when it ran.
  bool RunOnce(const std::function<void()>& cb);
  void SetProfileValidator(ProfileValidator validator) { profileValidator = std::move(validator); }

  // Server profile (the profile events are in StorageProfileEvents.h). One
  // profile request is in flight at a time (syncLock). While the stored save is
  // unreadable no copy of the records goes to the server (neither an update
  // nor a profile creation).
  //
  // Uploads the save (started by the frame step) as LocalVersion with
  // old_version = RemoteVersionACK; RemoteVersionSYN takes LocalVersion when
  // every earlier upload is confirmed. A conflict reply (50) is reconciled
  // (its server copy compared with this device's uploads; fetched when the
  // reply has none), a missing profile (49) is created.
  //
  // A server copy that is this device's own upload (the confirmed version, or
  // one of the remembered uploads by version and digest) is built on: this
  // save goes over it in the next frame, counted newer than it when a kill
  // left the save behind the upload. Any other copy is a true conflict for
  // the listener of ProfileConflictEvent (the progress choice).
  void UploadProfile();
  // After a login: fetches the profile state; a missing profile is created, a
  // conflict reconciled. `cb` learns whether the profile is usable: at once
  // for a fetch, a creation or a reconciled version, after the resolution for
  // a true conflict. Sent at once, even while another profile request is in
  // flight (whichever ends first clears syncLock).
  void GetOrCreateProfile(std::function<void(bool)> cb);
  // Ends a conflict: `useServer` takes the server copy (and lifts the hold on
  // an unreadable stored save), otherwise keeps this device's save, which then
  // counts as newer than the server's. False when the server copy is not a
  // save map: nothing changed and the conflict stays open.
  bool ResolveProfileConfict(const Profile& serverProfile, bool useServer);
  void ResolveProfileConfictWithServer();

  // The stored save could not be read; local saves and uploads are held so
  // that the default records never replace it.
  bool StoredSaveUnreadable() const { return storedSaveUnreadable; }
  // Why it could not be read (empty when it was read or there was none).
  const std::string& StoredSaveProblem() const { return storedSaveProblem; }
  // Lifts the hold once the server copy was taken or the player chose to go on
  // with the records as they are; the next save replaces the unreadable entry.
  void SettleUnreadableStoredSave();
  // The records do not hold the account's progress (the stored save was
  // unreadable with no good copy, or a damaged store started a new save):
  // nothing is uploaded, and the next profile fetch takes the server copy
  // without asking (or, when the server has none, creates it from this save).
  bool AwaitingServerCopy() const { return awaitingServerCopy; }
  // What this run's read did with a stored save that could not be read, so
  // that the game can tell the player: nothing (the save read as stored, or
  // there was none), the save was played from its last good copy, or a new
  // save started in its place (it waits for the server copy).
  enum class SaveRecovery { None, RestoredFromCopy, NewSave };
  SaveRecovery StartRecovery() const { return startRecovery; }
  // The same, once: later calls of this run answer None (the player is told once).
  SaveRecovery TakeStartRecovery() { return std::exchange(startRecovery, SaveRecovery::None); }
  // Where the last good copy of this store's save lives.
  static std::filesystem::path LastGoodCopyFile();

  // False while the store cannot be written (a read-only data folder, a full
  // disk, a store that could not be opened): play goes on from the stored
  // save, progress is not saved, and the game can say so. Each timed save
  // tries the store again, so saving resumes once the disk has room.
  bool ProgressCanBeSaved() const;
  // Why progress cannot be saved; empty when it can.
  std::string ProgressNotSavedReason() const;

  uint64_t LocalVersion() const { return _localVersion; }
  void SetLocalVersion(uint64_t v) { _localVersion = v; }
  uint64_t RemoteVersionACK() const { return _remoteVersionACK; }
  void SetRemoteVersionACK(uint64_t v) { AssignRemoteVersion(false, v, true); }
  uint64_t RemoteVersionSYN() const { return _remoteVersionSYN; }
  void SetRemoteVersionSYN(uint64_t v) { AssignRemoteVersion(true, v, true); }
  bool SyncForce() const { return syncForce; }
  void SetSyncForce(bool v) { syncForce = v; }
  bool SyncForceRemote() const { return syncForceRemote; }
  void SetSyncForceRemote(bool v) { syncForceRemote = v; }
  float LocalInterval() const { return localInterval; }
  void SetLocalInterval(float v) {
    if (v > 0) localInterval = v;
  }
  // Game time after which the next committed save also rewrites the last good
  // copy; 0: every committed save does.
  float LastGoodCopyInterval() const { return copyInterval; }
  void SetLastGoodCopyInterval(float v) {
    if (v >= 0) copyInterval = v;
  }
  float RemoteInterval() const { return remoteInterval; }
  void SetRemoteInterval(float v) {
    if (v > 0) remoteInterval = v;
  }
  bool Inited() const { return inited; }

  // Internal state, read by the profile sync and by tests.
  bool SyncLock() const { return syncLock; }
  void SetSyncLock(bool v) { syncLock = v; }
  bool InConflict() const { return inConflict; }
  const std::optional<Profile>& InConflictProfile() const { return inConflictProfile; }
  float LocalTickTime() const { return localTickTime; }
  float RemoteTickTime() const { return remoteTickTime; }
  float RefreshInterval() const { return refreshInterval; }
  uint64_t LastSavedLocalVersion() const { return lastSavedLocalVersion; }

 private:
  // The per-frame step.
  void Update() override;
  // Going to the background or quitting brings the last good copy up to date.
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  // The registered record under T's class name (see GetStorage).
  StorageBase& FindStorage(const std::type_info& type);
  StorageBase* FindByName(const std::string& name) const;
  void ReadFromLocal();
  void Clear();
  // The refresh of the account record's device and attribution data.
  void UpdateStorageCommon();
  // Stores one remote version, logs it and writes its entry; `commit` saves the
  // preferences at once (a resolution commits with its local save instead).
  void AssignRemoteVersion(bool syn, uint64_t value, bool commit);
  // Fills the registered records from a parsed save map (reporting nothing).
  void FillRecords(const Json& doc);
  // Replaces the records with a server copy; false when its text is no save map.
  bool TakeServerCopy(const Profile& serverProfile);
  // The save map as a JSON document; `writeNulls` for the server form.
  std::string SaveMapText(bool writeNulls) const;
  // Marks the stored save unreadable and logs why.
  void HoldUnreadableStoredSave(std::string problem);
  // Fills the records and the versions from the last good copy; false (and
  // nothing changed) when there is no whole, readable copy.
  bool RestoreFromLastGoodCopy();
  // Writes the committed save's entries as the last good copy, with the
  // store's run-once marks, when the schedule (or `force`) asks for it.
  void KeepLastGoodCopy(SaveEntries entries, bool force);
  // The store's own entries as the last good copy, when they are all text.
  void CopyStoredSave();
  // The three version entries read into the counters (the remote ones written back).
  void ReadVersionEntries();
  // Logs once per read when the store cannot be written.
  void LogIfNotSaving();
  // `persist` writes the mark's key, `commit` saves the preferences at once
  // (otherwise the caller's next commit carries it).
  void SetAwaitingServerCopy(bool awaiting, bool persist, bool commit = true);
  // The sync reached a state the server agrees with: what it changed is
  // written in one commit (the preferences alone when the save cannot be).
  void CommitFinishedSync();
  // Whether a server copy is a save this device uploaded under its version:
  // the upload of RemoteVersionSYN or a remembered one, by digest.
  bool IsOwnUpload(const Profile& serverProfile) const;
  // Remembers an upload's version and digest with the entries of the next commit.
  void RememberUpload(uint64_t version, const std::string& digest);
  // Profile requests (StorageProfileSync.cpp); each runs with syncLock set and
  // clears it when it ends.
  void CreateProfile(std::function<void(bool)> cb);
  void forceRestoreFromServer(std::function<void(bool)> callback);
  // A server copy that differs from what the request assumed.
  void OnServerProfileConfict(const Profile& serverProfile, std::function<void(bool)> callback);
  // Adds a caller to tell when the next resolution completes.
  void AddConflictResolvedCallback(std::function<void(bool)> callback);
  static std::string GetTimeStampMillSec();

  std::vector<std::pair<std::string, std::shared_ptr<StorageBase>>> storageMap;
  bool hasRegistry = false;
  bool uploadEnable = true;
  ProfileValidator profileValidator;
  float localTickTime = 0;
  float remoteTickTime = 0;
  bool inConflict = false;
  std::optional<Profile> inConflictProfile;
  std::function<void(bool)> conflictResolvedCallback;
  uint64_t lastSavedLocalVersion = 0;
  bool syncForce = false;
  bool syncForceRemote = false;
  float localInterval = 1;
  float refreshIntervalMax = 64;
  float refreshInterval = 1;
  float refreshTick = 0;
  float remoteInterval = 30;
  // The last good copy's schedule: game time since it was written, whether
  // it was written since Init, whether the next save must write it, whether a
  // committed save is newer than it, and the server's confirmed version in it.
  float copyInterval = 30;
  float copyAge = 0;
  bool copyWritten = false;
  bool copyDue = false;
  bool copyBehind = false;
  uint64_t copyRemoteVersionACK = 0;
  uint64_t _remoteVersionACK = 0;
  uint64_t _remoteVersionSYN = 0;
  uint64_t _localVersion = 0;
  bool syncLock = false;
  bool inited = false;
  bool storedSaveUnreadable = false;
  std::string storedSaveProblem;
  bool awaitingServerCopy = false;
  SaveRecovery startRecovery = SaveRecovery::None;
  mutable std::size_t saveMapSizeHint = 0;  // the length of the last save map written
};

// GetStorage<T>() resolved once and kept, so a record read each frame needs no
// lookup: resolved again once the manager it came from is gone or destroyed or
// its registry was filled again. Throws as GetStorage does while unresolved.
template <class T>
class RecordHandle {
 public:
  T& Get() {
    if (record_ && generation_ == StorageManager::RegistryGeneration() && manager_.Get()) return *record_;
    record_ = nullptr;
    StorageManager* manager = StorageManager::Instance();
    T& record = manager->GetStorage<T>();
    manager_ = manager;
    generation_ = StorageManager::RegistryGeneration();
    record_ = &record;
    return record;
  }

 private:
  engine::Ref<StorageManager> manager_;
  std::uint64_t generation_ = 0;
  T* record_ = nullptr;
};

}  // namespace CorvaneKit::Storage
