// Hot patches as the patch loader reads them from the resources: the patch
// list, the signed file's header and signature check, and the payload's
// changes applied to the registered patch points (and undone again).
//
// Input: one byte choosing what the bytes are, then the bytes.
//   0  a patch file as it is stored (header line and payload), listed alone
//   1  a payload, signed by the target with the key the settings hold, so
//      that its changes reach the patch points
//   2  the patch list, beside a signed patch "good.patch" and an unsigned
//      "plain.patch"
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "assets/PatchLoader.h"
#include "assets/PatchSignature.h"
#include "boot/AssetServices.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;
using CorvaneKit::Asset::PatchLoader;
using CorvaneKit::Asset::PatchSignature;

struct Fixture {
  fs::path root;
  CorvaneKit::Asset::PatchKeyPair keys;
};

const Fixture& F() {
  static const Fixture fixture = [] {
    Fixture f;
    f.root = fs::temp_directory_path() / ("fuzz_hot_patch_" + std::to_string(getpid()));
    fs::create_directories(f.root / "Patches");
    fs::create_directories(f.root / "Settings");
    if (auto pair = PatchSignature::GenerateKeyPair()) f.keys = *pair;
    return f;
  }();
  return fixture;
}

void Write(const fs::path& relative, std::string_view bytes) {
  std::ofstream(F().root / relative, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Signed(std::string_view payload) {
  return PatchSignature::Sign(payload, F().keys.privateKeyBase64).value_or(std::string());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  if (size < 1) return 0;
  const std::uint8_t mode = data[0] % 3;
  const std::string_view bytes = fuzzsupport::Text(data + 1, size - 1);
  const Fixture& f = F();
  if (f.keys.privateKeyBase64.empty()) return 0;

  engine::World::Reset();
  engine::Resources::SetBuiltInRoot(f.root / "none");
  engine::Resources::SetDownloadedRoot(f.root);
  Write("Settings/PatchSettings.json", nlohmann::json{{"Patch_Public_Key", f.keys.publicKeyBase64}}.dump());
  if (mode == 0) {
    Write("Patches/fuzz.patch", bytes);
    Write("Patches/patchlist", "fuzz.patch\n");
  } else if (mode == 1) {
    Write("Patches/fuzz.patch", Signed(bytes));
    Write("Patches/patchlist", "fuzz.patch\n");
  } else {
    const std::string change =
        nlohmann::json{{"changes", {{{"point", "config.text"}, {"key", "GameConfig"}, {"text", "{}"}}}}}.dump();
    Write("Patches/good.patch", Signed(change));
    Write("Patches/plain.patch", change);
    Write("Patches/patchlist", bytes);
  }
  CorvaneKit::Asset::InstallAssetServices();
  PatchLoader::Init();
  (void)PatchLoader::LoadedPatches();
  PatchLoader::Clear();
  return 0;
}
