/*
 * Exercises the provider lists through a small hook whose defaults decline, and a keyed list of
 * functions. A round asks the providers in the order they were added; those that decline do not
 * count as answers, so a round without an answer comes back empty and OrDefault supplies the
 * fallback. That keeps "nobody serves this" apart from a real false or 0. The later tests change a
 * list from inside its own running round and check who is still called in that round and who waits
 * for the next.
 */
#include "engine/ProviderList.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// A hook with a flag question, a count and a notice; its defaults decline.
class IHook {
 public:
  virtual ~IHook() = default;
  // The false here goes through DeclineAnswer, so a list treats it as not served, while a plain
  // false from an override counts as an answer.
  virtual bool Open(std::function<void()> /*next*/) { return engine::DeclineAnswer(false); }
  virtual int Points() { return engine::DeclineAnswer(0); }
  virtual void Notice(std::vector<std::string>& /*log*/) { engine::DeclineAnswer(); }
};

// Answers every member, recording when it is asked.
struct Answering : IHook {
  Answering(std::string name, bool opens, int points) : name(std::move(name)), opens(opens), points(points) {}
  bool Open(std::function<void()> next) override {
    ++asked;
    // Only a provider that opens keeps the continuation; one that declines drops its own copy, and
    // the caller's stays usable for the next provider.
    if (opens) kept = std::move(next);
    return opens;
  }
  int Points() override { return points; }
  void Notice(std::vector<std::string>& log) override { log.push_back(name); }
  std::string name;
  bool opens;
  int points;
  int asked = 0;
  std::function<void()> kept;
};

// Serves nothing of the hook.
struct Silent : IHook {};

// Asks the providers in turn until one opens, and gives false when none answers. The wrapping in
// RunOnce comes before the round because Open takes its argument by value: every provider asked
// gets a copy, and all copies must share one single run.
bool OpenAll(const engine::ProviderList<IHook>& list, std::function<void()> next) {
  next = engine::RunOnce(std::move(next));
  return engine::OrDefault(list.FirstTrue([&](IHook& p) { return p.Open(next); }), [] { return false; });
}

TEST(ProviderListTest, ProvidersAreCalledInTheOrderAddedAndAnAddedOneStaysOnce) {
  engine::ProviderList<IHook> list;
  Answering a("a", false, 1), b("b", false, 2), c("c", false, 3);
  list.Add(&b);
  list.Add(&a);
  list.Add(&b);  // already there: keeps its first place
  // A null adds no entry, so the rounds below can call every entry without a check.
  list.Add(nullptr);
  list.Add(&c);
  std::vector<std::string> log;
  // All reports whether some provider answered, not whether all of them did.
  EXPECT_TRUE(list.All([&](IHook& p) { p.Notice(log); }));
  EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c"}));

  list.Remove(&a);
  log.clear();
  list.All([&](IHook& p) { p.Notice(log); });
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(list.Size(), 2u);
}

TEST(ProviderListTest, TheFirstProviderThatOpensOwnsTheContinuationAndTheLaterOnesAreNotAsked) {
  engine::ProviderList<IHook> list;
  Answering declines("declines", false, 0), opens("opens", true, 0), later("later", true, 0);
  list.Add(&declines);
  list.Add(&opens);
  list.Add(&later);
  int ran = 0;
  EXPECT_TRUE(OpenAll(list, [&] { ++ran; }));
  EXPECT_EQ(declines.asked, 1);
  EXPECT_EQ(opens.asked, 1);
  // This one would open too, but the round ends at the first true and never reaches it.
  EXPECT_EQ(later.asked, 0);
  ASSERT_TRUE(opens.kept);
  auto copy = opens.kept;
  opens.kept();
  copy();  // a second holder of the step runs nothing more
  EXPECT_EQ(ran, 1);
}

TEST(ProviderListTest, AnswersFoldAndAMemberNoProviderServesFallsToTheDefault) {
  engine::ProviderList<IHook> list;
  // Adds up the points of the providers that answer. The fallback of -1 cannot come out of adding
  // the points used here, so it shows that Fold returned nothing instead of a total of 0.
  auto sum = [&] {
    return engine::OrDefault(
        list.Fold(0, [](IHook& p) { return p.Points(); }, [](int total, int points) { return total + points; }),
        [] { return -1; });  // the hook's default
  };
  EXPECT_EQ(sum(), -1) << "no provider";
  Silent silent;
  list.Add(&silent);
  EXPECT_EQ(sum(), -1) << "a provider that serves nothing of it";
  // The only provider inherits the declining Notice, so the round reached it and still reports
  // that nobody answered.
  EXPECT_FALSE(list.All([](IHook& p) {
    std::vector<std::string> log;
    p.Notice(log);
  }));
  Answering a("a", false, 2), b("b", true, 5);
  list.Add(&a);
  list.Add(&b);
  // The silent provider is still in the list but adds nothing: 0 + 2 + 5 = 7.
  EXPECT_EQ(sum(), 7);
  EXPECT_EQ(list.FirstTrue([](IHook& p) { return p.Open({}); }), std::optional<bool>(true));
  b.opens = false;
  EXPECT_EQ(list.FirstTrue([](IHook& p) { return p.Open({}); }), std::optional<bool>(false))
      << "answered, none opened: not the default";
}

TEST(ProviderListTest, FirstKeepsTheEarliestAnswerWhenNoneWins) {
  engine::ProviderList<IHook> list;
  Answering a("a", false, 0), b("b", false, 4), c("c", false, 9);
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  // First takes the earliest answer that passes the test; when none passes, it falls back to an
  // answer that was given instead of coming back empty.
  auto nonZero = [&] { return list.First([](IHook& p) { return p.Points(); }, [](int v) { return v != 0; }); };
  // The 0 of a fails the test, the 4 of b passes, and the 9 of c comes too late.
  EXPECT_EQ(nonZero(), std::optional<int>(4));
  b.points = 0;
  c.points = 0;
  EXPECT_EQ(nonZero(), std::optional<int>(0));
}

// A provider that asks another list inside its own answer keeps that answer.
TEST(ProviderListTest, ANestedListDoesNotTakeTheOuterProvidersAnswer) {
  engine::ProviderList<IHook> inner;
  Silent silent;
  inner.Add(&silent);
  struct Nesting : IHook {
    explicit Nesting(engine::ProviderList<IHook>& inner) : inner(inner) {}
    int Points() override {
      // The total is dropped on purpose. What matters is that the inner round ends on a declined
      // answer just before this method returns its own 3, and that decline must not be charged to
      // the outer call.
      inner.Fold(0, [](IHook& p) { return p.Points(); }, [](int t, int v) { return t + v; });
      return 3;
    }
    engine::ProviderList<IHook>& inner;
  } nesting(inner);
  engine::ProviderList<IHook> outer;
  outer.Add(&nesting);
  EXPECT_EQ(outer.Fold(0, [](IHook& p) { return p.Points(); }, [](int t, int v) { return t + v; }),
            std::optional<int>(3));
}

TEST(ProviderListTest, AProviderRemovedDuringARoundIsNotCalled) {
  engine::ProviderList<IHook> list;
  std::vector<std::string> log;
  Answering last("last", false, 0);
  // Removes a provider whose turn is still to come and adds another, both from inside the running
  // round. On the second round both calls repeat and change nothing, as the victim is gone and the
  // newcomer already listed.
  struct Remover : IHook {
    void Notice(std::vector<std::string>& log) override {
      log.push_back("remover");
      list->Remove(victim);
      list->Add(newcomer);
    }
    engine::ProviderList<IHook>* list = nullptr;
    IHook* victim = nullptr;
    IHook* newcomer = nullptr;
  } remover;
  Answering added("added", false, 0);
  remover.list = &list;
  remover.victim = &last;
  remover.newcomer = &added;
  list.Add(&remover);
  list.Add(&last);
  list.All([&](IHook& p) { p.Notice(log); });
  // The victim is skipped although the round had begun with it in the list, and the newcomer waits
  // for the next round.
  EXPECT_EQ(log, (std::vector<std::string>{"remover"}));
  log.clear();
  list.All([&](IHook& p) { p.Notice(log); });
  EXPECT_EQ(log, (std::vector<std::string>{"remover", "added"}));
}

// The list is walked in place: a provider that removes itself and others,
// asks the same list again (a nested round) or clears it changes what the
// running rounds call next, and the list is whole again once they end.
TEST(ProviderListTest, ChangesDuringNestedRoundsOnTheSameListAreSeenInPlace) {
  engine::ProviderList<IHook> list;
  std::vector<std::string> log;
  Answering first("first", false, 1), second("second", false, 2), third("third", false, 4);
  struct Meddler : IHook {
    void Notice(std::vector<std::string>& log) override {
      log.push_back("meddler");
      // Once it is added back further down, the provider only logs; without this flag it would
      // remove itself again and start another nested round.
      if (done) return;
      done = true;
      list->Remove(this);
      list->Remove(victim);
      list->Add(newcomer);
      // Taken while the outer round still runs: removed providers no longer count, even before
      // that round ends.
      sizeDuring = list->Size();
      // The nested round, begun after the addition, calls the added provider
      // but none of the removed ones; the outer round calls neither.
      list->All([&](IHook& p) { p.Notice(log); });
      log.push_back("nested end");
    }
    engine::ProviderList<IHook>* list = nullptr;
    IHook* victim = nullptr;
    IHook* newcomer = nullptr;
    std::size_t sizeDuring = 0;
    bool done = false;
  } meddler;
  Answering added("added", false, 8);
  meddler.list = &list;
  meddler.victim = &third;
  meddler.newcomer = &added;
  for (IHook* p : std::initializer_list<IHook*>{&first, &meddler, &second, &third}) list.Add(p);

  list.All([&](IHook& p) { p.Notice(log); });
  // The outer round calls first and meddler; the nested one calls first, second and added; then
  // the outer one goes on with second, skipping the removed third and the later addition.
  EXPECT_EQ(log, (std::vector<std::string>{"first", "meddler", "first", "second", "added", "nested end", "second"}));
  EXPECT_EQ(meddler.sizeDuring, 3u);  // first, second, added
  EXPECT_EQ(list.Size(), 3u);
  EXPECT_FALSE(list.Contains(&meddler));
  EXPECT_FALSE(list.Contains(nullptr));
  // first, second and added remain: 1 + 2 + 8 = 11, without the 4 of third.
  EXPECT_EQ(list.Fold(0, [](IHook& p) { return p.Points(); }, [](int t, int v) { return t + v; }),
            std::optional<int>(11));
  log.clear();
  list.Add(&meddler);  // back at the end, in one place
  list.All([&](IHook& p) { p.Notice(log); });
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "added", "meddler"}));

  // A clear during a round: nobody later is asked, the list ends empty, and
  // a provider added after the clear stays for the next round.
  struct Clearer : IHook {
    void Notice(std::vector<std::string>& log) override {
      log.push_back("clearer");
      list->Clear();
      list->Add(keep);
    }
    engine::ProviderList<IHook>* list = nullptr;
    IHook* keep = nullptr;
  } clearer;
  clearer.list = &list;
  clearer.keep = &first;
  engine::ProviderList<IHook> copy = list;  // a copy is its own list
  list.Remove(&first);
  list.Add(&clearer);
  list.Add(&third);
  log.clear();
  list.All([&](IHook& p) { p.Notice(log); });
  // third stood after clearer and is dropped before its turn; first, added after the clear, is not
  // called in this round but is the one entry left.
  EXPECT_EQ(log, (std::vector<std::string>{"second", "added", "meddler", "clearer"}));
  EXPECT_EQ(list.Size(), 1u);
  EXPECT_TRUE(list.Contains(&first));
  // The copy still holds first, second, added and meddler, untouched by the removal, additions and
  // clear made on the original.
  EXPECT_EQ(copy.Size(), 4u);
}

TEST(FunctionListTest, EveryFunctionRunsInOrderAndAKeyAddedAgainRunsOnceInItsPlace) {
  engine::FunctionList<int> list;
  std::vector<std::string> log;
  EXPECT_FALSE(list.Call(0)) << "an empty list tells the caller";
  list.Add("a", [&](int v) { log.push_back("a" + std::to_string(v)); });
  list.Add("b", [&](int v) { log.push_back("b" + std::to_string(v)); });
  // The same key replaces the function but keeps its place, so A1 is logged ahead of b1.
  list.Add("a", [&](int v) { log.push_back("A" + std::to_string(v)); });
  EXPECT_TRUE(list.Call(1));
  EXPECT_EQ(log, (std::vector<std::string>{"A1", "b1"}));

  list.Remove("a");
  list.Add("c", nullptr);  // an empty function adds nothing
  log.clear();
  list.Call(2);
  EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
  EXPECT_EQ(list.Size(), 1u);
}

TEST(FunctionListTest, AFunctionMayRemoveAnotherOrReplaceItselfWhileTheListRuns) {
  engine::FunctionList<> list;
  std::vector<std::string> log;
  // This function removes a later one and replaces itself while it runs. The first Call logs only
  // "first"; the replacement is not run in that same Call but in the second one.
  list.Add("first", [&] {
    log.push_back("first");
    list.Remove("second");
    list.Add("first", [&] { log.push_back("first again"); });
  });
  list.Add("second", [&] { log.push_back("second"); });
  list.Call();
  list.Call();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "first again"}));
}

}  // namespace
