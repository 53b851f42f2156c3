#pragma once
// Clips the bundles hold, for the audio manager: the build packs each music
// folder "Audios/BGM/<name>" as the bundle "audios/bgm/<name>.ab".
#include <memory>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace CorvaneKit::Asset {

class ResourcesManager;

// In bundle mode, the clip at a resource path ("Audios/BGM/bgm_map2/bgm_map2")
// read through the manager's LoadResource, uncached, from the bundle of its
// folder ("audios/bgm/bgm_map2.ab"); without audio output, a length read
// before from the same unchanged bundle file serves. Null when bundle mode
// is off or no bundle of that name is on the device (the engine's clips
// serve then), and null with a logged error when the bundle lacks the clip
// or it is no WAV file.
std::shared_ptr<engine::AudioClip> LoadBundledAudioClip(ResourcesManager& manager, std::string_view path);

// Points the audio manager at the manager's bundles (null: back to none).
void InstallBundledAudio(bool on);

}  // namespace CorvaneKit::Asset
