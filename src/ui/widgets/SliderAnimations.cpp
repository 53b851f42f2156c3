/*
 * Moves a slider's value by speed times frame time in Update, after a start call has turned a
 * range and a duration into that speed. Both components fetch the slider in Awake and keep their
 * own copy of the value, which they write to the slider. One stops on a flag and reports its end;
 * the other moves for as long as its value is below the end.
 */
#include "ui/widgets/SliderAnimations.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Selectable.h"
#include "engine/Object.h"

ENGINE_REGISTER_COMPONENT(UIProgressSliderAnimation);
ENGINE_REGISTER_COMPONENT(SliderProgressAnimation);

void UIProgressSliderAnimation::Awake() {
  _slider = gameObject()->GetComponent<engine::Slider>();
  _playing = false;
}

void UIProgressSliderAnimation::StartAnimation(float current, float target, float time,
                                               std::function<void()> callback) {
  _current = current;
  _target = target;
  _action = std::move(callback);
  // A zero time reaches the target in the next frame instead of dividing by 0.
  _speed = time > 0 ? (target - current) / time : 0;
  if (time <= 0) _current = target;
  _playing = true;
  if (engine::Slider* s = _slider.Get()) s->SetValue(current);
}

void UIProgressSliderAnimation::Update() {
  if (!_playing) return;
  _current += _speed * engine::Time::DeltaTime();
  engine::Ref<UIProgressSliderAnimation> self(this);
  if (_target <= _current) {
    _current = _target;
    _playing = false;
    if (_action) {
      // The callback may start a new animation, which replaces _action, so a local copy is run. It
      // may also destroy this component, hence the check of self before members are used again.
      auto action = _action;
      action();
    }
    if (!self) return;
  }
  if (engine::Slider* s = _slider.Get()) s->SetValue(_current);
}

void SliderProgressAnimation::Awake() { _slider = gameObject()->GetComponent<engine::Slider>(); }

void SliderProgressAnimation::Play(float startValue, float endValue, float time) {
  _currentValue = startValue;
  _endValue = endValue;
  if (time <= 0) {
    engine::Debug::LogError("SliderProgressAnimation: time must be positive; the slider jumps to its end");
    // With the value equal to the end, Update has nothing left to move, whatever _velocity still
    // holds.
    _currentValue = endValue;
    if (engine::Slider* s = _slider.Get()) s->SetValue(endValue);
    return;
  }
  _velocity = (endValue - startValue) / time;
}

void SliderProgressAnimation::Update() {
  if (!(_currentValue < _endValue)) return;
  _currentValue += _velocity * engine::Time::DeltaTime();
  if (engine::Slider* s = _slider.Get()) s->SetValue(_currentValue);
}
