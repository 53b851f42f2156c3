/*
 * Opens and closes windows by path over two lists: the cache, which decides whether a path already
 * has a window, and the stack, which decides what lies on top. Opening reuses or creates the
 * cached window, rearranges the stack, then runs the window's own open step. Closing runs the
 * window's close step, updates the cache and then the stack, in that order, because an entry's
 * staleness is judged by the cache.
 */
#include "ui/UIManager.h"

#include <algorithm>
#include <exception>

#include "config/ConflictDialogManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Seam.h"

namespace Corvane {

namespace {

struct WorldCheckHooks {
  std::function<void()> continueCheck;
  std::function<void()> breakCheck;
};

WorldCheckHooks& Hooks() {
  static WorldCheckHooks hooks;
  return hooks;
}

// An object marked for destruction still has a valid pointer, so both destroy flags are checked as
// well as null.
bool ObjectAlive(const UIWindow* window) {
  if (!window) return false;
  const engine::GameObject* go = window->gameObject();
  return go && !go->IsDestroyed() && !go->IsDestroyPending();
}

}  // namespace

void UIManager::SetWorldCheckHooks(std::function<void()> continueCheck, std::function<void()> breakCheck) {
  Hooks() = {std::move(continueCheck), std::move(breakCheck)};
}

void UIManager::ContinueWorldCheck() {
  if (Hooks().continueCheck) {
    Hooks().continueCheck();
  } else {
    engine::WarnSeamUnfilled("UIManager::SetWorldCheckHooks", "the lobby pop-up queue is not told about closes");
  }
}

void UIManager::BreakWorldCheck() {
  if (Hooks().breakCheck) {
    Hooks().breakCheck();
  } else {
    engine::WarnSeamUnfilled("UIManager::SetWorldCheckHooks", "the lobby pop-up queue is not told about closes");
  }
}

// Null means either no entry or an entry whose window is gone; the scan stops at the first match
// in both cases.
UIWindow* UIManager::Cached(const std::string& path) const {
  for (const auto& [name, window] : mMemoryWindows) {
    if (name == path) return window.Get();
  }
  return nullptr;
}

void UIManager::RemoveCached(const std::string& path) {
  std::erase_if(mMemoryWindows, [&](const auto& entry) { return entry.first == path; });
}

// An entry is stale once the cache no longer holds that very window under its
// name (closed with destroy, or replaced by a newer window of the same path).
bool UIManager::IsStaleEntry(const engine::Ref<UIWindow>& entry) const {
  UIWindow* window = entry.Get();
  return !window || Cached(window->WindowName()) != window;
}

// Here the class comes from the path: "Common/Notice" makes UIRoot attach "NoticeController". The
// lambda runs just on a cache miss.
UIWindow* UIManager::OpenWindow(const std::string& uipath, UIWindowType windowType, const UIWindow::Args& objs) {
  return OpenWith(uipath, windowType, objs,
                  [&] { return UIRoot::Instance()->CreateWindow(uipath, windowType); });
}

UIWindow* UIManager::OpenWith(const std::string& uipath, UIWindowType windowType, const UIWindow::Args& objs,
                              const std::function<UIWindow*()>& create) {
  UIWindow* window = Cached(uipath);
  if (!window) {
    // A dead entry left in front would be the first match in Cached and hide the new window.
    RemoveCached(uipath);  // an entry whose window went with its object
    window = create();
    if (!window) {
      engine::Debug::LogError("Create ui fail: " + uipath);
      return nullptr;
    }
    mMemoryWindows.emplace_back(uipath, window);
    window->WindowName(uipath);
    // Set at creation only: a cached window opened again with another type keeps its first
    // m_WindowType, while the stack steps below follow the argument.
    window->m_WindowType = windowType;
  }
  // Closing other windows below can take this one with it; the Ref is checked before the window is
  // used again.
  engine::Ref<UIWindow> keep = window;

  if (windowType != UIWindowType::Fixed) {
    const bool stacked = std::any_of(mStackWindows.begin(), mStackWindows.end(),
                                     [&](const engine::Ref<UIWindow>& e) { return e.Get() == window; });
    // A window already in the stack is uncovered, not pushed twice: with A, B, C stacked, opening
    // A closes C, then B, and leaves A on top.
    if (stacked) {
      while (!mStackWindows.empty() && mStackWindows.back().Get() != window) {
        engine::Ref<UIWindow> popped = mStackWindows.back();
        // Popped before its close, so a CloseWindow call for it no longer finds it at the back and
        // does not reload the window beneath.
        mStackWindows.pop_back();
        if (UIWindow* above = popped.Get()) above->CloseWindowWithinUIMgr(true, false);
      }
    } else {
      // A Normal window closes the top one, whatever its type, unless the top's name is among the
      // new path's friends; other types are pushed over it.
      if (windowType == UIWindowType::Normal && !mStackWindows.empty()) {
        UIWindow* top = Top();
        if (!top) engine::Debug::LogError("UIManager: the top of the window stack is gone");
        if (ObjectAlive(top)) {
          const auto friends = ConflictDialogManager::Instance()->GetFrinends(uipath);
          if (std::find(friends.begin(), friends.end(), top->WindowName()) == friends.end()) {
            top->CloseWindowWithinUIMgr(true, false);
          }
        }
      }
      mStackWindows.push_back(window);
    }
  }

  if (!keep) return nullptr;
  window->OpenWindow(objs);
  return window;
}

bool UIManager::CloseWindow(const std::string& windowName, bool destroy, bool continueWorldCheck) {
  UIWindow* window = Cached(windowName);
  if (!window) return false;
  engine::Ref<UIWindow> keep = window;
  window->CloseWindow(destroy, continueWorldCheck);
  if (destroy) RemoveCached(windowName);
  // If the close destroyed the window, both Refs give null and still match. With A, B, C stacked,
  // destroying B leaves its entry under C; closing C then pops C and the stale B, and reloads A.
  if (!mStackWindows.empty() && mStackWindows.back().Get() == keep.Get()) {
    mStackWindows.pop_back();
    while (!mStackWindows.empty() && IsStaleEntry(mStackWindows.back())) mStackWindows.pop_back();
    if (UIWindow* next = Top()) next->ReloadWindow();
  }
  return true;
}

// Calls each window's own close step, not the manager's CloseWindow, so windows uncovered on the
// way are not reloaded. Cached windows outside the stack are left alone.
void UIManager::CloseAllWindows(bool destroy) {
  while (!mStackWindows.empty()) {
    UIWindow* top = Top();
    // Stops the whole loop, leaving this window and those under it in the stack.
    if (top && top->m_WindowType == UIWindowType::Fixed) break;
    if (top && Cached(top->WindowName()) == top) {
      // Copied because the window may be gone when the name is needed for the log and the cache.
      const std::string name = top->WindowName();
      try {
        top->CloseWindow(destroy, false);
      } catch (const std::exception& ex) {
        // One window's exception is logged so that the remaining ones still get closed.
        engine::Debug::LogException(ex, "UIManager::CloseAllWindows " + name);
      }
      if (destroy) RemoveCached(name);
    }
    mStackWindows.pop_back();
  }
}

void UIManager::ClearAllWindows() {
  // The paths are copied first, as CloseWindow erases from mMemoryWindows and would break a loop
  // over it.
  std::vector<std::string> paths;
  for (const auto& entry : mMemoryWindows) paths.push_back(entry.first);
  for (const std::string& path : paths) {
    if (ObjectAlive(Cached(path))) CloseWindow(path, true, false);
  }
  mMemoryWindows.clear();
}

bool UIManager::IsWindowOpen(const std::string& path) const {
  UIWindow* window = Cached(path);
  return window && window->mIsOpen;
}

bool UIManager::IsWindowOpenExcept(const std::vector<std::string>& paths) const {
  for (const auto& [name, ref] : mMemoryWindows) {
    UIWindow* window = ref.Get();
    if (!window || !window->mIsOpen) continue;
    const bool matches = std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
      // "Common/WorldScrollMap" and "WorldScrollMap" match in either direction. With an empty
      // `paths`, any open window gives true.
      return name.find(p) != std::string::npos || p.find(name) != std::string::npos;
    });
    if (!matches) return true;
  }
  return false;
}

bool UIManager::HasAnyPopupWindow() const {
  for (const auto& [name, ref] : mMemoryWindows) {
    UIWindow* window = ref.Get();
    if (window && window->m_WindowType == UIWindowType::PopupTip && window->mIsOpen) return true;
  }
  return false;
}

// A plain switch without a count: one HideLoading ends the cover however many ShowLoading calls
// came before.
void UIManager::ShowLoading() {
  if (auto* cover = UIRoot::Instance()->mUILoading.Get()) cover->SetActive(true);
}

void UIManager::HideLoading() {
  if (auto* cover = UIRoot::Instance()->mUILoading.Get()) cover->SetActive(false);
}

}  // namespace Corvane
