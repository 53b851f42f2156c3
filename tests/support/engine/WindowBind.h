#pragma once
// Sets a window controller up on a fresh copy of its layout, optionally with
// one child removed, the way the window manager does on creation: what the
// controller's view binding missed, what was logged, and whether the bind
// moved the layout root to its local zero.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "support/engine/WorldTest.h"

namespace testsupport {

struct WindowBind {
  bool made = false;
  std::vector<std::string> bound, missing;
  std::shared_ptr<CapturingLogHandler> log = std::make_shared<CapturingLogHandler>();
  bool atZero = false;
  // The line the bind logs for a child the layout lacks.
  static std::string Lacks(const std::string& layoutName, const std::string& path) {
    return "layout \"" + layoutName + "\" lacks \"" + path + "\"";
  }
};

// Records what a view bound (and missed) after its set-up.
template <class V>
void Record(const V& view, WindowBind& out) {
  out.made = true;
  out.bound = view.BoundPaths();
  out.missing = view.MissingPaths();
}

// Sets a part up on a fresh copy of `layout` without `removed` (a child path,
// or empty), the log captured: `setUp` attaches its controller or runs its
// view and records what it bound. A window's copy starts off its local zero
// (`window`), so that the result tells whether the bind moved it; a part bound
// where it is counts as at zero.
inline WindowBind BindLayout(const std::string& layout, const std::string& removed, bool window,
                             const std::function<void(engine::GameObject*, WindowBind&)>& setUp) {
  WindowBind out;
  engine::GameObject* go = engine::Resources::InstantiateLayout(layout, nullptr);
  EXPECT_TRUE(go) << layout << " does not load";
  if (!go) return out;
  if (window) go->transform()->SetLocalPosition({40, 30, 0});
  if (!removed.empty()) {
    engine::Transform* gone = go->transform()->Find(removed);
    EXPECT_TRUE(gone) << layout << " has no " << removed << " to remove";
    if (!gone) return out;
    engine::DestroyImmediate(gone->gameObject());
  }
  auto previous = engine::Debug::Handler();
  engine::Debug::SetHandler(out.log);
  setUp(go, out);
  engine::Debug::SetHandler(previous);
  out.atZero = !window || (go->transform()->LocalPosition().x == 0.f && go->transform()->LocalPosition().y == 0.f);
  return out;
}

// W: a window controller with `view()`; `layout`: its resource path
// ("UI/Common/Exit"); `removed`: a child path to delete first, or empty.
template <class W>
WindowBind BindWindow(const std::string& layout, const std::string& removed = {}) {
  return BindLayout(layout, removed, true, [](engine::GameObject* go, WindowBind& out) {
    W* window = go->AddComponent<W>();
    window->SetUpWindow();
    Record(window->view(), out);
  });
}

// One row of a window table: the layout's name in the log, how to set the
// window up, the child to remove and what the bind then misses (one entry per
// binding of that child or of one under it).
struct WindowCase {
  std::string name;  // the layout root's name
  std::function<WindowBind(const std::string& removed)> setUp;
  std::string removed;
  std::vector<std::string> missing;
};

template <class W>
std::function<WindowBind(const std::string&)> WindowOn(std::string layout) {
  return [layout](const std::string& removed) { return BindWindow<W>(layout, removed); };
}

// On its whole layout the window binds everything, logs no missing child and
// moves the root to zero; without `removed` the bind misses exactly that and
// logs the layout and the path.
inline void ExpectBindsWholeAndFailsWithout(const WindowCase& c) {
  SCOPED_TRACE(c.name);
  const WindowBind whole = c.setUp("");
  ASSERT_TRUE(whole.made);
  EXPECT_FALSE(whole.bound.empty());
  EXPECT_EQ(whole.missing, std::vector<std::string>{});
  EXPECT_TRUE(whole.atZero);
  EXPECT_FALSE(whole.log->Contains("lacks"));

  const WindowBind broken = c.setUp(c.removed);
  ASSERT_TRUE(broken.made);
  EXPECT_EQ(broken.missing, c.missing);
  std::string logged;
  for (const auto& entry : broken.log->entries) logged += entry.second + "\n";
  EXPECT_TRUE(broken.log->Contains(WindowBind::Lacks(c.name, c.removed))) << logged;
}

}  // namespace testsupport
