#pragma once
// The skeletal animation stand-in. Skeleton data (a JSON resource) names the
// animations with their durations and events, the skins with the attachments
// they put on slots, and the slots' set-up attachments:
//
//   { "name": "RM_Chef_SkeletonData", "defaultMix": 0.2,
//     "animations": [ { "name": "idle", "duration": 1.2,
//                       "events": [ { "time": 0.6, "name": "change" } ] } ],
//     "skins": [ "default", { "name": "Christmas", "attachments": { "hat": "hat_xmas" } } ],
//     "slots": [ { "name": "hat", "attachment": "hat_normal" } ] }
//
// An AnimationState plays animations on numbered tracks, keeps their time,
// cross-fades (mixes) a new animation over the one it replaces, and tells its
// listeners when an animation completes (at the end of every loop for a
// looping one) and when an animation's events pass. There is no drawing: the
// pose applied to a Skeleton is which animation each track plays and where.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct SkeletonData {
  struct Event {
    float time = 0;
    std::string name;
  };
  struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Event> events;  // sorted by time
  };
  struct Skin {
    std::string name;
    std::map<std::string, std::string> attachments;  // slot -> attachment
  };
  struct Slot {
    std::string name;
    std::string attachment;  // set-up attachment ("" for none)
  };

  std::string name;
  float defaultMix = 0;
  std::vector<Animation> animations;
  std::vector<Skin> skins;
  std::vector<Slot> slots;

  // Nothing (and a logged error) when malformed.
  static std::shared_ptr<const SkeletonData> Parse(const nlohmann::json& json, std::string_view where);
  // A data resource, cached while in use.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);

  const Animation* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);
  const SkeletonData& Data() const { return *data_; }

  // Chooses the skin by name; false (and a logged error) when the data has
  // no such skin. The slots change with the next SetSlotsToSetupPose.
  bool SetSkin(std::string_view name);
  const std::string& SkinName() const { return skin_; }
  // Every slot shows its set-up attachment, or the skin's one for that slot.
  void SetSlotsToSetupPose();
  // The attachment a slot shows now; nullptr for an unknown slot.
  const std::string* Attachment(std::string_view slot) const;

  // The pose last applied: per track, the animation and its time.
  struct PoseTrack {
    int track = 0;
    std::string animation;
    float seconds = 0;
  };
  const std::vector<PoseTrack>& Pose() const { return pose_; }

 private:
  friend class AnimationState;
  std::shared_ptr<const SkeletonData> data_;
  std::string skin_;
  std::map<std::string, std::string, std::less<>> slots_;
  std::vector<PoseTrack> pose_;
};

// One animation started on a track.
class TrackEntry {
 public:
  const std::string& AnimationName() const { return animation_ ? animation_->name : empty_; }
  int Track() const { return track_; }
  bool Loop() const { return loop_; }
  // Seconds over which this entry fades in over the one it replaced.
  float MixDuration() const { return mixDuration_; }
  void SetMixDuration(float seconds) { mixDuration_ = seconds > 0 ? seconds : 0; }
  float TrackTime() const { return trackTime_; }
  void SetTrackTime(float seconds) { trackTime_ = seconds > 0 ? seconds : 0; }
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }
  float Duration() const { return animation_ ? animation_->duration : 0.f; }
  // Reached the end at least once.
  bool IsComplete() const { return trackTime_ >= Duration(); }
  // The entry still fading out under this one, if any.
  std::shared_ptr<TrackEntry> MixingFrom() const { return mixingFrom_; }
  bool IsEmpty() const { return animation_ == nullptr; }

 private:
  friend class AnimationState;
  const SkeletonData::Animation* animation_ = nullptr;  // null: the empty animation
  std::shared_ptr<const SkeletonData> data_;            // keeps animation_ valid
  int track_ = 0;
  bool loop_ = false;
  float mixDuration_ = 0;
  float mixTime_ = 0;
  float trackTime_ = 0;
  float timeScale_ = 1;
  float delay_ = 0;  // for a queued entry: track time of the current one at which it starts
  std::shared_ptr<TrackEntry> mixingFrom_;
  std::shared_ptr<TrackEntry> next_;
  inline static const std::string empty_;
};

class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  // Starts the animation on the track now, replacing what plays there (which
  // then mixes out over the new entry's mix duration, by default the data's).
  // Nothing (and a logged error) for an unknown name.
  std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
  // Queues the animation after the track's current one: it starts `delay`
  // seconds into the current entry, or, for delay <= 0, at the current
  // entry's end plus `delay`. With nothing playing it starts at once.
  std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
  // Fades the track to nothing over `mixDuration`.
  std::shared_ptr<TrackEntry> SetEmptyAnimation(int track, float mixDuration);
  void ClearTrack(int track);
  void ClearTracks();
  std::shared_ptr<TrackEntry> Current(int track) const;

  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale; }

  // Moves every track by `seconds` times the time scales, firing completion
  // and event notices on the way.
  void Update(float seconds);
  // Writes the tracks' animations and times to the skeleton's pose.
  void Apply(Skeleton& skeleton) const;

  using CompleteListener = std::function<void(const TrackEntry&)>;
  using EventListener = std::function<void(const TrackEntry&, const std::string& eventName)>;
  int AddCompleteListener(CompleteListener listener);
  int AddEventListener(EventListener listener);
  void RemoveListener(int id);

 private:
  std::shared_ptr<TrackEntry> NewEntry(int track, const SkeletonData::Animation* animation, bool loop);
  std::shared_ptr<TrackEntry>& Slot(int track);
  void Notify(const std::shared_ptr<TrackEntry>& entry, float from, float to);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::shared_ptr<TrackEntry>> tracks_;
  float timeScale_ = 1;
  int nextListener_ = 1;
  std::vector<std::pair<int, CompleteListener>> completeListeners_;
  std::vector<std::pair<int, EventListener>> eventListeners_;
};

// The skeleton drawing component: a skeleton and its animation state, set up
// from layout fields "skeletonData" (a resource path), "initialSkin",
// "animation" and "loop" (the starting animation on track 0) and
// "timeScale". It advances in its own Update with the scaled frame time and
// applies the state to the skeleton.
class SkeletonAnimation : public Behaviour {
 public:
  void SetData(std::shared_ptr<const SkeletonData> data);
  bool LoadData(std::string_view path);
  // Builds the skeleton and state afresh: the initial skin on the set-up pose
  // and the starting animation on track 0. False without data.
  bool Initialize();

  Skeleton* GetSkeleton() { return skeleton_.get(); }
  AnimationState* State() { return state_.get(); }
  const std::shared_ptr<const SkeletonData>& Data() const { return data_; }

  std::string initialSkin = "default";
  std::string startingAnimation;
  bool startingLoop = false;
  float timeScale = 1;

  // Moves the state by `seconds` now and applies it (0: just show the pose).
  void AdvanceNow(float seconds);

  void Deserialize(const nlohmann::json& fields) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<AnimationState> state_;
};

}  // namespace engine
