#pragma once
// The base of every event window. It opens the window by its layout name
// under the event's resource folder, finds the open one, switches the
// window's input on and off, plays the appear and disappear animations (an
// animator state, else a scale tween of the "Root" child, else nothing) and
// keeps the window's bus listeners so that they go when the window closes.
//
// A hide with animation always ends in a close: at the end of the animator
// state or tween, or at once when the window has neither.
//
//   class SpringMainWindow : public UIActivityWindow<SpringModel, SpringConfig, SpringMainWindow> {
//    public:
//     ACTIVITY_RES_NAME(SpringMainWindow, "SpringMain");
//     void PrivateAwake() override { ... }
//   };
//   SpringMainWindow::Open(UIWindowType::PopupTip);
//
// TActivity offers Instance(), resPath(), LogError(text); the window class
// must be a complete type where Open, Get or Close is used. Main thread only.
#include <functional>
#include <optional>
#include <string>

#include "activity/ui/ActivityUiSupport.h"
#include "engine/Object.h"
#include "engine/TypeName.h"
#include "ui/UIWindow.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class Image;
class Transform;
}  // namespace engine

namespace Corvane {

namespace activityui {

// The window-side work that does not depend on the template parameters.
struct WindowParts {
  engine::Ref<engine::Transform> m_inputNode;
  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  engine::Ref<engine::Button> m_inputMask;
  engine::Ref<engine::Image> m_mask;
  engine::Ref<engine::Animator> m_animator;
  bool isCommonAnimator = false;
};

// The child at `path`, else at `path` in upper case; nullptr when neither exists.
engine::Transform* FindInputNode(engine::Transform* window, const std::string& path);
// Whether a controller name, lower-cased and without "(clone)", is "common_popup".
bool IsCommonPopupController(const std::string& controllerName);
// The animator on the window object, and whether its controller is the common one.
engine::Animator* FindAnimator(UIWindow& window, WindowParts& parts);
// The input mask, then the mask image, then the canvas group; false without any.
bool ReadInputState(engine::Button* inputMask, engine::Image* mask, engine::CanvasGroup* group);
void WriteInputState(engine::Button* inputMask, engine::Image* mask, engine::CanvasGroup* group, bool value);
// The first alive open window of the manager that `is` accepts.
UIWindow* FirstOpenWindow(bool (*is)(UIWindow*));
int32_t StateHash(const std::string& name);
// Plays the state on the animator from its start, calling `done` at its end;
// false when it has no such state (nothing is played then).
bool PlayState(engine::Animator* animator, int32_t hash, std::function<void()> done);
// The common opening and closing tweens of a transform; `done` runs at the
// end of the opening one (at once without a transform).
void TweenOpen(engine::Transform* root, std::function<void()> done = {});
void TweenClose(engine::Transform* root, std::function<void()> done);

}  // namespace activityui

template <class TActivity, class TConfig, class TWindow>
class UIActivityWindow : public UIWindow, public ActivityUiShared<TActivity, TConfig, TWindow> {
  using Shared = ActivityUiShared<TActivity, TConfig, TWindow>;

 public:
  // Animation state ids, computed once per window class.
  static int32_t commonAppearHash() {
    static const int32_t h = activityui::StateHash("Common_appear");
    return h;
  }
  static int32_t commonDisappearHash() {
    static const int32_t h = activityui::StateHash("Common_disappear");
    return h;
  }
  static int32_t appearHash() {
    static const int32_t h = activityui::StateHash(Shared::realResName().value_or("") + "_appear");
    return h;
  }
  static int32_t disappearHash() {
    static const int32_t h = activityui::StateHash(Shared::realResName().value_or("") + "_disappear");
    return h;
  }

  // ---- static: finding, opening, closing ----

  // The first alive open window of this class, or nullptr.
  static TWindow* Get() {
    return static_cast<TWindow*>(activityui::FirstOpenWindow([](UIWindow* w) { return dynamic_cast<TWindow*>(w) != nullptr; }));
  }
  // Opens the window of the class's own resName; nullptr (logged) without one.
  static TWindow* Open(UIWindowType openType = UIWindowType::Normal) {
    const std::optional<std::string> name = Shared::realResName();
    if (!name || name->empty()) {
      Shared::activity()->LogError("Failed to open window <b>[" + engine::BareTypeName<TWindow>() +
                                   "]</b>, resName is null or empty, do you forget to rewrite <b>resName</b> filed ?");
      return nullptr;
    }
    return Open(*name, openType);
  }
  // Opens "<resPath>/<res>" through the window manager.
  static TWindow* Open(const std::string& res, UIWindowType openType) {
    return OpenAtPath(Shared::activity()->resPath() + "/" + res, openType);
  }
  // False when none is open. With animation the window is destroyed at the
  // animation's end whatever `destroy` says; without, it closes at once.
  static bool Close(bool withAnimation, bool destroy) {
    TWindow* window = Get();
    if (!window) return false;
    if (withAnimation) window->PlayAnimation(false, std::nullopt, true);
    else window->CloseWindowWithinUIMgr(destroy, false);
    return true;
  }

  // ---- listeners, kept until the window closes ----

  void AddListener(const std::string& eventName, EventListener listener) { m_listeners.Add(eventName, std::move(listener)); }
  template <class C, class M>
  void AddListener(const std::string& eventName, C* object, M method) {
    m_listeners.Add(eventName, EventListener(object, method));
  }
  template <class C, class M>
  void RemoveListener(const std::string& eventName, const C* object, M method) {
    m_listeners.Remove(eventName, EventListenerIdentity::Of(object, method));
  }
  void RemoveListener(const std::string& eventName, const EventListenerIdentity& listener) {
    m_listeners.Remove(eventName, listener);
  }
  void RemoveAllListeners() { m_listeners.RemoveAll(); }
  static void Dispatch(const std::string& eventName, std::vector<std::any> args = {}) {
    activityui::Dispatch(eventName, std::move(args));
  }

  // ---- window hooks ----

  // Input on, then the appear animation.
  void OnOpenWindow(const Args& args) override {
    (void)args;
    inputState(true);
    PlayAnimation(true, appearAnimation(), true);
  }
  void OnCloseWindow(bool destroy) override {
    (void)destroy;
    RemoveAllListeners();
  }

  // The input mask's interactable flag, else the mask image's raycast flag
  // negated, else the canvas group's raycast blocking; false without an input node.
  virtual bool inputState() {
    if (engine::Button* b = inputMask()) return activityui::ReadInputState(b, nullptr, nullptr);
    if (engine::Image* m = mask()) return activityui::ReadInputState(nullptr, m, nullptr);
    return activityui::ReadInputState(nullptr, nullptr, inputNode() ? canvasGroup() : nullptr);
  }
  // Sets the same element (the mask image's raycast flag negated) and
  // activates its object; nothing without an input node.
  virtual void inputState(bool value) {
    if (engine::Button* b = inputMask()) return activityui::WriteInputState(b, nullptr, nullptr, value);
    if (engine::Image* m = mask()) return activityui::WriteInputState(nullptr, m, nullptr, value);
    activityui::WriteInputState(nullptr, nullptr, inputNode() ? canvasGroup() : nullptr, value);
  }
  virtual std::string canvasNode() const { return "Root"; }
  // The state the window appears with; none: the default appear state.
  virtual std::optional<std::string> appearAnimation() const { return std::nullopt; }

  void Hide() { Hide(true, true); }
  virtual void Hide(bool withAnimation, bool destroy) {
    if (!gameObject()) return;
    inputState(false);
    if (withAnimation) PlayAnimation(false, std::nullopt, destroy);
    else CloseWindowWithinUIMgr(destroy, false);
  }

  virtual engine::Animator* animator() { return activityui::FindAnimator(*this, m_parts); }
  bool IsCommonAnimator() const { return m_parts.isCommonAnimator; }

  virtual void PlayAnimation(bool show, std::optional<std::string> stateName, bool destroy);
  // At the end of a disappear animation: closes the window.
  virtual void OnAnimation(bool show, bool destroy) {
    if (!show) CloseWindowWithinUIMgr(destroy, false);
  }

  // ---- the input node and what it carries ----

  // The child at canvasNode() (or its upper-case form); nullptr (logged) without one.
  engine::Transform* inputNode();
  engine::Button* inputMask();
  engine::Image* mask();
  // Added to the input node when it has none.
  engine::CanvasGroup* canvasGroup();

 protected:
  activityui::ListenerSet m_listeners;
  activityui::WindowParts m_parts;

 private:
  static TWindow* OpenAtPath(const std::string& path, UIWindowType openType);
};

}  // namespace Corvane

#include "activity/ui/UIActivityWindow.inl"
