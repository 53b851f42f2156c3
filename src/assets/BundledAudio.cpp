#include "assets/BundledAudio.h"

#include <string>

#include "app/AudioBundleSource.h"
#include "assets/AssetText.h"
#include "assets/FilePathTools.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace CorvaneKit::Asset {

std::shared_ptr<engine::AudioClip> LoadBundledAudioClip(ResourcesManager& manager, std::string_view path) {
  if (!ResourcesManager::BundleModeOn()) return nullptr;
  const std::string normalized = FilePathTools::NormalizePath(path);
  const std::string key = LowerAscii(normalized);
  const std::string bundle = ResourcesManager::GetDirectoryName(key) + ".ab";
  if (bundle == ".ab" || !engine::Resources::IsSafeRelativePath(key)) return nullptr;
  if (FilePathTools::ResolveBundleFile(bundle).empty()) return nullptr;
  auto raw = std::dynamic_pointer_cast<RawAsset>(manager.LoadResourceOfType(AssetType::AudioClip, normalized, false, false));
  const std::string name = normalized.substr(normalized.rfind('/') + 1);
  if (!raw || raw->bytes.empty()) {
    engine::Debug::LogError("audio: the bundle " + bundle + " holds no clip " + name);
    return nullptr;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(raw->bytes.data()), raw->bytes.size());
  return engine::AudioClip::FromWav(name, bytes, bundle + ": " + raw->name, engine::AudioOutput::IsOpen());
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
