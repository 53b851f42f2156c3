#pragma once
// The same small motions for every window and widget: window pop-in and
// pop-out, the bought-boost bounce, the tap pulse, counting sliders and
// numbers, animator states with an end action, and skeleton resets and
// pauses. All use the tweening layer's default ease. The routines are
// started by the caller on a host of its own and end early, without their
// completion, when that host goes away.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace engine {
class Animator;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine
namespace Corvane {
class LocalizeText;
}
class NumberAnimationEvent;
struct NoticeUIData;

namespace CommonUtils {

// Scale 0, to 1.1 in 0.16 s, to 1 in 0.08 s, then `callback`.
void TweenOpen(engine::Transform* t, std::function<void()> callback = {});
// Scale 1, to 1.1 in 0.08 s, to 1 in 0.08 s, then `callback`.
void TweenClose(engine::Transform* t, std::function<void()> callback);
// To 1.2 in 0.1 s, then back to 1 in 0.05 s.
void TweenBuyBoost(engine::Transform* t);

// The tap pulse: 1.1 x the resting scale and back, 0.08 s each way. With
// `checkTag`, every active descendant tagged "DoScale" pulses instead. A new
// pulse of the same object restarts from its resting scale. The object must
// sit at least two levels below a root (its key uses both ancestors' names).
void DoScale(engine::Transform* transform, const std::string& doScaleKey, bool checkTag);

// Count steps 30 a second (`time` at least 1/30 s; shorter times are taken
// as 1/30 s): a slider's value, ending exactly at `to` with `callBack`.
engine::Routine DoProgressJump(engine::Slider* slider, float from, float to, float time,
                               std::function<void()> callBack = {});
// The same for a number text with a suffix; `action` runs one step after `to` shows.
engine::Routine DoNumberJump(Corvane::LocalizeText* text, int32_t from, int32_t to, float time,
                             std::string suffix = "", std::function<void()> action = {});
// Counts to `number` when the event asks for a duration above 0, else shows
// it at once ("{0}" of `formatter` stands for it) and calls `onComplete`.
void SetOrTweenNumberByEvent(Corvane::LocalizeText* text, int32_t number, const NumberAnimationEvent* e,
                             const std::string& formatter = "",
                             std::function<void(engine::RectTransform*)> onComplete = {});
// The same for a plain text.
void SetOrTweenNumberByEvent(engine::Text* text, int32_t number, const NumberAnimationEvent* e,
                             const std::string& formatter = "",
                             std::function<void(engine::RectTransform*)> onComplete = {});

// The length of the controller's first clip named so; 1 when none.
float GetAnimTime(const engine::Animator* animator, const std::string& playAnimName);
std::map<std::string, float> GetAnimsTime(const engine::Animator* animator);
// Plays a state, waits its clip's length, plays the end state, runs `action`.
engine::Routine PlayAnimation(engine::Animator* animator, std::string playAnimName, std::string endAnimName,
                              std::function<void()> action);

// Restarts the object's skeleton figure on its starting animation at `time` s.
void ResetSkeletonAnim(engine::Transform* ts, float time);
void PauseSkeletonAnim(engine::Transform* ts, bool bPause);

// Flies `diamondNum` diamond icons from `startTransform` to `endTransform`
// (the lobby top bar's diamond icon when none) in `time` s; then announces
// the current diamond count and runs `callback`. Without a target and a top
// bar nothing happens. Only shows the diamonds: they were granted before.
void AotuFlyDiamonds(engine::Transform* startTransform, uint32_t diamondNum, engine::Transform* endTransform = nullptr,
                     std::function<void()> callback = {}, float time = 1.2f);

// Opens the common confirm pop-up "Common/Notice" filled from `data`.
void OpenCommonConfirmWindow(NoticeUIData data);

}  // namespace CommonUtils
