#pragma once
// The skeletal animation stand-in. Skeleton data (a JSON resource) names the
// animations with their durations and events, the skins with the attachments
// they put on slots, and the slots' set-up attachments:
//
//   { "name": "RM_Chef_SkeletonData", "defaultFade": 0.2,
//     "animations": [ { "name": "idle", "duration": 1.2,
//                       "events": [ { "time": 0.6, "name": "change" } ] } ],
//     "skins": [ "default", { "name": "Christmas", "attachments": { "hat": "hat_xmas" } } ],
//     "slots": [ { "name": "hat", "attachment": "hat_normal" } ] }
//
// Data that is to be drawn also names bones (a place each, relative to its
// parent bone, in the figure's pixels from its centre, y up), the bone each
// slot hangs on, and the rectangle of each attachment picture relative to its
// bone (its sprite has the attachment's name):
//
//     "bones": [ { "name": "root" }, { "name": "head", "parent": "root", "y": 90 } ],
//     "slots": [ { "name": "hat", "bone": "head", "attachment": "hat_normal" } ],
//     "attachments": { "hat_normal": { "x": 0, "y": 20, "width": 120, "height": 80 } },
//     "size": [200, 200]
//
// "size" is the figure's own size: on a node of another size the bones and
// pictures scale by the smaller of the two ratios, as a picture kept in
// proportion would.
//
// A TrackPlayer plays animations on numbered tracks, keeps their time, fades
// a new animation in over the one it replaces, and tells its handlers when an
// animation completes (at the end of every loop for a looping one) and when
// an animation's events pass. The pose applied to a Skeleton is which
// animation each track plays and where; a figure on a UI node draws the
// attachments its slots show at their bones (the set-up pose: bones do not
// move with the animations).
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

struct SkeletonModel {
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
    std::string bone;        // "" for a slot that is not drawn
  };
  struct Bone {
    std::string name;
    int parent = -1;  // an earlier bone, or -1 for a root
    float x = 0, y = 0;
  };
  struct Region {
    float x = 0, y = 0;  // the picture's centre, from its bone
    float width = 0, height = 0;
  };

  std::string name;
  float defaultFade = 0;
  std::vector<Animation> animations;
  std::vector<Skin> skins;
  std::vector<Slot> slots;
  std::vector<Bone> bones;
  std::map<std::string, Region, std::less<>> attachments;  // attachment -> its picture's rectangle
  float width = 0, height = 0;                              // "size"; 0: drawn at 1 pixel a unit

  // A bone's place in the figure (its chain of parents added up); {0, 0} for an unknown bone.
  std::pair<float, float> BonePlace(std::string_view bone) const;

  // Nothing (and a logged error) when malformed.
  static std::shared_ptr<const SkeletonModel> Parse(const nlohmann::json& json, std::string_view where);
  // A data resource, cached while in use.
  static std::shared_ptr<const SkeletonModel> Load(std::string_view path);

  const Animation* FindAnimation(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
};

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonModel> data);
  const SkeletonModel& Data() const { return *data_; }

  // Chooses the skin by name; false (and a logged error) when the data has
  // no such skin. The slots change with the next ResetToSetUpPose.
  bool ChooseSkin(std::string_view name);
  const std::string& SkinInUse() const { return skin_; }
  // Every slot shows its set-up attachment, or the skin's one for that slot.
  void ResetToSetUpPose();
  // The attachment a slot shows now; nullptr for an unknown slot.
  const std::string* Showing(std::string_view slot) const;

  // The pose last applied: per track, the animation and its time.
  struct PoseTrack {
    int track = 0;
    std::string animation;
    float seconds = 0;
  };
  const std::vector<PoseTrack>& Pose() const;

 private:
  friend class TrackPlayer;
  // What a track player applied, kept raw: the names and wrapped times are
  // worked out when the pose is read (most frames nobody reads it).
  struct Applied {
    int track = 0;
    const SkeletonModel::Animation* animation = nullptr;
    float trackTime = 0;
    bool loop = false;
  };
  std::shared_ptr<const SkeletonModel> data_;
  std::string skin_;
  std::map<std::string, std::string, std::less<>> slots_;
  std::shared_ptr<const SkeletonModel> appliedData_;  // keeps the applied animations valid
  std::vector<Applied> applied_;
  mutable std::vector<PoseTrack> pose_;
  mutable bool poseStale_ = false;
};

// One run of an animation started on a track.
class TrackRun {
 public:
  const std::string& Name() const { return animation_ ? animation_->name : empty_; }
  int Track() const { return track_; }
  bool Loop() const { return loop_; }
  // Seconds over which this entry fades in over the one it replaced.
  float FadeInSeconds() const { return mixDuration_; }
  void SetFadeIn(float seconds) { mixDuration_ = seconds > 0 ? seconds : 0; }
  float Seconds() const { return trackTime_; }
  void SetSeconds(float seconds) { trackTime_ = seconds > 0 ? seconds : 0; }
  float Speed() const { return timeScale_; }
  void SetSpeed(float scale) { timeScale_ = scale; }
  float Duration() const { return animation_ ? animation_->duration : 0.f; }
  // Reached the end at least once.
  bool ReachedEnd() const { return trackTime_ >= Duration(); }
  // The entry still fading out under this one, if any.
  std::shared_ptr<TrackRun> FadingOut() const { return mixingFrom_; }
  bool IsNothing() const { return animation_ == nullptr; }

 private:
  friend class TrackPlayer;
  const SkeletonModel::Animation* animation_ = nullptr;  // null: the empty animation
  std::shared_ptr<const SkeletonModel> data_;            // keeps animation_ valid
  int track_ = 0;
  bool loop_ = false;
  float mixDuration_ = 0;
  float mixTime_ = 0;
  float trackTime_ = 0;
  float timeScale_ = 1;
  float delay_ = 0;  // for a queued entry: track time of the current one at which it starts
  // No notice of this entry falls in (quietFrom_, quietUntil_): a step within
  // it has nothing to tell. Worked out after each step that had to look.
  double quietFrom_ = std::numeric_limits<double>::infinity();
  double quietUntil_ = 0;
  std::shared_ptr<TrackRun> mixingFrom_;
  std::shared_ptr<TrackRun> next_;
  inline static const std::string empty_;
};

class TrackPlayer {
 public:
  explicit TrackPlayer(std::shared_ptr<const SkeletonModel> data);

  // Starts the animation on the track now, replacing what plays there (which
  // then fades out over the new run's fade-in, by default the model's
  // "defaultFade").
  // Nothing (and a logged error) for an unknown name.
  std::shared_ptr<TrackRun> Start(int track, std::string_view name, bool loop);
  // Queues the animation after the track's current one: it starts `delay`
  // seconds into the current entry, or, for delay <= 0, at the current
  // entry's end plus `delay`. With nothing playing it starts at once.
  std::shared_ptr<TrackRun> Queue(int track, std::string_view name, bool loop, float delay);
  // Fades the track to nothing over `seconds`.
  std::shared_ptr<TrackRun> FadeOut(int track, float seconds);
  void StopTrack(int track);
  void StopAll();
  std::shared_ptr<TrackRun> OnTrack(int track) const;

  float Speed() const { return timeScale_; }
  void SetSpeed(float scale) { timeScale_ = scale; }

  // Moves every track by `seconds` times the time scales, firing completion
  // and event notices on the way.
  void Advance(float seconds);
  // Writes the tracks' animations and times to the skeleton's pose.
  void ApplyTo(Skeleton& skeleton) const;

  using CompleteHandler = std::function<void(const TrackRun&)>;
  using EventHandler = std::function<void(const TrackRun&, const std::string& eventName)>;
  int WhenComplete(CompleteHandler listener);
  int WhenEvent(EventHandler listener);
  void Forget(int id);

 private:
  std::shared_ptr<TrackRun> NewEntry(int track, const SkeletonModel::Animation* animation, bool loop);
  std::shared_ptr<TrackRun>& Slot(int track);
  void Notify(TrackRun& entry, float from, float to);
  // Sets the entry's quiet span to start at `from`.
  static void FindQuietSpan(TrackRun& entry, float from);

  std::shared_ptr<const SkeletonModel> data_;
  std::vector<std::shared_ptr<TrackRun>> tracks_;
  float timeScale_ = 1;
  int nextListener_ = 1;
  std::vector<std::pair<int, CompleteHandler>> completeListeners_;
  std::vector<std::pair<int, EventHandler>> eventListeners_;
};

// The skeleton figure component: a skeleton and its track player, set up from
// layout fields "skeleton" (a resource path), "skin", "animation" and "loop"
// (the first animation, on track 0), "speed" and "unscaledTime". It advances in its own Update with the scaled
// frame time (unscaled when told) and applies the state to the skeleton.
class SkeletonFigure : public Behaviour {
 public:
  void SetData(std::shared_ptr<const SkeletonModel> data);
  bool LoadData(std::string_view path);
  // Builds the skeleton and state afresh: the initial skin on the set-up pose
  // and the starting animation on track 0. False without data.
  bool Rebuild();

  Skeleton* Rig() { return skeleton_.get(); }
  TrackPlayer* Tracks() { return state_.get(); }
  const std::shared_ptr<const SkeletonModel>& Data() const { return data_; }

  std::string skin = "default";
  std::string firstAnimation;
  bool firstLoops = false;
  float speed = 1;
  bool unscaledTime = false;

  // Moves the state by `seconds` now and applies it (0: just show the pose).
  void AdvanceNow(float seconds);

  void Deserialize(const nlohmann::json& fields) override;

  // The child node that draws a slot's attachment (named after the slot);
  // null before the figure is built, for a slot without a bone, and off a UI node.
  GameObject* PieceOf(std::string_view slot) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Puts the pictures of what the slots show at their bones (only changes are written).
  void ShowAttachments();
  void DropPieces();

  std::shared_ptr<const SkeletonModel> data_;
  std::unique_ptr<Skeleton> skeleton_;
  std::unique_ptr<TrackPlayer> state_;
  std::vector<Ref<GameObject>> pieces_;  // per slot of the data
  std::vector<std::optional<std::string>> shown_;
  float shownScale_ = 0;
};

}  // namespace engine
