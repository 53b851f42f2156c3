#pragma once
// The base of every window controller: a behaviour on the window's layout
// instance, opened, reloaded and closed by the window manager. Controllers
// override the hooks; PrivateAwake runs once per instance, after the plain
// texts of the layout were localized.
#include <any>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Corvane {

enum class UIWindowType { Normal = 0, PopupTip = 1, Fixed = 2 };

// Sorting-order bands. Window creation takes one and does not use it.
enum class UIWindowLayer {
  None = 0,
  Normal = 10,
  Tips = 1500,
  Notice = 3000,
  Effect = 8000,
  IdleGuide = 8800,
  Waiting = 9000,
  Max = 10000
};

class UIWindow : public engine::Behaviour {
 public:
  using Args = std::vector<std::any>;

  std::string mWindowName;
  bool isPlayDefaultOpenAudio = true;
  bool isPlayDefaultCloseAudio = true;
  UIWindowType m_WindowType = UIWindowType::Normal;
  bool mIsOpen = false;

  const std::string& WindowName() const { return mWindowName; }
  void WindowName(std::string name) { mWindowName = std::move(name); }

  virtual void OnOpenWindow(const Args& objs) { (void)objs; }
  virtual void OnCloseWindow(bool destroy = false) { (void)destroy; }
  virtual void OnReloadWindow() {}
  virtual void PrivateAwake() = 0;

  // ShowUI, then OnOpenWindow, then the open sound.
  void OpenWindow(const Args& objs = {});
  // OnCloseWindow, close sound (while still open), destroy or hide, then the
  // lobby pop-up queue goes on or breaks.
  void CloseWindow(bool destroy = false, bool continueWorldCheck = false);
  // How a controller closes itself: through the manager, by its own name.
  void CloseWindowWithinUIMgr(bool destroy = false, bool worldCheckContinue = false);
  void ReloadWindow();

  void ShowUI();
  void HideUI();
  void DestroyUI();
  void OpenWindowAudio();
  void CloseWindowAudio();

  // Set-up of a new instance: localizes every plain text under the window
  // (inactive ones too), then PrivateAwake. Runs once.
  void SetUpWindow();

 private:
  bool setUp_ = false;
};

}  // namespace Corvane
