#pragma once
// One playing clip of the SDK's audio manager: an engine audio source with its
// own volume fade (in real time), looping, pausing and a fading stop. The
// manager steps it once a frame and drops it once it is neither playing nor
// paused.
#include <memory>

#include "engine/Audio.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace CorvaneKit::Audio {

class AudioManager;

class Audio {
 public:
  enum class AudioType { Music = 0, Sound = 1 };

  // Takes the next id, creates the source on `sourceTransform` (positional) or
  // on the manager's object (two-dimensional) and starts playing, fading in
  // from 0 over `fadeInValue` seconds.
  Audio(AudioType audioType, engine::AudioClipPtr clip, bool loop, bool persist, float volume, float fadeInValue,
        float fadeOutValue, engine::GameObject* sourceTransform);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  int audioID() const { return audioID_; }
  AudioType audioType() const { return audioType_; }
  // Nothing once the source was destroyed.
  engine::AudioSource* audioSource() const { return audioSource_.Get(); }
  // The source's clip, or the clip given at creation when the source is gone.
  engine::AudioClipPtr clip() const;
  bool loop() const { return loop_; }
  bool persist() const { return persist_; }
  float fadeInSeconds() const { return fadeInSeconds_; }
  void fadeInSeconds(float seconds) { fadeInSeconds_ = seconds; }
  float fadeOutSeconds() const { return fadeOutSeconds_; }
  void fadeOutSeconds(float seconds) { fadeOutSeconds_ = seconds; }
  bool playing() const { return playing_; }
  bool paused() const { return paused_; }
  bool stopping() const { return stopping_; }
  bool activated() const { return activated_; }

  // Starts the source (making it again when it was destroyed) and fades from
  // the current volume to `volume` (no argument: the volume given at creation).
  void Play();
  void Play(float volume);
  // Fades to 0 over fadeOutSeconds, then stops the source.
  void Stop();
  // Pausing does not fade.
  void Pause();
  void Resume();
  void UnPause() { Resume(); }
  // A volume alone fades up over fadeOutSeconds and down (or to the same
  // value) over fadeInSeconds; the target is limited to 0..1.
  void SetVolume(float volume);
  void SetVolume(float volume, float fadeSeconds);
  void SetVolume(float volume, float fadeSeconds, float startVolume);
  void SetPitch(float pitch);
  void Set3DMinDistance(float distance);
  void Set3DMaxDistance(float distance);
  void Set3DDistances(float minDistance, float maxDistance);

  // One step: the fade, the source's volume under the global volumes, the end
  // of a stop, and (while the app has focus) the source's playing state.
  void Update();

 private:
  friend class AudioManager;
  static inline int audioCounter = 0;  // ids are unique across both channels

  engine::AudioSource* CreateSource();

  float volume_ = 0;
  float targetVolume_ = 1;
  float initTargetVolume_ = 1;
  float tempFadeSeconds_ = -1;
  float fadeInterpolater_ = 0;
  float onFadeStartVolume_ = 0;
  AudioType audioType_;
  engine::AudioClipPtr initClip_;
  engine::Ref<engine::GameObject> sourceTransform_;
  bool ownCarrier_ = true;  // on the manager's object: two-dimensional
  int audioID_;
  engine::Ref<engine::AudioSource> audioSource_;
  bool loop_;
  bool persist_;
  float fadeInSeconds_;
  float fadeOutSeconds_;
  bool playing_ = false;
  bool paused_ = false;
  bool stopping_ = false;
  bool activated_ = false;
};

}  // namespace CorvaneKit::Audio
