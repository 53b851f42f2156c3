#pragma once
// Turns the device's back button (the escape key, as the engine reports it)
// into callbacks: in a frame in which the key went down, every registered
// callback runs once, in the order of registration. Screens add their
// handler when they start or are enabled and remove it when they are
// disabled or destroyed. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/Singleton.h"

namespace CorvaneKit {

// A callback with an identity (the object and the method it calls), so that
// the one added can be removed again.
struct BackButtonCallback {
  const void* target = nullptr;
  std::string method;  // the member function's bytes; the function's address for a free one
  std::function<void()> invoke;

  template <class T>
  static BackButtonCallback Bind(T* object, void (T::*member)()) {
    BackButtonCallback callback;
    callback.target = object;
    callback.method.assign(reinterpret_cast<const char*>(&member), sizeof member);
    callback.invoke = [object, member] { (object->*member)(); };
    return callback;
  }
  static BackButtonCallback Of(void (*function)()) {
    BackButtonCallback callback;
    callback.method.assign(reinterpret_cast<const char*>(&function), sizeof function);
    callback.invoke = function;
    return callback;
  }
  // Same object and method.
  friend bool operator==(const BackButtonCallback& a, const BackButtonCallback& b) {
    return a.target == b.target && a.method == b.method;
  }
};

class Device : public Manager<Device> {
 public:
  const std::vector<BackButtonCallback>& BackButtonCallbacks() const { return backButtonCallbacks; }
  void SetBackButtonCallbacks(std::vector<BackButtonCallback> callbacks) { backButtonCallbacks = std::move(callbacks); }

  // Adds it at the end; one added twice runs twice.
  void AddBackButtonCallback(BackButtonCallback callback);
  // Removes the most recently added equal callback, if any.
  void RemoveBackButtonCallback(const BackButtonCallback& callback);

 protected:
  void Update() override;

 private:
  std::vector<BackButtonCallback> backButtonCallbacks;
};

}  // namespace CorvaneKit
