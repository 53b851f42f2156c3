/*
 * Gathers the string constants that the race's code uses to look up tables, layouts, sprites and
 * animation states. The values are inline constexpr, so every source file that includes them
 * shares one definition. Players and playerSplit only forward to OpponentNames, and Players
 * returns a reference, so a change made through it reaches every other user of the pool.
 */
#pragma once
// The express race's fixed names: its configuration sections, layouts,
// atlases, sprites and animation states, and the shared opponent name pool.
#include <string>
#include <vector>

#include "config/OpponentNames.h"

namespace Corvane::ExpressCompete2021Define {

// These four match the table names that ExpressCompete2021ActivityConfigManager reads. Its
// InitConfigs spells them as its own literals, so a renamed table has to be changed in both
// places.
inline constexpr const char* CONFIG_NAME_GLOBAL = "activityconfig";
inline constexpr const char* CONFIG_NAME_REWARDCONFIG = "rewardconfig";
inline constexpr const char* CONFIG_NAME_NPCCONFIG = "npcconfig";
inline constexpr const char* CONFIG_NAME_GUIDE = "guide";
// Two path forms are mixed in this list: some values begin with "UI/" and others directly with
// "Activities/". The prefix is part of the value, so keep each one's form when adding or copying
// an entry.
inline constexpr const char* PATH_BUTTON = "UI/Activities/ExpressCompete/ExpressCompeteButton";
inline constexpr const char* PATH_GET_REWARD_CELL = "UI/Activities/ExpressCompete/ExpressCompeteGetRewardCell";
inline constexpr const char* PATH_DEPANT = "UI/Activities/ExpressCompete/ExpressCompeteRankingFloatingObject";
inline constexpr const char* PATH_DEPANTCOPY = "UI/Activities/ExpressCompete/ExpressCompeteRankingFloatingObjectCopy";
inline constexpr const char* PATH_HELP = "Activities/ExpressCompete/ExpressCompeteHelp";
inline constexpr const char* PATH_GUIDE = "Activities/ExpressCompete/ExpressCompeteGuideUI";
inline constexpr const char* PATH_START_WINDOW = "Activities/ExpressCompete/ExpressCompeteStartUI";
inline constexpr const char* PATH_COMPETE_WINDOW = "Activities/ExpressCompete/ExpressCompeteCompletedUI";
inline constexpr const char* PATH_CELL_OTHER = "UI/Activities/ExpressCompete/ExpressCompeteCellOther";
inline constexpr const char* PATH_CELL_SELF = "UI/Activities/ExpressCompete/ExpressCompeteCelllSelf";
inline constexpr const char* PATH_GAME_UI = "UI/Activities/ExpressCompete/ExpressCompeteGameUI";
inline constexpr const char* PATH_TIPS_CELL = "UI/Activities/ExpressCompete/ExpressCompeteTipsCell";
inline constexpr const char* PATH_ACTIVITY_ICON = "UI/Activities/ExpressCompete/ExpressCompeteNodeIcon";
inline constexpr const char* COMMON_ATLAS = "UICommon/UICommon";
inline constexpr const char* ATLAS_EXPRESS_COMPETE_2021 = "UIExpressCompete2021Atlas/UIExpressCompete2021Atlas";
inline constexpr const char* ACTIVITYICON_EXPRESS_COMPETE_2021 = "UI_ExpressCompete_MainUI_Icon_2";
inline constexpr const char* LEVELPROPERTY_LEVELBG_EXPRESS_COMPETE_2021 = "UI_ExpressCompete_dot_Item_background";
inline constexpr const char* LEVELPROPERTY_START_EXPRESS_COMPETE_2021 = "UI_ExpressCompete_dotStar_background";
inline constexpr const char* SPRITE_SCORE_IMG = "ExpressCompete_currency_score_1";
inline constexpr const char* SPRITE_SCORE_OUTLIGHT_IMG = "ExpressCompete_currency_score_1_outlight";
// The opponent name pool, shared with the other competitions: texts
// "<gender>,<display name>", drawn without return for the whole process.
inline std::vector<std::string>& Players() { return OpponentNames::Players(); }
// Takes the pool's own separator, so code that splits an entry into gender and name keeps working
// if the pool changes it.
inline constexpr char playerSplit = OpponentNames::playerSplit;
// The state names follow no single pattern: "GiftCell1_click" is lower case after the underscore,
// and "Normal" has no prefix. Use the constants instead of building a name from parts.
inline constexpr const char* ANIMATION_GIFTBOX_OPEN = "GiftCell1_Opened";
inline constexpr const char* ANIMATION_GIFTBOX_OPENING = "GiftCell1_Complete";
inline constexpr const char* ANIMATION_GIFTBOX_Click = "GiftCell1_click";
inline constexpr const char* ANIMATION_GIFTBOX_NORMAL = "Normal";

// Windows opened by path (the views name the same layouts).
inline constexpr const char* PATH_NOTICE = "Activities/ExpressCompete/ExpressCompeteIllustratetUI";
// This is the ranking window itself; PATH_DEPANT and PATH_DEPANTCOPY name separate floating-object
// layouts and use the "UI/" form.
inline constexpr const char* PATH_RANKING = "Activities/ExpressCompete/ExpressCompeteRankingListMainUI";
inline constexpr const char* PATH_TIPS = "Activities/ExpressCompete/ExpressCompeteTips";
inline constexpr const char* PATH_GET_REWARD = "Activities/ExpressCompete/ExpressCompeteGetReward";
inline constexpr const char* PATH_WARNING = "Activities/ExpressCompete/ExpressCompeteCandyDiscontinueWarning";

}  // namespace Corvane::ExpressCompete2021Define
