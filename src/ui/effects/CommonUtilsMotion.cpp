/*
 * Supplies the shared motions of windows and widgets in three forms: tweens that run on their own,
 * coroutines that the caller must start, and direct calls on skeletons, labels and effects.
 * Motions that outlast the call hold their targets through a Ref and look them up again after each
 * wait, because the object may be destroyed in between. Only the pulse keeps state between calls:
 * two maps under the same key hold the resting scale and the growing tween, and both must be
 * handled together.
 */
#include "ui/effects/CommonUtilsMotion.h"

#include <algorithm>
#include <cstdint>

#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/CurrencyBalances.h"
#include "ui/NoticeController.h"
#include "ui/effects/EffectManager.h"
#include "ui/widgets/UITweenNumber.h"

namespace CommonUtils {

namespace {

constexpr const char* kDoScaleTag = "DoScale";

// The resting scale of a pulse under way, and the node it belongs to.
struct DoScaleRest {
  // Kept to tell the original node from a later one that has the same names and so the same key.
  engine::Ref<engine::Transform> node;
  engine::Vector3 scale;
};
std::map<std::string, DoScaleRest>& DoScaleMap() {
  static std::map<std::string, DoScaleRest> map;
  return map;
}
std::map<std::string, engine::Tween>& DoScaleTweenerMap() {
  static std::map<std::string, engine::Tween> map;
  return map;
}

// Collects tagged nodes depth first, the starting node included. An inactive node ends its branch,
// so its children are skipped even if they are active themselves.
void FindDoScaleChildren(engine::Transform* t, std::vector<engine::Transform*>& out) {
  engine::GameObject* go = t->gameObject();
  if (!go->ActiveSelf()) return;
  if (go->CompareTag(kDoScaleTag)) out.push_back(t);
  for (int i = 0; i < t->ChildCount(); ++i) FindDoScaleChildren(t->GetChild(i), out);
}

// Builds the key from names only: "buy" on Panel/Row/Icon gives "buy#Panel#Row#Icon", and an Icon
// without a parent gives "buy###Icon". Two objects with equal names along that path share one key
// and therefore one entry in each map.
std::string DoScaleKeyOf(engine::Transform* t, const std::string& doScaleKey) {
  engine::Transform* parent = t->Parent();
  engine::Transform* grand = parent ? parent->Parent() : nullptr;
  // Objects without both ancestors key by the names that exist.
  return doScaleKey + "#" + (grand ? grand->gameObject()->Name() : "") + "#" +
         (parent ? parent->gameObject()->Name() : "") + "#" + t->gameObject()->Name();
}

// The shared step rule of the counting routines.
struct Steps {
  int count;
  float timeDelta;
};
// Splits `time` into whole steps at about 30 a second and stretches them to fill it exactly. 0.5 s
// gives 15 steps of 1/30 s, 0.05 s gives one step of 0.05 s, and 0 gives one step of 1/30 s, so
// the count is never 0 as a divisor.
Steps StepsFor(float time) {
  int count = std::max(1, static_cast<int>(time * 30));
  return {count, std::max(time, 1.f / 30) / static_cast<float>(count)};
}

engine::SkeletonFigure* FigureOf(engine::Transform* ts) {
  return ts ? ts->gameObject()->GetComponent<engine::SkeletonFigure>() : nullptr;
}

}  // namespace

void TweenOpen(engine::Transform* t, std::function<void()> callback) {
  // The null return above skips `callback` as well, so a caller must not rely on it for a null
  // transform.
  if (!t) return;
  t->SetLocalScale({0, 0, 0});
  auto seq = engine::Sequence::Create();
  seq.Then(engine::ScaleTo(t, 1.1f, 0.16f)).Then(engine::ScaleTo(t, 1.f, 0.08f)).BindTo(t);
  if (callback) seq.WhenDone(std::move(callback));
}

void TweenClose(engine::Transform* t, std::function<void()> callback) {
  if (!t) return;
  // The close starts from full size even if an opening tween left the panel at another scale.
  t->SetLocalScale({1, 1, 1});
  auto seq = engine::Sequence::Create();
  seq.Then(engine::ScaleTo(t, 1.1f, 0.08f)).Then(engine::ScaleTo(t, 1.f, 0.08f)).BindTo(t);
  if (callback) seq.WhenDone(std::move(callback));
}

void TweenBuyBoost(engine::Transform* t) {
  if (!t) return;
  engine::Ref<engine::Transform> ref(t);
  // The way back is created only when the first tween ends, so the node is looked up again then
  // and skipped if it is gone.
  engine::ScaleTo(t, 1.2f, 0.1f).WhenDone([ref] {
    if (engine::Transform* tr = ref.Get()) engine::ScaleTo(tr, 1.f, 0.05f);
  });
}

void DoScale(engine::Transform* transform, const std::string& doScaleKey, bool checkTag) {
  if (!transform) return;
  std::vector<engine::Transform*> objects;
  if (checkTag)
    FindDoScaleChildren(transform, objects);
  else
    objects.push_back(transform);
  for (engine::Transform* t : objects) {
    std::string key = DoScaleKeyOf(t, doScaleKey);
    // The old growing tween has to stop before the scale is put back, or it would go on writing
    // over it.
    if (auto it = DoScaleTweenerMap().find(key); it != DoScaleTweenerMap().end()) {
      it->second.Kill(false);
      DoScaleTweenerMap().erase(it);
    }
    // The resting scale goes back on the node it was taken from; a node that
    // reuses the names of a destroyed one keeps its own scale.
    if (auto it = DoScaleMap().find(key); it != DoScaleMap().end()) {
      if (it->second.node.Get() == t) t->SetLocalScale(it->second.scale);
      DoScaleMap().erase(it);
    }
    // Read after the reset above, so this is the resting scale and not a value from the middle of
    // a pulse. A tap at 1.05 on a node resting at 1 grows to 1.1; without the reset it would grow
    // to 1.155 and then settle at 1.05, larger after each tap.
    engine::Vector3 s = t->LocalScale();
    engine::Ref<engine::Transform> ref(t);
    DoScaleMap()[key] = {ref, s};
    // Only the growing half is kept: a pulse started during the way back runs
    // alongside it, and both end at the resting scale.
    DoScaleTweenerMap()[key] = engine::ScaleTo(t, s * 1.1f, 0.08f).WhenDone([ref, s] {
      if (engine::Transform* tr = ref.Get()) engine::ScaleTo(tr, s, 0.08f);
    });
  }
}

engine::Routine DoProgressJump(engine::Slider* slider, float from, float to, float time,
                               std::function<void()> callBack) {
  engine::Ref<engine::Slider> ref(slider);
  Steps steps = StepsFor(time);
  float valueDelta = (to - from) / static_cast<float>(steps.count);
  // Makes one pass more than there are steps: from 0 to 30 in 0.5 s the delta is 2, passes 0 to 14
  // show 0 to 28, and pass 15 sets `to` itself, free of rounding. `callBack` runs in that last
  // pass, before its wait, and also when the slider is gone.
  for (int i = 0; i <= steps.count; ++i) {
    engine::Slider* s = ref.Get();
    if (i < steps.count) {
      if (s) s->SetValue(from + valueDelta * static_cast<float>(i));
    } else {
      if (s) s->SetValue(to);
      if (callBack) callBack();
    }
    co_await engine::WaitForSeconds{steps.timeDelta};
  }
}

// The suffix is taken by value because the routine outlives the call and needs its own copy.
engine::Routine DoNumberJump(Corvane::LocalizeText* text, int32_t from, int32_t to, float time, std::string suffix,
                             std::function<void()> action) {
  engine::Ref<Corvane::LocalizeText> ref(text);
  Steps steps = StepsFor(time);
  float valueDelta = static_cast<float>(to - from) / static_cast<float>(steps.count);
  for (int i = 0; i <= steps.count; ++i) {
    // The cast drops the fraction: from 0 to 10 in 0.1 s there are 3 steps of about 3.33, shown as
    // 0, 3, 6 and then exactly 10.
    int32_t shown = i < steps.count ? static_cast<int32_t>(static_cast<float>(from) + valueDelta * static_cast<float>(i))
                                    : to;
    if (Corvane::LocalizeText* t = ref.Get()) t->SetText(std::to_string(shown) + suffix);
    co_await engine::WaitForSeconds{steps.timeDelta};
  }
  if (action) action();
}

namespace {

// A localized or a plain text label: counted by UITweenNumber or set at once.
template <class Label>
void SetOrTweenLabel(Label* text, int32_t number, const NumberAnimationEvent* e, const std::string& formatter,
                     std::function<void(engine::RectTransform*)> onComplete) {
  // A missing or destroyed label ends the call here, without `onComplete`.
  if (!text || text->IsDestroyed()) return;
  // A null event or a duration of 0 takes the direct path below, where `onComplete` runs before
  // this call returns.
  if (e && e->NumberAnimationDuration > 0) {
    UITweenNumber* counter = UITweenNumber::Create(text, number, e->NumberAnimationDuration, true, std::move(onComplete));
    if (counter && !formatter.empty()) counter->SetFormatter(formatter);
    return;
  }
  std::string plain = std::to_string(number);
  std::string shown;
  // When the formatter is empty or cannot be applied, the bare number is shown instead.
  if (formatter.empty() || !FormatOneArgument(formatter, plain, shown)) shown = plain;
  text->SetText(shown);
  if (onComplete) onComplete(text->gameObject()->rectTransform());
}

}  // namespace

void SetOrTweenNumberByEvent(Corvane::LocalizeText* text, int32_t number, const NumberAnimationEvent* e,
                             const std::string& formatter, std::function<void(engine::RectTransform*)> onComplete) {
  SetOrTweenLabel(text, number, e, formatter, std::move(onComplete));
}

void SetOrTweenNumberByEvent(engine::Text* text, int32_t number, const NumberAnimationEvent* e,
                             const std::string& formatter, std::function<void(engine::RectTransform*)> onComplete) {
  SetOrTweenLabel(text, number, e, formatter, std::move(onComplete));
}

float GetAnimTime(const engine::Animator* animator, const std::string& playAnimName) {
  if (animator && animator->Controller())
    for (const auto& clip : animator->Controller()->clips)
      if (clip && clip->name == playAnimName) return clip->length;
  // PlayAnimation uses this result as its wait, so a name without a clip still leads to the end
  // state, after 1 second.
  return 1;
}

std::map<std::string, float> GetAnimsTime(const engine::Animator* animator) {
  std::map<std::string, float> out;
  if (animator && animator->Controller())
    for (const auto& clip : animator->Controller()->clips)
      if (clip) out.emplace(clip->name, clip->length);  // the first of a name is kept
  return out;
}

engine::Routine PlayAnimation(engine::Animator* animator, std::string playAnimName, std::string endAnimName,
                              std::function<void()> action) {
  engine::Ref<engine::Animator> ref(animator);
  // Without an animator the routine ends here and `action` does not run.
  if (!ref) co_return;
  ref->Play(playAnimName);
  // With no end state and no action nothing follows the clip, so there is no need to wait for it.
  if (endAnimName.empty() && !action) co_return;
  co_await engine::WaitForSeconds{GetAnimTime(ref.Get(), playAnimName)};
  if (!endAnimName.empty())
    if (engine::Animator* a = ref.Get()) a->Play(endAnimName);
  if (action) action();
}

void ResetSkeletonAnim(engine::Transform* ts, float time) {
  engine::SkeletonFigure* figure = FigureOf(ts);
  if (!figure || !figure->Tracks()) return;
  engine::TrackPlayer* tracks = figure->Tracks();
  // Clears every track, so animations layered over the first one do not survive the reset. A
  // figure without a starting animation is left with none running.
  tracks->StopAll();
  if (!figure->firstAnimation.empty())
    if (auto run = tracks->Start(0, figure->firstAnimation, figure->firstLoops)) run->SetSeconds(time);
  figure->AdvanceNow(0);
}

void PauseSkeletonAnim(engine::Transform* ts, bool bPause) {
  engine::SkeletonFigure* figure = FigureOf(ts);
  if (!figure || !figure->Tracks()) return;
  // Resuming sets the speed to 1 and does not bring back an earlier one, so a figure that ran at
  // another speed loses it after a pause.
  figure->Tracks()->SetSpeed(bPause ? 0.f : 1.f);
}

void AotuFlyDiamonds(engine::Transform* startTransform, uint32_t diamondNum, engine::Transform* endTransform,
                     std::function<void()> callback, float time) {
  ui::EffectManager* fx = ui::EffectManager::Instance();
  if (!endTransform) endTransform = fx->LobbyDiamondIcon();
  // `callback` is not run on this path, so a caller must not depend on it to continue.
  if (!endTransform || !startTransform) return;
  engine::Vector3 from = startTransform->Position();
  engine::Vector3 to = endTransform->Position();
  // The count is capped before the cast, since a larger unsigned value would not fit an int:
  // 4000000000 becomes 2147483647.
  fx->FlyDiamonds({from.x, from.y}, {to.x, to.y}, time, static_cast<int>(std::min<uint32_t>(diamondNum, INT32_MAX)),
                  [callback = std::move(callback)] {
                    // Read when the flight reports back, not when it starts, so the event carries
                    // the balance of that moment.
                    int current = ui::CurrencyBalances::Diamonds();
                    EventDispatcher::Instance()->DispatchEvent(
                        std::make_shared<DiamondChangeEvent>(current, 1));
                    if (callback) callback();
                  });
}

void OpenCommonConfirmWindow(NoticeUIData data) { NoticeController::OpenCommonConfirmWindow(std::move(data)); }

}  // namespace CommonUtils
