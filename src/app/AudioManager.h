#pragma once
// The game's audio: clips by name from the resources "Audios/BGM/<name>"
// (music) and "Audios/Sound/<name>" (sounds), played through the SDK's audio
// manager. Music always survives scene loads and cross-fades over one second
// with the music it replaces; sounds play at full volume, once or looping.
// A name without a clip plays nothing. Main thread only.
//
//   AudioManager::PlaySound("sfx_button_s");
//   AudioManager::PlayMusic("bgm_choicewolrd/bgm_choicewolrd", true);
#include <string>

#include "engine/Audio.h"
#include "engine/Singleton.h"

namespace Corvane {

class AudioManager : public Manager<AudioManager> {
 public:
  enum class AudioType { MUSIC = 0, SOUND = 1 };

  // The clip, or nothing when the resource is missing.
  static engine::AudioClipPtr LoadAudio(AudioType type, const std::string& audioName);
  static void PlayMusic(const std::string& musicName, bool loop);
  // The sound's id (for StopSoundById), or -1 when the clip is missing or
  // sounds are muted.
  static int PlaySound(const std::string& soundName, bool loop = false);
  static void StopSoundById(int soundId);
  // Each entry fades out over its own fade-out time.
  static void StopAllMusic();
  // The argument has no effect.
  static void StopAllSound(bool unused = false);
  static void PauseAllMusic();
  // Nothing while music is muted.
  static void ResumeAllMusic();
  // The player's mute switches, held by the SDK's audio manager.
  static bool MusicClose();
  static void MusicClose(bool value);
  static bool SoundClose();
  static void SoundClose(bool value);
  // The SDK's music or sound volume: 1 when enabled, else 0.
  static void SetMusicEnable(bool isEnable);
  static void SetSoundEnable(bool isEnable);
};

}  // namespace Corvane
