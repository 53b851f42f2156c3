#pragma once
// Where the audio manager reads a clip that a bundle holds (the packed music):
// the resources manager, a layer above, installs the source while it lives.
#include <functional>
#include <string>

#include "engine/Audio.h"

namespace Corvane {

// The clip at a resource path ("Audios/BGM/bgm_map2/bgm_map2") from the
// bundle that holds it, or nothing when no bundle does.
using AudioBundleSource = std::function<engine::AudioClipPtr(const std::string& path)>;
// Null: no source; every clip is the engine's.
void SetAudioBundleSource(AudioBundleSource source);

}  // namespace Corvane
