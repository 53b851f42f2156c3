// Save reading: the local save (the enciphered entry in the preferences with
// its version entries) and the server copy (a profile's save-map text), read
// into the game's root records and written back.
//
// Input: one byte choosing the path, then the bytes.
//   0  local: the bytes are the save map; the target enciphers it the way the
//      game stores it. After a NUL byte comes the text of the local version
//      entry (also enciphered).
//   1  local: the bytes are the stored entry as it is (Base64 of the cipher
//      text, or anything else a damaged store holds).
//   2  server copy: the bytes are the profile's save-map text, taken as the
//      server's copy in a conflict.
//   3  the last good copy: the bytes are the copy file beside the store, read
//      because the stored entry is damaged.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "protocol/profile.proto.h"
#include "sdk/Ciphers.h"
#include "sdk/settings/ConfigurationController.h"
#include "storage/StorageCommon.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"

namespace {

using CorvaneKit::Storage::StorageManager;
using engine::Preferences;

// The text as the game stores it: AES under the save key, then Base64.
std::string Seal(std::string_view text) {
  const auto& settings = ConfigurationController::Instance();
  CorvaneKit::Util::RijndaelManager cipher(settings.RijndaelKey(), settings.RijndaelIV());
  auto bytes = cipher.EncryptStringToBytes(text);
  return bytes ? CorvaneKit::Base64::Encode(*bytes) : std::string();
}

void InitRecords(StorageManager& manager) {
  manager.Init({std::make_shared<CorvaneKit::Storage::StorageCommon>(),
                std::make_shared<CorvaneKit::Storage::StorageCook>()});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  if (size < 1) return 0;
  const std::uint8_t mode = data[0] % 4;
  std::string_view bytes = fuzzsupport::Text(data + 1, size - 1);
  engine::World::Reset();

  StorageManager& manager = *StorageManager::Instance();
  if (mode == 0) {
    auto nul = bytes.find('\0');
    Preferences::SetString(StorageManager::storageKey, Seal(bytes.substr(0, nul)));
    if (nul != std::string_view::npos)
      Preferences::SetString(StorageManager::localVersionKey, Seal(bytes.substr(nul + 1)));
    InitRecords(manager);
  } else if (mode == 1) {
    Preferences::SetString(StorageManager::storageKey, std::string(bytes));
    InitRecords(manager);
  } else if (mode == 3) {
    Preferences::SetString(StorageManager::storageKey, "damaged");
    std::ofstream(StorageManager::LastGoodCopyFile(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    InitRecords(manager);
  } else {
    InitRecords(manager);
    CorvaneKit::Storage::Profile profile;
    profile.set_json(std::string(bytes));
    profile.set_version(7);
    manager.ResolveProfileConfict(profile, true);
  }
  // What was read is written back: the server form and the local save.
  (void)manager.ToJson();
  (void)manager.SaveToLocal();
  engine::World::Step(1.0 / 60);
  return 0;
}
