#include "activity/halloween2020/Halloween2020ActivityBI.h"

#include <array>

#include "activity/ActivityCardAnalytics.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageLevelEventRecords.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }
std::string Level() { return std::to_string(M().currentLevel()); }
std::string Golden() { return M().goldenTicketState() ? "1" : "0"; }
std::string Coins() { return std::to_string(M().currentCoins()); }
std::string Owned() { return std::to_string(M().MyCardsCount()); }
int DebrisType() { return Halloween2020ActivityBI::_galleryDebrisType(); }
int CardType() { return Halloween2020ActivityBI::_galleryCardType(); }
int PuzzleType() { return Halloween2020ActivityBI::_galleryPuzzleType(); }

template <class E>
E As(int value) {
  return static_cast<E>(value);
}

}  // namespace

Halloween2020ActivityModel& Halloween2020ActivityBI::activity() { return M(); }
Halloween2020ActivityConfigManager& Halloween2020ActivityBI::SnowActivityConfigManager() {
  return Halloween2020ActivityConfigManager::instance();
}
GalleryActivityModelManager& Halloween2020ActivityBI::_modelManager() { return *GalleryActivityModelManager::Instance(); }
int Halloween2020ActivityBI::_galleryCardType() {
  const auto& cfg = M().GalleryActivityConfig;
  return cfg ? static_cast<int>(cfg->GalleryCardType()) : -1;
}
int Halloween2020ActivityBI::_galleryDebrisType() {
  const auto& cfg = M().GalleryActivityConfig;
  return cfg ? static_cast<int>(cfg->GalleryDebrisType()) : -1;
}
int Halloween2020ActivityBI::_galleryPuzzleType() {
  const auto& cfg = M().GalleryActivityConfig;
  return cfg ? static_cast<int>(cfg->GalleryPuzzleType()) : -1;
}

int Halloween2020ActivityBI::RoundCount() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook ? cook->ActivityDataNew.Get().ActivityHalloween2020.Count() : 0;
}

void Halloween2020ActivityBI::SendEvent(int eventAction, bool isAuto, const std::string& data1,
                                        const std::string& data2, const std::string& data3) {
  SendEventAs(M().ActivityId, eventAction, isAuto, data1, data2, data3);
}

void Halloween2020ActivityBI::SendEventAs(const std::string& eventId, int eventAction, bool isAuto,
                                          const std::string& data1, const std::string& data2,
                                          const std::string& data3) {
  SeasonalHubBI::SendOpsEvent(eventId, kEventType, eventAction, isAuto, RoundCount(), data1, data2, data3);
}

void Halloween2020ActivityBI::Guide(int step) {
  M().LogWarning("Send Guide BI step [{0}]", step);
  SendEvent(36, false, std::to_string(step));
}
void Halloween2020ActivityBI::LevelUp() { SendEvent(42, false, Level(), Golden(), Coins()); }
void Halloween2020ActivityBI::PromotionEvent(int type, bool isAuto, bool click) {
  const std::string data1 = type >= 0 && type < 4 ? m_promotionEvent[static_cast<size_t>(type)] : "";
  SendEvent(click ? 40 : 15, isAuto, data1);
}
void Halloween2020ActivityBI::ShowButton() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby"); }
void Halloween2020ActivityBI::ShowMain(bool isAuto) { SendEvent(1, isAuto, Level(), Golden(), Coins()); }
void Halloween2020ActivityBI::PopLevelEntry(const std::string& data1, bool isAuto) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_ENTRY, isAuto, data1);
}
void Halloween2020ActivityBI::ClickPlay(bool isAuto) { SendEvent(2, isAuto, Level(), Golden(), Coins()); }
void Halloween2020ActivityBI::ClickLevelPlay(const std::string& data1) { SendEvent(17, false, data1); }
void Halloween2020ActivityBI::ClickBuyGoldenTicket() { SendEvent(33, false, Level(), Golden(), Coins()); }
void Halloween2020ActivityBI::ClickClaimRewards() { SendEvent(32, false, Level(), Golden(), Coins()); }
void Halloween2020ActivityBI::QuitPopup(int levelId, const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP, true, std::to_string(levelId), data2);
}
void Halloween2020ActivityBI::QuitNo(int levelId, const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_QUIT_NO, false, std::to_string(levelId), data2);
}
void Halloween2020ActivityBI::QuitYes(int levelId, const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_QUIT_YES, false, std::to_string(levelId), data2);
}
void Halloween2020ActivityBI::Completed() {
  const bool open = Halloween2020ActivityModelHelper::CurrentState() ==
                    Halloween2020ActivityModelHelper::ActivityState::Open;
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_NEW_PHASE, false, open ? "unlock" : "countdown", open ? "2" : "1");
}
void Halloween2020ActivityBI::GhostGuide(int levelId, const std::string& tutorialId, const std::string& eventId) {
  SendEventAs(eventId, 36, false, std::to_string(levelId), tutorialId, {});
}
void Halloween2020ActivityBI::GhostRevivePop(int levelId, int offers, const std::string& eventId) {
  SendEventAs(eventId, 38, false, std::to_string(levelId), std::to_string(offers), {});
}
void Halloween2020ActivityBI::GhostReviveClick(int levelId, int offers, int countdown, const std::string& eventId) {
  SendEventAs(eventId, 39, false, std::to_string(levelId), std::to_string(offers), std::to_string(countdown));
}
void Halloween2020ActivityBI::ShowHelp() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_HELP, false, M().ActivityId); }
void Halloween2020ActivityBI::ClickClaimStageRewards(int stageId) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_REWARD, false, Owned(), std::to_string(stageId), Golden());
}
void Halloween2020ActivityBI::ClickShare() { SendEvent(24, false, Owned()); }
void Halloween2020ActivityBI::ShowBuy(int cardId, bool enough) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_REDEEM_POP, false, std::to_string(cardId), enough ? "True" : "False");
}
void Halloween2020ActivityBI::ShowShortage(int cardId) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE, false, std::to_string(cardId));
}
RMBI::ItemChangeReasonArgs Halloween2020ActivityBI::RedeemCardItemChangeReason(int cardId) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  args.data1 = std::to_string(DebrisType());
  args.data2 = std::to_string(cardId);
  return args;
}

BIIAPExtra Halloween2020ActivityBI::ClickBuyGoldenTicketMonetization() {
  return SeasonalHubBI::PurchasePlacement(43);
}

BIIAPExtra Halloween2020ActivityBI::ClickBuyLevelBundleMonetization() {
  return SeasonalHubBI::PurchasePlacement(44);
}

RMBI::ItemChangeReasonArgs Halloween2020ActivityBI::ClaimRewards(int level, bool gold) {
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(gold ? 55 : 33));
  args.data1 = std::to_string(level);
  args.data2 = Golden();
  args.data4 = M().ActivityId;
  return args;
}

void Halloween2020ActivityBI::GetPoint(int count, int level) {
  RMBI::ItemChangeReasonArgs args(As<BiEventRM9::ItemChangeReason>(level > 0 ? 4 : 54));
  args.data1 = Level();
  args.data2 = Golden();
  args.data3 = Coins();
  args.data4 = level >= 1 ? std::to_string(level) : "";
  const int64_t before = static_cast<int64_t>(M().totalCoins()) - count;
  RMBI::SendItemChangeEvent(As<BiEventRM9::Item>(15), count, static_cast<uint64_t>(before > 0 ? before : 0), args);
  M().LogWarning("Send GetPoint BI [count:{0}, current:{1}, fromLevel:{2}]", count, M().totalCoins(), level);
}

void Halloween2020ActivityBI::ShowMainUITip(bool stage) { SendEvent(3, false, Level(), Golden(), stage ? "1" : "2"); }
void Halloween2020ActivityBI::ClickMainUIGallery() {
  SendEvent(41, false, std::to_string(M().MyCardsCount()), Golden());
}

void Halloween2020ActivityBI::OpenGallery() { RMBI::SendGameEvent(As<BiEventRM9::GameEventType>(208), kAlbumType, ""); }
void Halloween2020ActivityBI::ViewCards() { GalleryCards(209); }
void Halloween2020ActivityBI::ShareGallery() { GalleryCards(188); }

void Halloween2020ActivityBI::GalleryCards(int gameEventType) {
  std::string state;
  auto& albums = _modelManager();
  for (const auto& model : albums.Models()) {
    if (!model || model->Config().ActivityType() != kAlbumType) continue;
    state = albums.MyCardsCount(model.get()) == static_cast<int>(model->Cards().size()) ? "own" : "miss";
    break;
  }
  RMBI::SendGameEvent(As<BiEventRM9::GameEventType>(gameEventType), kAlbumType, state);
}

bool Halloween2020ActivityBI::SaveCard(const std::string& albumType, int cardId, bool isReward) {
  if (albumType != Halloween2020ActivityModel::kTypeName) return false;
  ActivityCardAnalytics::SendCardSaved(M().Sheets().Stages(), cardId, isReward, CardType(), PuzzleType());
  return true;
}

}  // namespace Corvane
