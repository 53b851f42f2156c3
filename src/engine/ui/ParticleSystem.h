#pragma once
// A stand-in for a particle effect: it draws nothing but keeps an effect's
// time, so game code can play, stop and ask whether it is still playing. A
// non-looping effect stops by itself after its duration (scaled time).
#include <string>

#include "engine/Component.h"
#include "engine/render/SpriteMask.h"

namespace engine {

class ParticleSystem : public Behaviour {
 public:
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  float simulationSpeed = 1;
  // Where the effect's renderer sorts, and how sprite masks clip it.
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;

  // With `withChildren`, particle systems below this object follow.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  float Time() const { return time_; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
};

}  // namespace engine
