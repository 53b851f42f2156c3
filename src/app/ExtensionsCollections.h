#pragma once
// A list used as a stack (top: the last item) or a queue (head: the first
// item), removing from a linked list by predicate, and dictionary look-ups by
// value or with a default.
#include <iterator>
#include <list>
#include <stdexcept>
#include <utility>
#include <vector>

class ListExtension {
 public:
  // Appends; nothing for a missing list.
  template <class T, class U>
  static void Push(std::vector<T>* list, U&& item) {
    if (list) list->push_back(std::forward<U>(item));
  }
  template <class T, class U>
  static void Push(std::vector<T>& list, U&& item) {
    Push(&list, std::forward<U>(item));
  }
  // Removes and returns the last item; throws std::logic_error "The Stack is
  // empty." for a missing or empty list.
  template <class T>
  static T Pop(std::vector<T>* list) {
    if (!list || list->empty()) throw std::logic_error("The Stack is empty.");
    T item = std::move(list->back());
    list->pop_back();
    return item;
  }
  template <class T>
  static T Pop(std::vector<T>& list) {
    return Pop(&list);
  }
  template <class T>
  static const T& StackPeek(const std::vector<T>* list) {
    if (!list || list->empty()) throw std::logic_error("The Stack is empty.");
    return list->back();
  }
  template <class T>
  static const T& StackPeek(const std::vector<T>& list) {
    return StackPeek(&list);
  }

  template <class T, class U>
  static void Enqueue(std::vector<T>* list, U&& item) {
    if (list) list->push_back(std::forward<U>(item));
  }
  template <class T, class U>
  static void Enqueue(std::vector<T>& list, U&& item) {
    Enqueue(&list, std::forward<U>(item));
  }
  // Removes and returns the first item; throws std::logic_error "The Queue is
  // empty." for a missing or empty list.
  template <class T>
  static T Dequeue(std::vector<T>* list) {
    if (!list || list->empty()) throw std::logic_error("The Queue is empty.");
    T item = std::move(list->front());
    list->erase(list->begin());
    return item;
  }
  template <class T>
  static T Dequeue(std::vector<T>& list) {
    return Dequeue(&list);
  }
  template <class T>
  static const T& QueuePeek(const std::vector<T>* list) {
    if (!list || list->empty()) throw std::logic_error("The Queue is empty.");
    return list->front();
  }
  template <class T>
  static const T& QueuePeek(const std::vector<T>& list) {
    return QueuePeek(&list);
  }
};

class LinkedListExtensions {
 public:
  // Removes every node whose value `predicate` holds for, first to last.
  template <class T, class Pred>
  static void RemoveAll(std::list<T>& list, Pred predicate) {
    for (auto it = list.begin(); it != list.end();) it = predicate(*it) ? list.erase(it) : std::next(it);
  }
};

class DictionaryExtensions {
 public:
  // The key holding `value`, searching the keys from the last to the first in
  // key order (the latest wins); the key type's default when none does.
  template <class Dict, class V>
  static typename Dict::key_type FindKeyByValue(const Dict& dict, const V& value) {
    auto found = FindLast(dict, value);
    return found == dict.end() ? typename Dict::key_type{} : found->first;
  }
  // Removes the key FindKeyByValue finds; false when no key holds the value.
  template <class Dict, class V>
  static bool RemoveByValue(Dict& dict, const V& value) {
    auto found = FindLast(dict, value);
    if (found == dict.end()) return false;
    dict.erase(found);
    return true;
  }

 private:
  template <class Dict, class V>
  static auto FindLast(Dict& dict, const V& value) {
    auto found = dict.end();
    for (auto it = dict.begin(); it != dict.end(); ++it)
      if (it->second == value) found = it;
    return found;
  }
};

namespace Adaptra {

class DictionaryExtensions {
 public:
  // The key's value; `defval` when the dictionary is missing or lacks the key.
  template <class Dict, class K, class V>
  static typename Dict::mapped_type GetDefault(const Dict* dict, const K& key, const V& defval) {
    if (!dict) return defval;
    auto it = dict->find(key);
    return it == dict->end() ? typename Dict::mapped_type(defval) : it->second;
  }
  template <class Dict, class K, class V>
  static typename Dict::mapped_type GetDefault(const Dict& dict, const K& key, const V& defval) {
    return GetDefault(&dict, key, defval);
  }
  // The key's value, or the value type's default.
  template <class Dict, class K>
  static typename Dict::mapped_type GetValue(const Dict& dict, const K& key) {
    auto it = dict.find(key);
    return it == dict.end() ? typename Dict::mapped_type{} : it->second;
  }
};

}  // namespace Adaptra
