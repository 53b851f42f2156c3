#pragma once
// The trail of a flying item icon: while it emits, the icon leaves a fading
// copy of its picture behind it every `interval` seconds; each copy shrinks
// and fades out over `time` seconds under the icon's parent, so the tail
// finishes on its own after the icon has landed and gone.
#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace ui {

class UITrail : public engine::Behaviour {
 public:
  bool emitting = true;
  float time = 0.25f;      // seconds a copy lasts
  float interval = 0.03f;  // seconds between two copies
  float startAlpha = 0.5f;

  // Layout values: "emitting", "time", "interval", "startAlpha".
  void Deserialize(const nlohmann::json& fields) override;
  void Update() override;

 private:
  // The picture the copies take: the child "Icon"'s image, else the object's own.
  engine::Image* Source() const;
  void Emit(const engine::Image& source);
  float sinceLast_ = 0;
};

// One fading copy of a trail.
class UITrailGhost : public engine::Behaviour {
 public:
  float life = 0.25f;
  float age = 0;
  float startAlpha = 0.5f;
  engine::Vector3 startScale{1, 1, 1};
  void Update() override;
};

}  // namespace ui
