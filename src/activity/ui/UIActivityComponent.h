#pragma once
// The base of the event UI parts placed inside other screens (lobby buttons,
// tips, progress widgets). A part is created only while its event is running
// (or, on request, in its reward period): from the event's resources, from a
// template or on an existing node. It shows and hides itself with the common
// scale tween and a sound; a finished hide destroys it. Its bus listeners go
// when its object is destroyed.
//
//   class SpringButton : public UIActivityComponent<SpringModel, SpringConfig, SpringButton> {
//    public:
//     ACTIVITY_RES_NAME(SpringButton, "SpringButton");
//   };
//   SpringButton::Create(list, true, false);
//
// TActivity offers Instance(), resPath(), LogError(text), UpdateState() and
// state(). A create that the event's state does not allow returns nullptr
// without logging; with setParentState it hides the parent. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "activity/ui/ActivityUiSupport.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeName.h"
#include "engine/ui/Canvas.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Corvane {

namespace activityui {

// Deactivates or activates the object when it exists.
void SetActive(engine::Transform* t, bool active);
// A copy of `original` (or `original` itself) made a child of `parent`.
engine::GameObject* AdoptTemplate(engine::GameObject* original, engine::Transform* parent, bool instantiate);
// Kills the tweens on the transform, then runs the opening or the closing
// tween, calling `done` at its end.
void RunShowHide(engine::Transform* t, bool show, std::function<void()> done);
void PlayPanelSound(bool show);
engine::GraphicRaycaster* FindRaycaster(engine::GameObject* go);
engine::RectTransform* FindRectTransform(engine::GameObject* go);
// Readies a tip part for showing: anchored at (0, 0), moved under `root`
// (when given) keeping its world position, hit by taps, and guarded by a
// screen-wide layer: a tap outside the tip runs `hide` (and reaches what lies
// under it), a tap on `button` or below it reaches the button, any other tap
// on the tip is held. Returns the layer; null without a window root.
engine::GameObject* ShieldTip(engine::RectTransform* tip, engine::Transform* root, engine::Transform* button,
                              std::function<void()> hide);

}  // namespace activityui

template <class TActivity, class TConfig, class TComponent>
class UIActivityComponent : public engine::Behaviour, public ActivityUiShared<TActivity, TConfig, TComponent> {
  using Shared = ActivityUiShared<TActivity, TConfig, TComponent>;

 public:
  enum : int { kIdle = 0, kShowing = 1, kHiding = -1 };

  // ---- static: creating ----

  // From the class's own resName; nullptr (logged) without one.
  static TComponent* Create(engine::Transform* parent, bool setParentState = true, bool ignoreRewardState = false) {
    const std::optional<std::string> name = Shared::realResName();
    if (!name || name->empty()) {
      Shared::activity()->LogError("Failed to create <b>[" + engine::BareTypeName<TComponent>() +
                                   "]</b>, resName is null or empty, do you forget to rewrite <b>resName</b> filed ?");
      if (setParentState && parent) activityui::SetActive(parent, false);
      return nullptr;
    }
    return Create(parent, *name, setParentState, ignoreRewardState);
  }
  // A copy of the event's layout `res` under `parent`.
  static TComponent* Create(engine::Transform* parent, const std::string& res, bool setParentState,
                            bool ignoreRewardState) {
    if (!parent) {
      Shared::activity()->LogError("Failed to create <b>[" + engine::BareTypeName<TComponent>() + "]</b>, parent node is null.");
      return nullptr;
    }
    if (!Allowed(ignoreRewardState)) {
      if (setParentState) activityui::SetActive(parent, false);
      return nullptr;
    }
    TComponent* made = Shared::template LoadUIResource<TComponent>(res, parent);
    if (setParentState) activityui::SetActive(parent, made != nullptr);
    return made;
  }
  // A copy of `templateObject` (or the object itself) under `parent`.
  static TComponent* CreateWithTemplate(engine::Transform* parent, engine::GameObject* templateObject,
                                        bool setParentState, bool ignoreRewardState, bool instantiate);
  // The part on an existing node; the node is shown when it was made, whatever
  // `setNodeState` says.
  static TComponent* CreateWithNode(engine::Transform* node, bool setNodeState, bool ignoreRewardState);

  // ---- listeners, kept until the object is destroyed ----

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

  // ---- instance ----

  // Whether the part's UI raycaster is on (false without one).
  bool inputState() {
    engine::GraphicRaycaster* r = rayCaster();
    return r && r->Enabled();
  }
  void inputState(bool value) {
    if (engine::GraphicRaycaster* r = rayCaster()) r->SetEnabled(value);
  }
  virtual engine::RectTransform* rectTransform() {
    if (!m_rectTransform) m_rectTransform = activityui::FindRectTransform(gameObject());
    return m_rectTransform.Get();
  }
  // Opens or closes the part with the common tween; a finished close destroys it.
  virtual void ShowHide(bool show, bool sound);
  int State() const { return m_state; }

 protected:
  void OnDestroy() override { RemoveAllListeners(); }

  // The part's UI raycaster, found on first use.
  engine::GraphicRaycaster* rayCaster() {
    if (!m_rayCaster) m_rayCaster = activityui::FindRaycaster(gameObject());
    return m_rayCaster.Get();
  }

  activityui::ListenerSet m_listeners;
  engine::Ref<engine::GraphicRaycaster> m_rayCaster;
  engine::Ref<engine::RectTransform> m_rectTransform;
  int m_state = kIdle;
  uint64_t m_showHideRun = 0;

 private:
  static bool Allowed(bool ignoreRewardState) {
    TActivity* model = Shared::activity();
    model->UpdateState();
    const int state = static_cast<int>(model->state());
    return state == 1 || (state == 2 && ignoreRewardState);
  }
};

}  // namespace Corvane

#include "activity/ui/UIActivityComponent.inl"
