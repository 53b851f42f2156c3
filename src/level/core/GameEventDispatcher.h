#pragma once
// The level's own event bus, keyed by event name (see GameConsts.h). A listener
// is a method of an owner with zero to four parameters; a dispatch calls, in
// the order they were added, the listeners of a copy of the name's list, so
// listeners added or removed during a dispatch change only the next one.
// A listener whose owner is gone, or that has no owner, is skipped; one whose
// parameters do not match the dispatch, or that throws, is logged as an error
// and the others still run.
//
//   bus->AddListener(GameEventConst::C_ProvideFood, this, &SceneFsmGame::OnProvideFood);
//   bus->Dispatch(GameEventConst::C_ProvideFood, foodId, customer);
//   bus->RemoveListener(GameEventConst::C_ProvideFood, this, &SceneFsmGame::OnProvideFood);
//
// Engine objects are held weakly (engine::Ref); any other owner must remove its
// listeners before it dies (the bus outlives levels).
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "app/EventDispatcher.h"
#include "engine/Object.h"
#include "engine/Singleton.h"

namespace Corvane {

class GameEventDispatcher : public Manager<GameEventDispatcher> {
 public:
  // Appends the listener; one added twice is called twice.
  template <class C, class... P>
  void AddListener(std::string_view eventKey, C* owner, void (C::*method)(P...)) {
    static_assert(sizeof...(P) <= 4, "level listeners take at most four arguments");
    Add(eventKey, MakeListener(owner, method));
  }
  // A callback bound to no owner. The bus skips such listeners when it
  // dispatches (they are kept only so that a later removal finds them).
  template <class... P>
  void AddListener(std::string_view eventKey, std::function<void(P...)> callback) {
    Listener l;
    l.signature = typeid(Signature<P...>);
    l.identity.token = ++nextToken_;
    (void)callback;
    Add(eventKey, std::move(l));
  }

  // Removes the last registration of (owner, method); absent ones are ignored.
  template <class C, class... P>
  void RemoveListener(std::string_view eventKey, const C* owner, void (C::*method)(P...)) {
    Remove(eventKey, EventListenerIdentity::Of(owner, method));
  }

  template <class... A>
  void Dispatch(std::string_view eventKey, A&&... args) {
    static_assert(sizeof...(A) <= 4, "level events carry at most four arguments");
    std::tuple<std::decay_t<A>...> values(std::forward<A>(args)...);
    Deliver(eventKey, typeid(Signature<std::decay_t<A>...>), &values);
  }

  // How many listeners `eventKey` has (0 when the key is absent).
  size_t ListenerCount(std::string_view eventKey) const;
  bool HasKey(std::string_view eventKey) const;

 private:
  template <class... P>
  struct Signature {};

  struct Listener {
    EventListenerIdentity identity;
    std::type_index signature = typeid(void);
    // Null for a listener bound to no owner.
    std::function<bool()> alive;
    // Calls the method with the values of a std::tuple of the decayed parameter types.
    std::function<void(void* values)> call;
  };
  using ListenerList = std::vector<Listener>;

  template <class C, class... P>
  static Listener MakeListener(C* owner, void (C::*method)(P...)) {
    if (!owner) throw std::invalid_argument("a level listener needs an owner");
    Listener l;
    l.identity = EventListenerIdentity::Of(static_cast<const C*>(owner), method);
    l.signature = typeid(Signature<std::decay_t<P>...>);
    using Values = std::tuple<std::decay_t<P>...>;
    if constexpr (std::is_base_of_v<engine::Object, C>) {
      engine::Ref<C> ref(owner);
      l.alive = [ref] { return static_cast<bool>(ref); };
      l.call = [ref, method](void* values) {
        if (C* o = ref.Get()) std::apply([&](auto&... v) { (o->*method)(v...); }, *static_cast<Values*>(values));
      };
    } else {
      l.alive = [] { return true; };
      l.call = [owner, method](void* values) {
        std::apply([&](auto&... v) { (owner->*method)(v...); }, *static_cast<Values*>(values));
      };
    }
    return l;
  }

  void Add(std::string_view eventKey, Listener listener);
  void Remove(std::string_view eventKey, const EventListenerIdentity& identity);
  void Deliver(std::string_view eventKey, std::type_index signature, void* values);
  std::shared_ptr<const ListenerList> GetMethods(std::string_view eventKey) const;

  // Lists are immutable once stored; a change stores a new list.
  std::unordered_map<std::string, std::shared_ptr<const ListenerList>> ListenersMap;
  uint64_t nextToken_ = 0;
};

}  // namespace Corvane
