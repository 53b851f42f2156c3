#pragma once
// Audio: clips and the sources that play them. Sources keep time as a real
// player would (position, pitch, looping, pause, one-shots); the position
// moves with the unscaled frame time, so a time scale of 0 does not hold them.
// While the output is open (AudioOutput, a window's speaker), each source mixes
// the stretch of its clips it moved over this frame; headless nothing is heard
// and nothing is mixed.
//
// A clip at a logical path, e.g. "Audios/Sound/sfx_win", is a 16-bit PCM WAV
// file "<path>.wav" below the sounds root (the clips the build makes), else a
// small JSON descriptor in the resources holding {"length": 0.8}: a silent
// clip that only keeps time. While the output is closed a WAV file's samples
// are not kept: its clip only keeps time too.
#include <filesystem>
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
  // A clip of mono samples (-1..1) at `sampleRate` frames a second.
  static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> samples, int sampleRate);
  // The clip a WAV file's bytes hold (PCM, 8 or 16 bits, one or two channels,
  // mixed down to one); nothing and a logged error naming `where` when the
  // bytes are not such a file. Without `withSamples` only its length is kept
  // (what a headless game needs).
  static std::shared_ptr<AudioClip> FromWav(std::string name, std::string_view bytes, std::string_view where,
                                            bool withSamples = true);
  // Where the built clips are ("<root>/<path>.wav"); empty: none.
  static void SetSoundsRoot(std::filesystem::path root);
  static const std::filesystem::path& SoundsRoot();

  AudioClip(std::string name, float lengthSeconds);
  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  // Empty for a silent clip.
  const std::vector<float>& Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  // The sample at `seconds` into the clip (0 outside it or when silent).
  float SampleAt(double seconds) const;

 private:
  std::string name_;
  float length_ = 0;
  std::vector<float> samples_;
  int sampleRate_ = 0;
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

// The speaker: one mono stream the playing sources mix into, frame by frame.
// A frame's mix is as long as the frame's unscaled time and is handed to the
// device at the frame's end (EndFrame), a little ahead of what it plays, so a
// steady frame rate plays without gaps. Main thread only.
class AudioOutput {
 public:
  static constexpr int kRate = 22050;
  // Opens the system's audio device; false (a logged warning) without one.
  static bool Open();
  // An output that keeps what it is handed instead of playing it (tests).
  static void OpenCapture();
  static bool IsOpen();
  static void Close();
  // Adds a stretch of `clip` to this frame's mix: from `from` seconds into the
  // clip, moving `delta` seconds of clip time (negative plays backwards) over
  // the frame, at `gain`; `loop` wraps at the clip's ends. Nothing while closed.
  static void Mix(const AudioClip& clip, double from, double delta, float gain, bool loop);
  // Hands this frame's mix to the device (or the capture) and starts the next.
  static void EndFrame();
  // What a capture output was handed, in order.
  static const std::vector<float>& Captured();
};

}  // namespace engine
