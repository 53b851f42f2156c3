#pragma once
// Window bindings against their shipped layouts: a window set up on its whole
// layout binds every child; set up on the layout less one bound child, the
// bind fails, names the layout and the path in the log, and the window goes
// on without it. Shared by the event folders' window tests.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "support/engine/WorldTest.h"
#include "ui/CodeGenView.h"

namespace windowbindtest {

struct MissingChildCase {
  std::string layout;   // under resources/UI
  std::string removed;  // one of the bound paths
  // Attaches the window's controller to `root`, runs its set-up, and gives its view.
  std::function<const Corvane::CodeGenView*(engine::GameObject* root)> attach;
};

template <class W>
const Corvane::CodeGenView* Attach(engine::GameObject* root) {
  auto* window = root->AddComponent<W>();
  window->SetUpWindow();
  return &window->view();
}

inline void ExpectTheBindFailsWithoutTheChild(const MissingChildCase& c) {
  SCOPED_TRACE(c.layout + " less " + c.removed);
  engine::GameObject* whole = engine::Resources::InstantiateLayout("UI/" + c.layout);
  ASSERT_NE(whole, nullptr);
  const Corvane::CodeGenView* view = c.attach(whole);
  ASSERT_NE(view, nullptr);
  for (const std::string& missing : view->MissingPaths()) ADD_FAILURE() << "the shipped layout lacks " << missing;
  bool declared = false;
  for (const std::string& path : view->BoundPaths()) declared = declared || path == c.removed;
  EXPECT_TRUE(declared) << "the view binds " << c.removed;
  engine::Destroy(whole);
  engine::World::Step(1.0 / 60);

  engine::GameObject* broken = engine::Resources::InstantiateLayout("UI/" + c.layout);
  ASSERT_NE(broken, nullptr);
  engine::GameObject* child = broken->Find(c.removed);
  ASSERT_NE(child, nullptr);
  engine::DestroyImmediate(child);
  auto log = std::make_shared<testsupport::CapturingLogHandler>();
  auto saved = engine::Debug::Handler();
  engine::Debug::SetHandler(log);
  view = c.attach(broken);
  engine::Debug::SetHandler(saved);
  ASSERT_NE(view, nullptr);
  // The child and whatever the view binds under it.
  ASSERT_FALSE(view->MissingPaths().empty());
  EXPECT_EQ(view->MissingPaths().front().rfind(c.removed, 0), 0u);
  for (const std::string& missing : view->MissingPaths())
    EXPECT_EQ(missing.rfind(c.removed, 0), 0u) << missing << " is bound although it is in the layout";
  const std::string name = c.layout.substr(c.layout.rfind('/') + 1);
  EXPECT_TRUE(log->Contains("layout \"" + name + "\" lacks \"" + c.removed + "\""));
  engine::Destroy(broken);
  engine::World::Step(1.0 / 60);
}

}  // namespace windowbindtest
