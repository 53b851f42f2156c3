#pragma once
// Small label helpers of the layouts. `SliderZero` resets a loading bar and
// its text whenever its object is hidden. `BMFontScale` localizes its label's
// key when it starts and, for the next 3 seconds, fits the font size between
// `min_size` and `max_size` to the label's rectangle; later changes are not
// fitted again.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/LayoutLinks.h"

namespace engine {
class RectTransform;
class Slider;
class Text;
}  // namespace engine
namespace Corvane {
class LocalizeText;
}

class SliderZero : public engine::Behaviour {
 public:
  // Set in the layout ("m_Slider", "m_Text": paths below this object) or by code.
  engine::Ref<engine::Slider> m_Slider;
  engine::Ref<Corvane::LocalizeText> m_Text;

  void Deserialize(const nlohmann::json& fields) override;
  void Awake() override;
  void OnDisable() override;

 private:
  engine::LayoutLinks links_;
};

class BMFontScale : public engine::Behaviour {
 public:
  int min_size = 10;
  int max_size = 40;
  bool needUpdate = true;
  int fontOriginSize = 0;

  void OnEnable() override;
  void Start() override;
  // The fit runs on a fixed-rate step of kFixedStep seconds of frame time
  // (as many steps as the frame's time holds), not once per frame.
  static constexpr float kFixedStep = 0.02f;
  void Update() override;
  void Deserialize(const nlohmann::json& fields) override;

  // One fitting pass (what each step does while `needUpdate`).
  void Fit();

 private:
  engine::Ref<engine::Text> mText;
  engine::Ref<engine::RectTransform> mRectTr;
  float stepTime_ = 0;  // frame time not yet used by a fixed step
};
