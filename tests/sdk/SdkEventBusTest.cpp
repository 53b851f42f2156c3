#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/EventManager.h"
#include "sdk/EventSpawner.h"
#include "sdk/NodeSubject.h"
#include "support/engine/WorldTest.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {

using namespace CorvaneKit;

struct PingEvent : Subject<PingEvent> {
  int value = 0;
  PingEvent& Data(int v) {
    value = v;
    return *this;
  }
};
struct NeverSubscribedEvent : Subject<NeverSubscribedEvent> {};

// Records what it receives into a shared log, and may run a reaction.
struct Recorder : IEventHandler<PingEvent> {
  Recorder(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
  void OnNotify(PingEvent& e) override {
    log.push_back(name + ":" + std::to_string(e.value));
    if (reaction) reaction();
  }
  std::string name;
  std::vector<std::string>& log;
  std::function<void()> reaction;
};

// A component that subscribes itself, the way the game's handlers do.
class PingComponent : public engine::Behaviour, public IEventHandler<PingEvent> {
 public:
  void OnNotify(PingEvent& e) override { received.push_back(e.value); }
  std::vector<int> received;
};

class SdkEventBusTest : public testsupport::WorldTest {
 protected:
  static EventManager& Bus() { return EventManager::Instance(); }
  std::vector<std::string> log;
  std::shared_ptr<Recorder> Make(std::string name) { return std::make_shared<Recorder>(std::move(name), log); }
  void Raise(int v) { EventManager::Instance().Trigger<PingEvent>()->Data(v).Trigger(); }
};

TEST_F(SdkEventBusTest, RaisingAnUnsubscribedTypeNotifiesNobodyAndMakesNoTemplate) {
  auto event = Bus().Trigger<NeverSubscribedEvent>();
  ASSERT_NE(event, nullptr);
  event->Trigger();
  EXPECT_FALSE(Bus().HasTemplate<NeverSubscribedEvent>());
  // Unsubscribing from a type never subscribed to changes nothing either.
  auto stranger = std::make_shared<EventFunctor<NeverSubscribedEvent>>(nullptr);
  EXPECT_TRUE(Bus().Unsubscribe<NeverSubscribedEvent>(stranger));
  EXPECT_FALSE(Bus().HasTemplate<NeverSubscribedEvent>());
}

TEST_F(SdkEventBusTest, OneHandlerObjectIsOneSubscriberButOneCallbackTwiceIsTwo) {
  auto a = Make("a");
  EXPECT_TRUE(Bus().Subscribe<PingEvent>(a));
  EXPECT_TRUE(Bus().Subscribe<PingEvent>(a));
  int calls = 0;
  auto callback = [&calls](PingEvent&) { ++calls; };
  auto f1 = Bus().Subscribe<PingEvent>(callback);
  auto f2 = Bus().Subscribe<PingEvent>(callback);
  EXPECT_NE(f1, f2);
  Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
  EXPECT_EQ(calls, 2);

  // Unsubscribing one functor, and one that never subscribed, leaves the rest.
  EXPECT_TRUE(Bus().Unsubscribe<PingEvent>(f1));
  EXPECT_TRUE(Bus().Unsubscribe<PingEvent>(Make("stranger")));
  Raise(2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(log.back(), "a:2");
}

TEST_F(SdkEventBusTest, DeliveryFollowsTheSnapshotTakenWhenTheEventWasTaken) {
  auto a = Make("a"), b = Make("b"), late = Make("late");
  Bus().Subscribe<PingEvent>(a);
  Bus().Subscribe<PingEvent>(b);
  // While the first event is delivered, a removes itself and adds `late`.
  a->reaction = [&] {
    a->reaction = nullptr;
    Bus().Unsubscribe<PingEvent>(a);
    Bus().Subscribe<PingEvent>(late);
  };
  Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "b:1"}));
  log.clear();
  Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b:2", "late:2"}));

  // An event taken before a change keeps the subscribers of its moment.
  auto taken = Bus().Trigger<PingEvent>();
  Bus().Unsubscribe<PingEvent>(b);
  log.clear();
  taken->Data(3).Trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"b:3", "late:3"}));
}

TEST_F(SdkEventBusTest, EventsTakenInARowAreIndependentObjects) {
  Bus().Subscribe<PingEvent>(Make("a"));
  auto first = Bus().Trigger<PingEvent>();
  auto second = Bus().Trigger<PingEvent>();
  EXPECT_NE(first, second);
  first->Data(7);
  EXPECT_EQ(second->value, 0);
  second->Trigger();
  first->Trigger();
  EXPECT_EQ(log, (std::vector<std::string>{"a:0", "a:7"}));
  // The template's own payload never changes.
  EXPECT_EQ(Bus().Trigger<PingEvent>()->value, 0);
}

TEST_F(SdkEventBusTest, AThrowingHandlerEndsDeliveryAndReachesTheRaiser) {
  auto a = Make("a"), b = Make("b");
  a->reaction = [] { throw std::runtime_error("handler failed"); };
  Bus().Subscribe<PingEvent>(a);
  Bus().Subscribe<PingEvent>(b);
  EXPECT_THROW(Raise(1), std::runtime_error);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
}

TEST_F(SdkEventBusTest, ARaiseFromAnotherThreadIsDeliveredAtOnceOnThatThread) {
  std::thread::id deliveredOn;
  bool delivered = false;
  auto f = Bus().Subscribe<PingEvent>([&](PingEvent&) { deliveredOn = std::this_thread::get_id(); });
  std::thread::id raiser;
  std::thread worker([&] {
    raiser = std::this_thread::get_id();
    Raise(1);
    delivered = deliveredOn == raiser;  // before Trigger returned
  });
  worker.join();
  EXPECT_TRUE(delivered);
  // Nothing went to the main-thread queue.
  EXPECT_FALSE(EventSpawner::HasInstance());
}

TEST_F(SdkEventBusTest, AComponentSubscribesItselfAndStaysCalledUntilItUnsubscribes) {
  auto* go = engine::GameObject::Create("handler");
  auto* c = go->AddComponent<PingComponent>();
  EXPECT_TRUE(Bus().Subscribe<PingEvent>(c));
  EXPECT_TRUE(Bus().Subscribe<PingEvent>(c));
  Raise(1);
  EXPECT_EQ(c->received, (std::vector<int>{1}));
  EXPECT_TRUE(Bus().Unsubscribe<PingEvent>(c));
  Raise(2);
  EXPECT_EQ(c->received, (std::vector<int>{1}));

  // Destroyed without unsubscribing: the bus keeps it alive and calling it is safe.
  Bus().Subscribe<PingEvent>(c);
  std::weak_ptr<engine::Object> alive = c->shared_from_this();
  engine::DestroyImmediate(go);
  EXPECT_FALSE(alive.expired());
  Raise(3);
  EXPECT_EQ(std::static_pointer_cast<PingComponent>(alive.lock())->received, (std::vector<int>{1, 3}));
}

TEST_F(SdkEventBusTest, AFreshWorldStartsWithAFreshBus) {
  Bus().Subscribe<PingEvent>(Make("a"));
  engine::World::Reset();
  EXPECT_FALSE(EventManager::Instance().HasTemplate<PingEvent>());
  EventManager::Instance().Trigger<PingEvent>()->Trigger();
  EXPECT_TRUE(log.empty());
}

TEST_F(SdkEventBusTest, TheMainThreadQueueDeliversInOrderAtTheNextFrameStep) {
  EventSpawner::Instance();  // made on the main thread before anyone posts
  auto a = Make("a");
  Bus().Subscribe<PingEvent>(a);
  // A handler posting during the drain is delivered in the same drain.
  a->reaction = [&] {
    if (log.size() == 1) Bus().Trigger<PingEvent>()->Data(9).TriggerInMainThread();
  };
  std::thread worker([&] {
    Bus().Trigger<PingEvent>()->Data(1).TriggerInMainThread();
    Bus().Trigger<PingEvent>()->Data(2).TriggerInMainThread();
  });
  worker.join();
  EXPECT_TRUE(log.empty());
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2", "a:9"}));
}

TEST_F(SdkEventBusTest, AThrowingHandlerInTheDrainLeavesTheRestForTheNextFrame) {
  auto a = Make("a");
  a->reaction = [&] {
    if (log.size() == 1) throw std::runtime_error("first fails");
  };
  Bus().Subscribe<PingEvent>(a);
  testsupport::CapturingLogHandler* capture = nullptr;
  auto handler = std::make_shared<testsupport::CapturingLogHandler>();
  capture = handler.get();
  engine::Debug::SetHandler(handler);
  Bus().Trigger<PingEvent>()->Data(1).TriggerInMainThread();
  Bus().Trigger<PingEvent>()->Data(2).TriggerInMainThread();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:2"}));
  engine::Debug::SetHandler(nullptr);
  EXPECT_TRUE(capture->Contains("first fails"));
}

TEST_F(SdkEventBusTest, NodeSubjectCarriesAnObjectsOwnBus) {
  auto* node = engine::GameObject::Create("node");
  auto* bare = engine::GameObject::Create("bare");
  node->AddComponent<NodeSubject>();
  auto a = Make("a");
  EXPECT_TRUE(Node_NodeSubject::Subscribe<PingEvent>(node, a));
  EXPECT_FALSE(Node_NodeSubject::Subscribe<PingEvent>(bare, a));
  EXPECT_FALSE(Node_NodeSubject::Subscribe<PingEvent>(nullptr, a));
  EXPECT_FALSE(Node_NodeSubject::Unsubscribe<PingEvent>(bare, a));

  Node_NodeSubject::Notification<PingEvent>(node)->Data(1).Trigger();
  // Missing node or component: an empty event that reaches nobody.
  Node_NodeSubject::Notification<PingEvent>(bare)->Data(2).Trigger();
  Node_NodeSubject::Notification<PingEvent>(nullptr)->Data(3).Trigger();
  // The object's bus is not the process-wide one.
  Raise(4);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
  EXPECT_TRUE(Node_NodeSubject::Unsubscribe<PingEvent>(node, a));
  Node_NodeSubject::Notification<PingEvent>(node)->Trigger();
  EXPECT_EQ(log.size(), 1u);
}

}  // namespace
