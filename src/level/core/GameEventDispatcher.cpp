/*
 * Keeps a shared, immutable list of listeners for each key and runs it on dispatch. Add and Remove
 * copy the list, change the copy and swap the map's pointer, while Deliver holds the pointer
 * GetMethods gave it, so the list it walks survives such a swap.
 */
#include "level/core/GameEventDispatcher.h"

#include <exception>

#include "sdk/DebugUtil.h"

namespace Corvane {

void GameEventDispatcher::Add(std::string_view eventKey, Listener listener) {
  std::string key(eventKey);
  auto list = std::make_shared<ListenerList>();
  if (auto it = ListenersMap.find(key); it != ListenersMap.end()) *list = *it->second;
  list->push_back(std::move(listener));
  ListenersMap[key] = std::move(list);
}

void GameEventDispatcher::Remove(std::string_view eventKey, const EventListenerIdentity& identity) {
  auto it = ListenersMap.find(std::string(eventKey));
  if (it == ListenersMap.end()) return;
  const ListenerList& old = *it->second;
  // Searching from the back removes the newest duplicate: from A, B, A, removing A takes index 2.
  for (size_t i = old.size(); i-- > 0;) {
    if (!(old[i].identity == identity)) continue;
    // Dropping the key with its last listener keeps stored lists non-empty, so HasKey turns false.
    if (old.size() == 1) {
      ListenersMap.erase(it);
      return;
    }
    auto list = std::make_shared<ListenerList>(old);
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    it->second = std::move(list);
    return;
  }
}

std::shared_ptr<const GameEventDispatcher::ListenerList> GameEventDispatcher::GetMethods(
    std::string_view eventKey) const {
  auto it = ListenersMap.find(std::string(eventKey));
  return it == ListenersMap.end() ? nullptr : it->second;
}

void GameEventDispatcher::Deliver(std::string_view eventKey, std::type_index signature, void* values) {
  auto methods = GetMethods(eventKey);
  if (!methods) return;
  for (const Listener& l : *methods) {
    // An ownerless listener has both functions empty; testing call first avoids invoking an empty
    // alive, which would throw outside the try.
    if (!l.call || !l.alive()) continue;
    try {
      // Must precede call, which casts values to the method's own tuple type.
      if (l.signature != signature) throw std::bad_cast();
      l.call(values);
    } catch (const std::exception& e) {
      CorvaneKit::DebugUtil::LogError("[level] listener of {0} failed: {1}", std::string(eventKey), std::string(e.what()));
    } catch (...) {
      CorvaneKit::DebugUtil::LogError("[level] listener of {0} failed", std::string(eventKey));
    }
  }
}

size_t GameEventDispatcher::ListenerCount(std::string_view eventKey) const {
  auto methods = GetMethods(eventKey);
  return methods ? methods->size() : 0;
}

bool GameEventDispatcher::HasKey(std::string_view eventKey) const {
  return ListenersMap.count(std::string(eventKey)) != 0;
}

}  // namespace Corvane
