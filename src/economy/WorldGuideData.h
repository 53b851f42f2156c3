#pragma once
// One request to the step guide (WorldGuideManager::TryShowGuide, which the
// store and the world map reach through ILevelUiGuides): which step,
// which element to point at and what a touch on it does. Every field is set
// by the caller; the defaults are a forced, saved step with mask and arrow
// that times out after 30 s.
#include <functional>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace Corvane {

struct WorldGuideData {
  int step = 0;  // a GuideStepEnum value or a computed id; saved when finished
  engine::GameObject* target = nullptr;  // not owned; the guide keeps a weak handle
  std::function<void()> callbackInside;
  std::function<void(engine::Vector2 screenPoint)> callbackInsideWithPos;
  std::function<void()> callbackOutside;
  std::function<void()> postCallback;  // after the step is hidden by a touch
  std::function<void()> timeoutCallback;
  int tutorialId = -1;  // the guide character's text row; none: no text
  bool showMask = true;
  bool showArrow = true;
  bool forceGuide = true;  // a touch outside does not end the step
  bool isSave = true;
  float radiusOffset = 0;
  bool hasCircle = false;
  int subStep = 0;
  float maxWaitTime = 30.0f;  // seconds
  bool canTouchAnywhere2FinishCurrentSubStep = false;
  float radiusScale = 0.5f;
  bool isTransparent = false;
  bool arrowPointFromLeft2Right = false;
  bool outsideAsInside = false;  // a touch outside ends the step (without the inside actions)
  bool rectMask = false;
  engine::Vector2 rectSize{0, 0};
  engine::Vector2 offset{0, 0};
  float npcScale = 1.0f;
};

}  // namespace Corvane
