/*
 * Turns flip-card and album activity into analytics events and hands them to RMBI. Operation
 * events mostly pass through SendEvent, which completes the header built by Event() with the
 * round, the auto flag and two data strings. Album views and shares go out as game events with an
 * "own" or "miss" state, and saved cards as item changes. The Thanksgiving methods read the
 * activity model singleton at call time, so it must exist and hold the activity being reported.
 * The Easter methods use a fixed type name instead.
 */
#include "activity/flipcard/ThanksgivingActivityBI.h"

#include "activity/album/GalleryActivityModel.h"
#include "activity/flipcard/ThanksgivingActivityModel.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "protocol/Protocol.h"
#include "storage/StorageCook.h"
#include "storage/StorageCookActivity.h"
#include "storage/StorageManager.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

ThanksgivingActivityModel& M() { return *ThanksgivingActivityModel::Instance(); }
std::string Owned() { return std::to_string(M().MyCardsCount()); }

// Fills the id, type and action. Round, auto flag and data strings stay unset until SendEvent adds
// them.
BiEventRM9::OpsEvent Event(int action) {
  BiEventRM9::OpsEvent event;
  event.set_event_id(M().ActivityId);
  event.set_event_type(static_cast<BiEventRM9::OpsEventType>(ThanksgivingActivityBI::kEventType));
  event.set_event_action(static_cast<BiEventRM9::OpsEventAction>(action));
  return event;
}

// The event is sent even without an album; the state is then empty.
void AlbumGameEvent(BiEventRM9::GameEventType type) {
  auto album = M().GetGalleryActivityModel();
  std::string state;
  if (album) {
    const int owned = GalleryActivityModelManager::Instance()->MyCardsCount(album.get());
    // With 9 cards in the album, 8 owned gives "miss" and 9 gives "own". The cast keeps the
    // comparison signed.
    state = owned >= static_cast<int>(album->Cards().size()) ? "own" : "miss";
  }
  RMBI::SendGameEvent(type, M().TypeName(), state);
}

}  // namespace

// Gives 0 while the save isn't loaded, so events can still be sent. The count is read at send
// time: adding a flip-card record first raises the reported round by one.
int ThanksgivingActivityBI::RoundCount() {
  auto* cook = CorvaneKit::Storage::StorageManager::LoadedStorage<CorvaneKit::Storage::StorageCook>();
  return cook ? cook->ActivityDataNew.Get().ActivityThanksGiving.Count() : 0;
}

void ThanksgivingActivityBI::SendEvent(int eventAction, bool isAuto, const std::string& data1,
                                       const std::string& data2) {
  BiEventRM9::OpsEvent event = Event(eventAction);
  event.set_is_auto(isAuto);
  event.set_round(static_cast<uint32_t>(RoundCount()));
  event.set_data1(data1);
  event.set_data2(data2);
  RMBI::SendEvent(event);
}

void ThanksgivingActivityBI::ShowButton() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_SHOW_ICON, true, "lobby"); }
void ThanksgivingActivityBI::ShowNotice() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_EVENT_PROMOTION, true); }
void ThanksgivingActivityBI::ShowMain(bool isAuto, const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_MAIN, isAuto, Owned(), data2);
}
void ThanksgivingActivityBI::ClickPlay(const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_PLAY, false, Owned(), data2);
}
void ThanksgivingActivityBI::ShowHelp() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_HELP, false); }
// Shares its data layout with ShowStageRewards, owned count then stage id; the action and the auto
// flag tell the two apart.
void ThanksgivingActivityBI::ShowStageRewardsTip(int stageId) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_VIEW_REWARD, false, Owned(), std::to_string(stageId));
}
void ThanksgivingActivityBI::ShowStageRewards(int stageId) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_REWARD, true, Owned(), std::to_string(stageId));
}
// The three quit events carry the level id in data1, where ShowMain and ClickPlay put the owned
// count. The popup is flagged automatic, the two answers are not.
void ThanksgivingActivityBI::QuitPopup(int levelId, const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_QUIT_POPUP, true, std::to_string(levelId), data2);
}
void ThanksgivingActivityBI::QuitNo(int levelId, const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_QUIT_NO, false, std::to_string(levelId), data2);
}
void ThanksgivingActivityBI::QuitYes(int levelId, const std::string& data2) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_QUIT_YES, false, std::to_string(levelId), data2);
}
void ThanksgivingActivityBI::ShowBuy(int cardId) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_REDEEM_POP, false, std::to_string(cardId));
}
void ThanksgivingActivityBI::ShowShortage(int cardId) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_REDEEM_SHORTAGE, false, std::to_string(cardId));
}
void ThanksgivingActivityBI::Share() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_REWARD_SHARE, false, Owned()); }

// Bypasses SendEvent, so this event leaves with no round, auto flag or data set.
void ThanksgivingActivityBI::SendGotoBuyShop() { RMBI::SendEvent(Event(BiEventRM9::OPS_EVENT_ACTION_ABANDON_BUY)); }

// Builds the arguments without sending anything. Without an album config data1 is "-1".
RMBI::ItemChangeReasonArgs ThanksgivingActivityBI::RedeemCardItemChangeReason(int cardId) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  args.data1 = std::to_string(GalleryDebrisType());
  args.data2 = std::to_string(cardId);
  return args;
}

RMBI::ItemChangeReasonArgs ThanksgivingActivityBI::PassLevelItemChangeReason(int levelId) {
  RMBI::ItemChangeReasonArgs args(BiEventRM9::ITEM_CHANGE_REASON_PASS_LEVEL);
  args.data1 = std::to_string(levelId);
  return args;
}

// The data slots depend on the reason: a reward puts the stage id first and moves card type and
// puzzle type to data2 and data3, while a redeemed card has them in data1 and data2.
void ThanksgivingActivityBI::SaveCard(int cardId, bool isReward) {
  RMBI::ItemChangeReasonArgs args(isReward ? BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD
                                           : BiEventRM9::ITEM_CHANGE_REASON_REDEEM_CARD);
  if (isReward) {
    // Stays "-1" when no stage rewards this card. If stages 3 and 5 both reward it, the one listed
    // first is reported.
    std::string stage = "-1";
    for (const auto& row : M().Config().Stages())
      if (row && row->RewardCard() == cardId) {
        stage = std::to_string(row->Id());
        break;
      }
    args.data1 = stage;
    args.data2 = std::to_string(GalleryCardType());
    args.data3 = std::to_string(GalleryPuzzleType());
  } else {
    args.data1 = std::to_string(GalleryCardType());
    args.data2 = std::to_string(GalleryPuzzleType());
  }
  args.cardId = static_cast<std::uint64_t>(cardId);
  RMBI::SendItemChangeEvent(BiEventRM9::ITEM_CARD, 1, 0, args);
}

// False means nothing was reported and the card is left to the caller. The server check comes
// first, so the type name isn't compared before the activity is initialised.
bool ThanksgivingActivityBI::RouteCard(const std::string& cardActivityType, int cardId, bool isReward) {
  if (!M().initedFromServer() || cardActivityType != M().TypeName()) return false;
  SaveCard(cardId, isReward);
  return true;
}

void ThanksgivingActivityBI::OpenGallery() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, M().TypeName());
}
void ThanksgivingActivityBI::ViewCards() { AlbumGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD); }
void ThanksgivingActivityBI::ShareGallery() { AlbumGameEvent(BiEventRM9::GAME_EVENT_SHARE_CARD); }

// The -1 fallback of these three getters ends up as the text "-1" in the item change data.
int ThanksgivingActivityBI::GalleryCardType() {
  const auto& cfg = M().GalleryActivityConfig;
  return cfg ? static_cast<int>(cfg->GalleryCardType()) : -1;
}
int ThanksgivingActivityBI::GalleryDebrisType() {
  const auto& cfg = M().GalleryActivityConfig;
  return cfg ? static_cast<int>(cfg->GalleryDebrisType()) : -1;
}
int ThanksgivingActivityBI::GalleryPuzzleType() {
  const auto& cfg = M().GalleryActivityConfig;
  return cfg ? cfg->GalleryPuzzleType() : -1;
}

void Easter2022ActivityBI::OpenGallery() {
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_TAP_ENTRY, _activityType);
}

void Easter2022ActivityBI::ViewCards() { GalleryCards(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD); }

// Takes the first album of the Easter type, skipping null entries; without a match the event still
// goes out with an empty state.
void Easter2022ActivityBI::GalleryCards(BiEventRM9::GameEventType type) {
  std::string state;
  auto& albums = *GalleryActivityModelManager::Instance();
  for (const auto& album : albums.Models())
    if (album && album->Config().ActivityType() == _activityType) {
      state = albums.MyCardsCount(album.get()) >= static_cast<int>(album->Cards().size()) ? "own" : "miss";
      break;
    }
  RMBI::SendGameEvent(type, _activityType, state);
}

}  // namespace Corvane
