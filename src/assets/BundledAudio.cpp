#include "assets/BundledAudio.h"

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "app/AudioBundleSource.h"
#include "assets/AssetBundle.h"
#include "assets/AssetText.h"
#include "assets/FilePathTools.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "assets/VersionManager.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace CorvaneKit::Asset {

namespace {

// Without audio output a clip is its length alone. A scene plays its music
// again at each load, which read the whole bundle again: the lengths read
// are kept by the bundle file's identity and the clip's path, as a file of
// the same identity holds the same clip. Bounded; gone with the world.
struct KeptLengths {
  static constexpr std::size_t kLimit = 256;
  std::mutex guard;
  std::map<std::string, float, std::less<>> byKey;
};

KeptLengths& Kept() {
  static KeptLengths kept;
  static bool armed = false;
  if (!armed) {
    armed = true;
    engine::World::AddResetHook([] {
      armed = false;
      const std::lock_guard<std::mutex> lock(kept.guard);
      kept.byKey.clear();
    });
  }
  return kept;
}

// The key a length read from the bundle file `file` is kept under; empty
// when it cannot be kept (samples wanted, a bundle that loads others with
// it, a file whose identity cannot be told).
std::string KeptKey(const std::string& bundle, const std::string& file, const std::string& clipPath,
                    bool withSamples) {
  if (withSamples) return {};
  const auto dependencies = VersionManager::Instance()->GetAssetBundleInfo(bundle).DependenciesBundleNames;
  if (dependencies && !dependencies->empty()) return {};
  const std::string identity = AssetBundle::FileIdentity(file);
  return identity.empty() ? std::string() : identity + '|' + clipPath;
}

}  // namespace

std::shared_ptr<engine::AudioClip> LoadBundledAudioClip(ResourcesManager& manager, std::string_view path) {
  if (!ResourcesManager::BundleModeOn()) return nullptr;
  const std::string normalized = FilePathTools::NormalizePath(path);
  const std::string key = LowerAscii(normalized);
  const std::string bundle = ResourcesManager::GetDirectoryName(key) + ".ab";
  if (bundle == ".ab" || !engine::Resources::IsSafeRelativePath(key)) return nullptr;
  const std::string file = FilePathTools::ResolveBundleFile(bundle);
  if (file.empty()) return nullptr;
  const std::string name = normalized.substr(normalized.rfind('/') + 1);
  const bool withSamples = engine::AudioOutput::IsOpen();
  const std::string keptKey = KeptKey(bundle, file, normalized, withSamples);
  KeptLengths& kept = Kept();
  if (!keptKey.empty()) {
    std::optional<float> seconds;
    {
      const std::lock_guard<std::mutex> lock(kept.guard);
      if (auto it = kept.byKey.find(keptKey); it != kept.byKey.end()) seconds = it->second;
    }
    if (seconds) {
      // The expiry a load checks runs as it would.
      if (!manager.alwaysCache) manager.TryClearCache();
      return engine::AudioClip::Create(name, *seconds);
    }
  }
  const std::size_t opensBefore = AssetBundle::FileOpenCount();
  auto raw = std::dynamic_pointer_cast<RawAsset>(manager.LoadResourceOfType(AssetType::AudioClip, normalized, false, false));
  if (!raw || raw->bytes.empty()) {
    engine::Debug::LogError("audio: the bundle " + bundle + " holds no clip " + name);
    return nullptr;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(raw->bytes.data()), raw->bytes.size());
  auto clip = engine::AudioClip::FromWav(name, bytes, bundle + ": " + raw->name, withSamples);
  // Kept only when these bytes came from the file just now (not from a
  // bundle opened earlier, whose file may have changed since) and the file
  // is still the one named.
  if (clip && !keptKey.empty() && AssetBundle::FileOpenCount() == opensBefore + 1 &&
      KeptKey(bundle, file, normalized, withSamples) == keptKey) {
    const std::lock_guard<std::mutex> lock(kept.guard);
    if (kept.byKey.size() >= KeptLengths::kLimit) kept.byKey.clear();
    kept.byKey[keptKey] = clip->Length();
  }
  return clip;
}

void InstallBundledAudio(bool on) {
  if (!on) {
    Corvane::SetAudioBundleSource(nullptr);
    return;
  }
  Corvane::SetAudioBundleSource([](const std::string& path) -> std::shared_ptr<engine::AudioClip> {
    return ResourcesManager::HasInstance() ? LoadBundledAudioClip(*ResourcesManager::Instance(), path) : nullptr;
  });
}

}  // namespace CorvaneKit::Asset
