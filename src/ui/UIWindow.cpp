/*
 * Runs the open, reload and close sequence of a window and keeps mIsOpen in step with it. ShowUI
 * sets the flag, HideUI and DestroyUI clear it, and the subclass hooks are called in between.
 * Controllers close themselves through the manager, by name, instead of calling CloseWindow
 * directly.
 */
#include "ui/UIWindow.h"

#include "app/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace Corvane {

void UIWindow::OpenWindow(const Args& objs) {
  ShowUI();
  OnOpenWindow(objs);
  OpenWindowAudio();
}

void UIWindow::CloseWindow(bool destroy, bool continueWorldCheck) {
  OnCloseWindow(destroy);
  // Must come before the destroy or hide below: both clear mIsOpen, and the close sound plays only
  // while it is set.
  CloseWindowAudio();
  if (destroy) {
    DestroyUI();
  } else {
    HideUI();
  }
  if (continueWorldCheck) {
    UIManager::ContinueWorldCheck();
  } else {
    UIManager::BreakWorldCheck();
  }
}

void UIWindow::CloseWindowWithinUIMgr(bool destroy, bool worldCheckContinue) {
  // Copy: the close may destroy this controller's object at the frame's end.
  const std::string name = mWindowName;
  UIManager::Instance()->CloseWindow(name, destroy, worldCheckContinue);
}

void UIWindow::ReloadWindow() {
  ShowUI();
  OnReloadWindow();
}

void UIWindow::ShowUI() {
  mIsOpen = true;
  engine::GameObject* go = gameObject();
  // An object queued for destruction still exists until the destruction is carried out, so both
  // states are checked before it is activated.
  if (go && !go->IsDestroyed() && !go->IsDestroyPending()) {
    go->SetActive(true);
  } else {
    engine::Debug::LogError("UI已被销毁:" + mWindowName);
  }
}

void UIWindow::HideUI() {
  mIsOpen = false;
  if (engine::GameObject* go = gameObject()) go->SetActive(false);
}

void UIWindow::DestroyUI() {
  mIsOpen = false;
  if (engine::GameObject* go = gameObject()) engine::Destroy(go);
  // The layout's path is recorded in the root, so without a root there is nothing to look up and
  // no release is made.
  if (UIRoot::HasInstance()) {
    auto path = UIRoot::Instance()->GetWindowPath(mWindowName);
    if (path && !path->empty()) UIRoot::ReleaseLayout(*path);
  }
}

void UIWindow::OpenWindowAudio() {
  if (isPlayDefaultOpenAudio) AudioManager::PlaySound("sfx_panel_in");
}

void UIWindow::CloseWindowAudio() {
  if (isPlayDefaultCloseAudio && mIsOpen) AudioManager::PlaySound("sfx_panel_out");
}

void UIWindow::SetUpWindow() {
  if (setUp_) return;
  // Set before PrivateAwake, so a nested call from there returns at once.
  setUp_ = true;
  UIRoot::LocalizePlainTexts(gameObject());
  PrivateAwake();
}

}  // namespace Corvane
