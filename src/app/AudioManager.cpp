#include "app/AudioManager.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/Audio.h"
#include "engine/Resources.h"
#include "sdk/AudioManager.h"

namespace Corvane {

namespace {
using Sdk = CorvaneKit::Audio::AudioManager;
}

engine::AudioClipPtr AudioManager::LoadAudio(AudioType type, const std::string& audioName) {
  // Devices ask for their working sound every frame: found clips and missing
  // ones are remembered until the resource roots change. Main thread only.
  static std::unordered_map<std::string, engine::AudioClipPtr> clips;
  static std::uint64_t generation = engine::Resources::CacheGeneration();
  if (generation != engine::Resources::CacheGeneration()) {
    clips.clear();
    generation = engine::Resources::CacheGeneration();
  }
  const char* folder = type == AudioType::SOUND ? "Sound" : "BGM";
  std::string path = "Audios/" + std::string(folder) + "/" + audioName;
  if (auto found = clips.find(path); found != clips.end()) return found->second;
  auto clip = engine::AudioClip::Load(path);
  clips.emplace(std::move(path), clip);
  return clip;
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
