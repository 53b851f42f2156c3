/*
 * Sends the event's analytics: numbers are turned into text data fields, and the shared seasonal
 * templates or SeasonalHubBI do the sending. Calls to SendEvent leave the instance id to the
 * shared code, while the three ghost senders name one and go through SendEventAs. State such as
 * the album configuration, the coins and the activity id is read from the model through M() at the
 * time of the call; this code keeps no copy.
 */
#include "activity/halloween2020/Halloween2020ActivityBI.h"

#include "activity/ActivityCardAnalytics.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/seasonal/SeasonalHubBI.h"
#include "activity/seasonal/SeasonalTrackHubBISteps.h"
#include "protocol/Protocol.h"
#include "storage/StorageLevelEventRecords.h"

namespace Corvane {

template class SeasonalAlbumFunnelBI<Halloween2020ActivityModel>;
template class SeasonalFunnelBI<Halloween2020ActivityBI, Halloween2020ActivityModel, 22>;
template class SeasonalTrackHubBI<Halloween2020ActivityBI, Halloween2020ActivityModel, 22>;

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Dereferenced without a test, so the model instance has to exist before a sender reads it.
Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

}  // namespace

Halloween2020ActivityModel& Halloween2020ActivityBI::activity() { return M(); }
Halloween2020ActivityConfigManager& Halloween2020ActivityBI::SnowActivityConfigManager() {
  return Halloween2020ActivityConfigManager::instance();
}
GalleryActivityModelManager& Halloween2020ActivityBI::_modelManager() { return *GalleryActivityModelManager::Instance(); }
int Halloween2020ActivityBI::_galleryCardType() {
  return ActivityCardAnalytics::CardTypeOf(M().GalleryActivityConfig.get());
}
int Halloween2020ActivityBI::_galleryDebrisType() {
  return ActivityCardAnalytics::DebrisTypeOf(M().GalleryActivityConfig.get());
}
int Halloween2020ActivityBI::_galleryPuzzleType() {
  return ActivityCardAnalytics::PuzzleTypeOf(M().GalleryActivityConfig.get());
}

int Halloween2020ActivityBI::RoundCount() {
  return SeasonalHubBI::RoundCount<CorvaneKit::Storage::StorageCookHalloween2020Activity>();
}

void Halloween2020ActivityBI::SendEventAs(const std::string& eventId, int eventAction, bool isAuto,
                                          const std::string& data1, const std::string& data2,
                                          const std::string& data3) {
  SeasonalHubBI::SendOpsEvent(eventId, kEventType, eventAction, isAuto, RoundCount(), data1, data2, data3);
}

// Action 36 is shared with GhostGuide: here data1 is the step, there it is the level id and data2
// the tutorial id.
void Halloween2020ActivityBI::Guide(int step) {
  M().LogWarning("Send Guide BI step [{0}]", step);
  SendEvent(36, false, std::to_string(step));
}
// The parameters change places here: SendEvent takes the automatic flag before data1.
void Halloween2020ActivityBI::PopLevelEntry(const std::string& data1, bool isAuto) {
  SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_LEVEL_ENTRY, isAuto, data1);
}
void Halloween2020ActivityBI::ClickLevelPlay(const std::string& data1) { SendEvent(17, false, data1); }
// The state is read at the call; Open passes true to SendPhase, any other state false.
void Halloween2020ActivityBI::Completed() {
  SendPhase(Halloween2020ActivityModelHelper::CurrentState() == Halloween2020ActivityModelHelper::ActivityState::Open);
}
void Halloween2020ActivityBI::GhostGuide(int levelId, const std::string& tutorialId, const std::string& eventId) {
  SendEventAs(eventId, 36, false, std::to_string(levelId), tutorialId, {});
}
void Halloween2020ActivityBI::GhostRevivePop(int levelId, int offers, const std::string& eventId) {
  SendEventAs(eventId, 38, false, std::to_string(levelId), std::to_string(offers), {});
}
// For level 12, 2 offers and a countdown of 5 the data fields are "12", "2" and "5";
// GhostRevivePop leaves the third empty.
void Halloween2020ActivityBI::GhostReviveClick(int levelId, int offers, int countdown, const std::string& eventId) {
  SendEventAs(eventId, 39, false, std::to_string(levelId), std::to_string(offers), std::to_string(countdown));
}
void Halloween2020ActivityBI::ShowHelp() { SendEvent(BiEventRM9::OPS_EVENT_ACTION_POP_HELP, false, M().ActivityId); }

void Halloween2020ActivityBI::GetPoint(int count, int level) {
  // The Track:: prefix reaches the base version that this one hides; without it the method would
  // call itself without end.
  Track::GetPoint(count, level);
  M().LogWarning("Send GetPoint BI [count:{0}, current:{1}, fromLevel:{2}]", count, M().totalCoins(), level);
}

bool Halloween2020ActivityBI::SaveCard(const std::string& albumType, int cardId, bool isReward) {
  return SaveCardOf(albumType, M().Sheets().Stages(), cardId, isReward);
}

}  // namespace Corvane
