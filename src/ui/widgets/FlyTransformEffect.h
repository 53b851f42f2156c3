#pragma once
// Flies an existing (usually pooled) UI object along a quadratic Bezier curve
// and calls back at the end. The end action runs every frame while the object
// stays active, so callers deactivate or recycle the object in it. The static
// helpers build a sampled curve for a path tween.
#include <functional>
#include <span>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class FlyTransformEffect : public engine::Behaviour {
 public:
  engine::Vector2 SrcPos, ControlPos, DestPos;  // world positions
  float TimeTotal = 0;
  float TimeDelay = 0;
  std::function<void()> CallBack;
  float Tick = 0;

  void InitData(engine::Vector2 srcPos, engine::Vector2 controlPos, engine::Vector2 destPos, float time, float delay,
                std::function<void()> action);
  void Update() override;

  // A path tween through ceil(time x 20) + 1 samples of a curve with a random
  // turning point; `action` runs when it completes.
  static engine::Tween DoBezier(engine::Transform* transform, engine::Vector3 srcPos, engine::Vector3 destPos,
                                float time, std::function<void()> action);
  static std::vector<engine::Vector3> GenerateBezierPoints(engine::Vector3 start, engine::Vector3 end,
                                                           int pointCount);
  // A turning point from the game's shared generator.
  static engine::Vector3 GenerateTurningPoint(engine::Vector3 firstPoint, engine::Vector3 secondPoint);
  // De Casteljau's construction at `delta` (clamped to 0..1).
  static engine::Vector3 GetLerpPoint(std::vector<engine::Vector3> sourcePoints, float delta);

 private:
  // The same construction over `points`, which it overwrites.
  static engine::Vector3 LerpDown(std::span<engine::Vector3> points, float delta);
};
