/*
 * Drives the waiting spinner: opening reads the time-out and delay, a routine reveals the spinner
 * and backdrop after the delay, and Update turns the spinner and counts towards the time-out.
 * WaitingManager opens and closes the window through UIManager under one fixed path, and closing
 * hides the instance so the next open reuses it. Everything that depends on one open is therefore
 * reset in OnOpenWindow, not in PrivateAwake.
 */
#include "ui/WaitingController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/Math.h"
#include "ui/UIManager.h"

ENGINE_REGISTER_COMPONENT(WaitingController);

namespace {

// any_cast matches the exact stored type and does not convert, so each accepted type is tried in
// turn. An int 5 gives 5.0, while a long or a string gives the fallback and a warning.
float ArgAsFloat(const std::any& value, float fallback) {
  if (const auto* f = std::any_cast<float>(&value)) return *f;
  if (const auto* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
  if (const auto* i = std::any_cast<int>(&value)) return static_cast<float>(*i);
  engine::Debug::LogWarning("WaitingController: an argument is not a number");
  return fallback;
}

}  // namespace

WaitingController::Bindings::Bindings() {
  Bind("", bg);
  Bind("Image", Image);
}

bool WaitingController::Bindings::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void WaitingController::PrivateAwake() {
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
  view.FindChildren(gameObject()->transform(), false);
  ImageImage = view.Image;
  // Gives nested and inactive canvases the same fixed order, replacing whatever they had before.
  for (engine::Canvas* canvas : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
    canvas->sortingOrder = 9000;
  }
  bg = view.bg;
  // Taken once, before an open can set the alpha to 0; ShowAfterDelay restores this value.
  if (bg) OriginAlpha = bg->Alpha();
}

void WaitingController::OnOpenWindow(const Args& objs) {
  Tick = 0;
  if (!objs.empty()) {
    TimeOut = ArgAsFloat(objs[0], 30);
    Delay = objs.size() >= 2 ? ArgAsFloat(objs[1], 0) : 0;
  } else {
    TimeOut = 30;
    Delay = 0;
  }
  if (ImageImage) ImageImage->gameObject()->SetActive(false);
  if (Delay > 0 && bg) bg->SetAlpha(0);
  // A reopen restarts the wait; hiding the object ends it.
  StopAllRoutines();
  StartRoutine(ShowAfterDelay(Delay));
  engine::Debug::Log("Waiting Show");
}

engine::Routine WaitingController::ShowAfterDelay(float delay) {
  co_await engine::WaitForSecondsRealtime{delay};
  if (ImageImage) ImageImage->gameObject()->SetActive(true);
  if (bg) bg->SetAlpha(OriginAlpha);
}

void WaitingController::Update() {
  if (!mIsOpen) return;
  const float dt = engine::Time::DeltaTime();
  if (ImageImage) {
    auto* t = ImageImage->gameObject()->transform();
    // Scaling by dt keeps the speed independent of the frame rate: a dt of 0.02 turns the spinner
    // by -4 degrees.
    t->SetLocalRotation(engine::Quaternion::AngleAxis(-200.0f * dt, Axis) * t->LocalRotation());
  }
  Tick += dt;
  // Tick starts at the open, so the delay counts towards the time-out: at normal time scale, a
  // time-out of 30 with a delay of 2 leaves the spinner visible for about 28 seconds.
  if (Tick >= TimeOut) CloseWindowWithinUIMgr(false, false);
}

namespace Corvane {

// Both values travel as floats, the first type ArgAsFloat tries.
void WaitingManager::OpenWindow(float timeOut, float delayTime) {
  UIManager::Instance()->OpenWindow(WaitingController::kPath, UIWindowType::PopupTip, {timeOut, delayTime});
}

void WaitingManager::CloseWindow() { UIManager::Instance()->CloseWindow(WaitingController::kPath, false, false); }

bool WaitingManager::IsOpening() const {
  auto* window = UIManager::Instance()->GetUIWindow<WaitingController>(WaitingController::kPath);
  return window && window->gameObject() && window->gameObject()->ActiveSelf();
}

}  // namespace Corvane
