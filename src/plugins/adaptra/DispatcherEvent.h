#pragma once
// One named event of a dispatcher: subscribers identified by their owner
// object and method, called in subscription order on the raising thread.
// Subscribing and unsubscribing are safe from any thread: the subscriber list
// is an immutable snapshot replaced by compare-and-swap, so concurrent
// changes never lose one another and a raise sees one consistent list (a
// handler removed during a raise runs once for it or not at all). Raising
// takes no lock and does not change threads; a subscriber that must touch
// game state moves the work to the main thread itself. A subscriber that
// throws stops the rest of that raise.
#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Adaptra {

// Who subscribed: the owner object and a tag for its method. A pair added
// twice is called twice; one removal takes its most recent entry.
struct HandlerId {
  const void* owner = nullptr;
  const void* method = nullptr;
  bool operator==(const HandlerId&) const = default;
};

// A tag unique to one member function, for HandlerId::method.
template <auto Method>
const void* MethodTag() {
  static const char tag = 0;
  return &tag;
}

template <class... Args>
class DispatcherEvent {
 public:
  using Handler = std::function<void(Args...)>;

  DispatcherEvent() : m_List(std::make_shared<const List>()) {}
  DispatcherEvent(const DispatcherEvent&) = delete;
  DispatcherEvent& operator=(const DispatcherEvent&) = delete;

  void Add(HandlerId id, Handler handler) {
    if (!handler) return;
    // Copied, not moved: a lost race runs the change again.
    Update([&](List& list) {
      list.push_back({id, handler});
      return true;
    });
  }

  // Subscribes `owner->*Method`; the owner must unsubscribe before it dies.
  template <auto Method, class T>
  void Add(T* owner) {
    Add(HandlerId{owner, MethodTag<Method>()}, [owner](Args... args) { (owner->*Method)(args...); });
  }

  // False when the pair was not subscribed.
  bool Remove(HandlerId id) {
    bool removed = false;
    Update([&](List& list) {
      for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->id == id) {
          list.erase(std::next(it).base());
          removed = true;
          return true;
        }
      }
      removed = false;
      return false;
    });
    return removed;
  }

  template <auto Method, class T>
  bool Remove(T* owner) {
    return Remove(HandlerId{owner, MethodTag<Method>()});
  }

  // Removes every entry of `owner`.
  void RemoveAll(const void* owner) {
    Update([&](List& list) {
      const auto before = list.size();
      std::erase_if(list, [owner](const Entry& e) { return e.id.owner == owner; });
      return list.size() != before;
    });
  }

  void Raise(Args... args) const {
    const std::shared_ptr<const List> snapshot = m_List.load();
    for (const Entry& entry : *snapshot) entry.handler(args...);
  }

  std::size_t Count() const { return m_List.load()->size(); }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
  };
  using List = std::vector<Entry>;

  // Retries the change until no other thread replaced the list in between.
  template <class Change>
  void Update(Change&& change) {
    std::shared_ptr<const List> current = m_List.load();
    for (;;) {
      auto next = std::make_shared<List>(*current);
      if (!change(*next)) return;
      if (m_List.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
  }

  std::atomic<std::shared_ptr<const List>> m_List;
};

}  // namespace Adaptra
