#pragma once
// Forwarding layers over a provider slot: a hook handed out by a getter that
// answers with the installed provider (or its own default) and replaced by a
// setter. A layer is built over what the slot holds, answers its own members
// and hands every other question to that provider below it.
//
// `PushLayer<L>(get, set)` puts a new L on the slot unless the top is an L
// already; `PushNewLayer<L>(get, set, args...)` always puts one on. Each push makes a new layer over what is there now, so a layer
// put on in between never ends up both below and above the same layer. The
// layers live for the process (one that left the slot may still be reached
// through a layer above it). A world reset takes the layers pushed here off
// the slot again, top first, down to the first provider that is not one of
// them, whatever order the slot's layers were pushed in. `HasLayer<L>` tells
// whether an L is on the slot at any depth. Main thread only.
#include <memory>
#include <utility>
#include <vector>

#include "engine/World.h"

namespace engine {

namespace detail {

template <class Interface>
class LayerSlot {
 public:
  using Get = Interface& (*)();
  using Set = void (*)(Interface*);

  // The slot of this getter and setter, made at first use.
  static LayerSlot& Of(Get get, Set set) {
    static std::vector<std::unique_ptr<LayerSlot>> slots;
    for (auto& slot : slots)
      if (slot->get_ == get && slot->set_ == set) return *slot;
    slots.push_back(std::unique_ptr<LayerSlot>(new LayerSlot(get, set)));
    return *slots.back();
  }

  Interface& Top() const { return get_(); }

  // Whether an L is anywhere among the layers pushed here that the slot
  // reaches now, from the top down.
  template <class L>
  bool Reaches() const {
    for (Interface* at = &get_(); at;) {
      if (dynamic_cast<L*>(at)) return true;
      Interface* below = nullptr;
      for (const Entry& entry : layers_)
        if (entry.layer == at) below = entry.below;
      at = below;
    }
    return false;
  }

  template <class L, class... Args>
  L& Push(Args&&... args) {
    Interface& below = get_();
    auto layer = std::make_shared<L>(below, std::forward<Args>(args)...);
    L* top = layer.get();
    layers_.push_back(Entry{top, &below, std::move(layer)});
    set_(top);
    if (!unwindPending_) {
      unwindPending_ = true;
      World::AddResetHook([this] { Unwind(); });
    }
    return *top;
  }

 private:
  struct Entry {
    Interface* layer;
    Interface* below;
    std::shared_ptr<void> owner;
  };

  LayerSlot(Get get, Set set) : get_(get), set_(set) {}

  // Each layer's provider below was on the slot before the layer was made,
  // so walking down always ends.
  void Unwind() {
    unwindPending_ = false;
    for (;;) {
      Interface* top = &get_();
      Interface* below = nullptr;
      for (const Entry& entry : layers_)
        if (entry.layer == top) below = entry.below;
      if (!below) return;
      set_(below);
    }
  }

  Get get_;
  Set set_;
  std::vector<Entry> layers_;
  bool unwindPending_ = false;
};

}  // namespace detail

// Puts a new layer of type L, built over what `get` hands out, on the slot,
// unless the top is an L already; returns the layer on top.
template <class L, class Interface>
L& PushLayer(Interface& (*get)(), void (*set)(Interface*)) {
  auto& slot = detail::LayerSlot<Interface>::Of(get, set);
  if (auto* top = dynamic_cast<L*>(&slot.Top())) return *top;
  return slot.template Push<L>();
}

// Puts a new layer of type L, built over what `get` hands out and `args`, on
// the slot, whatever is on top (for layers that differ by what they hold).
template <class L, class Interface, class... Args>
L& PushNewLayer(Interface& (*get)(), void (*set)(Interface*), Args&&... args) {
  return detail::LayerSlot<Interface>::Of(get, set).template Push<L>(std::forward<Args>(args)...);
}

// Whether the slot reaches a layer of type L, on top or below other layers.
template <class L, class Interface>
bool HasLayer(Interface& (*get)(), void (*set)(Interface*)) {
  return detail::LayerSlot<Interface>::Of(get, set).template Reaches<L>();
}

}  // namespace engine
