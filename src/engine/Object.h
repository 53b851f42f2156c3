#pragma once
// Base of everything that lives in the object tree (game objects and their
// components), and Ref<T>, the handle that tests as null once its target is
// destroyed.
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class LifeWatch;

namespace detail {
// An object's destroyed mark. It reads as a bool; raising it, or the end of
// the object, tells every LifeWatch on the object at once.
class DestroyedMark {
 public:
  DestroyedMark() = default;
  DestroyedMark(const DestroyedMark&) = delete;
  DestroyedMark& operator=(const DestroyedMark&) = delete;
  ~DestroyedMark() { Release(); }
  DestroyedMark& operator=(bool on) {
    on_ = on;
    if (on && watchers_) Release();
    return *this;
  }
  operator bool() const { return on_; }  // NOLINT: reads as the flag it replaces

 private:
  friend class engine::LifeWatch;
  void Release();  // marks every watcher gone and lets go of them
  bool on_ = false;
  LifeWatch* watchers_ = nullptr;
};
}  // namespace detail

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object& other);
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  int GetInstanceID() const { return instanceId_; }
  const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  // True once the object was destroyed; every Ref to it then reads null.
  bool IsDestroyed() const { return destroyed_; }
  // True between a Destroy request and the end of the frame that carries it out.
  bool IsDestroyPending() const { return destroyPending_; }

 protected:
  friend class World;
  friend class GameObject;
  friend class LifeWatch;
  std::string name_;
  detail::DestroyedMark destroyed_;
  bool destroyPending_ = false;

 private:
  int instanceId_;
};

// Watches one object's life without reading it: Gone() turns true the moment
// the object is destroyed or deleted (the object sets it), so a watcher that
// checks often reads one flag of its own. Main thread only, like the tree.
class LifeWatch {
 public:
  LifeWatch() = default;
  LifeWatch(const LifeWatch&) = delete;
  LifeWatch& operator=(const LifeWatch&) = delete;
  ~LifeWatch() { Unhook(); }
  // Watches `target` from now on (nullptr: nothing); a target already
  // destroyed is gone at once.
  void Watch(Object* target);
  // The target while it lives, else nullptr (as Ref::Get).
  Object* Get() const { return gone_ ? nullptr : target_; }
  // The watched object was destroyed (false while nothing is watched).
  bool Gone() const { return gone_; }

 private:
  friend class detail::DestroyedMark;
  void Unhook();
  Object* target_ = nullptr;
  LifeWatch* prev_ = nullptr;
  LifeWatch* next_ = nullptr;
  bool gone_ = false;
};

// A weak handle. Holding one never keeps its target alive; after the target is
// destroyed, Get() returns nullptr and the handle converts to false.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit by design, like a raw pointer
    if (target) {
      ptr_ = std::static_pointer_cast<T>(static_cast<Object*>(target)->shared_from_this());
      raw_ = target;
    }
  }
  Ref(const std::shared_ptr<T>& target) : ptr_(target), raw_(target.get()) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Reads the count only: no reference is taken and dropped on each call.
  T* Get() const {
    if (raw_ == nullptr || ptr_.expired()) return nullptr;
    if (static_cast<const Object*>(raw_)->IsDestroyed()) return nullptr;
    return raw_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() {
    ptr_.reset();
    raw_ = nullptr;
  }

 private:
  std::weak_ptr<T> ptr_;
  T* raw_ = nullptr;  // valid while ptr_ has not expired
};

}  // namespace engine
