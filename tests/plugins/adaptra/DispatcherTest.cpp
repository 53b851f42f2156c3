/*
 * Checks the subscriber lists behind the ad and login events: order, duplicates, removal,
 * exceptions and use from several threads. A subscription is keyed by an owner address and a
 * method, and a Process call runs the handlers in the order they were added. A raise works on the
 * list as it stood at its start, so handlers may be added or removed meanwhile, by another thread
 * or by a handler itself.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>

#include "plugins/adaptra/AdsEventDispatcher.h"
#include "plugins/adaptra/UserLoginDispatcher.h"

namespace dispatcher_test {

namespace {

using Adaptra::AdsEventDispatcher;
using Adaptra::AdsUnitPtr;
using Adaptra::SDKError;
using Adaptra::UserInfo;
using Adaptra::UserLoginDispatcher;

// Writes down what it hears as text, so order and repetition can be compared at once. An error
// adds its err value: "loaded u 5".
struct Listener {
  std::vector<std::string> heard;
  void OnLoaded(const AdsUnitPtr& unit, const std::optional<SDKError>& error) {
    heard.push_back("loaded " + unit->m_PluginParam + (error ? " " + std::to_string(error->err) : ""));
  }
  void OnWatched(const AdsUnitPtr& unit) { heard.push_back("watched " + unit->m_PluginParam); }
  void OnClick(const AdsUnitPtr&) { heard.push_back("click"); }
};

TEST(DispatcherTest, SubscribersRunInOrderAndPairsCountPerEntry) {
  AdsEventDispatcher ads;
  auto unit = std::make_shared<Adaptra::AdsUnitDefine>("u", "MAX", Adaptra::AD_Type::RewardVideo);
  ads.ProcessAdsLoaded(unit, std::nullopt);  // no subscriber: harmless

  Listener a, b;
  ads.onAdsLoadFinish.Add<&Listener::OnLoaded>(&a);
  ads.onAdsLoadFinish.Add<&Listener::OnLoaded>(&b);
  ads.onAdsLoadFinish.Add<&Listener::OnLoaded>(&a);  // twice: called twice
  ads.onAdsWatched.Add<&Listener::OnWatched>(&a);
  ads.ProcessAdsLoaded(unit, SDKError(5, -1, "no fill"));
  EXPECT_EQ(a.heard, (std::vector<std::string>{"loaded u 5", "loaded u 5"}));
  EXPECT_EQ(b.heard, (std::vector<std::string>{"loaded u 5"}));

  // One removal takes one entry; a pair never added, or another method of the owner, removes nothing.
  EXPECT_TRUE(ads.onAdsLoadFinish.Remove<&Listener::OnLoaded>(&a));
  // The owner is subscribed here, but with OnLoaded; both halves of the pair have to match.
  EXPECT_FALSE(ads.onAdsLoadFinish.Remove<&Listener::OnWatched>(&a));
  Listener stranger;
  EXPECT_FALSE(ads.onAdsLoadFinish.Remove<&Listener::OnLoaded>(&stranger));
  a.heard.clear();
  ads.ProcessAdsLoaded(unit, std::nullopt);
  EXPECT_EQ(a.heard, (std::vector<std::string>{"loaded u"}));
  // Three entries were added and one was removed, which leaves one for a and one for b.
  EXPECT_EQ(ads.onAdsLoadFinish.Count(), 2u);

  // RemoveAll drops every event's entries of one owner.
  ads.RemoveAll(&a);
  a.heard.clear();
  ads.ProcessAdsLoaded(unit, std::nullopt);
  ads.ProcessAdsWatched(unit);
  EXPECT_TRUE(a.heard.empty());
  // b heard all three raises that had a subscriber; removing a's entries did not touch its own.
  EXPECT_EQ(b.heard.size(), 3u);
}

TEST(DispatcherTest, ASubscriberThatThrowsStopsTheRestOfThatRaise) {
  UserLoginDispatcher login;
  std::vector<std::string> heard;
  int owner1 = 0, owner2 = 0;
  // A lambda has no method to name, so the key is the owner's address with a null method.
  // RemoveAll needs just that address.
  login.onLoginOver.Add({&owner1, nullptr}, [&](const std::string&, const std::optional<UserInfo>&, const SDKError&) {
    heard.push_back("first");
    throw std::runtime_error("subscriber fault");
  });
  login.onLoginOver.Add({&owner2, nullptr},
                        [&](const std::string& id, const std::optional<UserInfo>&, const SDKError& e) {
                          heard.push_back(id + " " + std::to_string(e.err));
                        });
  // The exception reaches the caller of the raise, and the second handler is skipped.
  EXPECT_THROW(login.ProcessLoginOver("FaceBook", std::nullopt, SDKError()), std::runtime_error);
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  login.onLoginOver.RemoveAll(&owner1);
  // The list survived the throw: with owner1 gone, the second handler runs normally.
  login.ProcessLoginOver("FaceBook", UserInfo{}, SDKError(3, 0, ""));
  EXPECT_EQ(heard.back(), "FaceBook 3");
}

TEST(DispatcherTest, ConcurrentSubscriptionsAreNeverLostAndRaisesSeeOneList) {
  AdsEventDispatcher ads;
  auto unit = std::make_shared<Adaptra::AdsUnitDefine>();
  constexpr int kThreads = 4, kPerThread = 200;
  // Sized once and never grown, so every subscription gets an address of its own that stays valid,
  // and a removal cannot hit another thread's entry.
  std::vector<int> owners(kThreads * kPerThread);
  std::atomic<int> calls{0};
  std::atomic<bool> stop{false};

  std::thread raiser([&] {
    while (!stop) ads.ProcessAdsClick(unit);
  });
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        int* owner = &owners[t * kPerThread + i];
        ads.onAdsClick.Add({owner, nullptr}, [&calls](const AdsUnitPtr&) { ++calls; });
        // Every second subscription is taken back at once.
        if (i % 2) ads.onAdsClick.Remove({owner, nullptr});
      }
    });
  // The workers are joined before stop is set, so raises keep running against all the additions
  // and removals.
  for (auto& w : workers) w.join();
  stop = true;
  raiser.join();
  // 4 threads add 200 entries each and take back those with odd i: 800 - 400 = 400. A lost update
  // would change this number.
  EXPECT_EQ(ads.onAdsClick.Count(), static_cast<std::size_t>(kThreads * kPerThread / 2));

  // The raiser made an unpredictable number of calls. It has been joined, so the count can restart
  // for one exact raise.
  calls = 0;
  ads.ProcessAdsClick(unit);
  EXPECT_EQ(calls.load(), kThreads * kPerThread / 2);
}

TEST(DispatcherTest, AHandlerRemovedDuringARaiseRunsAtMostOnceForIt) {
  AdsEventDispatcher ads;
  auto unit = std::make_shared<Adaptra::AdsUnitDefine>();
  int self = 0, victim = 0;
  int victimCalls = 0;
  // Subscribed first, so it removes the victim before the victim's turn in the same raise.
  ads.onAdsImpression.Add({&self, nullptr}, [&](const AdsUnitPtr&) { ads.onAdsImpression.RemoveAll(&victim); });
  ads.onAdsImpression.Add({&victim, nullptr}, [&](const AdsUnitPtr&) { ++victimCalls; });
  ads.ProcessAdsImpression(unit);  // the raise works on the list it started with
  EXPECT_EQ(victimCalls, 1);
  ads.ProcessAdsImpression(unit);
  // Still 1: the removal takes effect from the next raise on.
  EXPECT_EQ(victimCalls, 1);
}

}  // namespace

}  // namespace dispatcher_test
