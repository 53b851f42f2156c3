#pragma once
// The league's analytics: live-operations events of the league type, one per
// moment the league reports. Data3 is always empty.
#include <string>

namespace Corvane {

class LeaderBoardConfigManager;
class LeaderBoardModel;

class LeaderBoardActivityBI {
 public:
  static constexpr int kLeagueType = 35;
  // The league's model and tables.
  static LeaderBoardModel* ActivityModel();
  static LeaderBoardConfigManager* ConfigManager();
  static void SendEvent(int eventAction, bool isAuto, const std::string& data1, const std::string& data2,
                        const std::string& data3);
  static void ShowButton();                       // the lobby button is created
  static void ShowLeague(int isAuto);             // the main window opens
  static void ClickPlayButtonOnNotice(int type);  // 0 the main window, else a notice
  static void ShowReward(int phaseID);            // the main window shows a champion reward
  static void ShowNotice();                       // the league notice opens
  static void LeagueTimeEnd();                    // the league is closed
  static void ReceiveStageReward(int indexID);    // a task-stage box is opened
  static void AllLeagueDone();                    // the top phase's champion reward was taken
  static void GoTo(int taskId);                   // a task's go button
  static void ReceiveTaskReward(int taskId);      // a task's reward is taken
};

}  // namespace Corvane
