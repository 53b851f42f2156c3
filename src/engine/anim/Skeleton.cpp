/*
 * Reads skeleton models from JSON, plays their animations on numbered tracks and shows a model's
 * attachments as image children of a UI object. SkeletonFigure shares one constant model with the
 * Skeleton and the TrackPlayer that Rebuild makes, and SetData drops both, so Rebuild must run
 * before the figure plays again. A frame goes through AdvanceNow: Advance moves the tracks and
 * tells listeners, ApplyTo copies the tracks' times to the skeleton, and ShowAttachments updates
 * the images. Animations here only give times, events and completions; where a piece stands comes
 * from the bones' fixed offsets and which attachment it shows comes from the skin.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/ResourceCache.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

// The type is tested first because get<double>() throws on a JSON value that is not a number.
bool FiniteNonNegative(const nlohmann::json& j) {
  return j.is_number() && std::isfinite(j.get<double>()) && j.get<double>() >= 0;
}

// Notify starts at most this many cycles before the last one reached, so one huge step over a
// short loop cannot fire an unbounded run of notices.
constexpr int kMaxLoopsPerUpdate = 64;

}  // namespace

// Fills a fresh model part by part and returns it only at the end, so a bad part yields null and a
// logged reason rather than a half-read model. Bones are read before slots because each slot's
// bone name is checked against the bones already stored.
std::shared_ptr<const SkeletonModel> SkeletonModel::Parse(const nlohmann::json& json, std::string_view where) {
  auto fail = [&](const std::string& why) -> std::shared_ptr<const SkeletonModel> {
    Debug::LogError("skeleton data \"" + std::string(where) + "\": " + why);
    return nullptr;
  };
  if (!json.is_object()) return fail("not an object");
  auto d = std::make_shared<SkeletonModel>();
  d->name = json.value("name", std::string(where));
  if (auto mix = json.find("defaultFade"); mix != json.end()) {
    if (!FiniteNonNegative(*mix)) return fail("bad \"defaultFade\"");
    d->defaultFade = mix->get<float>();
  }
  const auto animations = json.find("animations");
  if (animations == json.end() || !animations->is_array()) return fail("no \"animations\" list");
  for (const auto& a : *animations) {
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string()) return fail("an animation has no name");
    Animation anim;
    anim.name = a["name"].get<std::string>();
    if (!a.contains("duration") || !FiniteNonNegative(a["duration"]))
      return fail("animation \"" + anim.name + "\" has no valid duration");
    anim.duration = a["duration"].get<float>();
    if (auto events = a.find("events"); events != a.end()) {
      if (!events->is_array()) return fail("animation \"" + anim.name + "\": \"events\" is not a list");
      for (const auto& e : *events) {
        if (!e.is_object() || !e.contains("time") || !FiniteNonNegative(e["time"]) || !e.contains("name") ||
            !e["name"].is_string())
          return fail("animation \"" + anim.name + "\": an event needs a time and a name");
        // An event past the end is moved onto the end: with duration 1, a time of 1.2 becomes 1.
        // Otherwise a looping animation would fire it during the following cycle.
        anim.events.push_back({std::min(e["time"].get<float>(), anim.duration), e["name"].get<std::string>()});
      }
      // Notify fires events in list order, so the list must be in time order. The stable sort
      // keeps events of equal time in the order the data gives them.
      std::stable_sort(anim.events.begin(), anim.events.end(),
                       [](const Event& x, const Event& y) { return x.time < y.time; });
    }
    d->animations.push_back(std::move(anim));
  }
  if (auto skins = json.find("skins"); skins != json.end()) {
    if (!skins->is_array()) return fail("\"skins\" is not a list");
    for (const auto& s : *skins) {
      Skin skin;
      if (s.is_string()) {
        skin.name = s.get<std::string>();
      } else if (s.is_object() && s.contains("name") && s["name"].is_string()) {
        skin.name = s["name"].get<std::string>();
        if (auto at = s.find("attachments"); at != s.end()) {
          if (!at->is_object()) return fail("skin \"" + skin.name + "\": \"attachments\" is not an object");
          // Keys are slot names and values attachment names, as ResetToSetUpPose looks them up. An
          // entry whose value is not a string is passed over without failing the skin.
          for (auto it = at->begin(); it != at->end(); ++it)
            if (it.value().is_string()) skin.attachments[it.key()] = it.value().get<std::string>();
        }
      } else {
        return fail("a skin has no name");
      }
      d->skins.push_back(std::move(skin));
    }
  }
  // An absent key counts as success and leaves `out` at its default; only a value that is present
  // but not a finite number is refused.
  auto number = [](const nlohmann::json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>())) return false;
    out = it->get<float>();
    return true;
  };
  if (auto bones = json.find("bones"); bones != json.end()) {
    if (!bones->is_array()) return fail("\"bones\" is not a list");
    for (const auto& b : *bones) {
      if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return fail("a bone has no name");
      Bone bone;
      bone.name = b["name"].get<std::string>();
      if (auto parent = b.find("parent"); parent != b.end()) {
        // Only bones already stored are searched, so a parent's index is below its child's and a
        // parsed model has no parent cycles, not even a bone that is its own parent. A parent that
        // is not a string matches nothing and fails as well.
        const auto known = std::find_if(d->bones.begin(), d->bones.end(), [&](const Bone& o) {
          return parent->is_string() && o.name == parent->get<std::string>();
        });
        if (known == d->bones.end()) return fail("bone \"" + bone.name + "\": its parent is no earlier bone");
        bone.parent = static_cast<int>(known - d->bones.begin());
      }
      if (!number(b, "x", bone.x) || !number(b, "y", bone.y)) return fail("bone \"" + bone.name + "\": bad place");
      d->bones.push_back(std::move(bone));
    }
  }
  if (auto slots = json.find("slots"); slots != json.end()) {
    if (!slots->is_array()) return fail("\"slots\" is not a list");
    for (const auto& s : *slots) {
      if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return fail("a slot has no name");
      Slot slot{s["name"].get<std::string>(), s.value("attachment", std::string()), s.value("bone", std::string())};
      // A slot may leave out its bone; ShowAttachments then makes no piece for it, though the
      // skeleton still tracks its attachment.
      if (!slot.bone.empty() &&
          std::none_of(d->bones.begin(), d->bones.end(), [&](const Bone& b) { return b.name == slot.bone; }))
        return fail("slot \"" + slot.name + "\": no bone \"" + slot.bone + "\"");
      d->slots.push_back(std::move(slot));
    }
  }
  if (auto attachments = json.find("attachments"); attachments != json.end()) {
    if (!attachments->is_object()) return fail("\"attachments\" is not an object");
    for (auto it = attachments->begin(); it != attachments->end(); ++it) {
      Region r;
      const auto& a = it.value();
      // A width or height left out keeps the region's default, and whichever value results must be
      // above zero.
      if (!a.is_object() || !number(a, "x", r.x) || !number(a, "y", r.y) || !number(a, "width", r.width) ||
          !number(a, "height", r.height) || r.width <= 0 || r.height <= 0)
        return fail("attachment \"" + it.key() + "\" needs a place and a size");
      d->attachments[it.key()] = r;
    }
  }
  if (auto size = json.find("size"); size != json.end()) {
    // Both sides must be above zero because ShowAttachments divides by them to find its scale.
    if (!size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number() ||
        !((*size)[0].get<double>() > 0) || !((*size)[1].get<double>() > 0) ||
        !std::isfinite((*size)[0].get<double>()) || !std::isfinite((*size)[1].get<double>()))
      return fail("\"size\" is not [width, height]");
    d->width = (*size)[0].get<float>();
    d->height = (*size)[1].get<float>();
  }
  return d;
}

std::shared_ptr<const SkeletonModel> SkeletonModel::Load(std::string_view path) {
  return anim_detail::LoadShared<SkeletonModel>(path, "skeleton data", &SkeletonModel::Parse);
}

// The first animation of a name wins. The pointer reaches into this model, so whoever keeps it
// must keep the model too, as TrackRun and Skeleton do.
const SkeletonModel::Animation* SkeletonModel::FindAnimation(std::string_view name) const {
  for (const auto& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// Adds up the offsets from the bone to its root, with no rotation or scale: a bone at (5, 20)
// under a root at (10, 0) gives (15, 20). An unknown name gives (0, 0), and of bones sharing a
// name the last one counts.
std::pair<float, float> SkeletonModel::BonePlace(std::string_view bone) const {
  int at = -1;
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) at = static_cast<int>(i);
  float x = 0, y = 0;
  // The hop limit ends the walk even if a model built without Parse has a cycle among its parents.
  for (int hops = 0; at >= 0 && hops <= static_cast<int>(bones.size()); ++hops, at = bones[at].parent) {
    x += bones[at].x;
    y += bones[at].y;
  }
  return {x, y};
}

const SkeletonModel::Skin* SkeletonModel::FindSkin(std::string_view name) const {
  for (const auto& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

// ---- skeleton ----

Skeleton::Skeleton(std::shared_ptr<const SkeletonModel> data) : data_(std::move(data)) { ResetToSetUpPose(); }

// Only notes the name: the slots keep their attachments until ResetToSetUpPose runs. An unknown
// skin leaves the earlier choice in place.
bool Skeleton::ChooseSkin(std::string_view name) {
  if (!data_->FindSkin(name)) {
    Debug::LogError("skeleton \"" + data_->name + "\": no skin \"" + std::string(name) + "\"");
    return false;
  }
  skin_ = std::string(name);
  return true;
}

// Gives each slot its own default attachment unless the chosen skin names another for it. Clearing
// the map first invalidates pointers that Showing handed out.
void Skeleton::ResetToSetUpPose() {
  slots_.clear();
  const SkeletonModel::Skin* skin = skin_.empty() ? nullptr : data_->FindSkin(skin_);
  for (const auto& slot : data_->slots) {
    std::string attachment = slot.attachment;
    if (skin)
      if (auto it = skin->attachments.find(slot.name); it != skin->attachments.end()) attachment = it->second;
    slots_[slot.name] = attachment;
  }
}

// Null means there is no such slot, while a pointer to an empty string means the slot exists and
// shows nothing.
const std::string* Skeleton::Showing(std::string_view slot) const {
  auto it = slots_.find(slot);
  return it == slots_.end() ? nullptr : &it->second;
}

// ---- animation state ----

TrackPlayer::TrackPlayer(std::shared_ptr<const SkeletonModel> data) : data_(std::move(data)) {}

// Track numbers are brought into 0 to 63 and the list grows to fit, so -1 means track 0 and 100
// means track 63. The reference holds only until the list is next resized or cleared.
std::shared_ptr<TrackRun>& TrackPlayer::Slot(int track) {
  track = std::clamp(track, 0, 63);
  if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
  return tracks_[track];
}

// Clamps the track just as Slot does, so the entry's number leads back to the slot it is stored
// in. Holding data_ keeps the raw animation pointer valid even if the entry outlives the player.
std::shared_ptr<TrackRun> TrackPlayer::NewEntry(int track, const SkeletonModel::Animation* animation, bool loop) {
  auto e = std::make_shared<TrackRun>();
  e->animation_ = animation;
  e->data_ = data_;
  e->track_ = std::clamp(track, 0, 63);
  e->loop_ = loop;
  e->mixDuration_ = data_->defaultFade;
  return e;
}

// The name is looked up before the track is touched, so an unknown animation leaves what is
// playing as it was.
std::shared_ptr<TrackRun> TrackPlayer::Start(int track, std::string_view name, bool loop) {
  const auto* animation = data_->FindAnimation(name);
  if (!animation) {
    Debug::LogError("skeleton \"" + data_->name + "\": no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  auto entry = NewEntry(track, animation, loop);
  auto& slot = Slot(track);
  // The entry takes its hold on the old one before the slot is overwritten, which keeps the old
  // one alive for the fade.
  if (slot && !slot->IsNothing()) entry->mixingFrom_ = slot;
  // Starting directly drops whatever was queued behind the old entry. Cutting the old entry's own
  // fade as well stops quick restarts from building an ever longer chain of kept entries.
  if (slot) slot->next_ = nullptr, slot->mixingFrom_ = nullptr;
  slot = entry;
  return entry;
}

// On a track with no entry the animation starts at once and the delay is not used; otherwise it is
// linked behind the last queued entry.
std::shared_ptr<TrackRun> TrackPlayer::Queue(int track, std::string_view name, bool loop, float delay) {
  auto& slot = Slot(track);
  if (!slot) return Start(track, name, loop);
  const auto* animation = data_->FindAnimation(name);
  if (!animation) {
    Debug::LogError("skeleton \"" + data_->name + "\": no animation \"" + std::string(name) + "\"");
    return nullptr;
  }
  TrackRun* last = slot.get();
  while (last->next_) last = last->next_.get();
  auto entry = NewEntry(track, animation, loop);
  // A positive delay is the track time of the entry before it at which this one starts. Zero or
  // less counts back from that entry's duration: after a 2 second animation, 0 starts at 2, -0.5
  // at 1.5, and -3 is held at 0.
  entry->delay_ = delay > 0 ? delay : std::max(0.f, last->Duration() + delay);
  last->next_ = entry;
  return entry;
}

// Puts an entry without an animation on the track. ApplyTo and the notices pass over it, but it
// still keeps track time, so an animation queued behind it starts when its delay is reached.
std::shared_ptr<TrackRun> TrackPlayer::FadeOut(int track, float mixDuration) {
  auto entry = NewEntry(track, nullptr, false);
  entry->mixDuration_ = mixDuration > 0 ? mixDuration : 0;
  auto& slot = Slot(track);
  if (slot && !slot->IsNothing() && entry->mixDuration_ > 0) entry->mixingFrom_ = slot;
  slot = entry;
  return entry;
}

// Unlike Slot, this ignores a number out of range instead of clamping it, so stopping track -1
// does not stop track 0.
void TrackPlayer::StopTrack(int track) {
  if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[track] = nullptr;
}

void TrackPlayer::StopAll() { tracks_.clear(); }

std::shared_ptr<TrackRun> TrackPlayer::OnTrack(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
  return tracks_[track];
}

// Both kinds of listener draw ids from one counter, so an id is never shared between the lists and
// Forget can search both.
int TrackPlayer::WhenComplete(CompleteHandler listener) {
  completeListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

int TrackPlayer::WhenEvent(EventHandler listener) {
  eventListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void TrackPlayer::Forget(int id) {
  std::erase_if(completeListeners_, [id](const auto& l) { return l.first == id; });
  std::erase_if(eventListeners_, [id](const auto& l) { return l.first == id; });
}

void TrackPlayer::Notify(TrackRun& entry, float from, float to) {
  // An entry without an animation must stop here, as the loop below reads animation_.
  if (entry.IsNothing()) return;
  if (eventListeners_.empty() && completeListeners_.empty()) return;  // nobody to tell
  const float duration = entry.Duration();
  // The listeners as they were when the step began, copied only once something
  // fires (before that no listener ran, so the lists are unchanged).
  std::optional<decltype(eventListeners_)> eventsCopy;
  std::optional<decltype(completeListeners_)> completesCopy;
  // The first notice of either kind copies both lists, since an event listener may change the
  // completion listeners before a completion in this same step. A listener added meanwhile waits
  // for a later step, and one removed may still be called in this one.
  auto events = [&]() -> const decltype(eventListeners_)& {
    if (!eventsCopy) {
      eventsCopy = eventListeners_;
      if (!completesCopy) completesCopy = completeListeners_;
    }
    return *eventsCopy;
  };
  auto completes = [&]() -> const decltype(completeListeners_)& {
    if (!completesCopy) {
      completesCopy = completeListeners_;
      if (!eventsCopy) eventsCopy = eventListeners_;
    }
    return *completesCopy;
  };
  // A listener that throws a std::exception is logged and the remaining ones still run; anything
  // else thrown passes through.
  auto guarded = [](auto&& f) {
    try {
      f();
    } catch (const std::exception& ex) {
      Debug::LogException(ex, "skeleton animation listener");
    }
  };
  // Events and completions in time order, cycle by cycle.
  const bool loops = entry.loop_ && duration > 0;
  // The lower bound of 0 matters because `from` may lie just below zero, which would otherwise
  // give cycle -1.
  const long firstCycle = loops ? std::max(0L, static_cast<long>(std::floor(from / duration))) : 0;
  const long lastCycle = loops ? static_cast<long>(std::floor(to / duration)) : 0;
  // With a duration of 0.125, a step from 0 to 100 reaches cycle 800, and the walk begins at cycle
  // 736.
  for (long c = std::max(firstCycle, lastCycle - kMaxLoopsPerUpdate); c <= lastCycle; ++c) {
    const double base = static_cast<double>(c) * duration;
    for (const auto& e : entry.animation_->events) {
      // The window leaves out `from` and includes `to`, so adjoining steps neither repeat nor miss
      // a moment. With duration 1 and an event at 0.3, looping from 0.9 to 2.4 gives: complete at
      // 1, event at 1.3, complete at 2, event at 2.3.
      const double at = base + e.time;
      if (at > from && at <= to)
        for (const auto& l : events()) guarded([&] { l.second(entry, e.name); });
    }
    const double end = base + duration;
    // Without looping, completion is told only by the step that crosses the duration, though track
    // time runs on past it. A looping animation of zero length also takes this branch, as it has
    // no cycles to count.
    const bool completes_here = loops ? (end > from && end <= to) : (c == 0 && from < duration && to >= duration);
    if (completes_here)
      for (const auto& l : completes()) guarded([&] { l.second(entry); });
  }
}

// The notices of an entry sit at fixed moments of track time: for a looping
// animation, event k of cycle c at c * duration + its time and a completion
// at (c + 1) * duration (in doubles, as Notify works them out); otherwise its
// event times and its duration. The quiet span runs from `from` to the first
// of them past it. Cycles before floor(from / duration) - 1 end at or before
// `from`, and the cycle after the one holding `from` completes past it, so
// three cycles hold the first moment past `from`.
void TrackPlayer::FindQuietSpan(TrackRun& entry, float from) {
  entry.quietFrom_ = from;
  const auto& events = entry.animation_->events;
  const float duration = entry.Duration();
  // Stays infinite when nothing lies ahead, as with a finished non-looping animation, so later
  // forward steps skip Notify altogether.
  double first = std::numeric_limits<double>::infinity();
  auto consider = [&](double at) {
    if (at > from && at < first) first = at;
  };
  if (!(entry.loop_ && duration > 0)) {
    for (const auto& e : events) consider(e.time);
    consider(duration);
  } else {
    constexpr double kFewCycles = 1 << 20;  // far below where cycle starts stop being exact doubles
    const double cycles = from < 0 ? 0.0 : std::floor(static_cast<double>(from) / duration);
    // Written as a negation so that a NaN cycle count also gives up the span. An infinite
    // quietFrom_ can never be reached, so Advance calls Notify every time.
    if (!(cycles < kFewCycles)) {
      entry.quietFrom_ = std::numeric_limits<double>::infinity();  // no span: every step looks
      return;
    }
    const long c0 = static_cast<long>(cycles);
    // With duration 1, an event at 0.3 and `from` at 1.5, cycles 0 to 2 are tried and the first
    // moment past 1.5 is the completion at 2, so steps ending before 2 are skipped.
    for (long c = std::max(0L, c0 - 1); c <= c0 + 1; ++c) {
      const double base = static_cast<double>(c) * duration;
      for (const auto& e : events) consider(base + e.time);
      consider(base + duration);
    }
  }
  entry.quietUntil_ = first;
}

void TrackPlayer::Advance(float seconds) {
  const float dt = seconds * timeScale_;
  // The entries are walked in place while no listener has run: only a listener
  // can change the tracks (a queued entry's take-over below replaces the slot
  // just walked). Before the first notice they are held from there on as they
  // were when the step began, so listeners may replace or clear tracks.
  const std::size_t count = tracks_.size();
  std::vector<std::shared_ptr<TrackRun>> held;
  std::size_t heldFrom = count;
  // Only a listener changes the lists: read again after each notice.
  bool anyListener = !(eventListeners_.empty() && completeListeners_.empty());
  for (std::size_t i = 0; i < count; ++i) {
    TrackRun* entry = i < heldFrom ? tracks_[i].get() : held[i - heldFrom].get();
    if (!entry) continue;
    const float step = dt * entry->timeScale_;
    if (entry->mixingFrom_) {
      // The outgoing entry moves by the incoming entry's step and sends no notices of its own.
      entry->mixingFrom_->trackTime_ += step;
      // The absolute value lets a fade run to its end even when time goes backwards.
      entry->mixTime_ += std::fabs(step);
      if (entry->mixTime_ >= entry->mixDuration_) entry->mixingFrom_ = nullptr;
    }
    const float from = entry->trackTime_;
    // Playing backwards stops at 0. Such a step fires nothing, as no moment lies after `from` and
    // at or before a smaller `to`.
    const float to = std::max(0.f, from + step);
    entry->trackTime_ = to;
    if (anyListener && !entry->IsNothing()) {
      // A zero-length non-looping animation completes on its first update.
      float noticeFrom = from;
      // Notify leaves out the start of its window, so a step from exactly 0 begins slightly below
      // it; otherwise an event at time 0 would not fire.
      if (from == 0) {
        const bool firstOfNone = to == 0 && entry->Duration() == 0 && step >= 0 && !entry->loop_;
        noticeFrom = firstOfNone ? -1 : -1e-9f;
      }
      // Skips Notify when the whole step lies inside the quiet span. The span depends on times
      // alone, so it stays right when listeners come and go, and a step starting before or ending
      // past it has it worked out again.
      if (!(noticeFrom >= entry->quietFrom_ && to < entry->quietUntil_)) {
        if (i < heldFrom) {
          // This must come before Notify, while tracks_ still has its first `count` slots. If
          // track 1 of 4 is the first to notify, held takes tracks 1 to 3 and the loop then finds
          // track 2 at held[1].
          held.assign(tracks_.begin() + static_cast<std::ptrdiff_t>(i),
                      tracks_.begin() + static_cast<std::ptrdiff_t>(count));
          heldFrom = i;
        }
        Notify(*entry, noticeFrom, to);
        FindQuietSpan(*entry, to);
        anyListener = !(eventListeners_.empty() && completeListeners_.empty());
      }
    }
    // A queued entry takes over when its start comes.
    if (entry->next_ && to >= entry->next_->delay_) {
      auto next = entry->next_;
      // Slot is used rather than a plain index because a listener may have cleared the list, and
      // Slot makes it long enough again.
      auto& slot = Slot(entry->track_);
      // If a listener has put something else on the track, this entry's queue no longer counts.
      if (slot.get() == entry) {
        next->mixingFrom_ = slot;
        entry->next_ = nullptr;
        // The time past the start is carried over: with a delay of 1.5 and the old entry at 1.75,
        // the new one begins at 0.25.
        next->trackTime_ = to - next->delay_;
        slot = next;
      }
    }
  }
}

void TrackPlayer::ApplyTo(Skeleton& skeleton) const {
  // The applied list holds raw animation pointers, so the skeleton keeps the model that owns them.
  if (skeleton.appliedData_ != data_) skeleton.appliedData_ = data_;
  auto& applied = skeleton.applied_;
  applied.clear();
  // Copies only what each track plays now, in track order; an entry still being faded from is not
  // listed.
  for (const auto& entry : tracks_)
    if (entry && !entry->IsNothing())
      applied.push_back({entry->track_, entry->animation_, entry->trackTime_, entry->loop_});
  skeleton.poseStale_ = true;
}

// Works the pose out on the first call after ApplyTo and returns the stored one until the next.
// The reference shows new contents once a later pose is worked out.
const std::vector<Skeleton::PoseTrack>& Skeleton::Pose() const {
  if (!poseStale_) return pose_;
  poseStale_ = false;
  // Written over the last pose in place, so that the names keep their storage.
  pose_.resize(applied_.size());
  for (std::size_t i = 0; i < applied_.size(); ++i) {
    const Applied& a = applied_[i];
    float t = a.trackTime;
    const float d = a.animation->duration;
    // At track time 2.5 with duration 1, a looping animation gives 0.5 and any other holds at 1.
    // Zero duration is left alone, as fmod by zero gives NaN.
    if (d > 0) t = a.loop ? std::fmod(t, d) : std::min(t, d);
    PoseTrack& p = pose_[i];
    p.track = a.track;
    p.animation = a.animation->name;
    p.seconds = t;
  }
  return pose_;
}

// ---- the component ----

void SkeletonFigure::SetData(std::shared_ptr<const SkeletonModel> data) {
  // The pieces go too, since they are matched by index to the old model's slots. AdvanceNow does
  // nothing until Rebuild makes a new player.
  data_ = std::move(data);
  skeleton_.reset();
  state_.reset();
  DropPieces();
}

void SkeletonFigure::DropPieces() {
  // A piece may already have been destroyed elsewhere, in which case its handle gives null.
  for (auto& piece : pieces_)
    if (GameObject* go = piece.Get()) Destroy(go);
  pieces_.clear();
  shown_.clear();
}

// Piece i belongs to slot i. The answer is null for a slot that has shown nothing yet, since
// pieces are made when first needed.
GameObject* SkeletonFigure::PieceOf(std::string_view slot) const {
  if (!data_) return nullptr;
  for (size_t i = 0; i < data_->slots.size() && i < pieces_.size(); ++i)
    if (data_->slots[i].name == slot) return pieces_[i].Get();
  return nullptr;
}

// Brings the child images in line with the skeleton's slots and touches only those whose
// attachment or scale changed, so it can run on every advance. A model without bones gets no
// pieces.
void SkeletonFigure::ShowAttachments() {
  GameObject* go = gameObject();
  if (!skeleton_ || !data_ || data_->bones.empty() || !go || !go->rectTransform()) return;
  const auto& slots = data_->slots;
  if (pieces_.size() != slots.size()) {
    DropPieces();
    pieces_.resize(slots.size());
    shown_.resize(slots.size());
  }
  float scale = 1;
  if (data_->width > 0 && data_->height > 0) {
    const Vector2 size = go->rectTransform()->Size();
    // The smaller ratio fits the whole skeleton without stretching: a 100 by 100 skeleton in a 200
    // by 100 node gets scale 1. A negative node size counts as 0.
    scale = std::max(0.f, std::min(size.x / data_->width, size.y / data_->height));
  }
  if (scale != shownScale_) {  // the node changed size: place everything again
    shownScale_ = scale;
    // An empty optional equals no name, not even the empty one, so every slot with a bone is
    // handled again below.
    std::fill(shown_.begin(), shown_.end(), std::nullopt);
  }
  for (size_t i = 0; i < slots.size(); ++i) {
    const auto& slot = slots[i];
    if (slot.bone.empty()) continue;
    const std::string* showing = skeleton_->Showing(slot.name);
    const std::string name = showing ? *showing : std::string();
    GameObject* piece = pieces_[i].Get();
    // The name alone is not enough: a piece destroyed elsewhere must be made again even though its
    // attachment has not changed.
    if (shown_[i] == name && (piece || name.empty())) continue;
    shown_[i] = name;
    if (name.empty()) {
      if (piece) piece->SetActive(false);
      continue;
    }
    if (!piece) {
      piece = GameObject::Create(slot.name, go, true);
      piece->AddComponent<Image>()->raycastTarget = false;
      pieces_[i] = piece;
    }
    // An attachment without a rectangle draws at its bone at a default size.
    SkeletonModel::Region region{0, 0, 64, 64};
    if (auto r = data_->attachments.find(name); r != data_->attachments.end()) region = r->second;
    const auto [bx, by] = data_->BonePlace(slot.bone);
    RectTransform* rect = piece->rectTransform();
    // The region's offset is added to the bone's place before scaling: bone (15, 20), offset (5,
    // 0) and scale 0.5 give (10, 10).
    rect->anchoredPosition = Vector2{(bx + region.x) * scale, (by + region.y) * scale};
    rect->sizeDelta = Vector2{region.width * scale, region.height * scale};
    auto* image = piece->GetComponent<Image>();
    // When no atlas has a sprite of that name, a flat one of the scaled region's size stands in,
    // so the attachment still takes up its place.
    if (auto built = SpriteAtlas::Named(name)) image->SetSprite(std::move(built));
    else image->SetSprite(Sprite::Flat(name, {region.width * scale, region.height * scale}));
    piece->SetActive(true);
  }
}

// On failure the current model and its playback stay. On success the model is only stored;
// starting it is left to Rebuild.
bool SkeletonFigure::LoadData(std::string_view path) {
  auto d = SkeletonModel::Load(path);
  if (!d) return false;
  SetData(std::move(d));
  return true;
}

// Makes a new player, so listeners, queued entries and tracks of an earlier one are lost and
// listeners must be added again.
bool SkeletonFigure::Rebuild() {
  if (!data_) return false;
  skeleton_ = std::make_unique<Skeleton>(data_);
  state_ = std::make_unique<TrackPlayer>(data_);
  // The skin is looked up first so that an unknown one falls back to the slots' own attachments
  // without ChooseSkin logging an error.
  if (!skin.empty() && data_->FindSkin(skin)) skeleton_->ChooseSkin(skin);
  // The constructor posed the slots before a skin was chosen, so they must be filled again for it
  // to show.
  skeleton_->ResetToSetUpPose();
  if (!firstAnimation.empty()) state_->Start(0, firstAnimation, firstLoops);
  state_->ApplyTo(*skeleton_);
  ShowAttachments();
  return true;
}

// Takes seconds as given: speed and the choice of clock are applied by Update, so a direct caller
// steps by exactly this much before the player's own time scale.
void SkeletonFigure::AdvanceNow(float seconds) {
  if (!state_ || IsDestroyed()) return;
  auto keep = shared_from_this();  // a listener may destroy this object
  state_->Advance(seconds);
  // Tested again because listeners have run inside Advance, and a destroyed figure must not create
  // new pieces.
  if (IsDestroyed() || !state_ || !skeleton_) return;
  state_->ApplyTo(*skeleton_);
  ShowAttachments();
}

void SkeletonFigure::Awake() {
  // A player that Rebuild made before waking is kept, along with its listeners and tracks.
  if (data_ && !state_) Rebuild();
}

void SkeletonFigure::Update() {
  AdvanceNow((unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * speed);
}

// A field that is absent or of the wrong type leaves the current value. Skin, animation and loop
// are read only by Rebuild, so changing them does not affect a figure already playing.
void SkeletonFigure::Deserialize(const nlohmann::json& fields) {
  if (auto s = fields.find("skin"); s != fields.end() && s->is_string()) skin = s->get<std::string>();
  if (auto a = fields.find("animation"); a != fields.end() && a->is_string()) firstAnimation = a->get<std::string>();
  if (auto l = fields.find("loop"); l != fields.end() && l->is_boolean()) firstLoops = l->get<bool>();
  if (auto t = fields.find("speed"); t != fields.end() && t->is_number()) speed = t->get<float>();
  if (auto u = fields.find("unscaledTime"); u != fields.end() && u->is_boolean()) unscaledTime = u->get<bool>();
  if (auto d = fields.find("skeleton"); d != fields.end() && d->is_string()) LoadData(d->get<std::string>());
}

ENGINE_REGISTER_COMPONENT(SkeletonFigure);

}  // namespace engine
