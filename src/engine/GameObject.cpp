#include "engine/GameObject.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_GAMEOBJECT_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(ENGINE_GAMEOBJECT_ASAN)
#define ENGINE_GAMEOBJECT_ASAN 1
#endif
#ifdef ENGINE_GAMEOBJECT_ASAN
#include <sanitizer/asan_interface.h>
#endif

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/TreeChanges.h"
#include "engine/World.h"

namespace engine {
namespace {

// A made object and its first transform share one allocation: a build makes
// thousands of pairs, and one allocation each instead of two is a good part
// of their cost. Each part keeps its own count, so either may go first (a
// plain transform replaced by a rectangle one); the block is freed with the
// last of its parts. A part that does not fit is allocated on its own.
class PairBlock {
 public:
  static PairBlock* Make() { return new PairBlock; }
  PairBlock(const PairBlock&) = delete;
  PairBlock& operator=(const PairBlock&) = delete;

  void* Take(std::size_t bytes, std::size_t align) {
    const std::size_t start = (used_ + align - 1) / align * align;
    if (align > alignof(std::max_align_t) || start + bytes > kCapacity) return nullptr;
    used_ = start + bytes;
    parts_.fetch_add(1, std::memory_order_relaxed);
    return storage_ + start;
  }
  // False when `p` is not from this block. The block may be gone after a true.
  bool Give(void* p, [[maybe_unused]] std::size_t bytes) noexcept {
    const auto at = reinterpret_cast<std::uintptr_t>(p), begin = reinterpret_cast<std::uintptr_t>(storage_);
    if (at < begin || at >= begin + kCapacity) return false;
#ifdef ENGINE_GAMEOBJECT_ASAN
    ASAN_POISON_MEMORY_REGION(p, bytes);  // a use after the part's end is still caught
#endif
    Release();
    return true;
  }
  void Release() noexcept {
    if (parts_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }

 private:
  PairBlock() = default;
  ~PairBlock() = default;

  // Each part with its count block (a few words) beside it.
  static constexpr std::size_t kCapacity = (sizeof(GameObject) + sizeof(RectTransform) + 128 + 15) / 16 * 16;
  std::atomic<int> parts_{1};  // the maker holds the block while it makes the parts
  std::size_t used_ = 0;
  alignas(std::max_align_t) unsigned char storage_[kCapacity];
};

// The maker's hold on a block, let go once the parts hold it.
struct PairHold {
  PairBlock* block = PairBlock::Make();
  PairHold() = default;
  PairHold(const PairHold&) = delete;
  PairHold& operator=(const PairHold&) = delete;
  ~PairHold() { block->Release(); }
};

// Out of line, so that the compiler does not take a block's part for what it frees here.
template <class T>
[[gnu::noinline]] void FreeAlone(T* p, std::size_t n) noexcept {
  std::allocator<T>().deallocate(p, n);
}

template <class T>
struct PairAllocator {
  using value_type = T;
  PairBlock* block;
  explicit PairAllocator(PairBlock* b) noexcept : block(b) {}
  template <class U>
  PairAllocator(const PairAllocator<U>& other) noexcept : block(other.block) {}
  T* allocate(std::size_t n) {
    if (void* p = block->Take(n * sizeof(T), alignof(T))) return static_cast<T*>(p);
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (!block->Give(p, n * sizeof(T))) FreeAlone(p, n);
  }
  template <class U>
  bool operator==(const PairAllocator<U>& other) const noexcept {
    return block == other.block;
  }
};

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  return parts;
}

GameObject* FindByName(GameObject* go, std::string_view name) {
  if (go->IsDestroyed() || !go->ActiveInHierarchy()) return nullptr;
  if (go->Name() == name) return go;
  for (const auto& child : go->Children())
    if (GameObject* found = FindByName(child.get(), name)) return found;
  return nullptr;
}

}  // namespace

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent, bool rect) {
  std::shared_ptr<GameObject> go;
  std::shared_ptr<Transform> t;
  {
    const PairHold hold;
    go = std::allocate_shared<GameObject>(PairAllocator<GameObject>(hold.block));
    go->SetName(std::move(name));
    if (rect) {
      auto made = std::allocate_shared<RectTransform>(PairAllocator<RectTransform>(hold.block));
      detail::NoteFrameHooks(made.get());
      t = std::move(made);
    } else {
      t = std::allocate_shared<Transform>(PairAllocator<Transform>(hold.block));
      detail::NoteFrameHooks(t.get());
    }
  }
  t->owner_ = go.get();
  t->awoken_ = true;
  go->transform_ = t.get();
  go->components_.reserve(2);  // most objects get one component beside their transform
  go->components_.push_back(std::move(t));
  GameObject* raw = go.get();
  if (parent && !parent->IsDestroyed()) {
    go->parent_ = parent;
    parent->children_.push_back(std::move(go));
  } else {
    World::Roots().push_back(std::move(go));
  }
  detail::MarkTreeChangedAt(raw);
  raw->RefreshActiveInHierarchy();
  return raw;
}

GameObject* GameObject::FindInScene(std::string_view nameOrPath) {
  auto roots = World::Roots();
  if (nameOrPath.find('/') != std::string_view::npos) {
    auto parts = SplitPath(nameOrPath);
    if (parts.empty()) return nullptr;
    for (auto& root : roots) {
      if (root->IsDestroyed() || root->Name() != parts.front()) continue;
      GameObject* go = root.get();
      for (size_t i = 1; go && i < parts.size(); ++i) {
        GameObject* next = nullptr;
        for (const auto& child : go->children_)
          if (!child->IsDestroyed() && child->Name() == parts[i]) { next = child.get(); break; }
        go = next;
      }
      if (go && go->ActiveInHierarchy()) return go;
    }
    return nullptr;
  }
  for (auto& root : roots)
    if (GameObject* found = FindByName(root.get(), nameOrPath)) return found;
  return nullptr;
}

std::vector<GameObject*> GameObject::Roots() {
  std::vector<GameObject*> out;
  for (auto& r : World::Roots())
    if (!r->IsDestroyed()) out.push_back(r.get());
  return out;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

namespace {

// The components and children a refresh walks, held (and kept alive) while
// its callbacks run, since they may add, remove or destroy them. One stack
// per thread serves every refresh under way, each with its own top part,
// instead of two copies per object.
template <class T>
class HeldCopies {
 public:
  explicit HeldCopies(const std::vector<std::shared_ptr<T>>& items) : stack_(Stack()), base_(stack_.size()) {
    stack_.insert(stack_.end(), items.begin(), items.end());
    count_ = items.size();
  }
  ~HeldCopies() { stack_.resize(base_); }
  HeldCopies(const HeldCopies&) = delete;
  HeldCopies& operator=(const HeldCopies&) = delete;
  std::size_t size() const { return count_; }
  // Read again after each callback: the stack's storage may have moved.
  T* operator[](std::size_t i) const { return stack_[base_ + i].get(); }

 private:
  static std::vector<std::shared_ptr<T>>& Stack() {
    // The engine's library is linked, never opened later, so its thread
    // data sits in the threads' first block and needs no lookup call.
    [[gnu::tls_model("initial-exec")]] thread_local std::vector<std::shared_ptr<T>> stack;
    return stack;
  }
  std::vector<std::shared_ptr<T>>& stack_;
  std::size_t base_;
  std::size_t count_ = 0;
};

}  // namespace

void GameObject::RefreshActiveInHierarchy(const detail::SubtreeChange* top) {
  bool now = activeSelf_ && !destroyed_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // The topmost object the change reaches marks it for the tree; the objects
  // below it share that mark.
  std::optional<detail::SubtreeChange> own;
  if (top) top->Below(this);
  else top = &own.emplace(this);
  const HeldCopies<Component> components(components_);  // callbacks may add or remove components
  for (std::size_t i = 0; i < components.size(); ++i) {
    Component* c = components[i];
    if (c->IsDestroyed()) continue;
    if (now) {
      if (!c->awoken_) {
        c->awoken_ = true;
        c->OnAttachedAwake();
      } else if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        if (b->Enabled()) World::Enable(b);
      }
    } else if (c->IsBehaviour()) {
      World::Disable(static_cast<Behaviour*>(c));
    }
    if (activeInHierarchy_ != now) return;  // a callback flipped us again
  }
  if (children_.empty()) return;  // most objects of a tree are leaves
  const HeldCopies<GameObject> children(children_);
  for (std::size_t i = 0; i < children.size(); ++i)
    if (GameObject* child = children[i]; !child->IsDestroyed()) child->RefreshActiveInHierarchy(top);
}

std::vector<std::shared_ptr<GameObject>>& GameObject::SiblingList() const {
  return parent_ ? parent_->children_ : World::Roots();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_ || destroyed_) return;
  if (parent && (parent == this || parent->IsChildOf(this))) {
    Debug::LogError("SetParent: '" + Name() + "' cannot become a child of its own descendant");
    return;
  }
  if (parent && parent->IsDestroyed()) return;
  const Matrix4x4 oldWorld = transform_->LocalToWorldMatrix();
  const Quaternion oldRotation = transform_->Rotation();
  const Vector3 oldScale = transform_->LossyScale();

  detail::MarkTreeChangedAt(this, detail::TreeChange::Leaving);
  auto& siblings = SiblingList();
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  std::shared_ptr<GameObject> self = *it;
  siblings.erase(it);
  parent_ = parent;
  detail::NoteTransformWrite();  // every world matrix below has a new chain
  SiblingList().push_back(self);
  if (!parent) persistent_ = false;
  detail::MarkTreeChangedAt(this, detail::TreeChange::Arriving);

  if (worldPositionStays) {
    Transform* pt = parent ? parent->transform_ : nullptr;
    Matrix4x4 local = pt ? pt->WorldToLocalMatrix() * oldWorld : oldWorld;
    Quaternion parentRotation = pt ? pt->Rotation() : Quaternion{};
    Vector3 parentScale = pt ? pt->LossyScale() : Vector3::One();
    auto safeDiv = [](float a, float b) { return b == 0 ? 0.f : a / b; };
    transform_->SetLocalRotation(parentRotation.Inverse() * oldRotation);
    transform_->SetLocalScale({safeDiv(oldScale.x, parentScale.x), safeDiv(oldScale.y, parentScale.y),
                               safeDiv(oldScale.z, parentScale.z)});
    transform_->SetLocalPosition(local.Translation());
  }
  RefreshActiveInHierarchy();
  // Every behaviour of the moved subtree hears it; one may destroy others.
  std::vector<Ref<Behaviour>> listeners;
  for (Behaviour* b : GetComponentsInChildren<Behaviour>(true)) listeners.emplace_back(b);
  for (Ref<Behaviour>& b : listeners)
    if (Behaviour* live = b.Get()) live->OnTransformParentChanged();
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[index].get();
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* go = this;
  for (std::string_view part : SplitPath(path)) {
    const GameObject* next = nullptr;
    for (const auto& child : go->children_)
      if (!child->IsDestroyed() && child->Name() == part) { next = child.get(); break; }
    if (!next) return nullptr;
    go = next;
  }
  return const_cast<GameObject*>(go);
}

int GameObject::GetSiblingIndex() const {
  auto& siblings = SiblingList();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = SiblingList();
  int current = GetSiblingIndex();
  if (current < 0) return;
  int last = static_cast<int>(siblings.size()) - 1;
  index = std::clamp(index, 0, last);
  if (index == current) return;
  auto self = siblings[current];
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + index, std::move(self));
  detail::MarkTreeChangedAt(this);
}

GameObject* GameObject::Root() {
  GameObject* go = this;
  while (go->parent_) go = go->parent_;
  return go;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* go = this; go; go = go->parent_)
    if (go == ancestor) return true;
  return false;
}

bool GameObject::IsPersistent() const {
  const GameObject* go = this;
  while (go->parent_) go = go->parent_;
  return go->persistent_;
}

void GameObject::Reserve(std::size_t components, std::size_t children) {
  components_.reserve(components);
  children_.reserve(children);
}

Component* GameObject::AddComponentByName(std::string_view typeName) {
  return ComponentRegistry::AddTo(this, typeName);
}

Component* GameObject::Attach(std::shared_ptr<Component> component,
                              std::shared_ptr<Component> (*cloner)(const Component&)) {
  if (destroyed_) return nullptr;
  Component* raw = component.get();
  raw->owner_ = this;
  raw->cloner_ = cloner;
  raw->TypeId();  // complete now: its class is looked up once, here
  if (auto* t = detail::ComponentAs<Transform>(raw)) {
    // Replacing the transform (a plain one by a rectangle one) keeps its values.
    t->SetLocalPosition(transform_->LocalPosition());
    t->SetLocalRotation(transform_->LocalRotation());
    t->SetLocalScale(transform_->LocalScale());
    t->awoken_ = true;
    components_[0]->destroyed_ = true;
    components_[0] = std::move(component);
    transform_ = t;
    detail::NoteTransformWrite();  // the children's chains pass through the new one
    detail::MarkTreeChangedAt(this);
    return raw;
  }
  components_.push_back(std::move(component));
  detail::MarkTreeChangedAt(this);  // judged with the component in place
  if (activeInHierarchy_) {
    raw->awoken_ = true;
    raw->OnAttachedAwake();
  }
  return raw;
}

namespace detail {

Component* AddComponentErased(GameObject* go, ComponentMaker make, ComponentCloner clone,
                              ComponentMatcher asTransform) {
  // A transform is always there; asking for a RectTransform upgrades it.
  if (asTransform && go->transform_ && asTransform(*go->transform_)) return go->transform_;
  std::shared_ptr<Component> component = make();
  Component* raw = component.get();
  go->Attach(std::move(component), clone);
  return raw;
}

Component* FirstComponentErased(const GameObject* go, ComponentMatcher matches) {
  for (const auto& c : go->Components())
    if (!c->IsDestroyed() && matches(*c)) return c.get();
  return nullptr;
}

}  // namespace detail

void DontDestroyOnLoad(GameObject* object) {
  if (!object || object->IsDestroyed()) return;
  object->Root()->persistent_ = true;
}

namespace {

std::shared_ptr<GameObject> CloneTree(const GameObject* src) {
  auto copy = std::make_shared<GameObject>();
  copy->SetName(src->Name());
  copy->SetTag(src->Tag());
  copy->SetLayer(src->Layer());
  return copy;
}

}  // namespace

// Instantiate is a friend of GameObject: it builds the copy detached, then
// attaches it, so that Awake and OnEnable run once the whole tree exists.
GameObject* Instantiate(const GameObject* original, GameObject* parent, bool worldPositionStays) {
  if (!original || original->IsDestroyed()) return nullptr;
  std::function<std::shared_ptr<GameObject>(const GameObject*, GameObject*)> clone =
      [&](const GameObject* src, GameObject* newParent) {
        auto copy = CloneTree(src);
        copy->activeSelf_ = src->activeSelf_;
        copy->parent_ = newParent;
        for (const auto& c : src->components_) {
          if (c->IsDestroyed()) continue;
          std::shared_ptr<Component> cc;
          if (c.get() == src->transform_) {
            if (auto* rt = detail::ComponentAs<RectTransform>(c.get())) cc = std::make_shared<RectTransform>(*rt);
            else cc = std::make_shared<Transform>(*src->transform_);
            cc->owner_ = copy.get();
            cc->awoken_ = true;
            cc->TypeId();
            copy->transform_ = static_cast<Transform*>(cc.get());
            copy->components_.insert(copy->components_.begin(), std::move(cc));
            continue;
          }
          if (!c->cloner_ || !(cc = c->cloner_(*c))) {
            Debug::LogWarning("Instantiate: a component of '" + src->Name() + "' cannot be copied");
            continue;
          }
          cc->owner_ = copy.get();
          cc->cloner_ = c->cloner_;
          cc->TypeId();
          copy->components_.push_back(std::move(cc));
        }
        for (const auto& child : src->children_)
          if (!child->IsDestroyed()) copy->children_.push_back(clone(child.get(), copy.get()));
        return copy;
      };
  auto root = clone(original, nullptr);
  root->SetName(original->Name() + "(Clone)");
  GameObject* raw = root.get();
  World::Roots().push_back(std::move(root));
  detail::MarkTreeChangedAt(raw, detail::TreeChange::Added);
  if (parent && !parent->IsDestroyed()) raw->SetParent(parent, worldPositionStays);
  raw->RefreshActiveInHierarchy();
  return raw;
}

}  // namespace engine
