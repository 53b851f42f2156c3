// Whether a manager exists: answered without its lock while none is held,
// right across world resets, destruction and other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "engine/Threads.h"
#include "support/engine/WorldTest.h"

namespace manager_instance_test {

using namespace engine;

class ProbeManager : public Manager<ProbeManager> {};

class ManagerInstanceTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    MainThreadDispatcher::MarkMainThread();
  }
};

// Runs `work` on another thread and waits for it.
template <class F>
void OnAnotherThread(F work) {
  std::thread worker(work);
  worker.join();
}

TEST_F(ManagerInstanceTest, FollowsCreationDestructionAndResets) {
  EXPECT_FALSE(ProbeManager::HasInstance());
  ProbeManager* first = ProbeManager::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(ProbeManager::HasInstance());
  bool seenElsewhere = false;
  OnAnotherThread([&] { seenElsewhere = ProbeManager::HasInstance(); });
  EXPECT_TRUE(seenElsewhere);

  World::Reset();  // the instance goes with its world
  OnAnotherThread([&] { seenElsewhere = ProbeManager::HasInstance(); });
  EXPECT_FALSE(seenElsewhere);
  EXPECT_FALSE(ProbeManager::HasInstance());

  ProbeManager* second = ProbeManager::Instance();
  EXPECT_TRUE(ProbeManager::HasInstance());
  EXPECT_EQ(ProbeManager::Instance(), second);
  DestroyImmediate(second->gameObject());
  EXPECT_FALSE(ProbeManager::HasInstance());
  OnAnotherThread([&] { seenElsewhere = ProbeManager::HasInstance(); });
  EXPECT_FALSE(seenElsewhere);
  EXPECT_FALSE(ProbeManager::HasInstance());
}

// A thread that keeps asking sees the instance another thread creates, and
// "none" again once the world was reset.
TEST_F(ManagerInstanceTest, AnotherThreadSeesTheInstanceComeAndGo) {
  std::atomic<bool> stop{false};
  std::atomic<int> seenTrue{0};
  std::thread reader([&] {
    while (!stop.load())
      if (ProbeManager::HasInstance()) ++seenTrue;
  });
  ProbeManager* made = nullptr;
  OnAnotherThread([&] { made = ProbeManager::Instance(); });  // created off the main thread
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(ProbeManager::HasInstance());
  EXPECT_EQ(ProbeManager::Instance(), made);
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (seenTrue.load() == 0 && std::chrono::steady_clock::now() < limit) std::this_thread::yield();
  stop = true;
  reader.join();
  EXPECT_GT(seenTrue.load(), 0);

  World::Reset();
  bool after = true;
  OnAnotherThread([&] { after = ProbeManager::HasInstance(); });
  EXPECT_FALSE(after);
  EXPECT_FALSE(ProbeManager::HasInstance());
}

}  // namespace manager_instance_test
