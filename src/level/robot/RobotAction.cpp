#include "level/robot/RobotAction.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "level/core/GameConsts.h"
#include "level/desk/DeskController.h"
#include "storage/StorageCook.h"
#include "storage/StorageManager.h"
#include "ui/UIRoot.h"

namespace Corvane {

namespace {

// The camera the desk reads taps through; none: screen and world coincide.
engine::Vector2 WorldToScreen(engine::Vector3 world) {
  engine::Camera* camera = nullptr;
  if (UIRoot::HasInstance()) camera = UIRoot::Instance()->mUICamera.Get();
  if (!camera) camera = engine::Camera::Main();
  if (!camera) return {world.x, world.y};
  return camera->WorldToScreenPoint(world);
}

// The name of the part's first touch area in desk order, or null.
const std::string* AreaName(DeskController* desk, BaseComponent* part) {
  for (engine::Transform* area : desk->ResponseAreas) {
    auto bound = desk->ResponseMap.find(area->gameObject()->Name());
    if (bound != desk->ResponseMap.end() && bound->second == part) return &bound->first;
  }
  return nullptr;
}

bool TripleClickOn() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook && cook->TripleClick();
}

// A refused tap now would meet the desk's memory of a refused tap on the same
// area within the double-tap window, and so become a double tap.
bool WouldBecomeDoubleTap(DeskController* desk, BaseComponent* part) {
  const std::string* name = AreaName(desk, part);
  if (!name || *name != desk->LastClickArea) return false;
  return engine::Time::UnscaledTime() - desk->LastClickTime <= GameCommonConst::C_ClickDeltaTimeDuration;
}

}  // namespace

namespace RobotTaps {

bool Tap(DeskController* desk, BaseComponent* part, int count) {
  if (!desk || !part) return false;
  for (engine::Transform* area : desk->ResponseAreas) {
    auto bound = desk->ResponseMap.find(area->gameObject()->Name());
    if (bound == desk->ResponseMap.end() || bound->second != part) continue;
    auto* box = area->gameObject()->GetComponent<engine::BoxCollider2D>();
    if (!box) continue;
    const engine::Vector2 screen = WorldToScreen(box->bounds().center);
    for (int i = 0; i < count; ++i) engine::Input::InjectTap(screen);
    return true;
  }
  return false;
}

}  // namespace RobotTaps

void RobotAction::Run(DeskController* desk) {
  BaseComponent* part = component.Get();
  if (!desk || !part) return;
  // A plain tap never means a throw: a refused tap that the desk would join
  // to the previous refused one is left out.
  if (!part->Precheck_OnBtnClick() && WouldBecomeDoubleTap(desk, part)) return;
  RobotTaps::Tap(desk, part, 1);
}

void RobotThrowAction::Run(DeskController* desk) {
  BaseComponent* part = component.Get();
  if (!desk || !part) return;
  if (part->Precheck_OnBtnClick()) {
    RobotTaps::Tap(desk, part, 1);
    return;
  }
  // The refused tap and, in the same frame, the taps that complete the double tap.
  RobotTaps::Tap(desk, part, TripleClickOn() ? 3 : 2);
}

}  // namespace Corvane
