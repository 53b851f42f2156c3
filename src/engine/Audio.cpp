#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

namespace {

// Loaded clips by file, so one file gives one clip while it is in use.
struct ClipCache {
  std::map<std::string, std::weak_ptr<AudioClip>> clips;
  bool resetHooked = false;
};

ClipCache& Cache() {
  static ClipCache cache;
  if (!cache.resetHooked) {
    cache.resetHooked = true;
    World::AddResetHook([] {
      Cache().clips.clear();
      Cache().resetHooked = false;
    });
  }
  return cache;
}

std::string LastSegment(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Moves a position by `delta` within [0, length); false when it ran off the
// clip and the clip does not loop.
bool Advance(float& time, float delta, float length, bool loop) {
  time += delta;
  if (time >= 0 && time < length) return true;
  if (!loop) return false;
  time = std::fmod(time, length);
  if (time < 0) time += length;
  return true;
}

// Playing backwards starts just short of the end.
float StartTime(const AudioClip& clip, float pitch) {
  return pitch < 0 ? std::nextafter(clip.Length(), 0.f) : 0.f;
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds)
    : name_(std::move(name)), length_(std::isfinite(lengthSeconds) && lengthSeconds > 0 ? lengthSeconds : 0) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
  return std::make_shared<AudioClip>(std::move(name), lengthSeconds);
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view path) {
  const auto file = Resources::Locate(path);
  if (!file) {
    Debug::LogWarning("AudioClip: no clip at \"" + std::string(path) + "\"");
    return nullptr;
  }
  auto& clips = Cache().clips;
  const std::string key = file->string();
  if (auto it = clips.find(key); it != clips.end())
    if (auto live = it->second.lock()) return live;

  const auto json = Resources::LoadJson(path);
  if (!json) return nullptr;  // already logged
  const auto length = json->is_object() ? json->find("length") : json->end();
  if (!json->is_object() || length == json->end() || !length->is_number() ||
      !std::isfinite(length->get<double>()) || length->get<double>() < 0) {
    Debug::LogError("AudioClip: \"" + std::string(path) + "\" needs {\"length\": seconds >= 0}");
    return nullptr;
  }
  auto clip = Create(LastSegment(path), length->get<float>());
  clips[key] = clip;
  return clip;
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  playing_ = paused_ = false;
  time_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(std::isnan(volume) ? 0.f : volume, 0.f, 1.f); }

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(std::isnan(blend) ? 0.f : blend, 0.f, 1.f);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource: cannot play a disabled audio source on \"" + Name() + "\"");
    return;
  }
  paused_ = false;
  playing_ = clip_ && clip_->Length() > 0;
  time_ = playing_ ? StartTime(*clip_, pitch_) : 0;
}

void AudioSource::Pause() {
  if (playing_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::Stop() {
  playing_ = paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

bool AudioSource::IsPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::SetPlaybackTime(float seconds) {
  const float length = clip_ ? clip_->Length() : 0;
  time_ = std::clamp(std::isnan(seconds) ? 0.f : seconds, 0.f, length);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
  if (!clip || clip->Length() <= 0) {
    Debug::LogWarning("AudioSource: PlayOneShot was called without a clip");
    return;
  }
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("AudioSource: cannot play a disabled audio source on \"" + Name() + "\"");
    return;
  }
  const float start = StartTime(*clip, pitch_);
  oneShots_.push_back({std::move(clip), start, volumeScale});
}

void AudioSource::Update() {
  if (paused_) return;
  const float delta = Time::UnscaledDeltaTime() * pitch_;
  if (playing_ && !Advance(time_, delta, clip_->Length(), loop_)) {
    playing_ = false;
    time_ = 0;
  }
  std::erase_if(oneShots_, [delta](OneShot& shot) { return !Advance(shot.time, delta, shot.clip->Length(), false); });
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
