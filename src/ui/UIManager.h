#pragma once
// Opens windows by path, caches every created window under its path, keeps a
// stack of the non-fixed windows (latest on top; stale entries below the top
// are popped later), closes windows hidden or destroyed, and reloads the
// window that becomes the top again. Every close lets the lobby pop-up queue
// go on or breaks it. Main thread only.
//
//   auto* notice = UIManager::Instance()->OpenWindow<NoticeController>("Common/Notice", UIWindowType::PopupTip);
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Singleton.h"
#include "ui/UIRoot.h"
#include "ui/UIWindow.h"

namespace Corvane {

class UIManager : public Manager<UIManager> {
 public:
  // Insertion order is kept: "the first cached window of a type" is in cache order.
  std::vector<std::pair<std::string, engine::Ref<UIWindow>>> mMemoryWindows;
  std::vector<engine::Ref<UIWindow>> mStackWindows;  // back() is the top
  std::vector<std::string> _normalWindows{"Common/MainUI", "Common/WorldScrollMap", "RogueLikeMainUI",
                                          "WorldScrollMap", "Common/IdleGuide"};

  // Nothing (after "Create ui fail: <path>") when the window cannot be created.
  UIWindow* OpenWindow(const std::string& uipath, UIWindowType windowType = UIWindowType::Normal,
                       const UIWindow::Args& objs = {});
  template <class T>
  T* OpenWindow(const std::string& uipath, UIWindowType windowType = UIWindowType::Normal,
                const UIWindow::Args& objs = {}) {
    return dynamic_cast<T*>(OpenWith(uipath, windowType, objs, [&] {
      return static_cast<UIWindow*>(UIRoot::Instance()->CreateWindow<T>(uipath, windowType));
    }));
  }

  // False when no cached window has that name.
  bool CloseWindow(const std::string& windowName, bool destroy = false, bool continueWorldCheck = false);
  void CloseAllWindows(bool destroy = false);
  void ClearAllWindows();

  template <class T>
  T* GetUIWindow(const std::string& uipath) const {
    return dynamic_cast<T*>(Cached(uipath));
  }
  template <class T>
  T* GetUIWindow() const {
    for (const auto& [path, window] : mMemoryWindows) {
      if (T* typed = dynamic_cast<T*>(window.Get())) return typed;
    }
    return nullptr;
  }

  bool IsWindowOpen(const std::string& path) const;
  // Some cached, open window matches none of `paths` (either string containing the other).
  bool IsWindowOpenExcept(const std::vector<std::string>& paths) const;
  bool IsPopWindowExits() const { return IsWindowOpenExcept(_normalWindows); }
  bool HasAnyPopupWindow() const;
  void ShowLoading();
  void HideLoading();

  // The lobby pop-up queue (go on / break). Until it is connected the calls
  // do nothing (one warning).
  static void SetWorldCheckHooks(std::function<void()> continueCheck, std::function<void()> breakCheck);
  static void ContinueWorldCheck();
  static void BreakWorldCheck();

  UIWindow* Cached(const std::string& path) const;

 private:
  UIWindow* OpenWith(const std::string& uipath, UIWindowType windowType, const UIWindow::Args& objs,
                     const std::function<UIWindow*()>& create);
  void RemoveCached(const std::string& path);
  UIWindow* Top() const { return mStackWindows.empty() ? nullptr : mStackWindows.back().Get(); }
  bool IsStaleEntry(const engine::Ref<UIWindow>& entry) const;
};

}  // namespace Corvane
