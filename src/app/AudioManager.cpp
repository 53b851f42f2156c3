#include "app/AudioManager.h"

#include <string>
#include <utility>

#include "app/AudioBundleSource.h"
#include "engine/Audio.h"
#include "sdk/AudioManager.h"

namespace Corvane {

namespace {
using Sdk = CorvaneKit::Audio::AudioManager;

AudioBundleSource& Source() {
  static AudioBundleSource source;
  return source;
}
}  // namespace

void SetAudioBundleSource(AudioBundleSource source) { Source() = std::move(source); }

engine::AudioClipPtr AudioManager::LoadAudio(AudioType type, const std::string& audioName) {
  // Loaded afresh on every call and kept by nobody here: a clip lives while
  // something plays or holds it (the engine shares a clip that is still
  // alive). A caller that asks every frame keeps its own clip (the cooking
  // devices do). A bundle that holds the clip comes first; else the
  // engine's clip of the path (the build's clips, or a resource descriptor).
  const char* folder = type == AudioType::SOUND ? "Sound" : "BGM";
  const std::string path = "Audios/" + std::string(folder) + "/" + audioName;
  if (Source())
    if (auto clip = Source()(path)) return clip;
  return engine::AudioClip::Load(path);
}

void AudioManager::PlayMusic(const std::string& musicName, bool loop) {
  if (auto clip = LoadAudio(AudioType::MUSIC, musicName)) Sdk::PlayMusic(clip, 1.f, loop, true);
}

int AudioManager::PlaySound(const std::string& soundName, bool loop) {
  auto clip = LoadAudio(AudioType::SOUND, soundName);
  return clip ? Sdk::PlaySound(clip, 1.f, loop) : -1;
}

void AudioManager::StopSoundById(int soundId) { Sdk::StopSoundById(soundId); }
void AudioManager::StopAllMusic() { Sdk::StopAllMusic(); }
void AudioManager::StopAllSound(bool) { Sdk::StopAllSounds(); }
void AudioManager::PauseAllMusic() { Sdk::PauseAllMusic(); }
void AudioManager::ResumeAllMusic() { Sdk::ResumeAllMusic(); }
bool AudioManager::MusicClose() { return Sdk::MusicClose(); }
void AudioManager::MusicClose(bool value) { Sdk::MusicClose(value); }
bool AudioManager::SoundClose() { return Sdk::SoundClose(); }
void AudioManager::SoundClose(bool value) { Sdk::SoundClose(value); }
void AudioManager::SetMusicEnable(bool isEnable) { Sdk::globalMusicVolume(isEnable ? 1.f : 0.f); }
void AudioManager::SetSoundEnable(bool isEnable) { Sdk::globalSoundsVolume(isEnable ? 1.f : 0.f); }

}  // namespace Corvane
