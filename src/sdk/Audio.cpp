/*
 * Drives one engine source from a small set of fade values. Play, Stop and SetVolume just record a
 * target, a start volume and a reset clock; Update, called once per step, moves the volume along,
 * applies the global volumes and finishes a pending stop. The manager reads the playing and paused
 * flags after that step to decide whether the entry stays.
 */
#include "sdk/Audio.h"

#include <algorithm>

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "sdk/AudioManager.h"

namespace CorvaneKit::Audio {

Audio::Audio(AudioType audioType, engine::AudioClipPtr clip, bool loop, bool persist, float volume, float fadeInValue,
             float fadeOutValue, engine::GameObject* sourceTransform)
    : targetVolume_(volume),
      initTargetVolume_(volume),
      audioType_(audioType),
      initClip_(std::move(clip)),
      audioID_(audioCounter++),
      loop_(loop),
      persist_(persist),
      fadeInSeconds_(fadeInValue),
      fadeOutSeconds_(fadeOutValue) {
  // Asking for the manager's object sets the manager up if it does not exist yet. Passing that
  // same object as sourceTransform counts as no carrier, so the sound is two-dimensional.
  engine::GameObject* own = AudioManager::sceneObject();
  engine::GameObject* carrier = sourceTransform ? sourceTransform : own;
  sourceTransform_ = carrier;
  ownCarrier_ = carrier == own;
  audioSource_ = CreateSource();
  Play();
}

engine::AudioSource* Audio::CreateSource() {
  engine::GameObject* carrier = sourceTransform_.Get();
  if (!carrier || carrier->IsDestroyPending()) return nullptr;
  auto* source = carrier->AddComponent<engine::AudioSource>();
  if (!source) return nullptr;
  source->SetClip(initClip_);
  source->SetLoop(loop_);
  // Silent until the first Update sets the real volume, so a fade-in does not begin with a burst
  // at full level.
  source->SetVolume(0);
  source->SetSpatialBlend(ownCarrier_ ? 0.f : 1.f);
  return source;
}

engine::AudioClipPtr Audio::clip() const {
  if (auto* source = audioSource()) return source->Clip();
  return initClip_;
}

void Audio::Play() { Play(initTargetVolume_); }

void Audio::Play(float volume) {
  if (!audioSource_) audioSource_ = CreateSource();
  // A carrier that is gone leaves nothing to play on; the entry then leaves
  // its channel in the next step instead of reading as playing for ever.
  if (!audioSource_) {
    playing_ = false;
    return;
  }
  audioSource_->Play();
  fadeInterpolater_ = 0;
  playing_ = true;
  // Fading from the current volume lets a replay in mid-fade go on without a jump.
  onFadeStartVolume_ = volume_;
  targetVolume_ = volume;
}

void Audio::Stop() {
  fadeInterpolater_ = 0;
  targetVolume_ = 0;
  onFadeStartVolume_ = volume_;
  // The source keeps running here; Update stops it once the volume has come down to 0.
  stopping_ = true;
}

void Audio::Pause() {
  if (auto* source = audioSource()) source->Pause();
  paused_ = true;
}

void Audio::Resume() {
  if (auto* source = audioSource()) source->UnPause();
  paused_ = false;
}

void Audio::SetVolume(float volume) {
  // As the player has always done: rising uses the fade-out time.
  SetVolume(volume, targetVolume_ < volume ? fadeOutSeconds_ : fadeInSeconds_);
}

void Audio::SetVolume(float volume, float fadeSeconds) { SetVolume(volume, fadeSeconds, volume_); }

void Audio::SetVolume(float volume, float fadeSeconds, float startVolume) {
  targetVolume_ = std::clamp(volume, 0.f, 1.f);
  fadeInterpolater_ = 0;
  onFadeStartVolume_ = startVolume;
  // Overrides both stored fade times for this one fade; -1 means no override.
  tempFadeSeconds_ = fadeSeconds;
}

void Audio::SetPitch(float pitch) {
  if (auto* source = audioSource()) source->SetPitch(pitch);
}

void Audio::Set3DMinDistance(float distance) {
  if (auto* source = audioSource()) source->SetMinDistance(distance);
}

void Audio::Set3DMaxDistance(float distance) {
  if (auto* source = audioSource()) source->SetMaxDistance(distance);
}

void Audio::Set3DDistances(float minDistance, float maxDistance) {
  Set3DMinDistance(minDistance);
  Set3DMaxDistance(maxDistance);
}

void Audio::Update() {
  engine::AudioSource* source = audioSource();
  if (!source) return;
  activated_ = true;

  if (volume_ != targetVolume_) {
    fadeInterpolater_ += engine::Time::UnscaledDeltaTime();
    const float fadeTime = tempFadeSeconds_ != -1 ? tempFadeSeconds_
                           : volume_ > targetVolume_ ? fadeOutSeconds_
                                                     : fadeInSeconds_;
    // Going from 0 to 1 over 2 seconds, 0.5 seconds in gives t = 0.25 and volume 0.25. A fade time
    // of 0 skips the division and lands on the target in this step.
    const float t = fadeTime > 0 ? std::clamp(fadeInterpolater_ / fadeTime, 0.f, 1.f) : 1.f;
    // The last step lands on the target exactly, so the fade is seen to end.
    volume_ = t >= 1 ? targetVolume_ : onFadeStartVolume_ + (targetVolume_ - onFadeStartVolume_) * t;
  } else if (tempFadeSeconds_ != -1) {
    // Reached in the step after the fade has landed, so the override lasts for the whole fade and
    // later ones use the stored times again.
    tempFadeSeconds_ = -1;
  }

  const float channel =
      audioType_ == AudioType::Music ? AudioManager::globalMusicVolume() : AudioManager::globalSoundsVolume();
  // The product goes to the source alone and volume_ stays unscaled, so a changed global volume
  // takes effect at the next step without upsetting a fade.
  source->SetVolume(volume_ * channel * AudioManager::globalVolume());

  // Volume 0 by itself does not end playback; a stop must be pending. Clearing paused_ as well
  // lets a paused entry be stopped and dropped.
  if (volume_ == 0 && stopping_) {
    source->Stop();
    stopping_ = playing_ = paused_ = false;
  }
  // Without focus the flag keeps its last value, so a source that falls silent meanwhile does not
  // cost the entry its place in the channel.
  if (AudioManager::HasFocus() && source->IsPlaying() != playing_) playing_ = source->IsPlaying();
}

}  // namespace CorvaneKit::Audio
