#pragma once
// A full-screen layer on which any touch counts as a touch on the target.
// Layout "Prefabs/GuideTouchAnywhere": root with GuideTouchAnywhere and a
// full-screen catching image; `Target` (layout field "target": a child path)
// is the element a touch-anywhere step points at when it names none.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/input/PointerEvents.h"
#include "guide/widgets/GuideTouch.h"

namespace engine {
class RectTransform;
}

namespace Corvane {

class GuideTouchAnywhere : public engine::Behaviour, public engine::PointerDownHandler {
 public:
  static constexpr const char* kLayoutPath = "Prefabs/GuideTouchAnywhere";

  engine::Ref<engine::RectTransform> Target;

  const GuideTouchAction& OnTouchMaskEvent() const { return onTouch_; }
  void SetOnTouchMaskEvent(GuideTouchAction action) { onTouch_ = std::move(action); }

  void SetActive(bool active);
  void Hide();

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& e) override;
  void Deserialize(const nlohmann::json& fields) override;

 private:
  GuideTouchAction onTouch_;
  std::string targetPath_;
};

// A skip button that does nothing.
class GuideSkip : public engine::Behaviour {
 public:
  void Show() {}
  void Hide() {}
  void OnSkip() {}
};

}  // namespace Corvane
