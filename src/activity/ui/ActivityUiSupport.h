#pragma once
// What the event window base and the event component base share: the cached
// event model and configuration manager of a derived class, the derived
// class's own layout name, loading event UI resources, and bus listeners that
// go away with their window or component.
//
// A derived class names its layout with ACTIVITY_RES_NAME; a name declared by
// a base class does not count for it:
//
//   class SpringMainWindow : public UIActivityWindow<SpringModel, SpringConfig, SpringMainWindow> {
//    public:
//     ACTIVITY_RES_NAME(SpringMainWindow, "SpringMain");
//     ...
//   };
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Object.h"

namespace CorvaneKit::Asset {
class LayoutAsset;
}
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Declares the class's own layout name (inside the event's resource folder).
#define ACTIVITY_RES_NAME(Class, name)          \
  static inline std::string resName = name;     \
  using ActivityResNameOwner = Class

namespace Corvane {

template <class T>
class ActivityBaseConfigManager;

namespace activityui {

// The layout of "UI/<folder>/<name>" through the resources manager (not forced
// from a bundle, cached); null when it does not load.
std::shared_ptr<CorvaneKit::Asset::LayoutAsset> LoadLayout(const std::string& path);
// A copy of the layout under `parent` (a root when null); null when it does not build.
engine::GameObject* InstantiateLayout(const CorvaneKit::Asset::LayoutAsset& layout, engine::Transform* parent);
// "Load resource <b>[path]</b> failed."
std::string LoadFailedMessage(const std::string& path);

// Inactive copies of a cell layout made ahead of a window, kept across scene
// changes and handed out one at a time (oldest first; a copy destroyed
// meanwhile is skipped).
class ReadyMadeCells {
 public:
  // Destroys the copies not handed out, then makes `count` new ones of the
  // layout (fewer when one does not build); none when it does not load.
  void Refill(const std::string& layoutPath, int count);
  void Clear();
  // The next copy, or null when none is left.
  engine::GameObject* Take();
  size_t Count() const { return cells_.size(); }

 private:
  std::vector<engine::Ref<engine::GameObject>> cells_;
};

// Bus listeners recorded by event name, so that all of them can be
// unregistered at once. A listener is recorded once per name.
class ListenerSet {
 public:
  ListenerSet() = default;
  ListenerSet(const ListenerSet&) = delete;
  ListenerSet& operator=(const ListenerSet&) = delete;
  ~ListenerSet() { RemoveAll(); }

  // Ignored for an empty name or a listener already recorded under it.
  void Add(const std::string& eventName, EventListener listener);
  // Nothing when that listener is not recorded under the name.
  void Remove(const std::string& eventName, const EventListenerIdentity& listener);
  void RemoveAll();
  bool Has(const std::string& eventName, const EventListenerIdentity& listener) const;
  std::size_t Count() const;

 private:
  struct Entry {
    EventListenerIdentity identity;
    EventListenerToken token = 0;
  };
  std::map<std::string, std::vector<Entry>> m_listeners;
};

// Raises a BaseEvent of that name (with args) on the bus.
void Dispatch(const std::string& eventName, std::vector<std::any> args = {});

template <class T>
concept HasOwnResName = requires {
  typename T::ActivityResNameOwner;
  T::resName;
} && std::is_same_v<typename T::ActivityResNameOwner, T> &&
    std::is_convertible_v<decltype(T::resName), std::string>;

}  // namespace activityui

// The statics every event window and component class has: TActivity is the
// event model (a Manager singleton), TConfig its configuration manager,
// TDerived the derived class itself.
template <class TActivity, class TConfig, class TDerived>
class ActivityUiShared {
 public:
  static inline std::string resName;  // "" here; derived classes declare their own

  // The cached model while its object lives, else the singleton (cached again).
  static TActivity* activity() {
    if (TActivity* held = m_activity.Get()) return held;
    m_activity = TActivity::Instance();
    return m_activity.Get();
  }
  // The cached configuration manager, else its single instance.
  static TConfig* config() {
    if (!m_config) m_config = &ActivityBaseConfigManager<TConfig>::instance();
    return m_config;
  }
  // The derived class's own layout name; nothing when it declares none.
  static std::optional<std::string> realResName() {
    if constexpr (activityui::HasOwnResName<TDerived>) return std::string(TDerived::resName);
    else return std::nullopt;
  }

  // The layout "UI/<resPath>/<name>", logged through the model when it does not load.
  static std::shared_ptr<CorvaneKit::Asset::LayoutAsset> LoadUIResource(const std::string& name) {
    const std::string path = "UI/" + activity()->resPath() + "/" + name;
    auto layout = activityui::LoadLayout(path);
    if (!layout) activity()->LogError(activityui::LoadFailedMessage(path));
    return layout;
  }
  // A new copy of that layout (a root object), or null.
  static engine::GameObject* InstantiateUIResource(const std::string& name) {
    auto layout = LoadUIResource(name);
    return layout ? activityui::InstantiateLayout(*layout, nullptr) : nullptr;
  }
  // A copy of that layout under `parent`, with its T (added when it has none); null on failure.
  template <class T>
  static T* LoadUIResource(const std::string& name, engine::Transform* parent);

 protected:
  static inline engine::Ref<TActivity> m_activity;
  static inline TConfig* m_config = nullptr;
};

}  // namespace Corvane

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane {

template <class TActivity, class TConfig, class TDerived>
template <class T>
T* ActivityUiShared<TActivity, TConfig, TDerived>::LoadUIResource(const std::string& name, engine::Transform* parent) {
  auto layout = LoadUIResource(name);
  if (!layout) return nullptr;
  engine::GameObject* copy = activityui::InstantiateLayout(*layout, parent);
  if (!copy) return nullptr;
  if (T* found = copy->GetComponent<T>()) return found;
  return copy->AddComponent<T>();
}

}  // namespace Corvane
