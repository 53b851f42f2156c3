#pragma once
// The league's constant strings: window and widget layouts, its sprite atlas
// and sprite names, animation states, text keys and a highlight format, and
// the opponent name table, which is the express race's own table.
#include <string>
#include <vector>

#include "config/OpponentNames.h"

namespace Corvane {

struct LeadBoardDefine {
  // Rich-text format of the served-customer number on the leave warning ({0}: the number).
  static constexpr const char* STRINTFORMAT_DISCONTINUEWARNING_LEVELSERVICECUSTOMER = "<color=#b1140f>{0}</color>";

  static constexpr const char* PREFAB_MAINUI_ICONBUTTON = "UI/Activities/Leaderboard/LeaderboardButton";
  static constexpr const char* PREFAB_MAIN_UI = "Activities/Leaderboard/UILeaderboardMain";
  static constexpr const char* PREFAB_HELP_UI = "Activities/Leaderboard/LeaderboardHelp";
  static constexpr const char* PREFAB_LEAGUE_UI = "UI/Activities/Leaderboard/UILeaderboardLeagueCell";
  static constexpr const char* PREFAB_EMPTYPLAYERCELL_UI = "UI/Activities/Leaderboard/UILeaderboardPlayerCell_empty";
  static constexpr const char* PREFAB_TASK_UI = "UI/Activities/Leaderboard/UILeaderboardTaskCell";
  static constexpr const char* PREFAB_LEADERBOARDTAG_UI = "UI/Activities/Leaderboard/LeaderboardTag";
  static constexpr const char* PATH_ACTIVITY_ICON = "UI/Activities/Leaderboard/LeaderboardStartUITag";
  static constexpr const char* PATH_ACTIVITY_GAMEUI = "UI/Activities/Leaderboard/LeaderboardGameUI";
  static constexpr const char* PATH_ACTIVITY_WIN_DISCONTINUEWARNING = "Activities/Leaderboard/LeaderboardDiscontinueWarning";
  static constexpr const char* PATH_ACTIVITY_WIN_PROMOTIONNOTICE = "Activities/Leaderboard/LeaderboardPromotionNotice";
  static constexpr const char* PATH_ACTIVITY_WIN_CHAMPIONNOTICE = "Activities/Leaderboard/LeaderboardChampionNotice";
  static constexpr const char* PATH_ACTIVITY_FLOATINGOBJECT = "UI/Activities/Leaderboard/LeaderboardFloatingObject";
  static constexpr const char* PATH_ACTIVITY_WIN_RANKFLY = "Activities/Leaderboard/LeaderboardRankingIconFly";

  static constexpr const char* LEADERBOARD_ATLAS = "UILeaderboard2021Atlas/UILeaderboard2021Atlas";
  static constexpr const char* LEADERBOARD_LEAGUE_CUSTOMER_ICON = "UI_leaderboard_main_right_reward_mini";
  static constexpr const char* LEADERBOARD_ACTIVITY_COIN_ICON = "UI_leaderboard_icon_prople_1";
  static constexpr const char* LEADERBOARD_LEVELRANK_NUM_1 = "UI_leaderboard_levelRankNumber_1";
  static constexpr const char* LEADERBOARD_LEVELRANK_NUM_2 = "UI_leaderboard_levelRankNumber_2";
  static constexpr const char* LEADERBOARD_LEVELRANK_NUM_3 = "UI_leaderboard_levelRankNumber_3";

  static constexpr const char* ANI_TASK_CELL_RECEIVEREWARD = "finish";
  static constexpr const char* ANI_TASK_CELL_CANRECEIVEREWARD = "CanReceive";
  static constexpr const char* ANI_TASK_DISABLE = "DisableLeaderboardTask";

  static constexpr const char* KEY_LACK_CHAMPION_SERVICECUSTOMER = "&key.UI_league_champion_text";
  static constexpr const char* KEY_LACK_DISCONTINUEWARNING_SERVICECUSTOMER = "&key.UI_league_warning_text1";
  static constexpr const char* KEY_LACK_DISCONTINUEWARNING_SERVICECUSTOMER2 = "&key.UI_league_warning_text2";

  // The opponent names ("gender,First Last") and their separator: the very
  // objects of the express race's table.
  static std::vector<std::string>& PlayerNames() { return OpponentNames::Players(); }
  static constexpr const char& playerSplit = OpponentNames::playerSplit;
};

}  // namespace Corvane
