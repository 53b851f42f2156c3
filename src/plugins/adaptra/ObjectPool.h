#pragma once
// A typed object pool per type, for the main thread. Freed objects are cached
// as they are (not reset) and handed out again, most recent first.
#include <memory>
#include <vector>

namespace Adaptra {

class IObjectPool {
 public:
  virtual ~IObjectPool() = default;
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
