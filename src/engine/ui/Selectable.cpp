/*
 * Turns pointer events into pressed and hover state, clicks, on/off switches and slider values.
 * Selectable keeps the two flags and derives state and tint from them on demand, so nothing has to
 * be refreshed when a canvas group changes. Toggle and ToggleGroup call each other: a toggle asks
 * the group before going off and tells it after coming on, and the group then switches the others
 * off through the same setter. Slider changes to the value or range end in Set, which limits the
 * value, moves the fill and handle, and only then tells listeners.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiMath.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Button);
ENGINE_REGISTER_COMPONENT(Toggle);
ENGINE_REGISTER_COMPONENT(ToggleGroup);
ENGINE_REGISTER_COMPONENT(Slider);

bool Selectable::IsInteractable() const {
  // A control without an object counts as not interactable, so the canvas group lookup never gets
  // a null object.
  return interactable && gameObject() && CanvasGroup::InteractableAt(gameObject());
}

Selectable::State Selectable::CurrentState() const {
  // The order is the priority: disabled hides a press, and a press hides hovering. A control
  // disabled in mid-press therefore reports Disabled at once, though pressed_ is still set.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

Color Selectable::CurrentTint() const {
  switch (CurrentState()) {
    case State::Disabled: return disabledColor;
    case State::Pressed: return pressedColor;
    // Highlighted shares the normal colour; hovering changes the state but not the tint.
    default: return normalColor;
  }
}

namespace {
// The animation transition: a control whose object carries an animator with
// a "Pressed" state plays it from its start on every press.
void PlayPressedState(GameObject* go) {
  Animator* animator = go ? go->GetComponent<Animator>() : nullptr;
  if (!animator || !animator->Enabled() || !animator->Controller()) return;
  // The state is looked up first, so an animator whose controller has no such state is left
  // playing what it was.
  if (animator->Controller()->FindState(std::string_view("Pressed"))) animator->Play("Pressed", 0.f);
}
}  // namespace

void Selectable::OnPointerDown(PointerEventData&) {
  // A press on a control that is not interactable is not remembered, so enabling it while the
  // pointer is still down does not make it look pressed.
  pressed_ = IsInteractable();
  if (pressed_) PlayPressedState(gameObject());
}
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }
// Clears both flags so that a control enabled again does not start out with a press or hover from
// before.
void Selectable::OnDisable() { pressed_ = hovered_ = false; }

void Selectable::Awake() {
  links_.Resolve(gameObject());
  // Runs after the links are resolved, so a graphic named in the layout wins over the one found on
  // this object.
  if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
}

void Selectable::Deserialize(const nlohmann::json& f) {
  links_.Read(f, "targetGraphic", [this](GameObject* go) { targetGraphic = go->GetComponent<Graphic>(); });
  uijson::Read(f, "interactable", interactable);
  uijson::Read(f, "normalColor", normalColor);
  uijson::Read(f, "pressedColor", pressedColor);
  uijson::Read(f, "disabledColor", disabledColor);
}

// ---- Button ----

void Button::Press() {
  // Taps and calls from code share this check, so neither can click a disabled or inactive button.
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  // Keep the component's memory while listeners run; one may destroy it.
  auto keep = shared_from_this();
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

// ---- Toggle ----

void Toggle::Set(bool on, bool notify) {
  // Setting the present value does nothing, not even a notification. The refusal on the next line
  // also leaves the toggle, its graphic and its listeners untouched.
  if (on == isOn_) return;
  if (!on && group_ && !group_->CanTurnOff(this)) return;
  isOn_ = on;
  // The group switches the others off here, so their listeners hear "off" before this toggle's
  // hear "on". That happens even when notify is false, which silences only this toggle.
  if (on && group_) group_->NotifyToggleOn(this);
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
  if (notify) {
    auto keep = shared_from_this();
    onValueChanged.Invoke(on);
  }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }
ToggleGroup* Toggle::Group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(this);
  group_ = group;
  if (group) {
    group->Register(this);
    // A toggle that joins while on wins: if A is on and enters a group where B is on, B goes off.
    if (isOn_) group->NotifyToggleOn(this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  // Brings the graphic in line with isOn_, which Deserialize writes directly without going through
  // Set.
  if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::OnDestroy() {
  if (group_) group_->Unregister(this);
}

void Toggle::Deserialize(const nlohmann::json& f) {
  Selectable::Deserialize(f);
  links_.Read(f, "graphic", [this](GameObject* go) { graphic = go->GetComponent<Graphic>(); });
  links_.Read(f, "group", [this](GameObject* go) { SetGroup(go->GetComponent<ToggleGroup>()); });
  uijson::Read(f, "isOn", isOn_);
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& r : toggles_)
    if (Toggle* t = r.Get(); t && t->IsOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Lifts the rule for the length of the loop; otherwise CanTurnOff would refuse the last toggle
  // still on.
  allowSwitchOff = true;
  for (Toggle* t : ActiveToggles()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* t) {
  if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
  // Also drops references whose toggle is gone.
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
  for (Toggle* t : ActiveToggles())
    if (t != on) {
      bool keep = allowSwitchOff;
      // The newcomer is normally on already, but lifting the rule lets the others go off whatever
      // the group's current state.
      allowSwitchOff = true;
      t->SetIsOn(false);
      allowSwitchOff = keep;
    }
}

bool ToggleGroup::CanTurnOff(const Toggle* t) const {
  if (allowSwitchOff) return true;
  // With switching off forbidden, a toggle may go off only while another is on. If A is the only
  // one on, tapping A ends here with false and A stays on.
  for (Toggle* other : ActiveToggles())
    if (other != t) return true;
  return false;
}

void ToggleGroup::Deserialize(const nlohmann::json& f) { uijson::Read(f, "allowSwitchOff", allowSwitchOff); }

// ---- Slider ----

void Slider::SetRange(float min, float max) {
  if (!(max >= min)) std::swap(min, max);
  min_ = min;
  max_ = max;
  // Brings the current value into the new range and redraws without telling listeners, even if the
  // value moved.
  Set(value_, false);
}

namespace {

// The fill and the handle of `s` at its value. Here, not in a member, so that
// Set runs it in place: Set is the hot path (a bar set each frame), and a
// member would be called through the library's symbol table.
[[gnu::always_inline]] inline void ApplyVisuals(const Slider& s) {
  const float lo = s.MinValue(), hi = s.MaxValue();
  // An empty range counts as 0 instead of dividing by zero. Example: value 2.5 in 0..10 gives
  // 0.25; left to right the fill spans anchors 0..0.25 with the handle at 0.25, right to left it
  // spans 0.75..1 with the handle at 0.75.
  const float n = hi > lo ? (s.Value() - lo) / (hi - lo) : 0;
  const bool horizontal = s.direction == SlideDirection::LeftToRight || s.direction == SlideDirection::RightToLeft;
  const bool reversed = s.direction == SlideDirection::RightToLeft || s.direction == SlideDirection::TopToBottom;
  auto set = [horizontal](Vector2& v, float value) { (horizontal ? v.x : v.y) = value; };
  if (RectTransform* fill = s.fillRect.Get()) {
    Vector2 mn = fill->anchorMin, mx = fill->anchorMax;
    if (reversed) set(mn, 1 - n), set(mx, 1);
    else set(mn, 0), set(mx, n);
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = s.handleRect.Get()) {
    Vector2 mn = handle->anchorMin, mx = handle->anchorMax;
    const float at = reversed ? 1 - n : n;
    set(mn, at), set(mx, at);
    handle->SetAnchors(mn, mx);
  }
}

// Kept out of Set so that its fast path saves no registers for the listeners.
[[gnu::noinline]] void NotifyValueChanged(Slider& s, float v) {
  auto keep = s.shared_from_this();
  s.onValueChanged.Invoke(v);
}

}  // namespace

void Slider::Set(float v, bool notify) {
  // NaN or infinity would spread into the anchors, so such a value is dropped and the old one
  // stays.
  if (!std::isfinite(v)) return;
  v = std::max(min_, std::min(max_, v));
  if (wholeNumbers) v = std::round(v);
  const bool changed = v != value_;
  value_ = v;
  // Runs even when the value is unchanged, because SetRange may have moved the value's place
  // within the range.
  ApplyVisuals(*this);
  if (changed && notify) NotifyValueChanged(*this, v);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }
void Slider::SetNormalizedValue(float n) { SetValue(Lerp(min_, max_, Clamp01(n))); }

void Slider::UpdateVisuals() { ApplyVisuals(*this); }

void Slider::FromPointer(Vector2 screen) {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return;
  std::optional<Vector2> local = ScreenToLocalPoint(rt, screen);
  if (!local) return;
  // The result is limited to 0..1, so dragging past an end holds the value at that end. Example: a
  // quarter of the way from the left gives 2.5 in a range of 0..10, or 7.5 when the direction is
  // right to left.
  Vector2 n = rects::PointToNormalized(rt->GetRect(), *local);
  float t = 0;
  switch (direction) {
    case SlideDirection::LeftToRight: t = n.x; break;
    case SlideDirection::RightToLeft: t = 1 - n.x; break;
    case SlideDirection::BottomToTop: t = n.y; break;
    case SlideDirection::TopToBottom: t = 1 - n.y; break;
  }
  SetNormalizedValue(t);
}

void PointerValueControl::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  // The value jumps to the pressed point at once, without waiting for a drag. The check is
  // repeated on each drag event, so a control disabled in mid-drag stops following.
  if (IsInteractable()) FromPointer(e.position);
}
void PointerValueControl::OnBeginDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}
void PointerValueControl::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e.position);
}

void Slider::Deserialize(const nlohmann::json& f) {
  Selectable::Deserialize(f);
  // The callback redraws because the fill may be assigned after the value was applied, and Set
  // moves only the parts it already has.
  links_.Read(f, "fillRect", [this](GameObject* go) { fillRect = go->rectTransform(); UpdateVisuals(); });
  links_.Read(f, "handleRect", [this](GameObject* go) { handleRect = go->rectTransform(); UpdateVisuals(); });
  uijson::Read(f, "minValue", min_);
  uijson::Read(f, "maxValue", max_);
  uijson::Read(f, "wholeNumbers", wholeNumbers);
  uijson::ReadEnum(f, "direction", direction, 4);
  // Held apart until SetRange has put the limits in order, so that the loaded value is limited,
  // rounded and drawn by Set like any other.
  float v = value_;
  uijson::Read(f, "value", v);
  SetRange(min_, max_);
  SetValueWithoutNotify(v);
}

}  // namespace engine
