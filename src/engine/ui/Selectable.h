#pragma once
// Controls that take the pointer: buttons, toggles (with groups) and sliders.
// A control is interactable when its own switch and every canvas group above
// it allow; the pressed state follows the pointer. Listeners run in the order
// they were added; a listener may destroy the control (or its object) safely.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/input/PointerEvents.h"
#include "engine/ui/Color.h"
#include "engine/ui/LayoutLinks.h"

namespace engine {

class Graphic;

// Listeners with handles, safe to change while they run.
template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;
  int Add(Fn fn) {
    list_.push_back({++next_, std::make_shared<Fn>(std::move(fn))});
    return next_;
  }
  void Remove(int id) { std::erase_if(list_, [id](const auto& e) { return e.first == id; }); }
  void Clear() { list_.clear(); }
  std::size_t Count() const { return list_.size(); }
  // Runs a snapshot of the listeners: owners are copied, so a listener that
  // clears the list or frees the control does not pull the ground away.
  void Invoke(Args... args) const {
    auto snapshot = list_;
    for (auto& [id, fn] : snapshot) (*fn)(args...);
  }

 private:
  std::vector<std::pair<int, std::shared_ptr<Fn>>> list_;
  int next_ = 0;
};

class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler,
                   public PointerEnterHandler, public PointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  // Colour tint of the target graphic by state (multiplied with its colour).
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool IsInteractable() const;
  State CurrentState() const;
  bool IsPressed() const { return pressed_ && IsInteractable(); }
  // The tint the target graphic shows now.
  Color CurrentTint() const;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  // Resolves layout links; the target graphic defaults to one on this object.
  void Awake() override;
  void OnDisable() override;
  void Deserialize(const nlohmann::json& fields) override;

 protected:
  LayoutLinks links_;
  bool pressed_ = false;
  bool hovered_ = false;
};

class Button : public Selectable, public PointerClickHandler {
 public:
  Listeners<> onClick;
  // Runs the click as if tapped (when interactable).
  void Press();
  void OnPointerClick(PointerEventData& e) override;
};

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Listeners<bool> onValueChanged;
  Ref<Graphic> graphic;  // shown while on

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* Group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void OnDestroy() override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  void Set(bool on, bool notify);
  bool isOn_ = true;
  Ref<ToggleGroup> group_;
};

// At most one toggle of a group is on; with `allowSwitchOff` off, one always is.
class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();
  // Group bookkeeping (toggles call these).
  void Register(Toggle* t);
  void Unregister(Toggle* t);
  void NotifyToggleOn(Toggle* t);
  bool CanTurnOff(const Toggle* t) const;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

// A control whose value follows the pointer from the press on (sliders, scrollbars).
class PointerValueControl : public Selectable, public DragHandler, public BeginDragHandler {
 public:
  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;

 protected:
  // Sets the value from a screen point (only while interactable).
  virtual void FromPointer(Vector2 screen) = 0;
};

enum class SlideDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public PointerValueControl {
 public:
  Listeners<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SlideDirection direction = SlideDirection::LeftToRight;
  bool wholeNumbers = false;

  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  void SetRange(float min, float max);
  float Value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float NormalizedValue() const;
  void SetNormalizedValue(float n);

  void Deserialize(const nlohmann::json& fields) override;

 protected:
  void FromPointer(Vector2 screen) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace engine
