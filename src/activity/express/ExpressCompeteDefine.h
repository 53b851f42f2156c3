#pragma once
// The express race's fixed names: its layouts, sprites and animation states.
namespace Corvane::ExpressCompete2021Define {

inline constexpr const char* CONFIG_NAME_GLOBAL = "activityconfig";
inline constexpr const char* CONFIG_NAME_REWARDCONFIG = "rewardconfig";
inline constexpr const char* CONFIG_NAME_NPCCONFIG = "npcconfig";
inline constexpr const char* CONFIG_NAME_GUIDE = "guide";
inline constexpr const char* PATH_BUTTON = "UI/Activities/ExpressCompete/ExpressCompeteButton";
inline constexpr const char* PATH_GET_REWARD_CELL = "UI/Activities/ExpressCompete/ExpressCompeteGetRewardCell";
inline constexpr const char* PATH_HELP = "Activities/ExpressCompete/ExpressCompeteHelp";
inline constexpr const char* PATH_GUIDE = "Activities/ExpressCompete/ExpressCompeteGuideUI";
inline constexpr const char* PATH_NOTICE = "Activities/ExpressCompete/ExpressCompeteIllustratetUI";
inline constexpr const char* PATH_RANKING = "Activities/ExpressCompete/ExpressCompeteRankingListMainUI";
inline constexpr const char* PATH_TIPS = "Activities/ExpressCompete/ExpressCompeteTips";
inline constexpr const char* PATH_GET_REWARD = "Activities/ExpressCompete/ExpressCompeteGetReward";
inline constexpr const char* PATH_WARNING = "Activities/ExpressCompete/ExpressCompeteCandyDiscontinueWarning";
inline constexpr const char* PATH_CELL_OTHER = "UI/Activities/ExpressCompete/ExpressCompeteCellOther";
inline constexpr const char* PATH_CELL_SELF = "UI/Activities/ExpressCompete/ExpressCompeteCelllSelf";
inline constexpr const char* PATH_GAME_UI = "UI/Activities/ExpressCompete/ExpressCompeteGameUI";
inline constexpr const char* PATH_TIPS_CELL = "UI/Activities/ExpressCompete/ExpressCompeteTipsCell";
inline constexpr const char* COMMON_ATLAS = "UICommon/UICommon";
inline constexpr const char* ATLAS_EXPRESS_COMPETE_2021 = "UIExpressCompete2021Atlas/UIExpressCompete2021Atlas";
inline constexpr const char* ANIMATION_GIFTBOX_OPEN = "GiftCell1_Opened";
inline constexpr const char* ANIMATION_GIFTBOX_OPENING = "GiftCell1_Complete";
inline constexpr const char* ANIMATION_GIFTBOX_NORMAL = "Normal";

}  // namespace Corvane::ExpressCompete2021Define
