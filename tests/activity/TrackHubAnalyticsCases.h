#pragma once
// Cases of the reward-track hubs' analytics tests: one send, the ops event it
// queues (every field) and, for a hub that follows it with a common live-ops
// event, that event too.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/BIManager.h"
#include "analytics/RMBI.h"
#include "engine/Preferences.h"
#include "protocol/Protocol.h"
#include "sdk/Ciphers.h"
#include "support/game/QueuedAnalytics.h"

namespace trackhubtest {

namespace P = CorvaneKit::Network::API::Protocol;

struct OpsCase {
  const char* name;
  std::function<void()> send;
  int action;
  bool isAuto;
  std::string data1, data2, data3;
  int round;  // the round the event carries
  int commonAction = -1;  // the common event that follows; -1: none
  std::vector<std::string> commonParams = {};
};

// The common live-ops events queued so far, oldest first.
inline std::vector<P::BiEventCommon::CommonOpsEvent> QueuedCommonOps() {
  CorvaneKit::BIManager::Instance().LocalBackupImmediately();
  std::vector<P::BiEventCommon::CommonOpsEvent> out;
  auto bytes = CorvaneKit::Base64::Decode(engine::Preferences::GetString(CorvaneKit::BIManager::LOCAL_BI_LOG_KEY));
  P::CSendEvents backup;
  if (!bytes || !backup.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) return out;
  for (const P::BiEvent& e : backup.bi_events()) {
    P::BiEventCommon event;
    if (e.payload_type() == "BiEventCommon" && event.ParseFromString(e.payload()) && event.has_common_ops_event())
      out.push_back(event.common_ops_event());
  }
  return out;
}

// Runs each case and checks it queued exactly its ops event under `eventId`
// and `eventType`, and its common event under `typeName` (or none).
inline void CheckOpsCases(const std::vector<OpsCase>& cases, const std::string& eventId, int eventType,
                          const std::string& typeName) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t rm9Before = testsupport::QueuedRm9Events().size();
    const size_t commonBefore = QueuedCommonOps().size();
    c.send();
    const auto rm9 = testsupport::QueuedRm9Events();
    ASSERT_EQ(rm9.size(), rm9Before + 1);
    ASSERT_TRUE(rm9.back().has_ops_event());
    const auto& e = rm9.back().ops_event();
    EXPECT_EQ(e.event_id(), eventId);
    EXPECT_EQ(static_cast<int>(e.event_type()), eventType);
    EXPECT_EQ(static_cast<int>(e.event_action()), c.action);
    EXPECT_EQ(e.is_auto(), c.isAuto);
    EXPECT_EQ(e.round(), static_cast<uint32_t>(c.round));
    EXPECT_EQ(e.data1(), c.data1);
    EXPECT_EQ(e.data2(), c.data2);
    EXPECT_EQ(e.data3(), c.data3);
    const auto common = QueuedCommonOps();
    if (c.commonAction < 0) {
      EXPECT_EQ(common.size(), commonBefore);
      continue;
    }
    ASSERT_EQ(common.size(), commonBefore + 1);
    EXPECT_EQ(common.back().event_type(), typeName);
    EXPECT_EQ(common.back().event_id(), eventId);
    EXPECT_EQ(static_cast<int>(common.back().event_action()), c.commonAction);
    EXPECT_EQ(std::vector<std::string>(common.back().params().begin(), common.back().params().end()), c.commonParams);
  }
}

// A hub's record at track level 3 with 40 coins (140 in all), the golden
// ticket bought and level 5 next.
template <class Record>
void SetTrack(Record& r) {
  r.Level = 3;
  r.Coins = 40;
  r.TotalCoins = 140;
  r.GoldenTicketState = 4;
  r.FinishedLevelId = 4;
}

// The sends both track hubs make alike, in round 1 with the track of
// SetTrack and one card owned; `level` and `card` are ids of the hub.
template <class BI>
std::vector<OpsCase> SharedTrackCases(int level, int card) {
  const std::string l = std::to_string(level);
  const std::string c = std::to_string(card);
  return {
      {"main", [] { BI::ShowMain(true); }, 1, true, "3", "1", "40", 1},
      {"main by tap", [] { BI::ShowMain(false); }, 1, false, "3", "1", "40", 1},
      {"track tip", [] { BI::ShowMainUITip(false); }, 3, false, "3", "1", "2", 1},
      {"stage tip", [] { BI::ShowMainUITip(true); }, 3, false, "3", "1", "1", 1},
      {"album button", [] { BI::ClickMainUIGallery(); }, 41, false, "1", "1", "", 1},
      {"start notice", [] { BI::PromotionEvent(0, true, false); }, 15, true, "start", "", "", 1},
      {"double notice", [] { BI::PromotionEvent(2, false, false); }, 15, false, "double", "", "", 1},
      {"ending notice's tap", [] { BI::PromotionEvent(1, false, true); }, 40, false, "ending", "", "", 1},
      {"ended notice's tap", [] { BI::PromotionEvent(3, true, true); }, 40, true, "ended", "", "", 1},
      {"unknown notice", [] { BI::PromotionEvent(-1, false, false); }, 15, false, "", "", "", 1},
      {"unknown notice's tap", [] { BI::PromotionEvent(4, false, true); }, 40, false, "", "", "", 1},
      {"share", [] { BI::ClickShare(); }, 24, false, "1", "", "", 1},
      {"quit asked", [level] { BI::QuitPopup(level, "fail"); }, 8, true, l, "fail", "", 1},
      {"quit refused", [level] { BI::QuitNo(level, "quit"); }, 9, false, l, "quit", "", 1},
      {"quit taken", [level] { BI::QuitYes(level, "quit"); }, 10, false, l, "quit", "", 1},
      {"redeem", [card] { BI::ShowBuy(card, true); }, 25, false, c, "True", "", 1},
      {"redeem short", [card] { BI::ShowBuy(card, false); }, 25, false, c, "False", "", 1},
      {"shortage", [card] { BI::ShowShortage(card); }, 26, false, c, "", "", 1},
      {"phase", [] { BI::Completed(); }, 27, false, "unlock", "2", "", 1},
  };
}

struct ReasonCase {
  const char* name;
  std::function<RMBI::ItemChangeReasonArgs()> make;
  int reason;
  std::string data1, data2, data3, data4;
};

inline void CheckReasonCases(const std::vector<ReasonCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto args = c.make();
    EXPECT_EQ(static_cast<int>(args.reason), c.reason);
    EXPECT_EQ(args.data1, c.data1);
    EXPECT_EQ(args.data2, c.data2);
    EXPECT_EQ(args.data3, c.data3);
    EXPECT_EQ(args.data4, c.data4);
  }
}

// An item change queued by a send: item, amount, balance before, reason, data.
struct ItemCase {
  const char* name;
  std::function<void()> send;
  int item;
  int amount;
  uint64_t current;
  int reason;
  std::string data1, data2, data3, data4;
};

inline void CheckItemCases(const std::vector<ItemCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t before = testsupport::QueuedRm9Events().size();
    c.send();
    const auto rm9 = testsupport::QueuedRm9Events();
    ASSERT_EQ(rm9.size(), before + 1);
    ASSERT_TRUE(rm9.back().has_item_change());
    const auto& e = rm9.back().item_change();
    EXPECT_EQ(static_cast<int>(e.item()), c.item);
    EXPECT_EQ(e.amount(), c.amount);
    EXPECT_EQ(e.current(), c.current);
    EXPECT_EQ(static_cast<int>(e.reason()), c.reason);
    EXPECT_EQ(e.data1(), c.data1);
    EXPECT_EQ(e.data2(), c.data2);
    EXPECT_EQ(e.data3(), c.data3);
    EXPECT_EQ(e.data4(), c.data4);
  }
}

}  // namespace trackhubtest
