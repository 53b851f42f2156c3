#pragma once
// A typed object pool per type, for the main thread. Freed objects are cached
// as they are (not reset) and handed out again, most recent first.
#include <memory>
#include <typeinfo>
#include <vector>

namespace Adaptra {

// An owned object of some pooled type, with its type kept, so an untyped pool
// can tell its own objects from others.
class PooledObject {
 public:
  PooledObject() = default;
  template <class T>
  explicit PooledObject(std::unique_ptr<T> obj)
      : object_(obj.release(), [](void* p) { delete static_cast<T*>(p); }), type_(&typeid(T)) {}

  explicit operator bool() const { return object_ != nullptr; }
  // The object as a T; null when empty or of another type.
  template <class T>
  T* Get() const {
    return Is<T>() ? static_cast<T*>(object_.get()) : nullptr;
  }
  // Hands the object over as a T; null (and this keeps it) when it is no T.
  template <class T>
  std::unique_ptr<T> Release() {
    if (!Is<T>()) return nullptr;
    type_ = nullptr;
    return std::unique_ptr<T>(static_cast<T*>(object_.release()));
  }

 private:
  template <class T>
  bool Is() const {
    return object_ && type_ && *type_ == typeid(T);
  }
  std::unique_ptr<void, void (*)(void*)> object_{nullptr, [](void*) {}};
  const std::type_info* type_ = nullptr;
};

class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
  // The pool's next object, untyped.
  virtual PooledObject Alloc() = 0;
  // Caches `obj` when it is of the pool's type; anything else is ignored.
  virtual void Free(PooledObject obj) = 0;
  virtual void Shrink() = 0;
  virtual std::size_t CachedCount() const = 0;
};

template <class T>
class ObjectPoolImp : public IObjectPool {
 public:
  // The most recently freed object, or a new default-constructed one.
  std::unique_ptr<T> AllocTyped() {
    if (m_CachedObjects.empty()) return std::make_unique<T>();
    std::unique_ptr<T> obj = std::move(m_CachedObjects.back());
    m_CachedObjects.pop_back();
    return obj;
  }
  void Free(std::unique_ptr<T> obj) {
    if (obj) m_CachedObjects.push_back(std::move(obj));
  }
  // The same object AllocTyped would hand out.
  PooledObject Alloc() override { return PooledObject(AllocTyped()); }
  void Free(PooledObject obj) override {
    if (auto typed = obj.Release<T>()) Free(std::move(typed));
  }
  // Fewer than 2 cached: drop all; else drop the most recent until n / 2 remain.
  void Shrink() override {
    const std::size_t n = m_CachedObjects.size();
    m_CachedObjects.resize(n < 2 ? 0 : n / 2);
  }
  std::size_t CachedCount() const override { return m_CachedObjects.size(); }

 private:
  std::vector<std::unique_ptr<T>> m_CachedObjects;
};

class ObjectPool {
 public:
  // The pool of T, created empty on the first request.
  template <class T>
  static ObjectPoolImp<T>& Get() {
    static ObjectPoolImp<T>* pool = nullptr;
    if (!pool) {
      auto made = std::make_unique<ObjectPoolImp<T>>();
      pool = made.get();
      Register(std::move(made));
    }
    return *pool;
  }
  // Logs "ObjectPool.Shrink" and shrinks every pool in creation order.
  static void Shrink();
  static std::size_t PoolCount();

 private:
  static void Register(std::unique_ptr<IObjectPool> pool);
};

}  // namespace Adaptra
