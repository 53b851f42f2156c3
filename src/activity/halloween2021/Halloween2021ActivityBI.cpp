/*
 * Turns moments of the event and its battle pass into analytics records. Most senders pick an
 * action number and up to three text fields and go through SendEvent, which adds the activity id,
 * the event type and the round count. Token and pass-point changes take a second path through
 * PassItemChange, which stamps the pass level and the golden flag on the record. The models are
 * read at the moment of the call, so a balance or level reported here depends on whether the
 * caller sends before or after it applies the change.
 */
#include "activity/halloween2021/Halloween2021ActivityBI.h"

#include "activity/battlepass/CommonBattlePassActivityModel.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/seasonal/SeasonalFunnelBISteps.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "protocol/Protocol.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageStreakPassRecords.h"

namespace Corvane {

// Explicit instantiation: the funnel's members for this model are compiled here, so other files
// can link to them without seeing their bodies.
template class SeasonalAlbumFunnelBI<Halloween2021Model>;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// The cast does not check that the number names an enumerator, so a mistyped reason or item
// compiles and is sent as it is.
template <class E>
E As(int value) {
  return static_cast<E>(value);
}

Halloween2021Model& M() { return Halloween2021ActivityBI::ActivityModel(); }
CommonBattlePassActivityModel& Pass() { return *CommonBattlePassActivityModel::Instance(); }

// Without pass storage the level reads 0, so a record with level 0 does not prove that a pass
// exists.
int PassLevel() {
  auto r = Pass().GetActivityStorage();
  return r ? r->Level() : 0;
}
int PassPoints() {
  auto r = Pass().GetActivityStorage();
  return r ? r->Exp() : 0;
}
std::string Golden() { return Pass().IsHasGoldenRoll() ? "1" : "0"; }
// One below the current level id: with current level 12 the record says "11".
std::string PlayedLevel() { return std::to_string(M().GetCurrentLevelId() - 1); }

void PassItemChange(int item, int64_t amount, int64_t current, int reason, std::string data3, std::string data4) {
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(reason));
  args.data1 = std::to_string(PassLevel());
  args.data2 = Golden();
  args.data3 = std::move(data3);
  args.data4 = std::move(data4);
  // A negative balance is sent as 0; cast straight to uint64_t, -1 would become
  // 18446744073709551615.
  RMBI::SendItemChangeEvent(As<BiEventRM9::Item>(item), amount, static_cast<uint64_t>(current > 0 ? current : 0),
                            args);
}

}  // namespace

Halloween2021Model& Halloween2021ActivityBI::ActivityModel() { return *Halloween2021Model::Instance(); }
Halloween2021ConfigManager& Halloween2021ActivityBI::ConfigManager() { return Halloween2021Model::ConfigManager(); }

int Halloween2021ActivityBI::RoundCount() {
  return SeasonalHubBI::RoundCount<CorvaneKit::Storage::StorageCookHalloween2021Activity>();
}

void Halloween2021ActivityBI::SendEvent(int eventAction, bool isAuto, const std::string& data1,
                                        const std::string& data2, const std::string& data3) {
  SeasonalHubBI::SendOpsEvent(M().ActivityId, kEventType, eventAction, isAuto, RoundCount(), data1, data2, data3);
}

void Halloween2021ActivityBI::ShowButton() { SendEvent(0, true, M().ActivityId); }
void Halloween2021ActivityBI::ShowNotice(bool isAuto) { SendEvent(15, isAuto, M().ActivityId); }
void Halloween2021ActivityBI::ClickPlayButtonOnNotice() { SendEvent(40, false, M().ActivityId); }
void Halloween2021ActivityBI::ShowMain(bool isAuto) { SendEvent(1, isAuto, std::to_string(PassLevel()), Golden()); }
void Halloween2021ActivityBI::ShowHelp() { SendEvent(6, false, M().ActivityId); }
void Halloween2021ActivityBI::ClickBuildButton(bool /*success*/, int cardID) {
  SendEvent(84, false, PlayedLevel(), std::to_string(cardID));
}
void Halloween2021ActivityBI::ClickScenePlayButton() {
  // The golden flag is spelled "True"/"False" in this record, while Golden() gives "1"/"0".
  SendEvent(85, false, std::to_string(PassLevel()), Pass().IsHasGoldenRoll() ? "True" : "False",
            std::to_string(PassPoints()));
}
void Halloween2021ActivityBI::FinishFte(int fteId) { SendEvent(36, false, std::to_string(fteId)); }
void Halloween2021ActivityBI::SendBuyBattlePassGolden(const std::string& level) { SendEvent(33, false, level); }
void Halloween2021ActivityBI::SendGetBattlePassReward(const std::string& data1, const std::string& data2) {
  SendEvent(32, false, data1, data2);
}
void Halloween2021ActivityBI::SendSpinExpNumber(const std::string& exp) { SendEvent(86, false, exp); }
void Halloween2021ActivityBI::SendClickSpin(const std::string& exp, const std::string& data2) {
  SendEvent(87, false, exp, data2);
}
// Shares action 36 with FinishFte, so only the text in data1 tells the two apart.
void Halloween2021ActivityBI::SendBattlePassGuideStep(const std::string& step) { SendEvent(36, false, step); }
void Halloween2021ActivityBI::SendBattlePassLevel(const std::string& level) { SendEvent(42, false, level); }

void Halloween2021ActivityBI::PassLevelGetActivityTokenCount(int levelId, bool hasGhost, uint32_t getNum) {
  // The balance is the points read now plus the gain: 120 points and 5 tokens report 125. That
  // holds only while the tokens are not yet in the pass. Widening to 64 bits first keeps the sum
  // out of 32-bit unsigned arithmetic.
  PassItemChange(15, getNum, static_cast<int64_t>(PassPoints()) + getNum, 4, hasGhost ? "1" : "0",
                 std::to_string(levelId));
}

void Halloween2021ActivityBI::GetActivityTokenCountByGift(int amount) {
  // Here the balance is the points as they stand, without the gift added.
  PassItemChange(14, amount, PassPoints(), 54, std::to_string(PassPoints()), PlayedLevel());
}

RMBI::ItemChangeReasonArgs Halloween2021ActivityBI::BIClaimRewards(const std::string& d1, const std::string& d2,
                                                                   const std::string& d3, const std::string& d4) {
  // Only the reason is fixed; the caller fills all four fields, and no pass level or golden flag
  // is added.
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(55));
  args.data1 = d1;
  args.data2 = d2;
  args.data3 = d3;
  args.data4 = d4;
  return args;
}

BIIAPExtra Halloween2021ActivityBI::ClickBuyControldiceBundleMonetization() {
  return SeasonalHubBI::PurchasePlacement(44);
}

}  // namespace Corvane
