#include "activity/christmas2020/Christmas2020ActivityBI.h"

#include <array>
#include <vector>

#include "activity/album/GalleryActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "analytics/BIManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using BiEventCommon = CorvaneKit::BIManager::BiEventCommon;

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }
std::string Level() { return std::to_string(M().currentLevel()); }
std::string Golden() { return M().goldenTicketState() ? "1" : "0"; }
std::string GoldenWord() { return M().goldenTicketState() ? "True" : "False"; }
std::string Coins() { return std::to_string(M().currentCoins()); }
std::string NextLevel() { return std::to_string(M().GetCurrentLevelId()); }
std::string Cards() { return std::to_string(M().MyCardsCount()); }
std::string Streak() { return std::to_string(M().GetConstantWins()); }
std::string FullDays() { return std::to_string(M().GetFullConstantWinsDays()); }
std::string Loc(int locType) { return locType != 0 ? "头像" : "winstreak"; }

template <class E>
E As(int value) {
  return static_cast<E>(value);
}

void Common(int action, const std::vector<std::string>& args = {}) {
  CorvaneKit::BIManager::Instance().SendCommonOpsEvent(Christmas2020ActivityBI::kTypeName, M().ActivityId,
                                           As<BiEventCommon::CommonOpsEventAction>(action), args);
}
constexpr int kShowEntry = 1;
constexpr int kPlay = 2;
constexpr int kProgress = 3;
constexpr int kReward = 5;
constexpr int kPurchase = 6;

// The three gallery types of the event's album configuration; -1 without one.
std::string GalleryType(int which) {
  const auto& cfg = M().GalleryActivityConfig;
  if (!cfg) return "-1";
  switch (which) {
    case 0: return std::to_string(static_cast<int>(cfg->GalleryCardType()));
    case 1: return std::to_string(static_cast<int>(cfg->GalleryDebrisType()));
    default: return std::to_string(cfg->GalleryPuzzleType());
  }
}

}  // namespace

int Christmas2020ActivityBI::RoundCount() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook ? cook->ActivityDataNew.Get().ActivityChristmas2020.Count() : 0;
}

void Christmas2020ActivityBI::SendEvent(int eventAction, bool isAuto, const std::string& data1,
                                        const std::string& data2, const std::string& data3, int round) {
  SeasonalHubBI::SendOpsEvent(M().ActivityId, kEventType, eventAction, isAuto, round == 0 ? RoundCount() : round,
                              data1, data2, data3);
}

void Christmas2020ActivityBI::Guide(int step) {
  SendEvent(36, false, std::to_string(step));
  Common(kProgress, {"guide", std::to_string(step)});
}
void Christmas2020ActivityBI::LevelUp() {
  SendEvent(42, false, Level(), Golden(), Coins());
  Common(kProgress, {"levelUp", GoldenWord(), Level()});
}
void Christmas2020ActivityBI::PromotionEvent(int type, bool isAuto, bool click) {
  static constexpr std::array<const char*, 4> kNames{"start", "ending", "double", "ended"};
  const std::string data1 = type >= 0 && type < 4 ? kNames[static_cast<size_t>(type)] : "";
  SendEvent(click ? 40 : 15, isAuto, data1);
}
void Christmas2020ActivityBI::ShowButton() {
  SendEvent(0, true, "lobby");
  Common(kShowEntry);
}
void Christmas2020ActivityBI::ShowHelp(bool isBP) { SendEvent(6, false, M().ActivityId, isBP ? "bp" : "winstreak"); }
void Christmas2020ActivityBI::ShowMain(bool isAuto) { SendEvent(1, isAuto, Level(), Golden(), Coins()); }
void Christmas2020ActivityBI::ShowMainUITip(bool stage) { SendEvent(3, false, Level(), Golden(), stage ? "1" : "2"); }
void Christmas2020ActivityBI::ClickPlay(bool isAuto) {
  SendEvent(2, isAuto, Level(), Golden(), Coins());
  Common(kPlay, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ClickLevelPlay() {
  SendEvent(17, false, Level(), Golden(), Coins());
  Common(kPlay, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ClickBuyGoldenTicket() {
  SendEvent(33, false, Level(), Golden(), Coins(), M().GetCurrentLevelId());
  Common(kPurchase, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::ClickMainUIGallery() { SendEvent(41, false, Cards(), Golden()); }
void Christmas2020ActivityBI::ClickClaimRewards() {
  SendEvent(32, false, Level(), Golden(), Coins());
  Common(kReward);
}
void Christmas2020ActivityBI::ClickClaimStageRewards(int stage) {
  SendEvent(4, false, Cards(), std::to_string(stage), Golden());
  Common(kReward, {std::to_string(stage)});
}
void Christmas2020ActivityBI::ClickShare() { SendEvent(24, false, Cards()); }
void Christmas2020ActivityBI::PopLevelEntry(int level, bool isAuto) {
  SendEvent(16, isAuto, std::to_string(level), Golden(), Coins());
}
void Christmas2020ActivityBI::QuickPlay() {
  SendEvent(53, false, Level(), Golden(), Coins());
  Common(kPlay, {GoldenWord(), Level()});
}
void Christmas2020ActivityBI::QuitPopup(int levelId, const std::string& failOrQuit) {
  SendEvent(8, true, std::to_string(levelId), failOrQuit);
}
void Christmas2020ActivityBI::QuitNo(int levelId, const std::string& failOrQuit) {
  SendEvent(9, false, std::to_string(levelId), failOrQuit);
}
void Christmas2020ActivityBI::QuitYes(int levelId, const std::string& failOrQuit) {
  SendEvent(10, false, std::to_string(levelId), failOrQuit);
}
void Christmas2020ActivityBI::ShowBuy(int cardId, bool enough) {
  SendEvent(25, false, std::to_string(cardId), enough ? "True" : "False");
}
void Christmas2020ActivityBI::ShowShortage(int cardId) { SendEvent(26, false, std::to_string(cardId)); }
void Christmas2020ActivityBI::ShowWinStreak(bool isAuto) { SendEvent(49, isAuto, Streak(), FullDays(), Golden()); }
void Christmas2020ActivityBI::ShowWinStreak(int oldConstantWins) {
  SendEvent(51, false, Streak(), FullDays(), std::to_string(oldConstantWins));
}
void Christmas2020ActivityBI::ViewRewardWinStreak(int locType) {
  SendEvent(50, false, Streak(), FullDays(), Loc(locType));
}
void Christmas2020ActivityBI::ClaimRewardsWinStreak(int locType) { SendEvent(52, false, FullDays(), Loc(locType)); }
void Christmas2020ActivityBI::Completed() {
  const bool open = Christmas2020ActivityModelHelper::CurrentState() == 1;
  SendEvent(27, false, open ? "unlock" : "countdown", open ? "2" : "1");
}

void Christmas2020ActivityBI::OpenGallery() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, kTypeName);
}
void Christmas2020ActivityBI::ViewCards() { GalleryCards(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD); }
void Christmas2020ActivityBI::ShareGallery() { GalleryCards(BiEventRM9::GAME_EVENT_SHARE_CARD); }
void Christmas2020ActivityBI::GalleryCards(int gameEventType) {
  auto* albums = GalleryActivityModelManager::Instance();
  auto model = albums->FindModel(kTypeName);
  std::string state;
  if (model) state = albums->MyCardsCount(model.get()) == static_cast<int>(model->Cards().size()) ? "own" : "miss";
  RMBI::SendGameEvent(As<BiEventRM9::GameEventType>(gameEventType), kTypeName, state);
}

void Christmas2020ActivityBI::GetPoint(int count, int level) {
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(level > 0 ? 4 : 58));
  args.data1 = Level();
  args.data2 = Golden();
  args.data3 = Coins();
  args.data4 = NextLevel();
  const int64_t before = static_cast<int64_t>(M().totalCoins()) - count;
  RMBI::SendItemChangeEvent(As<BiEventRM9::Item>(17), count, static_cast<uint64_t>(before > 0 ? before : 0), args);
}

void Christmas2020ActivityBI::SaveCard(int cardId, bool isReward) {
  if (isReward) {
    RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(33));
    args.data1 = "-1";
    for (const auto& stage : M().Sheets().Stages())
      if (stage && stage->RewardCard() == cardId) {
        args.data1 = std::to_string(stage->Id());
        break;
      }
    args.data2 = M().ActivityId;
    args.data3 = NextLevel();
    args.data4 = std::to_string(cardId);
    RMBI::SendItemChangeEvent(As<BiEventRM9::Item>(6), 1, 0, args);
    return;
  }
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(24));
  args.data1 = GalleryType(0);
  args.data2 = GalleryType(2);
  args.data4 = std::to_string(cardId);
  RMBI::SendItemChangeEvent(As<BiEventRM9::Item>(6), 1, 0, args);
}

RMBI::ItemChangeReasonArgs Christmas2020ActivityBI::ClaimRewards(int level, bool gold) {
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(gold ? 59 : 33));
  if (gold) args.data1 = std::to_string(level);
  args.data2 = Golden();
  args.data3 = Coins();
  args.data4 = NextLevel();
  return args;
}

RMBI::ItemChangeReasonArgs Christmas2020ActivityBI::RedeemCardItemChangeReason(int cardId) {
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(24));
  args.data1 = GalleryType(1);
  args.data2 = std::to_string(cardId);
  return args;
}

BIIAPExtra Christmas2020ActivityBI::ClickBuyGoldenTicketMonetization() {
  return SeasonalHubBI::PurchasePlacement(46);
}

BIIAPExtra Christmas2020ActivityBI::ClickBuyLevelBundleMonetization() {
  return SeasonalHubBI::PurchasePlacement(47);
}

}  // namespace Corvane
