/*
 * Collects the strings and ids by which the event's code refers to configuration sections,
 * resources, bus events and animations, and declares the helpers that turn names into animations
 * and paths. The strings have to equal names kept outside the code, in data and assets, so the
 * compiler does not notice a mismatch. The constants are inline, so each has one definition
 * however many sources include them. Halloween2021ConfigManager passes the section names to
 * ParseJson, and its rows build their paths from PREFAB_BUILDING_FORMAT through ResourcePath.
 */
#pragma once
// The Halloween 2021 event's fixed names: configuration sections, layouts and
// resources, ids, durations, event-bus, animation, sprite, text and sound
// names. Names the server sends (a building's layout or sound, the pass's
// atlas) become resource paths only through ResourcePath.
#include <map>
#include <string>
#include <string_view>

namespace Corvane::Halloween2021Define {

inline constexpr float ANIM_DURATION_PROGRESS_SLIDER_INCREASE = 1.5f;
// Text, unlike the integer CardID columns of the decoration and card tables, so comparing it with
// them needs a conversion.
inline constexpr const char* HALLOWEEN_CARD_ID = "1041";
inline constexpr int GUIDE_STEP_1_BUILDING_ID = 1;
// The number in the name is the guide step and the value is the building: step 3 goes with
// building 2.
inline constexpr int GUIDE_STEP_3_BUILDING_ID = 2;
inline constexpr float SCROLL_TO_BUILDINGGROUP_DURATION = 1.0f;
inline constexpr float MAX_SKELETON_APPEAR_ANIM_DURATION = 6.0f;
inline constexpr int REWARD_DIAMOND_ID = 101;
inline constexpr int REWARD_ENERGY_ID = 301;
// A separate id from plain energy, 302 against 301, so a test for one does not cover the other.
inline constexpr int REWARD_INFINITY_ENERGY_ID = 302;
inline constexpr int REWARD_ACTIVITYTOKEN_ID = 7001;
inline constexpr float GUIDE_TIMEOUT = 30.0f;

// ---- configuration sections ----
inline constexpr const char* CONFIG_NAME_GLOBAL = "halloweenglobal";
// These names are the keys looked up in the configuration root, so they must equal the server's
// spelling. The sections "activityconfig", "level" and "i18n" are written as literals in
// Halloween2021ConfigManager.cpp, so a search for section names has to include that file.
inline constexpr const char* CONFIG_NAME_DECORATION = "decoration";
// The scenery groups: one node each, shown once all its buildings are built.
inline constexpr const char* CONFIG_NAME_CARDCONFIG = "cardconfig";
inline constexpr const char* CONFIG_NAME_BUNDLE = "bundle";
// Differs from the "level" section: this one fills LevelConfigList, while "level" holds the
// designed event levels.
inline constexpr const char* CONFIG_NAME_LEVELCONFIG = "levelconfig";
inline constexpr const char* CONFIG_NAME_FOOD = "food";
// ActivityUpgradeConfigs in Halloween2021ConfigManager is copied from the level manager, not
// parsed with this name.
inline constexpr const char* CONFIG_NAME_ACTIVITY_UPGRADE = "activityupgrade";
inline constexpr const char* CONFIG_NAME_TIMELINE = "timeline";
inline constexpr const char* CONFIG_GUIDE = "guide";
inline constexpr const char* CONFIG_ENERGYBAR = "energybar";
// The order of this section's rows matters, since the cumulative progress and value are summed in
// that order at load.
inline constexpr const char* CONFIG_PROGRESS_REWARD = "progressreward";
// Its rows are stored by Id in RewardIconDict, unlike the other sections here that are kept as
// lists.
inline constexpr const char* CONFIG_REWARD_ICON = "rewardicon";
inline constexpr const char* CONFIG_RANDOM_CONFIG = "randomconfig";
inline constexpr const char* CONFIG_SPRITE_CONFIG = "spriteconfig";
inline constexpr const char* CONFIG_SPIN_CONFIG = "spin";
inline constexpr const char* CONFIG_SPINWEIGHT_CONFIG = "spinweight";

// ---- layouts (opened through the UI manager) and resources ----
inline constexpr const char* PREFAB_LEVEL_START = "Activities/Halloween2021/Halloween2021StartUI";
// The start, complete, pause and failed layouts have no leading "UI/", while the bubble and cell
// layouts below include it. The two forms are not interchangeable, so keep the form of the
// constant being replaced.
inline constexpr const char* PREFAB_LEVEL_COMPLETE = "Activities/Halloween2021/Halloween2021LevelCompletedUI";
inline constexpr const char* PREFAB_LEVEL_PAUSE = "Activities/Halloween2021/Halloween2021PauseUI";
inline constexpr const char* PREFAB_LEVEL_FAILED = "Activities/Halloween2021/Halloween2021LevelFailedUI";
inline constexpr const char* PREFAB_BUBBLE = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubble";
inline constexpr const char* PREFAB_BUBBLE_CONTROLLER =
    "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleController";
inline constexpr const char* PREFAB_BUBBLE_TARGET =
    "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleTargetPoint";
inline constexpr const char* PREFAB_BUBBLE_DIRECT = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleDirect";
// Takes a building's or group's Prefab in place of "{0}". Fill it through ResourcePath, which
// refuses an unfit name; a Prefab of "Fountain" gives "UI/Activities/Halloween2021/Fountain".
inline constexpr const char* PREFAB_BUILDING_FORMAT = "UI/Activities/Halloween2021/{0}";
inline constexpr const char* PREFAB_BUBBLE_TIPS = "UI/Activities/Halloween2021/Halloween2021SceneBuildingBubbleTips";
inline constexpr const char* PREFAB_REWARD_BOX = "UI/Activities/Halloween2021/Halloween2021MainUIGiftCell";
inline constexpr const char* PREFAB_REWARD_TIPS_CELL = "UI/Activities/Halloween2021/Halloween2021TipsCell";
inline constexpr const char* PREFAB_REWARD_BOX_HEAD_CELL =
    "UI/Activities/Halloween2021/Halloween2021GiftRewardCellWithHead";
// Lies outside the event's own folder, so a change to this layout may reach beyond the event.
inline constexpr const char* PREFAB_FLY_REWARD = "UI/Effect/FlyProp";
inline constexpr const char* PREFAB_COOKING_SCENE_BG = "UI/Activities/Halloween2021/Halloween2021MapSenceBG";
inline constexpr const char* PATH_GAME_UI = "UI/Activities/Halloween2021/Halloween2021GameUI";
inline constexpr const char* PATH_GAME_ENERGYBAR_UI = "UI/Activities/Halloween2021/Halloween2021SceneEnergyBar";
inline constexpr const char* PATH_GAME_TOKEN_UI = "UI/Activities/Halloween2021/Halloween2021FlyToken";
inline constexpr const char* PREFAB_HALLOWEEN_GUIDEWATING = "UI/Activities/Halloween2021/Halloween2021GuideWaiting";
// A bare name without a folder, like "Buildings" below, unlike the full resource paths around
// them.
inline constexpr const char* PATH_GAME_BGPOINT = "BGPoint";
inline constexpr const char* PATH_GAME_BUILDINGS = "Buildings";
inline constexpr const char* PATH_GAME_EFFECT = "UI/Activities/Halloween2021/Halloween2021_vfx_Screen_001";
inline constexpr const char* PATH_LOADING = "UI/Activities/Halloween2021/Halloween2021Loading";
// Written without the leading "UI/", like the four level layouts at the top of this section.
inline constexpr const char* PATH_SPIN_HELPTIPS = "Activities/Halloween2021/Halloween2021SpinTipBox";
inline constexpr const char* PATH_QUICKBUTTON = "UI/Activities/Halloween2021/Halloween2021QuickPlayButton";
inline constexpr const char* PATH_HALLOWEEN2021SALECELL = "UI/Activities/Halloween2021/Halloween2021SaleCell";
inline constexpr const char* HALLOWEEN_ATLAS = "UIHalloween2021Atlas/UIHalloween2021Atlas";
inline constexpr const char* COMMON_ATLAS = "UICommon/UICommon";

// ---- sprites ----
inline constexpr const char* SPRITE_PROGRESS_REWARD_BOX1_FORMAT = "UI_Halloween_mainUI_gift1_{0}_1";
// Differs from the first format only in the closing digit: with 3 for "{0}" the pair is
// "UI_Halloween_mainUI_gift1_3_1" and "UI_Halloween_mainUI_gift1_3_2". The "1" after "gift" is
// fixed text.
inline constexpr const char* SPRITE_PROGRESS_REWARD_BOX2_FORMAT = "UI_Halloween_mainUI_gift1_{0}_2";
inline constexpr const char* SPRITE_HALLOWEEN_CURRENCYICON_OUTLIGHT1 = "UI_Halloween2021_BattlePassMain_LevelIcon_2";
// Has the same value as OUTLIGHT1, so code that switches between the two shows the same sprite.
inline constexpr const char* SPRITE_HALLOWEEN_CURRENCYICON_OUTLIGHT2 = "UI_Halloween2021_BattlePassMain_LevelIcon_2";
inline constexpr const char* SPRITE_HALLOWEEN_CURRENCYICON_DOUBLEICON2 = "UI_Halloween_common_doubleIcon_2";
inline constexpr const char* SPRITE_HALLOWEEN_CURRENCYICON_DOUBLEICON1 = "UI_Halloween_common_doubleIcon_1";
inline constexpr const char* SPRITE_HALLOWEEN_BUILDINGBUBBLE_BG_1 = "UI_Halloween2021_buildingBubble_BG_1";
inline constexpr const char* SPRITE_HALLOWEEN_BUILDINGBUBBLE_BG_2 = "UI_Halloween2021_buildingBubble_BG_2";

// ---- event-bus names ----
inline constexpr const char* EVENT_GAME_END = "EventPicnics2021GameEndEvent";
// The value carries another event's name, as do the Picnics2021 ones. Sender and listener have to
// use the same text, so renaming it on one side alone would break the link.
inline constexpr const char* EVENT_LUCKY_DAYS_STATE = "EventChristmas2020LuckyDaysState";
inline constexpr const char* EVENT_BUY_DPUBLE_PROP = "EventPicnics2021BuyDoublePropEvent";
inline constexpr const char* EVENT_BUY_DECORATION_COIN = "EventPicnics2021BuyDecorationCoinEvent";
inline constexpr const char* EVENT_DECORATION_COIN_NUM_CHANGE = "DecorationCoinNumChangeEvent";
// Close to the name above but a different string, with "Level" before "Num"; a listener for one is
// not registered for the other.
inline constexpr const char* EVENT_DECORATION_COIN_NUM_LEVEL_CHANGE = "DecorationCoinLevelNumChangeEvent";
inline constexpr const char* EVENT_COST_DECORATION_COIN = "EVENT_COST_DECORATION_COIN";
inline constexpr const char* EVENT_COMMONBATTLEPASS_CLOSE = "EVENT_COMMONBATTLEPASS_CLOSE";

// ---- animation states ----
inline constexpr const char* ANI_TO_BUILD = "toBuilding";
// Despite the PATH prefix these three are grouped with the animation states, and they hold bare
// state names rather than paths.
inline constexpr const char* PATH_GAME_ENERGYBARUI_NORMAL = "Normal";
inline constexpr const char* PATH_GAME_ENERGYBARUI_FULL = "Full";
inline constexpr const char* PATH_GAME_ENERGYBARUI_SHINY = "Shiny";
// The spelling is part of the key, so it can change only together with the animation it names.
inline constexpr const char* ANI_BUILDING_BORTH = "borth";
inline constexpr const char* ANI_BUILDING_APPEAR = "appear";
// Has a capital I, while the entries of BUILDING_ANIS use "idle" in lower case; an exact
// comparison treats them as two names.
inline constexpr const char* ANI_BUILDING_IDLE = "Idle";
// This pair, "start" and "loop", is separate from the names in BUILDING_ANIS, which are chosen for
// each node.
inline constexpr const char* ANI_BUILDING_SKELETON_APPEAR = "start";
inline constexpr const char* ANI_BUILDING_SKELETON_IDLE = "loop";
inline constexpr const char* ANI_SCENE_APPEAR = "appear";
inline constexpr const char* ANI_BATTLEPASS_APPEAR = "BattlePassMainHelp_appear";
inline constexpr const char* Halloween2021CompletedAppear = "Completed_appear";
inline constexpr const char* Halloween2021CompletedAppear2 = "Completed_appear2";
inline constexpr const char* Halloween2021CompletedDoubleCoin = "doubleCoin";

// ---- localization keys ----
inline constexpr const char* KEY_LACK_COIN = "&key.UI_Halloween_2021_needtoken_notice";
inline constexpr const char* KEY_SPIN_ATIVITYCOIN_NOTENOUGH = "&key.UI_Halloween_2021_luckyspin_lucktoken_tips";
inline constexpr const char* KEY_SPIN_HELPTIPS = "&key.UI_Halloween_2021_luckyspin_tips";
inline constexpr const char* KEY_SPIN_DESC = "&key.UI_Halloween_2021_luckyspin_text";
inline constexpr const char* KEY_ACTIVITY_NOTICE_OPENING_TITLE = "&key.UI_Halloween_2021_opennotice_title";
inline constexpr const char* KEY_ACTIVITY_NOTICE_OPENING_DESC = "&key.UI_Halloween_2021_opennotice_desc";
inline constexpr const char* KEY_ACTIVITY_NOTICE_REWARD_TITLE = "&key.UI_Halloween_2021_displaytime_title";
inline constexpr const char* KEY_ACTIVITY_NOTICE_REWARD_DESC = "&key.UI_Halloween_2021_displaytime_desc";
inline constexpr const char* KEY_ACTIVITY_ACTIVITYOVER_TITLE = "&key.UI_Halloween_2021_activityover_title";
// A store key without the event's prefix, so its text is not among the UI_Halloween_2021 ones.
inline constexpr const char* KEY_ACTIVITY_CAKEPACK_SHOPOFF = "&key.UI_store_bogo_shop_off_text";
inline constexpr const char* KEY_ACTIVITY_CAKEPACK_TITLE = "&key.UI_Halloween_2021_tokenbundle_title";
inline constexpr const char* KEY_ACTIVITY_BUILDINGBUBBLE_TIPS = "&key.UI_Halloween_2021_goldenticketnotice_text";
inline constexpr const char* KEY_ACTIVITY_WARNING_MSG = "&key.UI_Halloween_2021_warning_msg";

// ---- music and sounds ----
inline constexpr const char* AUDIOS_BGM_HALLOWEEN2021 = "halloween2021/bgm_halloween2021";
// Both music names include the event's folder but no file extension, whereas the sound names below
// have neither.
inline constexpr const char* AUDIOS_BGM_ONFIRE = "halloween2021/bgm_onfire";
inline constexpr const char* SFX_HALLOWEEN_NOTICE_POP = "sfx_halloween_start_pop";
inline constexpr const char* SFX_HALLOWEEN_DOUBLE_VOUCHER_POP = "sfx_halloween_double_voucher_pop";
inline constexpr const char* SFX_HALLOWEEN_TOKEN_BUNDLE_POP = "sfx_halloween_token_bundle_pop";
// The value names a picnic sound although the constant follows the event's naming, so search by
// the value when looking for the asset.
inline constexpr const char* SFX_HALLOWEEN_PROGRESS_INCRESE = "sfx_picnic_progress_increase";
inline constexpr const char* SFX_HALLOWEEN_PROGRESS_GETREWARD = "sfx_halloween_progress_getreward";
inline constexpr const char* SFX_HALLOWEEN_HELP_POP = "sfx_halloween_help_pop";
inline constexpr const char* SFX_HALLOWEEN_GET_DOUBLE_VOUCHER_POP = "sfx_halloween_get_double_voucher_pop";
inline constexpr const char* SFX_HALLOWEEN_SPINICON_SHOW = "sfx_halloween_spinicon_show";
inline constexpr const char* SFX_HALLOWEEN_SPINICON_POP = "sfx_halloween_spin_pop";
inline constexpr const char* SFX_HALLOWEEN_SPINICON_ROLLING = "sfx_halloween_spin_rolling";
inline constexpr const char* SFX_HALLOWEEN_HAMMER_SHOW = "sfx_halloween_hammer_show";
inline constexpr const char* SFX_HALLOWEEN_HAMMER_LOOP = "sfx_halloween_hammer_loop";
inline constexpr const char* SFX_HALLOWEEN_GET_FIRE_ENERGY = "sfx_get_fire_energy";

// A building's skeletal-animation child node name to its appear and idle animation.
struct BuildingAnimation {
  // Plain pointers that do not own their text. The table fills them with string literals, which
  // last for the whole program; a pointer into a temporary string would dangle.
  const char* appear;
  const char* idle;
};
// The reference stays valid for the life of the program. A node without an entry is simply absent,
// so look it up with find and handle the miss.
const std::map<std::string, BuildingAnimation>& BUILDING_ANIS();
// The same table split by use: node name to appear animation, and to idle.
const std::map<std::string, std::string>& BUILDING_ANIS_APPEAR();
// Returns std::string copies of the idle names in a table of its own, built from BUILDING_ANIS on
// first use.
const std::map<std::string, std::string>& BUILDING_ANIS_IDLE();

// Whether a server-sent name is one or more [A-Za-z0-9_] tokens joined by
// single "/" (`allowFolders`), or a single token otherwise.
bool IsResourceName(std::string_view name, bool allowFolders = false);
// `format` with "{0}" replaced by `name`; empty (logged) when the name is not
// a resource name, so nothing outside the resource root is ever loaded.
std::string ResourcePath(std::string_view format, std::string_view name, bool allowFolders = false);

}  // namespace Corvane::Halloween2021Define
