/*
 * Loads an enciphered JSON text into typed plug-in records, answers lookups on them and writes
 * them back the same way. The text passes through Trim, decryption and ParsePluginConfig, which
 * makes a record for each known name found and lets it pull its own fields through JsonReader;
 * ToJson runs the same Fields walk with JsonWriter, so one field list serves both directions. The
 * single instance sits in a mutex-guarded slot, loads in its constructor and is dropped by a world
 * reset.
 */
#include "plugins/adaptra/PluginsInfoManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"

namespace Adaptra {
namespace {

using nlohmann::json;

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The member of that name, matched exactly first and then regardless of case.
const json* Member(const json& object, std::string_view key) {
  // An exact match wins over a case variant. Without one, the first variant in key order is taken,
  // and nlohmann's default object sorts keys by bytes: for "appid" in {"AppId":1,"APPID":2} the
  // result is 2, since 'P' sorts before 'p'. The argument must be an object, which is checked
  // before either use.
  if (auto it = object.find(key); it != object.end()) return &*it;
  for (auto it = object.begin(); it != object.end(); ++it)
    if (SameIgnoringCase(it.key(), key)) return &*it;
  return nullptr;
}

struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads a record's fields from a JSON object; a member of the wrong type
// throws RecordError naming the key. Absent and null members keep the default.
class JsonReader final : public RecordFields {
 public:
  explicit JsonReader(const json& object) : object_(object) {}

  void Field(std::string_view key, std::string& value) override {
    if (const json* m = Present(key)) {
      if (!m->is_string()) Fail(key);
      value = m->get<std::string>();
    }
  }
  void Field(std::string_view key, int& value) override {
    if (const json* m = Present(key)) {
      if (m->is_number_integer()) {
        const auto v = m->get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) Fail(key);
        value = static_cast<int>(v);
      } else if (m->is_number_unsigned() && m->get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
        value = static_cast<int>(m->get<std::uint64_t>());
      } else {
        Fail(key);
      }
    }
  }
  void Field(std::string_view key, bool& value) override {
    if (const json* m = Present(key)) {
      if (!m->is_boolean()) Fail(key);
      value = m->get<bool>();
    }
  }
  void Field(std::string_view key, std::vector<KVPair>& value) override {
    const json* m = Present(key);
    if (!m) return;
    if (!m->is_array()) Fail(key);
    value.clear();
    for (const json& item : *m) {
      if (!item.is_object()) Fail(key);
      KVPair pair;
      const json* k = Member(item, "key");
      const json* v = Member(item, "value");
      // Null counts as absent for either half, so {"Key":"a","value":null} gives key "a" with the
      // default value. Other non-string types fail the whole list, and the error names the list's
      // field, not "key" or "value".
      if ((k && !k->is_null() && !k->is_string()) || (v && !v->is_null() && !v->is_string())) Fail(key);
      if (k && k->is_string()) pair.key = k->get<std::string>();
      if (v && v->is_string()) pair.value = v->get<std::string>();
      value.push_back(std::move(pair));
    }
  }

 private:
  const json* Present(std::string_view key) const {
    const json* m = Member(object_, key);
    return m && !m->is_null() ? m : nullptr;
  }
  [[noreturn]] static void Fail(std::string_view key) {
    throw RecordError("field \"" + std::string(key) + "\" has the wrong type");
  }
  const json& object_;
};

class JsonWriter final : public RecordFields {
 public:
  void Field(std::string_view key, std::string& value) override { out[std::string(key)] = value; }
  void Field(std::string_view key, int& value) override { out[std::string(key)] = value; }
  void Field(std::string_view key, bool& value) override { out[std::string(key)] = value; }
  void Field(std::string_view key, std::vector<KVPair>& value) override {
    // Starting from an array makes an empty list come out as [], which reads back as empty; a null
    // would be taken as absent and leave the default.
    json list = json::array();
    for (const KVPair& pair : value) list.push_back({{"key", pair.key}, {"value", pair.value}});
    out[std::string(key)] = std::move(list);
  }
  // Starts as an object so that a record without fields is written as {} and not as null, which
  // ParsePluginConfig would reject.
  json out = json::object();
};

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::unique_ptr<PluginsInfoManager>& Slot() {
  static std::unique_ptr<PluginsInfoManager> slot;
  return slot;
}
std::mutex& SlotLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace

PluginsInfoManager& PluginsInfoManager::Instance() {
  // The lock is held through the load as well, and std::mutex is not recursive, so nothing the
  // constructor calls may come back to Instance().
  std::lock_guard guard(SlotLock());
  auto& slot = Slot();
  if (!slot) {
    // The constructor is private, hence new instead of make_unique. If it throws, the slot stays
    // empty and no hook is added.
    slot.reset(new PluginsInfoManager());
    engine::World::AddResetHook([] {
      std::lock_guard again(SlotLock());
      Slot().reset();
    });
  }
  return *slot;
}

PluginsInfoManager::PluginsInfoManager() : m_ConfigInfo(LoadPluginConfig(true)) {
  // A null configuration still leaves a kept instance, so a missing or undecipherable resource is
  // not tried again before a world reset, unlike a malformed one.
  if (!m_ConfigInfo) engine::Debug::LogWarning("PluginsInfoManager: no plug-in configuration; no plug-in is used");
}

bool PluginsInfoManager::UsePlugin(std::string_view pluginName) const {
  return m_ConfigInfo && m_ConfigInfo->m_Map.contains(pluginName);
}

// Logs an error both for an unlisted name and for a configuration that never loaded. Where absence
// is normal, ask UsePlugin first, as it tests the same map silently.
std::shared_ptr<PluginsInfoBase> PluginsInfoManager::FindRecord(std::string_view pluginName) const {
  if (m_ConfigInfo)
    if (auto it = m_ConfigInfo->m_Map.find(pluginName); it != m_ConfigInfo->m_Map.end()) return it->second;
  engine::Debug::LogError("Don't contain the plugin config : " + std::string(pluginName));
  return nullptr;
}

std::shared_ptr<PluginConfigInfo> PluginsInfoManager::LoadPluginConfig(bool autoDecrypt) {
  const std::optional<std::string> text = engine::Resources::LoadText(kResourcePath);
  if (!text) {
    engine::Debug::LogError("PluginsInfoManager: the resource \"" + kResourcePath + "\" is missing");
    return nullptr;
  }
  std::string plain(Trim(*text));
  if (autoDecrypt) {
    const std::string& key = ConfigurationController::Instance().EncryptDecryptKey();
    auto deciphered = CorvaneKit::Asset::EncryptDecrypt::Decrypt(key, plain);
    if (!deciphered) {
      // Neither the key nor the data goes to the log.
      engine::Debug::LogError("PluginsInfoManager: \"" + kResourcePath +
                              "\" cannot be deciphered with the configured resource key");
      return nullptr;
    }
    plain = *deciphered.value;
  }
  return ParsePluginConfig(plain);
}

std::shared_ptr<PluginConfigInfo> PluginsInfoManager::ParsePluginConfig(std::string_view text) {
  // A bad text or record stops the load: a configuration with a plug-in
  // silently missing would start the game with that service off.
  auto fail = [](const std::string& why) {
    const std::string message = "PluginsInfoManager: the plug-in configuration cannot be loaded: " + why;
    engine::Debug::LogError(message);
    throw PluginConfigError(message);
  };
  // With exceptions off, malformed JSON gives a discarded value, which is not an object, so one
  // test covers syntax errors and wrong root types such as an array.
  const json root = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) fail("the text is not a JSON object");
  auto info = std::make_shared<PluginConfigInfo>();
  const auto map = root.find("m_Map");
  // Lacking a usable m_Map is not an error: the result is an empty configuration, not null, and
  // UsePlugin is false for every name.
  if (map == root.end() || !map->is_object()) return info;
  // The walk goes over the known names, so other members of m_Map are ignored. Names must match
  // exactly here, although field names inside a record ignore case.
  for (std::string_view name : PluginNames()) {
    const auto member = map->find(name);
    if (member == map->end()) continue;
    std::shared_ptr<PluginsInfoBase> record = MakePluginRecord(name);
    try {
      if (!member->is_object()) throw RecordError("it is not an object");
      JsonReader reader(*member);
      record->Fields(reader);
    } catch (const RecordError& e) {
      fail("the record \"" + std::string(name) + "\" does not read as its class: " + e.what());
    }
    info->m_Map.emplace(std::string(name), std::move(record));
  }
  return info;
}

std::string PluginsInfoManager::ToJson(const PluginConfigInfo& info) {
  json map = json::object();
  for (const auto& [name, record] : info.m_Map) {
    if (!record) continue;
    JsonWriter writer;
    record->Fields(writer);
    map[name] = std::move(writer.out);
  }
  return json{{"m_Map", std::move(map)}}.dump();
}

bool PluginsInfoManager::SaveToResourceJson(const PluginConfigInfo& info) {
  const std::string& key = ConfigurationController::Instance().EncryptDecryptKey();
  auto enciphered = CorvaneKit::Asset::EncryptDecrypt::Encrypt(key, ToJson(info));
  if (!enciphered) {
    engine::Debug::LogError("PluginsInfoManager: the configuration cannot be enciphered with the configured key");
    return false;
  }
  const std::filesystem::path path = engine::Application::PersistentDataPath() / "Resources" / "PluginsConfig.txt";
  std::error_code ec;
  // The error code is not read: if the folder cannot be made, opening the file fails and is
  // reported below.
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << *enciphered.value;
  // Closing flushes the buffer, so a write that fails only then, for instance on a full disk,
  // still shows in the test below.
  out.close();
  if (!out) {
    engine::Debug::LogError("PluginsInfoManager: cannot write " + path.string());
    return false;
  }
  return true;
}

}  // namespace Adaptra
