#pragma once
// Audio without an output device: clips carry only a name and a length, and
// sources keep time as a real player would (position, pitch, looping, pause,
// one-shots) but make no sound. Sources play in real time: the position moves
// with the unscaled frame time, so a time scale of 0 does not hold them.
//
// A clip resource is a small JSON descriptor at its logical path, e.g.
// "Audios/Sound/sfx_win.json" holding {"length": 0.8}.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

class AudioClip {
 public:
  // The clip at a resource path, named after the path's last segment. While a
  // loaded clip is alive, loading the same file again gives the same clip.
  // Nothing when missing (a logged warning) or malformed (a logged error).
  static std::shared_ptr<AudioClip> Load(std::string_view path);
  // A clip made in code; a negative or non-finite length counts as 0.
  static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds);

  AudioClip(std::string name, float lengthSeconds);
  const std::string& Name() const { return name_; }
  float Length() const { return length_; }

 private:
  std::string name_;
  float length_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

class AudioSource : public Behaviour {
 public:
  // Changing the clip stops the source.
  const AudioClipPtr& Clip() const { return clip_; }
  void SetClip(AudioClipPtr clip);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // limited to 0..1
  // Playback speed; negative plays backwards.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  // 0: two-dimensional, 1: fully positional; limited to 0..1.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float distance) { minDistance_ = distance; }
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance) { maxDistance_ = distance; }

  // Starts the clip from its beginning (its end when the pitch is negative).
  // Nothing without a clip of some length;
  // a disabled or inactive source logs a warning and stays silent.
  void Play();
  // Holds the position (of the clip and of every one-shot); UnPause goes on.
  void Pause();
  void UnPause();
  // Ends the clip and every one-shot and rewinds.
  void Stop();
  // The clip or a one-shot is running (not paused).
  bool IsPlaying() const;
  // Seconds into the clip; setting it is limited to the clip's length.
  float PlaybackTime() const { return time_; }
  void SetPlaybackTime(float seconds);
  // Plays `clip` over whatever runs, without touching the source's own clip.
  void PlayOneShot(AudioClipPtr clip, float volumeScale = 1);

 protected:
  void Update() override;
  void OnDisable() override;  // a disabled source stops, as on a device

 private:
  struct OneShot {
    AudioClipPtr clip;
    float time = 0;
    float volumeScale = 1;
  };

  AudioClipPtr clip_;
  bool loop_ = false;
  float volume_ = 1;
  float pitch_ = 1;
  bool mute_ = false;
  float spatialBlend_ = 0;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  bool playing_ = false;  // the clip runs (a pause keeps it set)
  bool paused_ = false;
  float time_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
