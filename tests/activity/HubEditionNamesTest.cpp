// The names each reward-track hub makes from its edition's name: the model's
// event-bus names and device keys (saved on the device, so they never
// change), and the album stages panel's, which must be the ones its main
// window sends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020MainWindow.h"
#include "activity/christmas2020/Christmas2020Stages.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020MainWindow.h"
#include "activity/halloween2020/Halloween2020Stages.h"

namespace hub_edition_names_test {
namespace {

using namespace Corvane;

// The heard names are the ones the stages panel listens for and the sent names the ones its main
// window sends. Each pair must match, or the panel would miss the event.
struct Row {
  const char* edition;
  const char* heardPrepared;
  const char* heardRefresh;
  const char* sentPrepared;
  const char* sentRefresh;
  const char* tipLayout;
  const char* expectedTip;
};

// Lists the constants in a fixed order that the expected list must follow, since the two are
// compared element by element. An edition that lacks one of them fails to compile.
template <class Model>
std::vector<std::string> ModelNames() {
  return {Model::EVENT_STATE_UPDATE,
          Model::EVENT_LUCKY_DAYS_STATE,
          Model::EVENT_CLAIMED_REWARDS,
          Model::EVENT_CLOSE_REWARD_UI,
          Model::EVENT_BUY_GOLDEN_TICKET,
          Model::EVENT_BUY_LEVEL_BUNDLE,
          Model::CACHE_NOTICE_WINDOW_OPEN_TIME,
          Model::CACHE_ANIMATION_LEVELUP,
          Model::CACHE_ANIMATION_UNLOCK,
          Model::m_unknowConst,
          Model::m_goldenTicketIcon};
}

TEST(HubEditionNames, TheModelsKeepTheirEventNamesAndDeviceKeys) {
  // Written out in full and not built from the edition's name, so a change in how the models join
  // their names shows up here. A changed device key would no longer find what is already saved
  // under the old one.
  const std::vector<std::string> christmas{"EventChristmas2020StateUpdate",
                                           "EventChristmas2020LuckyDaysState",
                                           "EventChristmas2020ClaimedRewards",
                                           "EventChristmas2020CloseRewardUI",
                                           "EventChristmas2020BuyGoldenTicket",
                                           "EventChristmas2020BuyLevelBundle",
                                           "Christmas2020LastNoticeWindowOpenTime",
                                           "Christmas2020AnimationLevelup",
                                           "Christmas2020AnimationUnlock",
                                           "UNKNOW_CONST_",
                                           "Christmas2020Icon"};
  EXPECT_EQ(ModelNames<Christmas2020ActivityModel>(), christmas);
  std::vector<std::string> halloween;
  for (std::string name : christmas) {
    // 13 is the length of "Christmas2020". "EventChristmas2020StateUpdate" has it at position 5
    // and becomes "EventHalloween2020StateUpdate", while "UNKNOW_CONST_" does not contain it and
    // stays the same for both editions. The loop copies each name, so the Christmas list is left
    // as it was.
    if (const auto at = name.find("Christmas2020"); at != std::string::npos) name.replace(at, 13, "Halloween2020");
    halloween.push_back(name);
  }
  EXPECT_EQ(ModelNames<Halloween2020ActivityModel>(), halloween);
}

TEST(HubEditionNames, ThePanelHearsItsMainWindowAndOpensItsTip) {
  // The two editions keep these names in different places: the Christmas window calls its
  // constants EVENT_PREPARED and EVENT_REFRESH, the Halloween one kPrepared and kRefresh, and the
  // Halloween tip layout sits on the stages controller.
  const Row rows[] = {
      {"Christmas2020", Christmas2020StagesTypes::kPrepared, Christmas2020StagesTypes::kRefresh,
       Christmas2020MainUIController::EVENT_PREPARED, Christmas2020MainUIController::EVENT_REFRESH,
       Christmas2020StagesTypes::kTipLayout, "Christmas2020MainUITipReward"},
      {"Halloween2020", Halloween2020StagesTypes::kPrepared, Halloween2020StagesTypes::kRefresh,
       Halloween2020MainUIController::kPrepared, Halloween2020MainUIController::kRefresh,
       Halloween2020StagesController::kTipLayout, "Halloween2020MainUITipReward"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.edition);
    // The std::string makes this compare the text; two const char* would be compared by address.
    EXPECT_EQ(std::string(r.heardPrepared), r.sentPrepared);
    EXPECT_EQ(std::string(r.heardRefresh), r.sentRefresh);
    // Nothing sends the tip's name, so it is checked against a literal.
    EXPECT_EQ(std::string(r.tipLayout), r.expectedTip);
  }
}

}  // namespace
}  // namespace hub_edition_names_test
