/*
 * Reports league actions to analytics. Each reporting method picks an action code, fills up to
 * three text slots and passes them to SendEvent, which builds one protocol event and hands it to
 * RMBI. Nothing is stored here: scores, phase and level are read from the save at the moment of
 * the call, so a caller's order of state change and report decides which value is sent.
 */
#include "activity/league/LeaderBoardActivityBI.h"

#include "activity/league/LeadBoardGameController.h"
#include "activity/league/LeaderBoardModel.h"
#include "analytics/RMBI.h"
#include "config/LeaderBoardConfig.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageLeaderboardRecords.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// These numbers are cast straight to the protocol's action enum, so the compiler won't notice one
// that stops matching it.
constexpr int kShowIcon = 0, kPopMain = 1, kPlay = 2, kPopReward = 4, kPopEventPromotion = 15, kPopEventEnd = 19,
              kCumulativeReward = 82, kRankReward = 83, kLeagueTaskPlay = 97, kLeagueTaskFinish = 98;

// Without a loaded save this gives "0", the same text as a real score of zero.
std::string ScoreText() {
  auto* record = LeadBoardGameController::Record();
  return std::to_string(record ? record->Score() : 0);
}

std::string MaxLevelText() {
  auto* cook = LeadBoardGameController::Cook();
  return std::to_string(cook ? cook->MaxLevel() : 0);
}

}  // namespace

LeaderBoardModel* LeaderBoardActivityBI::ActivityModel() { return LeaderBoardModel::Instance(); }

LeaderBoardConfigManager* LeaderBoardActivityBI::ConfigManager() { return LeaderBoardConfigManager::Instance(); }

// The slots have no fixed meaning: data1 is a score for kPopMain but a task id for
// kLeagueTaskPlay.
void LeaderBoardActivityBI::SendEvent(int eventAction, bool isAuto, const std::string& data1, const std::string& data2,
                                      const std::string& data3) {
  BiEventRM9::OpsEvent event;
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(kLeagueType));
  event.set_event_action(static_cast<BiEventRM9::OpsEventAction>(eventAction));
  event.set_is_auto(isAuto);
  event.set_data1(data1);
  event.set_data2(data2);
  event.set_data3(data3);
  RMBI::SendEvent(event);
}

void LeaderBoardActivityBI::ShowButton() { SendEvent(kShowIcon, true, "lobby", "", ""); }

void LeaderBoardActivityBI::ShowLeague(int isAuto) { SendEvent(kPopMain, isAuto != 0, ScoreText(), "", ""); }

// Type 0 reports "main"; every other value reports "promotion".
void LeaderBoardActivityBI::ClickPlayButtonOnNotice(int type) {
  SendEvent(kPlay, false, ScoreText(), type == 0 ? "main" : "promotion", "");
}

void LeaderBoardActivityBI::ShowReward(int phaseID) {
  SendEvent(kPopReward, true, std::to_string(phaseID), MaxLevelText(), "");
}

void LeaderBoardActivityBI::ShowNotice() { SendEvent(kPopEventPromotion, true, "", "", ""); }

// Sends the phase the record holds now, so a phase change made beforehand would be reported
// instead.
void LeaderBoardActivityBI::LeagueTimeEnd() {
  auto* record = LeadBoardGameController::Record();
  SendEvent(kPopEventEnd, true, std::to_string(record ? record->CurrentPhaseID() : 0), "", "");
}

void LeaderBoardActivityBI::ReceiveStageReward(int indexID) {
  SendEvent(kCumulativeReward, true, std::to_string(indexID), "", "");
}

void LeaderBoardActivityBI::AllLeagueDone() {
  SendEvent(kRankReward, true, LeadBoardGameController::Instance().GetActivityUseTimeString(), MaxLevelText(), "");
}

void LeaderBoardActivityBI::GoTo(int taskId) { SendEvent(kLeagueTaskPlay, true, std::to_string(taskId), "", ""); }

// The second slot is the stage score at call time; it includes this task's points only if they
// were added earlier.
void LeaderBoardActivityBI::ReceiveTaskReward(int taskId) {
  auto* record = LeadBoardGameController::Record();
  SendEvent(kLeagueTaskFinish, true, std::to_string(taskId),
            std::to_string(record ? record->TaskStageRewardScore() : 0), "");
}

}  // namespace Corvane
