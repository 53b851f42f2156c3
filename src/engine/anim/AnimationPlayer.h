#pragma once
// The simple clip player stand-in: named clips, one playing at a time (two
// while a fade runs), each keeping time and firing its events on the
// object. It advances in its own Update with the scaled frame time (unscaled
// when told). Clips come from a clip resource (layout field "clips": a
// resource path) or AddClip. Layout fields: "clips", "defaultClip",
// "playAutomatically", "unscaledTime".
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimationPlayer : public Behaviour {
 public:
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  bool LoadClips(std::string_view path);
  bool HasClip(std::string_view name) const;
  std::optional<float> ClipLength(std::string_view name) const;
  // The clip Play() and playAutomatically start; null when none is named or
  // the named one is not among the clips.
  std::shared_ptr<const AnimationClip> DefaultClip() const;
  void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }

  // Starts the clip from its beginning and stops every other; false (logged)
  // for an unknown clip. Without a name, the default clip.
  bool Play(std::string_view name);
  bool Play();
  // Fades the clip in over `seconds` while the others fade out; they stop
  // when the fade ends.
  bool FadeTo(std::string_view name, float seconds);
  // Applies the playing clips at their current time now instead of at the
  // next update: a clip just started fires its events at 0 at once.
  void Sample();
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const;
  bool IsPlaying(std::string_view name) const;
  // 0..1 while fading; 1 for a clip playing alone; 0 when not playing.
  float Weight(std::string_view name) const;
  // Seconds into the clip (nothing when it is not playing).
  std::optional<float> Time(std::string_view name) const;

  bool UnscaledTime() const { return unscaled_; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  void Deserialize(const nlohmann::json& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Playing {
    std::shared_ptr<const AnimationClip> clip;
    double seconds = 0;
    bool fresh = true;  // the first move also fires events at 0
    float weight = 1;
    float fadeFrom = 1, fadeTo = 1;
    double fadeSeconds = 0, fadeElapsed = 0;
  };
  std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
  const Playing* FindPlaying(std::string_view name) const;

  ClipList clips_;
  std::vector<Playing> playing_;
  std::string defaultClip_;
  bool playAutomatically_ = true;
  bool unscaled_ = false;
};

}  // namespace engine
