// The debug menu's catalogue: 50 tabs in the menu's order. The general tabs
// are made here, the event tabs by the model's builders and the offer and
// live-event tabs by BuildOfferEventTab.
#include "debug/DebugGeneralTabs.h"

#ifndef NDEBUG

#include <array>
#include <cstddef>
#include <functional>
#include <iterator>

#include "debug/DebugOfferTabs.h"

namespace Corvane {
namespace {

using Builder = std::vector<DebugCfg> (*)(DebugModel&);
using Member = std::vector<DebugCfg> (DebugModel::*)();

// At most one of the two pointers is set in a row. ProviderOf tests them in this order, and a row
// with a title alone goes to BuildOfferEventTab, which receives that title to tell the tabs apart,
// so renaming such a row changes what is asked for there.
struct Entry {
  const char* title;
  Builder general = nullptr;  // a general tab
  Member event = nullptr;     // an event tab of the model's builders
  // Neither: an offer or live-event tab.
};

namespace G = DebugGeneralTabs;

// Rows are filled by position, so an event row needs the explicit nullptr in the general slot. The
// first row also serves as the registration mark that RegisterDebugCatalogue tests.
const Entry kCatalogue[] = {
    {"RogueLike", nullptr, &DebugModel::GetRogueLikeCfg},
    {"BattlePass", nullptr, &DebugModel::GetBattlePassCfg},
    {"新手排行榜", nullptr, &DebugModel::GetDebugModelLeaderBoardCfg},
    {"交叉推广"},
    {"ExcavateGame", nullptr, &DebugModel::GetExcavateConfig},
    {"引导相关", &G::Guides},
    {"钻石周卡"},
    {"普通画册", &G::Gallery},
    {"Bingo", &G::Bingo},
    {"卡包商店", &G::CardPackShop},
    {"成就", &G::Achievements},
    {"广告", &G::Ads},
    {"ColorRush", nullptr, &DebugModel::GetColorRushCfg},
    {"DessertRush", nullptr, &DebugModel::GetDessertRushCfg},
    {"HamburgerRush", nullptr, &DebugModel::GetHamburgerRushCfg},
    {"邀请", &G::Invitations},
    {"LikeUs", &G::LikeUs},
    {"RateUs", &G::RateUs},
    {"首冲礼包"},
    {"新手礼包"},
    {"关卡相关", &G::Levels},
    {"游戏基础数据", &G::Currencies},
    {"任务", &G::DailyTasks},
    {"存档相关", &G::Save},
    {"隐私协议", &G::Privacy},
    {"Debug信息相关", &G::DebugSwitches},
    {"分享", &G::Sharing},
    {"推送", &G::Notifications},
    {"DeepLink", &G::CouponLinks},
    {"老玩家回归", &G::ReturnBonus},
    {"IDFA", &G::TrackingPrompt},
    {"Facebook", &G::Facebook},
    {"DailyBonus", &G::DailyBonus},
    {"杂项", &G::Miscellaneous},
    {"活动通用"},
    {"新小猪2022"},
    {"小猪"},
    {"突袭猪"},
    {"PushBundle"},
    {"商城礼包"},
    {"升级礼包(UpgradePackage)"},
    {"LevelRush"},
    {"分层礼包"},
    {"画册活动"},
    {"EndlessTreasure"},
    {"月卡"},
    {"新分层", &G::Segmentation},
    {"新5联礼包2022"},
    {"去广告"},
    {"ab资源优化", &G::DownloadedFiles},
};
// Keeps the table in step with the fixed array of titles below: with fewer rows its copy loop
// would read past the table, with more the last titles would be missing.
static_assert(std::size(kCatalogue) == 50);

DebugTabs::Provider ProviderOf(const Entry& entry) {
  if (entry.general) return entry.general;
  // The member pointer is captured by value, so the provider does not depend on the entry
  // reference after the return.
  if (entry.event) return [member = entry.event](DebugModel& model) { return (model.*member)(); };
  return [title = entry.title](DebugModel& model) { return BuildOfferEventTab(title, model); };
}

}  // namespace

const std::array<const char*, 50> kDebugCatalogueTitles = [] {
  std::array<const char*, 50> titles{};
  for (std::size_t i = 0; i < titles.size(); ++i) titles[i] = kCatalogue[i].title;
  return titles;
}();

void RegisterDebugCatalogue() {
  // A second call finds the first title and registers nothing again.
  if (DebugTabs::Has(kCatalogue[0].title)) return;
  for (const Entry& entry : kCatalogue) DebugTabs::Register(entry.title, ProviderOf(entry));
}

}  // namespace Corvane

#endif  // NDEBUG
