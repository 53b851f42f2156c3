// The level bus: arities, order, dispatch over a copy, removal of the last
// equal registration, and listeners that are gone, mismatched or throwing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "level/core/GameEventDispatcher.h"
#include "support/engine/WorldTest.h"

namespace leveltest {
namespace {

using Corvane::GameEventDispatcher;

// Checks how the level bus stores listeners and calls them. Recorder appends an entry for each
// call, so order and arguments are compared as one vector; Meddler changes the bus or dispatches
// again from inside a running dispatch; ListenerBehaviour ties a registration to an engine object
// that can be destroyed. Test and Meddler reach the same singleton bus. Cases clear the recorded
// calls between dispatches to judge each one alone.
struct Recorder {
  std::vector<std::string> calls;
  void Zero() { calls.push_back("zero"); }
  void One(int a) { calls.push_back("one " + std::to_string(a)); }
  void Two(int a, std::string b) { calls.push_back("two " + std::to_string(a) + " " + b); }
  void Three(int a, float b, bool c) {
    // std::to_string prints a float with six decimals, so 0.5f is recorded as 0.500000.
    calls.push_back("three " + std::to_string(a) + " " + std::to_string(b) + " " + (c ? "true" : "false"));
  }
  void Four(int a, int b, int c, const std::string& d) {
    calls.push_back("four " + std::to_string(a + b + c) + " " + d);
  }
  void A() { calls.push_back("A"); }
  void B() { calls.push_back("B"); }
  void Throws() {
    // Recorded before the throw, so the entry proves the call was made although the method never
    // returns normally.
    calls.push_back("throws");
    throw std::runtime_error("listener failed");
  }
  void ThrowsOther() {
    calls.push_back("throws other");
    // An int is not a std::exception, so a handler for that type alone would let it through.
    throw 42;
  }
};

// A listener that changes the bus while a dispatch runs.
struct Meddler {
  // Must be set before any method runs, since each one writes to it. The cases fill recorder and
  // key in this order by aggregate initialization.
  Recorder* recorder = nullptr;
  std::string key;
  void RemoveRecorderB() {
    recorder->calls.push_back("meddler");
    GameEventDispatcher::Instance()->RemoveListener(key, recorder, &Recorder::B);
  }
  void AddRecorderA() {
    recorder->calls.push_back("meddler");
    GameEventDispatcher::Instance()->AddListener(key, recorder, &Recorder::A);
  }
  // Does not use key. The entries on both sides of the inner dispatch show whether it ran at once
  // or was put off.
  void Nest() {
    recorder->calls.push_back("outer");
    GameEventDispatcher::Instance()->Dispatch("inner", 7);
    recorder->calls.push_back("outer done");
  }
};

class ListenerBehaviour : public engine::Behaviour {
 public:
  int calls = 0;
  void OnEvent() { ++calls; }
};

class GameEventDispatcherTest : public testsupport::WorldTest {
 protected:
  GameEventDispatcher* bus() { return GameEventDispatcher::Instance(); }
  Recorder r;
};

TEST_F(GameEventDispatcherTest, ListenersOfZeroToFourArgumentsGetTheirValues) {
  bus()->AddListener("e0", &r, &Recorder::Zero);
  bus()->AddListener("e1", &r, &Recorder::One);
  bus()->AddListener("e2", &r, &Recorder::Two);
  bus()->AddListener("e3", &r, &Recorder::Three);
  bus()->AddListener("e4", &r, &Recorder::Four);
  bus()->Dispatch("e0");
  bus()->Dispatch("e1", 5);
  // The string is built explicitly because types must match exactly; a bare literal is not the
  // std::string that Two takes.
  bus()->Dispatch("e2", 6, std::string("six"));
  bus()->Dispatch("e3", 7, 0.5f, true);
  const std::string text = "four";
  bus()->Dispatch("e4", 1, 2, 3, text);  // a const reference parameter matches its value type
  EXPECT_EQ(r.calls, (std::vector<std::string>{"zero", "one 5", "two 6 six", "three 7 0.500000 true", "four 6 four"}));
}

TEST_F(GameEventDispatcherTest, AListenerAddedTwiceIsCalledTwiceAndRemovalTakesTheLastOne) {
  bus()->AddListener("k", &r, &Recorder::A);
  bus()->AddListener("k", &r, &Recorder::B);
  bus()->AddListener("k", &r, &Recorder::A);
  bus()->Dispatch("k");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B", "A"}));
  EXPECT_EQ(bus()->ListenerCount("k"), 3u);

  r.calls.clear();
  // The list goes from A, B, A to A, B. Taking the first equal entry would have left B, A.
  bus()->RemoveListener("k", &r, &Recorder::A);
  bus()->Dispatch("k");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A", "B"})) << "the last A was removed, not the first";

  Recorder other;
  bus()->RemoveListener("k", &other, &Recorder::A);  // another owner: not equal
  // Removing under an unknown key does nothing, so the count below stays at 2.
  bus()->RemoveListener("absent", &r, &Recorder::A);
  EXPECT_EQ(bus()->ListenerCount("k"), 2u);

  bus()->RemoveListener("k", &r, &Recorder::A);
  bus()->RemoveListener("k", &r, &Recorder::B);
  EXPECT_FALSE(bus()->HasKey("k")) << "the key goes with its last listener";
  r.calls.clear();
  bus()->Dispatch("k");
  EXPECT_TRUE(r.calls.empty());
}

TEST_F(GameEventDispatcherTest, ADispatchWorksOnACopyOfTheList) {
  Meddler m{&r, "k"};
  bus()->AddListener("k", &m, &Meddler::RemoveRecorderB);
  bus()->AddListener("k", &r, &Recorder::B);
  // The dispatch walks a copy holding both listeners. Meddler takes B out of the live list, but
  // the copy still calls it; the next dispatch copies the shortened list.
  bus()->Dispatch("k");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"meddler", "B"})) << "removed during the dispatch, still called";
  r.calls.clear();
  bus()->Dispatch("k");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"meddler"}));
  // Empties the key, so the second half starts without listeners.
  bus()->RemoveListener("k", &m, &Meddler::RemoveRecorderB);

  bus()->AddListener("k", &m, &Meddler::AddRecorderA);
  r.calls.clear();
  bus()->Dispatch("k");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"meddler"})) << "added during the dispatch, not called";
  // Meddler has to go before the next dispatch, or it would record again and add another A. The A
  // it added earlier stays.
  bus()->RemoveListener("k", &m, &Meddler::AddRecorderA);
  r.calls.clear();
  bus()->Dispatch("k");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A"}));
}

TEST_F(GameEventDispatcherTest, NestedDispatchesRunToCompletionFirst) {
  Meddler m{&r, "outer"};
  bus()->AddListener("outer", &m, &Meddler::Nest);
  bus()->AddListener("inner", &r, &Recorder::One);
  bus()->Dispatch("outer");
  // The inner call lands between the two outer entries; a queued dispatch would put it after
  // "outer done".
  EXPECT_EQ(r.calls, (std::vector<std::string>{"outer", "one 7", "outer done"}));
}

TEST_F(GameEventDispatcherTest, MismatchedThrowingAndOwnerlessListenersDoNotStopTheOthers) {
  bus()->AddListener("k", &r, &Recorder::Throws);
  bus()->AddListener("k", &r, &Recorder::One);  // dispatched without arguments: mismatched
  bus()->AddListener("k", &r, &Recorder::ThrowsOther);
  // This overload takes a bare function and no owner. The lambda fails the test if the bus ever
  // runs it.
  bus()->AddListener("k", std::function<void()>([] { FAIL() << "a listener without an owner is skipped"; }));
  bus()->AddListener("k", &r, &Recorder::A);
  EXPECT_NO_THROW(bus()->Dispatch("k"));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"throws", "throws other", "A"}));

  // Argument types must match exactly: a float is not an int.
  r.calls.clear();
  bus()->AddListener("typed", &r, &Recorder::One);
  // B takes no arguments, so it matches neither of the dispatches below. The first calls nobody,
  // since 1.5f is not converted for One; the second reaches One alone.
  bus()->AddListener("typed", &r, &Recorder::B);
  EXPECT_NO_THROW(bus()->Dispatch("typed", 1.5f));
  EXPECT_EQ(r.calls, (std::vector<std::string>{}));
  bus()->Dispatch("typed", 2);
  EXPECT_EQ(r.calls, (std::vector<std::string>{"one 2"}));
}

TEST_F(GameEventDispatcherTest, AListenerWhoseOwnerIsGoneIsSkipped) {
  auto* go = engine::GameObject::Create("Listener");
  auto* owner = go->AddComponent<ListenerBehaviour>();
  bus()->AddListener("k", owner, &ListenerBehaviour::OnEvent);
  bus()->AddListener("k", &r, &Recorder::A);
  bus()->Dispatch("k");
  EXPECT_EQ(owner->calls, 1);
  // The owner is destroyed while its registration is still on the bus. Its counter is read before
  // this, because the pointer must not be used afterwards.
  engine::DestroyImmediate(go);
  r.calls.clear();
  EXPECT_NO_THROW(bus()->Dispatch("k"));
  EXPECT_EQ(r.calls, (std::vector<std::string>{"A"}));
}

}  // namespace
}  // namespace leveltest
