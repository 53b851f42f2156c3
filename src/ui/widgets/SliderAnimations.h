#pragma once
// Sliders that move at a constant speed. `UIProgressSliderAnimation` runs to
// a target and calls back (a target below the start is reached at once);
// `SliderProgressAnimation` creeps towards its end value with no callback.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Slider;
}

class UIProgressSliderAnimation : public engine::Behaviour {
 public:
  void StartAnimation(float current, float target, float time, std::function<void()> callback = {});
  bool Playing() const { return _playing; }

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Slider> _slider;
  std::function<void()> _action;
  float _current = 0, _target = 0, _speed = 0;
  bool _playing = false;
};

class SliderProgressAnimation : public engine::Behaviour {
 public:
  void Play(float startValue, float endValue, float time);

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<engine::Slider> _slider;
  float _currentValue = 0;
  float _endValue = 1;
  float _velocity = 0.01f;
};
