/*
 * Plays named clips on one object by keeping a time and a weight for each entry of a playing list.
 * Play and FadeTo fill that list; Update moves the times and fades, drops what has ended and then
 * fires the events that were passed. Sample fires the events at 0 early, and the fresh flag it
 * shares with Update keeps them from firing twice. Weights are only tracked and reported: events
 * fire whatever the weight.
 */
#include "engine/anim/AnimationPlayer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) return;
  // Names stay unique in clips_, the newest clip winning. An entry already playing holds its own
  // pointer and runs on with the old clip.
  std::erase_if(clips_, [&](const auto& c) { return c->name == clip->name; });
  clips_.push_back(std::move(clip));
}

bool AnimationPlayer::LoadClips(std::string_view path) {
  auto clips = AnimationClips::Load(path);
  if (!clips) return false;
  for (auto& c : *clips) AddClip(c);
  return true;
}

std::shared_ptr<const AnimationClip> AnimationPlayer::Find(std::string_view name) const {
  for (const auto& c : clips_)
    if (c->name == name) return c;
  return nullptr;
}

const AnimationPlayer::Playing* AnimationPlayer::FindPlaying(std::string_view name) const {
  for (const auto& p : playing_)
    if (p.clip->name == name) return &p;
  return nullptr;
}

bool AnimationPlayer::HasClip(std::string_view name) const { return Find(name) != nullptr; }

std::optional<float> AnimationPlayer::ClipLength(std::string_view name) const {
  if (auto c = Find(name)) return c->length;
  return std::nullopt;
}

std::shared_ptr<const AnimationClip> AnimationPlayer::DefaultClip() const {
  return defaultClip_.empty() ? nullptr : Find(defaultClip_);
}

bool AnimationPlayer::Play(std::string_view name) {
  auto clip = Find(name);
  if (!clip) {
    Debug::LogWarning("AnimationPlayer on \"" + (gameObject() ? gameObject()->Name() : std::string()) +
                      "\": no clip \"" + std::string(name) + "\"");
    return false;
  }
  playing_.clear();
  playing_.push_back(Playing{clip});
  return true;
}

bool AnimationPlayer::Play() {
  if (defaultClip_.empty()) return false;
  return Play(defaultClip_);
}

// Turns each entry towards weight 0, then turns the wanted one back towards 1 from the weight it
// has now. A clip caught at 0.25 while fading out climbs from 0.25 and keeps its time.
bool AnimationPlayer::FadeTo(std::string_view name, float seconds) {
  // Written this way round so that NaN also ends in a plain Play.
  if (!(seconds > 0)) return Play(name);
  auto clip = Find(name);
  if (!clip) return Play(name);  // logs
  for (auto& p : playing_) {
    p.fadeFrom = p.weight;
    p.fadeTo = 0;
    p.fadeSeconds = seconds;
    p.fadeElapsed = 0;
  }
  auto it = std::find_if(playing_.begin(), playing_.end(), [&](const Playing& p) { return p.clip == clip; });
  if (it == playing_.end()) {
    Playing in{clip};
    in.weight = 0;
    playing_.push_back(in);
    it = std::prev(playing_.end());
  }
  it->fadeFrom = it->weight;
  it->fadeTo = 1;
  it->fadeSeconds = seconds;
  it->fadeElapsed = 0;
  return true;
}

void AnimationPlayer::Stop() { playing_.clear(); }

void AnimationPlayer::Stop(std::string_view name) {
  std::erase_if(playing_, [&](const Playing& p) { return p.clip->name == name; });
}

bool AnimationPlayer::IsPlaying() const { return !playing_.empty(); }
bool AnimationPlayer::IsPlaying(std::string_view name) const { return FindPlaying(name) != nullptr; }

float AnimationPlayer::Weight(std::string_view name) const {
  const Playing* p = FindPlaying(name);
  return p ? p->weight : 0.f;
}

// The time of a looping clip is not wrapped: 2.5 seconds into a 1 second clip this gives 2.5.
std::optional<float> AnimationPlayer::Time(std::string_view name) const {
  const Playing* p = FindPlaying(name);
  if (!p) return std::nullopt;
  return static_cast<float>(p->seconds);
}

void AnimationPlayer::Start() {
  if (playAutomatically_ && !defaultClip_.empty() && playing_.empty()) Play(defaultClip_);
}

void AnimationPlayer::Sample() {
  if (playing_.empty()) return;
  auto keep = shared_from_this();  // an event may destroy this object
  // Gathered first because an event may play or stop clips and so change playing_ during the loop.
  std::vector<std::shared_ptr<const AnimationClip>> fresh;
  for (Playing& p : playing_) {
    if (!p.fresh) continue;
    p.fresh = false;  // the next update fires from here on
    fresh.push_back(p.clip);
  }
  for (const auto& clip : fresh) {
    if (!detail::FireClipEvents(gameObject(), *clip, -1.0, 0.0)) return;
    if (IsDestroyed()) return;
  }
}

void AnimationPlayer::Update() {
  if (playing_.empty()) return;
  auto keep = shared_from_this();  // an event may destroy this object
  const double dt = unscaled_ ? engine::Time::UnscaledDeltaTime() : engine::Time::DeltaTime();
  struct Passed {
    std::shared_ptr<const AnimationClip> clip;
    double from, to;
  };
  std::vector<Passed> passed;
  std::vector<Playing> next;
  for (Playing p : playing_) {
    const double from = p.fresh ? -1.0 : p.seconds;
    p.fresh = false;
    p.seconds += dt;
    // Without looping the range ends at the clip's length: at length 1, a step from 0.95 to 1.05
    // reports up to 1. It is recorded before the checks below, so an entry dropped in this step
    // still fires its last events.
    passed.push_back({p.clip, from, p.clip->loop ? p.seconds : std::min(p.seconds, double{p.clip->length})});
    if (p.fadeSeconds > 0) {
      p.fadeElapsed += dt;
      // Fading from 1 to 0 over 0.5 seconds, 0.125 elapsed gives f = 0.25 and weight 0.75.
      const double f = std::min(1.0, p.fadeElapsed / p.fadeSeconds);
      p.weight = static_cast<float>(p.fadeFrom + (p.fadeTo - p.fadeFrom) * f);
      if (f >= 1) {
        if (p.fadeTo == 0) continue;  // faded out
        p.fadeSeconds = 0;
      }
    }
    if (!p.clip->loop && p.seconds >= p.clip->length) continue;  // ran out
    next.push_back(p);
  }
  // Must happen before the events, or a Play made by one of them would be overwritten.
  playing_ = std::move(next);
  // Events last: they may play, stop or fade.
  for (const auto& x : passed) {
    if (!detail::FireClipEvents(gameObject(), *x.clip, x.from, x.to)) return;
    if (IsDestroyed()) return;
  }
}

void AnimationPlayer::Deserialize(const nlohmann::json& fields) {
  // A field that is absent or of the wrong type leaves its member as it was. The default clip is
  // kept as a name and looked up on Play, so its clip may be added later.
  if (auto c = fields.find("clips"); c != fields.end() && c->is_string()) LoadClips(c->get<std::string>());
  if (auto d = fields.find("defaultClip"); d != fields.end() && d->is_string()) defaultClip_ = d->get<std::string>();
  if (auto a = fields.find("playAutomatically"); a != fields.end() && a->is_boolean())
    playAutomatically_ = a->get<bool>();
  if (auto u = fields.find("unscaledTime"); u != fields.end() && u->is_boolean()) unscaled_ = u->get<bool>();
}

ENGINE_REGISTER_COMPONENT(AnimationPlayer);

}  // namespace engine
