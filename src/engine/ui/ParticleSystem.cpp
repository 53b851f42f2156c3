/*
 * Keeps a clock and two flags that are never both set: playing, paused, or neither for stopped.
 * The public controls share one helper that applies a change to this system or to those found
 * below it, and Update advances the clock.
 */
#include "engine/ui/ParticleSystem.h"

#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UiJson.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Only a paused effect keeps its time and resumes; a stopped or already playing one starts
    // again from 0.
    if (!p.paused_) p.time_ = 0;
    p.playing_ = true;
    p.paused_ = false;
  });
}

void ParticleSystem::Stop(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.playing_ = p.paused_ = false;
    p.time_ = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    if (p.playing_) {
      p.playing_ = false;
      p.paused_ = true;
    }
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.time_ = 0; });
}

void ParticleSystem::Awake() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += engine::Time::DeltaTime() * simulationSpeed;
  if (time_ < duration) return;
  // The remainder carries the overshoot into the next round: with duration 1, time 1.25 goes on
  // from 0.25. A looping effect of zero duration stops, since there is nothing to wrap by.
  if (loop && duration > 0) time_ = std::fmod(time_, duration);
  else Stop(false);
}

void ParticleSystem::OnDisable() { Stop(false); }

void ParticleSystem::Deserialize(const nlohmann::json& f) {
  uijson::Read(f, "duration", duration);
  uijson::Read(f, "loop", loop);
  uijson::Read(f, "playOnAwake", playOnAwake);
  uijson::Read(f, "simulationSpeed", simulationSpeed);
  uijson::Read(f, "sortingLayerName", sortingLayerName);
  uijson::Read(f, "sortingOrder", sortingOrder);
  uijson::ReadEnum(f, "maskInteraction", maskInteraction, 3);
}

}  // namespace engine
