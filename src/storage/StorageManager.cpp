#include "storage/StorageManager.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Time.h"
#include "net/APIManager.h"
#include "sdk/Ciphers.h"
#include "sdk/DebugUtil.h"
#include "sdk/DeviceHelper.h"
#include "storage/JsonReader.h"
#include "storage/SaveCopy.h"
#include "storage/StorageCommon.h"
#include "sdk/GameLog.h"

namespace CorvaneKit::Storage {

void ReportStorageChange(bool syncForce, bool syncForceRemote) {
  StorageManager* manager = StorageManager::Instance();
  manager->SetLocalVersion(manager->LocalVersion() + 1);
  if (syncForce) manager->SetSyncForce(true);
  if (syncForceRemote) manager->SetSyncForceRemote(true);
}

namespace {

using engine::Preferences;

StorageManager::Condition& NetworkCheck() {
  static StorageManager::Condition check;
  return check;
}
StorageManager::Condition& LoginCheck() {
  static StorageManager::Condition check;
  return check;
}

// The class name without namespaces ("StorageCommon").
std::string BareClassName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  size_t scopeEnd = name.find('<');
  size_t sep = name.rfind("::", scopeEnd);
  return sep == std::string::npos ? name : name.substr(sep + 2);
}

uint64_t NowMilliseconds() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The save cipher: the build's preference cipher, keyed from the settings.
Util::RijndaelManager SaveCipher() { return Util::RijndaelManager::Instance(); }

// Text -> AES -> Base64. No value (and the reason in `problem`) on failure.
std::optional<std::string> Encipher(const Util::RijndaelManager& cipher, std::string_view text, std::string& problem) {
  auto bytes = cipher.EncryptStringToBytes(text);
  if (!bytes) {
    problem = bytes.error;
    return std::nullopt;
  }
  return Base64::Encode(*bytes);
}

std::optional<std::string> Decipher(const Util::RijndaelManager& cipher, const std::string& stored, std::string& problem) {
  auto bytes = Base64::Decode(stored);
  if (!bytes) {
    problem = "not Base64";
    return std::nullopt;
  }
  auto text = cipher.DecryptStringFromBytes(*bytes);
  if (!text) {
    problem = text.error;
    return std::nullopt;
  }
  return *text;
}

// Decimal text of an unsigned 64-bit number, nothing else.
std::optional<uint64_t> ParseVersion(const std::string& text) {
  uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

enum class EntryRead { Absent, Read, Unreadable };

// Reads one enciphered version entry.
EntryRead ReadVersionEntry(const Util::RijndaelManager& cipher, const char* key, uint64_t& out, std::string& problem) {
  if (!Preferences::HasKey(key)) return EntryRead::Absent;
  auto text = Decipher(cipher, Preferences::GetString(key), problem);
  if (!text) return EntryRead::Unreadable;
  auto v = ParseVersion(*text);
  if (!v) {
    problem = "not a decimal number";
    return EntryRead::Unreadable;
  }
  out = *v;
  return EntryRead::Read;
}

// What GetString answers for an entry that holds no text.
const std::string& AbsentText() {
  static const std::string kAbsent(1, '\x01');
  return kAbsent;
}

// The stored value of a preference entry as text: a string as it is, a number
// (an entry of the wrong type) in its decimal form.
std::string RawEntryText(const char* key) {
  std::string text = Preferences::GetString(key, AbsentText());
  if (text != AbsentText()) return text;
  if (Preferences::GetInt(key, 0) == Preferences::GetInt(key, 1)) return std::to_string(Preferences::GetInt(key));
  if (Preferences::GetFloat(key, 0) == Preferences::GetFloat(key, 1)) return std::to_string(Preferences::GetFloat(key));
  return {};
}

bool IsTextEntry(const char* key) { return Preferences::GetString(key, AbsentText()) != AbsentText(); }

void LogUnreadableVersion(const char* key, const std::string& problem) {
  CorvaneKit::GameLog::LogError(std::string("[storage] the stored entry ") + key + " cannot be read (" + problem +
                          "); it counts as 0 and is kept until the next local save");
}

}  // namespace

// ---- hooks of other subsystems ----

void StorageManager::SetNetworkAvailableCheck(Condition check) { NetworkCheck() = std::move(check); }
void StorageManager::SetHasLoginCheck(Condition check) { LoginCheck() = std::move(check); }
bool StorageManager::NetworkAvailable() {
  if (const Condition& check = NetworkCheck()) return check();
  return Network::API::APIManager::HasInstance() && Network::API::APIManager::Instance()->HasNetwork();
}
bool StorageManager::HasLogin() { return LoginCheck() && LoginCheck()(); }

// ---- registry ----

namespace {

// The common record while the save manager has its records; nullptr otherwise.
StorageCommon* RegisteredCommon() {
  if (!StorageManager::HasInstance()) return nullptr;
  try {
    return &StorageManager::Instance()->GetStorage<StorageCommon>();
  } catch (const std::out_of_range&) {
    return nullptr;
  }
}

// The device facts and the transport read the common record through these.
void RegisterCommonRecordReaders() {
  DeviceHelper::SetDeviceIdStore({
      .load = []() -> std::optional<std::string> {
        const StorageCommon* common = RegisteredCommon();
        if (!common) return std::nullopt;
        return common->DeviceId();
      },
      .store =
          [](const std::string& id) {
            if (StorageCommon* common = RegisteredCommon()) common->DeviceId = id;
          },
  });
  Network::API::APIManager::SetUserGroupSource([]() -> std::optional<std::int32_t> {
    const StorageCommon* common = RegisteredCommon();
    if (!common) return std::nullopt;
    return common->AdsPredictUserGroup();
  });
}

}  // namespace

namespace {
std::atomic<std::uint64_t> gRegistryGeneration{1};
}  // namespace

std::uint64_t StorageManager::RegistryGeneration() { return gRegistryGeneration.load(std::memory_order_relaxed); }

void StorageManager::Init(std::vector<std::shared_ptr<StorageBase>> storages) {
  RegisterCommonRecordReaders();
  if (inited) return;
  gRegistryGeneration.fetch_add(1, std::memory_order_relaxed);
  storageMap.clear();
  hasRegistry = true;
  for (auto& record : storages) {
    if (!record) continue;
    const auto& object = *record;
    std::string name = BareClassName(typeid(object));
    if (auto it = std::find_if(storageMap.begin(), storageMap.end(), [&](auto& e) { return e.first == name; });
        it != storageMap.end())
      it->second = std::move(record);
    else
      storageMap.emplace_back(std::move(name), std::move(record));
  }
  inited = true;
  ReadFromLocal();
}

StorageBase& StorageManager::FindStorage(const std::type_info& type) {
  // Records are read many times a frame: each type's name is worked out once
  // and its place in the map remembered (keyed by the type's address, which
  // is cheap to hash; a type seen through two addresses just has two entries).
  // A place is used only while it still holds that name, and names are unique.
  struct Known {
    std::string name;
    std::size_t index = static_cast<std::size_t>(-1);
  };
  static std::unordered_map<const std::type_info*, Known> gKnown;
  auto it = gKnown.find(&type);
  if (it == gKnown.end()) it = gKnown.emplace(&type, Known{BareClassName(type)}).first;
  Known& known = it->second;
  if (!hasRegistry) throw std::out_of_range("[storage] GetStorage<" + known.name + "> before Init");
  if (known.index < storageMap.size() && storageMap[known.index].first == known.name)
    if (StorageBase* record = storageMap[known.index].second.get()) return *record;
  for (std::size_t i = 0; i < storageMap.size(); ++i)
    if (storageMap[i].first == known.name) {
      known.index = i;
      if (StorageBase* record = storageMap[i].second.get()) return *record;
      break;
    }
  throw std::out_of_range("[storage] no registered record " + known.name);
}

StorageBase* StorageManager::FindByName(const std::string& name) const {
  for (auto& [n, record] : storageMap)
    if (n == name) return record.get();
  return nullptr;
}

// ---- the save map ----

std::string StorageManager::SaveMapText(bool writeNulls) const {
  std::string text;
  // Saves follow each other at about the same size: one allocation each.
  text.reserve(saveMapSizeHint + saveMapSizeHint / 8);
  detail::TextWriter out(text);
  // Registered names are unique. Text that is not UTF-8 must not stop a save;
  // such bytes become U+FFFD.
  out.BeginObject();
  for (auto& [name, record] : storageMap) {
    out.Name(name);
    record->WriteText(out, writeNulls);
  }
  out.EndObject();
  saveMapSizeHint = text.size();
  return text;
}

std::string StorageManager::ToJson() const { return SaveMapText(true); }

namespace {
// Parses a save map: one JSON object whose members for registered records are
// objects (or null). False, with the reason, for anything else.
bool ParseSaveMap(const std::string& text, const std::vector<std::pair<std::string, std::shared_ptr<StorageBase>>>& map,
                  Json& doc, std::string& problem) {
  std::string parseError;
  if (!ParseJson(text, doc, parseError)) {
    problem = "not JSON";
    return false;
  }
  if (!doc.is_object()) {
    problem = "not a JSON object";
    return false;
  }
  for (auto& [name, record] : map) {
    auto it = doc.find(name);
    if (it != doc.end() && !it->is_null() && !it->is_object()) {
      problem = "member " + name + " is not an object";
      return false;
    }
  }
  return true;
}
}  // namespace

bool StorageManager::FromJson(const std::string& jsonData) {
  Json doc;
  std::string problem;
  if (!ParseSaveMap(jsonData, storageMap, doc, problem)) {
    CorvaneKit::GameLog::LogError("[storage] save map not read: " + problem);
    return false;
  }
  FillRecords(doc);
  return true;
}

void StorageManager::FillRecords(const Json& doc) {
  for (auto& [name, record] : storageMap) {
    auto it = doc.find(name);
    if (it != doc.end() && it->is_object()) record->FromJson(*it);
  }
  if (onRebuild) onRebuild();
}

// ---- local save ----

bool StorageManager::SaveToLocal() {
  if (storedSaveUnreadable) {
    CorvaneKit::GameLog::LogWarning("[storage] local save held: the stored save is unreadable and kept (" +
                              storedSaveProblem + ")");
    return false;
  }
  // The stamp is not a change of the save.
  if (auto* common = dynamic_cast<StorageCommon*>(FindByName("StorageCommon"))) {
    uint64_t version = _localVersion;
    common->UpdatedAt = NowMilliseconds();
    _localVersion = version;
  }
  Util::RijndaelManager cipher = SaveCipher();
  std::string problem;
  auto data = Encipher(cipher, SaveMapText(false), problem);
  auto local = Encipher(cipher, std::to_string(_localVersion), problem);
  auto ack = Encipher(cipher, std::to_string(_remoteVersionACK), problem);
  auto syn = Encipher(cipher, std::to_string(_remoteVersionSYN), problem);
  if (!data || !local || !ack || !syn) {
    CorvaneKit::GameLog::LogError("[storage] local save not written: cannot encipher (" + problem + ")");
    return false;
  }
  // One transaction: a killed process keeps the previous save or this one.
  Preferences::SetString(storageKey, *data);
  Preferences::SetString(localVersionKey, *local);
  Preferences::SetString(remoteVersionAckKey, *ack);
  Preferences::SetString(remoteVersionLocalKey, *syn);
  if (!Preferences::Save()) return false;  // the store logs why; retried by the next timed save
  lastSavedLocalVersion = _localVersion;
  KeepLastGoodCopy({*data, *local, *ack, *syn, {}}, false);
  return true;
}

// Writing and syncing the copy costs about as much as the save itself, so not
// every save writes it: see the schedule in StorageManager.h. A copy that
// fails to be written leaves the previous one, and the save itself stands.
void StorageManager::KeepLastGoodCopy(SaveEntries entries, bool force) {
  const bool due = force || copyDue || !copyWritten || copyAge >= copyInterval ||
                   _remoteVersionACK != copyRemoteVersionACK;
  if (!due) {
    copyBehind = true;
    return;
  }
  copyAge = 0;
  copyDue = false;
  copyWritten = true;
  // The run-once marks go with the save, so a restored save never runs them again.
  if (Preferences::HasKey(runOnceKey)) entries.marks.emplace_back(runOnceKey);
  copyBehind = !SaveCopy::Write(LastGoodCopyFile(), entries);
  if (!copyBehind) copyRemoteVersionACK = _remoteVersionACK;
}

void StorageManager::CopyStoredSave() {
  if (storedSaveUnreadable || !Preferences::HasKey(storageKey) || !IsTextEntry(storageKey) ||
      !IsTextEntry(localVersionKey) || !IsTextEntry(remoteVersionAckKey) || !IsTextEntry(remoteVersionLocalKey))
    return;
  KeepLastGoodCopy({Preferences::GetString(storageKey), Preferences::GetString(localVersionKey),
                    Preferences::GetString(remoteVersionAckKey), Preferences::GetString(remoteVersionLocalKey), {}},
                   true);
}

void StorageManager::OnApplicationPause(bool paused) {
  if (!paused || !inited) return;
  // The committed save becomes the copy now; changes not yet saved go into
  // the copy with the next save.
  if (copyBehind) CopyStoredSave();
  if (_localVersion > lastSavedLocalVersion) copyDue = true;
}

void StorageManager::OnApplicationQuit() {
  if (inited) copyDue = true;
}

std::filesystem::path StorageManager::LastGoodCopyFile() { return SaveCopy::PathFor(Preferences::File()); }

void StorageManager::HoldUnreadableStoredSave(std::string problem) {
  storedSaveUnreadable = true;
  storedSaveProblem = std::move(problem);
  CorvaneKit::GameLog::LogError("[storage] the stored save cannot be read (" + storedSaveProblem +
                          "); it is kept, and local saves and uploads wait until the server copy is taken "
                          "or the player chooses");
}

void StorageManager::SettleUnreadableStoredSave() {
  if (!storedSaveUnreadable) return;
  storedSaveUnreadable = false;
  SetAwaitingServerCopy(false, true);
  storedSaveProblem.clear();
  CorvaneKit::GameLog::Log("[storage] local saves and uploads resume; the unreadable stored save will be replaced");
}

void StorageManager::SetAwaitingServerCopy(bool awaiting, bool persist, bool commit) {
  awaitingServerCopy = awaiting;
  if (!persist || awaiting == Preferences::HasKey(awaitsServerCopyKey)) return;
  if (awaiting) Preferences::SetString(awaitsServerCopyKey, "True");
  else Preferences::DeleteKey(awaitsServerCopyKey);
  if (commit) Preferences::Save();
}

bool StorageManager::RestoreFromLastGoodCopy() {
  const std::filesystem::path file = LastGoodCopyFile();
  Util::RijndaelManager cipher = SaveCipher();
  std::string problem;
  Json doc;
  uint64_t versions[3] = {};
  bool whole = false;
  std::vector<std::string> copyMarks;
  if (auto entries = SaveCopy::Read(file, problem)) {
    copyMarks = entries->marks;
    auto text = Decipher(cipher, entries->data, problem);
    if (!text) {
      problem = "its save cannot be deciphered: " + problem;
    } else if (!ParseSaveMap(*text, storageMap, doc, problem)) {
      problem = "its save is unreadable: " + problem;
    } else {
      whole = true;
      const std::string* texts[] = {&entries->local, &entries->ack, &entries->syn};
      for (int i = 0; i < 3 && whole; ++i) {
        auto version = Decipher(cipher, *texts[i], problem);
        auto value = version ? ParseVersion(*version) : std::nullopt;
        if (value) versions[i] = *value;
        else whole = false, problem = "a version in it cannot be read";
      }
    }
  }
  if (!whole) {
    CorvaneKit::GameLog::LogError("[storage] no last good copy to play from (" + problem + ")");
    return false;
  }
  FillRecords(doc);
  _localVersion = versions[0];
  lastSavedLocalVersion = _localVersion;
  AssignRemoteVersion(false, versions[1], false);
  AssignRemoteVersion(true, versions[2], false);
  // What ran once for this save (the first-start grant) does not run again.
  for (const std::string& mark : copyMarks) {
    if (Preferences::HasKey(mark)) continue;
    Preferences::SetString(mark, "True");
    CorvaneKit::GameLog::LogWarning("[storage] the run-once mark " + mark + " comes back with the last good copy");
  }
  Preferences::Save();
  startRecovery = SaveRecovery::RestoredFromCopy;
  // The next frame writes the copy's save over the entry that did not read.
  syncForce = true;
  CorvaneKit::GameLog::LogWarning("[storage] playing from the last good copy " + file.string() + " (version " +
                            std::to_string(_localVersion) + ")");
  return true;
}

void StorageManager::ReadFromLocal() {
  // The first save of this run writes the copy.
  copyWritten = copyDue = copyBehind = false;
  copyAge = 0;
  storedSaveUnreadable = false;
  storedSaveProblem.clear();
  startRecovery = SaveRecovery::None;
  awaitingServerCopy = Preferences::GetString(awaitsServerCopyKey) == "True";
  Util::RijndaelManager cipher = SaveCipher();
  std::string problem;

  if (Preferences::HasKey(storageKey)) {
    Json doc;
    bool read = false;
    // One copy of the stored text (a few hundred KB): the sentinel default
    // tells an entry that holds a number.
    const std::string stored = Preferences::GetString(storageKey, AbsentText());
    if (stored == AbsentText()) {
      problem = "cannot be deciphered: the entry holds a number, not text";
    } else if (auto text = Decipher(cipher, stored, problem); !text) {
      problem = "cannot be deciphered: " + problem;
    } else {
      read = ParseSaveMap(*text, storageMap, doc, problem);
    }

    if (read) {
      FillRecords(doc);
    } else {
      // Its bytes stay in the store whatever is played from now on.
      const std::string raw = RawEntryText(storageKey);
      if (Preferences::GetString(unreadableKey, raw + "-") != raw) {
        Preferences::SetString(unreadableKey, raw);
        Preferences::Save();
      }
      CorvaneKit::GameLog::LogError(std::string("[storage] the save entry ") + storageKey + " cannot be read (" + problem +
                              "); its bytes are kept under " + unreadableKey);
      if (RestoreFromLastGoodCopy()) {
        LogIfNotSaving();
        return;
      }
      HoldUnreadableStoredSave(problem);
      // The defaults in the records are not the account's progress.
      SetAwaitingServerCopy(true, false);
      startRecovery = SaveRecovery::NewSave;
    }
  } else if (Preferences::OpenedDamagedFile()) {
    CorvaneKit::GameLog::LogError("[storage] the store was damaged and started empty; the save is looked for in its last "
                            "good copy");
    if (RestoreFromLastGoodCopy()) {
      LogIfNotSaving();
      return;
    }
    // A new save starts; the account's progress on the server must win over it.
    CorvaneKit::GameLog::LogError("[storage] a new save starts; the next login takes the server's copy");
    SetAwaitingServerCopy(true, true);
    startRecovery = SaveRecovery::NewSave;
  } else {
    DebugUtil::Log("No local storage data can read! ");
  }

  ReadVersionEntries();
  // A good stored save from before there were copies gets its first copy now.
  if (std::error_code ec; !std::filesystem::exists(LastGoodCopyFile(), ec)) CopyStoredSave();
  copyWritten = false;  // the first save of this run still writes it
  LogIfNotSaving();
}

void StorageManager::ReadVersionEntries() {
  Util::RijndaelManager cipher = SaveCipher();
  std::string problem;
  uint64_t v = 0;
  switch (ReadVersionEntry(cipher, localVersionKey, v, problem)) {
    case EntryRead::Read: DebugUtil::Log(" read local version : " + std::to_string(v)); break;
    case EntryRead::Absent: DebugUtil::Log("No local storage version can read! "); break;
    case EntryRead::Unreadable: LogUnreadableVersion(localVersionKey, problem); break;
  }
  _localVersion = v;
  lastSavedLocalVersion = _localVersion;

  // Each remote version is written back through its setter, except an
  // unreadable entry, which stays as it is until the next local save.
  const struct {
    const char* key;
    bool syn;
    const char* readLine;
  } remotes[] = {{remoteVersionAckKey, false, " read remote version : "},
                 {remoteVersionLocalKey, true, " read last upload version : "}};
  bool wrote = false;
  for (const auto& r : remotes) {
    uint64_t value = 0;
    switch (ReadVersionEntry(cipher, r.key, value, problem)) {
      case EntryRead::Read: DebugUtil::Log(r.readLine + std::to_string(value)); break;
      case EntryRead::Absent: DebugUtil::Log("No remote storage version can read! "); break;
      case EntryRead::Unreadable:
        LogUnreadableVersion(r.key, problem);
        (r.syn ? _remoteVersionSYN : _remoteVersionACK) = 0;
        continue;
    }
    AssignRemoteVersion(r.syn, value, false);
    wrote = true;
  }
  if (wrote) Preferences::Save();
}

void StorageManager::LogIfNotSaving() {
  if (!Preferences::CanSave())
    CorvaneKit::GameLog::LogError("[storage] progress cannot be saved (" + Preferences::SaveProblem() +
                            "); play goes on from the stored save and saving is tried again with each save");
}

bool StorageManager::ProgressCanBeSaved() const { return Preferences::CanSave(); }
std::string StorageManager::ProgressNotSavedReason() const { return Preferences::SaveProblem(); }

void StorageManager::AssignRemoteVersion(bool syn, uint64_t value, bool commit) {
  (syn ? _remoteVersionSYN : _remoteVersionACK) = value;
  DebugUtil::Log(syn ? "[storage] changed remote_verion_syn to {0}" : "[storage] changed remote_verion_ack to {0}",
                 value);
  std::string problem;
  auto text = Encipher(SaveCipher(), std::to_string(value), problem);
  if (!text) {
    CorvaneKit::GameLog::LogError("[storage] remote version not written: cannot encipher (" + problem + ")");
    return;
  }
  Preferences::SetString(syn ? remoteVersionLocalKey : remoteVersionAckKey, *text);
  if (commit) Preferences::Save();
}

// ---- the per-frame step ----

void StorageManager::Update() {
  if (!inited || !uploadEnable) return;
  const float dt = engine::Time::DeltaTime();

  localTickTime += dt;
  copyAge += dt;
  if ((syncForce || (localTickTime > localInterval && _localVersion > lastSavedLocalVersion)) &&
      !storedSaveUnreadable) {
    syncForce = false;
    localTickTime = 0;
    SaveToLocal();
  }

  remoteTickTime += dt;
  if ((remoteTickTime > remoteInterval || syncForceRemote) && !syncLock && !inConflict &&
      _remoteVersionACK < _localVersion && !storedSaveUnreadable && !awaitingServerCopy && NetworkAvailable() &&
      HasLogin()) {
    remoteTickTime = 0;
    syncForceRemote = false;
    UploadProfile();
  }

  refreshTick += dt;
  if (refreshTick > refreshInterval) {
    refreshTick = 0;
    if (refreshInterval < refreshIntervalMax) refreshInterval *= 2;
    if (FindByName("StorageCommon")) UpdateStorageCommon();
  }
}

// ---- clearing ----

void StorageManager::Clear() {
  for (auto& [name, record] : storageMap) record->Clear();
}

void StorageManager::ClearAll() {
  Preferences::DeleteAll();
  // The erased save must not come back from its copy; the next save writes a new one.
  SaveCopy::Remove(LastGoodCopyFile());
  copyDue = true;
  awaitingServerCopy = false;
  Clear();
  Profile cleared;
  cleared.set_json(ToJson());
  cleared.set_version(0);
  cleared.set_force(true);
  // A forced copy is taken without asking.
  OnServerProfileConfict(cleared, {});
}

void StorageManager::Reload() {
  if (inited) return;
  inited = true;
  Clear();
  ReadFromLocal();
}

void StorageManager::Release() {
  if (!inited) return;
  copyDue = true;
  SaveToLocal();
  inited = false;
}

bool StorageManager::RunOnce(const std::function<void()>& cb) {
  if (Preferences::HasKey(runOnceKey)) return false;
  if (cb) cb();
  Preferences::SetString(runOnceKey, "True");
  // The mark reaches the last good copy with this save, not a later one.
  copyDue = true;
  // The flag and what `cb` changed reach the store in one transaction.
  if (!(inited && SaveToLocal())) Preferences::Save();
  return true;
}

// ---- server profile: the local half (the requests are in StorageProfileSync.cpp) ----

bool StorageManager::TakeServerCopy(const Profile& serverProfile) {
  Json doc;
  std::string problem;
  if (!ParseSaveMap(serverProfile.json(), storageMap, doc, problem)) {
    CorvaneKit::GameLog::LogError("[storage] server copy not taken: " + problem);
    return false;
  }
  // The device's push token survives the replacement.
  std::string instanceId;
  if (auto* common = dynamic_cast<StorageCommon*>(FindByName("StorageCommon")))
    instanceId = common->FirebaseInstanceId();
  Clear();
  FillRecords(doc);
  AssignRemoteVersion(false, serverProfile.version(), false);
  AssignRemoteVersion(true, serverProfile.version(), false);
  _localVersion = serverProfile.version();
  if (auto* common = dynamic_cast<StorageCommon*>(FindByName("StorageCommon"))) {
    if (!instanceId.empty()) common->FirebaseInstanceId = instanceId;
  }
  copyDue = true;  // the copy follows the taken server copy with the next save
  return true;
}

}  // namespace CorvaneKit::Storage
