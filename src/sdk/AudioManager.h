#pragma once
// The SDK's audio manager: two channels, music and sounds, each a table of
// playing clips (Audio) by id. It steps every entry once a frame and drops the
// finished ones, clears entries on scene loads, applies the global, music and
// sound volumes and holds the two mute switches. It sits on one persistent
// object named "AudioManager"; all its state is process-wide. Main thread only.
//
//   int id = AudioManager::PlaySound(clip, true);  // a looping sound
//   AudioManager::StopSoundById(id);
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/Audio.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace CorvaneKit::Audio {

class AudioManager : public engine::Behaviour {
 public:
  using AudioPtr = std::shared_ptr<Audio>;

  // The manager in the world, else a new persistent object carrying it. The
  // first use of the class sets the initial state and runs Init.
  static AudioManager* instance();
  // Once only: makes the channels, clears the duplicate switches and keeps
  // the manager's object across scene loads.
  void Init();
  static engine::GameObject* sceneObject();

  // Volumes act at once, without fading; no range check.
  static float globalVolume();
  static void globalVolume(float volume);
  static float globalMusicVolume();
  static void globalMusicVolume(float volume);
  static float globalSoundsVolume();
  static void globalSoundsVolume(float volume);
  // Reuse an entry that already plays the same clip (off unless set).
  static bool ignoreDuplicateMusic();
  static void ignoreDuplicateMusic(bool value);
  static bool ignoreDuplicateSounds();
  static void ignoreDuplicateSounds(bool value);

  // Music muted: setting pauses all music (true) or resumes it (false); new
  // music is registered paused while it is set.
  static bool MusicClose();
  static void MusicClose(bool value);
  // Sounds muted: setting it stops all sounds; while set no sound is created.
  static bool SoundClose();
  static void SoundClose(bool value);

  // Stops all current music (a positive currentMusicfadeOutSeconds replaces
  // each entry's fade-out) and starts the new one: old and new cross-fade.
  static int PlayMusic(const engine::AudioClipPtr& clip, float volume = 1, bool loop = false, bool persist = false,
                       float fadeInSeconds = 1, float fadeOutSeconds = 1, float currentMusicfadeOutSeconds = -1,
                       engine::GameObject* sourceTransform = nullptr);
  // A sound at once at full volume (no fades); -1 while sounds are muted.
  static int PlaySound(const engine::AudioClipPtr& clip, float volume = 1, bool loop = false,
                       engine::GameObject* sourceTransform = nullptr, float pitch = 1);
  static int PlaySound(const engine::AudioClipPtr& clip, bool loop, float pitch = 1);
  // Loads the clip of that resource path itself.
  static int PlaySound(const std::string& soundName);

  static void StopAllMusic(float fadeOutSeconds = -1);
  static void StopAllSounds();
  static void StopAll(float fadeOutSeconds = -1);  // music, then sounds
  static void StopSoundById(int soundId);          // nothing for a negative id
  static void PauseAllMusic();
  static void ResumeAllMusic();  // nothing while MusicClose is set
  static void PauseAllSounds();
  static void ResumeAllSounds();
  static void PauseAll();
  static void ResumeAll();

  // Entries by id or by clip (the first one, music before sounds); nothing
  // when there is none.
  static AudioPtr GetAudio(int audioID);
  static AudioPtr GetMusicAudio(int audioID);
  static AudioPtr GetSoundAudio(int audioID);
  static AudioPtr GetAudio(const engine::AudioClipPtr& clip);
  static AudioPtr GetMusicAudio(const engine::AudioClipPtr& clip);
  static AudioPtr GetSoundAudio(const engine::AudioClipPtr& clip);
  // Steps each music entry once and answers whether one plays.
  static bool AnyMusicPlaying();
  // Ids for sounds the native side plays: -100, -101, ... (never an entry's).
  static int GetNativeAudioId();

  // The application focus as last noticed; entries keep their playing state
  // while it is lost.
  static bool HasFocus();

 protected:
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focused) override;

 private:
  struct State;
  static State& St();
  using Channel = std::map<int, AudioPtr>;
  static Channel& Music();
  static Channel& Sounds();
  static void StepChannel(Channel& channel);
  static void OnSceneLoaded();
  static AudioPtr Find(Channel& channel, int audioID);
  static AudioPtr Find(Channel& channel, const engine::AudioClipPtr& clip);
  static std::vector<AudioPtr> Entries(const Channel& channel);  // a copy to walk

  int sceneListener = 0;
};

}  // namespace CorvaneKit::Audio
