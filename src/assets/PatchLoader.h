#pragma once
// Loads the hot patches of the resources: the list "Patches/patchlist" (one
// patch name a line, blank lines ignored) and each patch "Patches/<name>", both
// text resources read through the resources manager (so a file such as
// "Patches/patchlist.txt" or "Patches/<name>.bytes", or the entries of the
// "Patches" folder's bundle in a downloaded resource set).
// A patch is a signed file (PatchSignature.h) whose payload is JSON data:
//
//   {"changes": [{"point": "config.text", "key": "...", "text": "..."}, ...]}
//
// Each change goes to a registered patch point (PatchPoints.h); nothing in a
// patch is ever run as code. Loading fails closed: a patch that does not
// verify against the public key of the built-in settings
// "Settings/PatchSettings" (field "Patch_Public_Key", Base64 of the raw Ed25519
// key; a downloaded copy of the settings is never read), whose payload
// does not parse, or one of whose changes is refused, is not loaded (logged),
// and whatever it changed is undone; the others load and the game goes on.
// Without a key no patch loads.
//
// Runs once per process, first in the first configuration load. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace CorvaneKit::Asset {

class PatchLoader {
 public:
  static inline const std::string ASSET_PATH = "Patches";
  static inline const std::string PATCH_LIST = "patchlist";
  static inline const std::string SettingsPath = "Settings/PatchSettings";

  // Unloads what was loaded before, then loads every patch of the list.
  static void Init();
  // The resource "Patches/<name>"; nothing for a name that is missing or
  // would leave the patch folder.
  static std::optional<std::string> LoadAsset(const std::string& name);
  // Undoes every loaded patch, the last loaded first.
  static void Clear();

  // Names of the loaded patches, in load order.
  static std::vector<std::string> LoadedPatches();
  // The built-in settings' public key; empty when unset or unreadable.
  static std::string PublicKey();
};

}  // namespace CorvaneKit::Asset
