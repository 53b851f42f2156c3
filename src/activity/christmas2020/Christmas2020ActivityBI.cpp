/*
 * Sends the event's analytics: each step reads the current values from the model singleton, turns
 * them into strings and passes them to the shared senders. Steps with a shared counterpart call it
 * through Track first and then send a common live-ops event through Common; the event's own steps
 * call SendEvent with their number directly. No state is kept here, so an event carries whatever
 * the model holds at the moment of the call, and a caller that changes the model decides by its
 * order which values are reported.
 */
#include "activity/christmas2020/Christmas2020ActivityBI.h"

#include <vector>

#include "activity/ActivityCardAnalytics.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "activity/seasonal/SeasonalTrackHubBISteps.h"
#include "analytics/BIManager.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

template class SeasonalAlbumFunnelBI<Christmas2020ActivityModel>;
template class SeasonalFunnelBI<Christmas2020ActivityBI, Christmas2020ActivityModel, 24>;
template class SeasonalTrackHubBI<Christmas2020ActivityBI, Christmas2020ActivityModel, 24>;

namespace {

using BiEventCommon = CorvaneKit::BIManager::BiEventCommon;

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
// The common events take the ticket as a word, while the type 24 events take the "1"/"0" form from
// Golden().
std::string GoldenWord() { return M().goldenTicketState() ? "True" : "False"; }
std::string Streak() { return std::to_string(M().GetConstantWins()); }
std::string FullDays() { return std::to_string(M().GetFullConstantWinsDays()); }
// Only 0 gives "winstreak"; every other location gives the first text.
std::string Loc(int locType) { return locType != 0 ? "头像" : "winstreak"; }

template <class E>
E As(int value) {
  return static_cast<E>(value);
}

// `action` is cast to the protocol's enum without a check, so pass one of the constants below.
// Without `args` the event carries only the type name and the activity id.
void Common(int action, const std::vector<std::string>& args = {}) {
  CorvaneKit::BIManager::Instance().SendCommonOpsEvent(Christmas2020ActivityBI::kTypeName, M().ActivityId,
                                           As<BiEventCommon::CommonOpsEventAction>(action), args);
}
constexpr int kShowEntry = 1;
constexpr int kPlay = 2;
constexpr int kProgress = 3;
constexpr int kReward = 5;
constexpr int kPurchase = 6;

}  // namespace

int Christmas2020ActivityBI::RoundCount() {
  return SeasonalHubBI::RoundCount<CorvaneKit::Storage::StorageCookChristmas2020Activity>();
}

void Christmas2020ActivityBI::Guide(int step) {
  SendEvent(36, false, std::to_string(step));
  Common(kProgress, {"guide", std::to_string(step)});
}
// The level is read when the event is sent, so call this after the model has moved to the new
// level if that level is to be reported.
void Christmas2020ActivityBI::LevelUp() {
  Track::LevelUp();
  Common(kProgress, {"levelUp", GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ShowButton() {
  Track::ShowButton();
  Common(kShowEntry);
}
void Christmas2020ActivityBI::ShowHelp(bool isBP) { SendEvent(6, false, M().ActivityId, isBP ? "bp" : "winstreak"); }
void Christmas2020ActivityBI::ClickPlay(bool isAuto) {
  Track::ClickPlay(isAuto);
  Common(kPlay, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ClickLevelPlay() {
  SendEvent(17, false, Level(), Golden(), Coins());
  Common(kPlay, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ClickBuyGoldenTicket() {
  Track::ClickBuyGoldenTicket();
  Common(kPurchase, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ClickClaimRewards() {
  Track::ClickClaimRewards();
  Common(kReward);
}
void Christmas2020ActivityBI::ClickClaimStageRewards(int stage) {
  Track::ClickClaimStageRewards(stage);
  Common(kReward, {std::to_string(stage)});
}
void Christmas2020ActivityBI::PopLevelEntry(int level, bool isAuto) {
  SendEvent(16, isAuto, std::to_string(level), Golden(), Coins());
}
void Christmas2020ActivityBI::QuickPlay() {
  SendEvent(53, false, Level(), Golden(), Coins());
  Common(kPlay, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ShowWinStreak(bool isAuto) { SendEvent(49, isAuto, Streak(), FullDays(), Golden()); }
// Picked by an int argument; a bool picks the overload above, which sends event 49 instead of 51.
// Keep the argument's type exact at the call.
void Christmas2020ActivityBI::ShowWinStreak(int oldConstantWins) {
  SendEvent(51, false, Streak(), FullDays(), std::to_string(oldConstantWins));
}
void Christmas2020ActivityBI::ViewRewardWinStreak(int locType) {
  SendEvent(50, false, Streak(), FullDays(), Loc(locType));
}
void Christmas2020ActivityBI::ClaimRewardsWinStreak(int locType) { SendEvent(52, false, FullDays(), Loc(locType)); }
// The phase is sent as true only while the helper's current state is 1.
void Christmas2020ActivityBI::Completed() { SendPhase(Christmas2020ActivityModelHelper::CurrentState() == 1); }

// A stage's card names the entry and the next level, not the album's types.
void Christmas2020ActivityBI::SaveCard(int cardId, bool isReward) {
  ActivityCardAnalytics::SendCardSaved(M().Sheets().Stages(), cardId, isReward, M().GalleryActivityConfig.get(),
                                       M().ActivityId, NextLevel());
}

}  // namespace Corvane
