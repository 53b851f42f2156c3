#pragma once
// The debug menu's catalogue of 50 tabs and the commands of its general tabs:
// progress (guides, the card gallery, bingo, the card-pack shop, achievements,
// levels, currencies and items, daily tasks) and services (ads, invitations,
// the like-us and rate-us windows, the save, privacy consent, the debug
// switches, sharing, notifications, coupon links, the returning-player bonus,
// the tracking prompt, Facebook access, the daily bonus, segmentation and the
// downloaded files). Debug builds only.
#ifndef NDEBUG

#include <array>
#include <string>
#include <vector>

#include "debug/DebugModel.h"

namespace CorvaneKit::Storage {
class StorageCook;
}

namespace Corvane {

// The catalogue's titles, in the menu's order.
extern const std::array<const char*, 50> kDebugCatalogueTitles;

// Registers the 50 tabs in catalogue order; a second call while they are
// registered adds nothing.
void RegisterDebugCatalogue();

namespace DebugGeneralTabs {

// The commands of one general tab, in the tab's order.
std::vector<DebugCfg> Guides(DebugModel& model);
std::vector<DebugCfg> Gallery(DebugModel& model);
std::vector<DebugCfg> Bingo(DebugModel& model);
std::vector<DebugCfg> CardPackShop(DebugModel& model);
std::vector<DebugCfg> Achievements(DebugModel& model);
std::vector<DebugCfg> Ads(DebugModel& model);
std::vector<DebugCfg> Invitations(DebugModel& model);
std::vector<DebugCfg> LikeUs(DebugModel& model);
std::vector<DebugCfg> RateUs(DebugModel& model);
std::vector<DebugCfg> Levels(DebugModel& model);
std::vector<DebugCfg> Currencies(DebugModel& model);
std::vector<DebugCfg> DailyTasks(DebugModel& model);
std::vector<DebugCfg> Save(DebugModel& model);
std::vector<DebugCfg> Privacy(DebugModel& model);
std::vector<DebugCfg> DebugSwitches(DebugModel& model);
std::vector<DebugCfg> Sharing(DebugModel& model);
std::vector<DebugCfg> Notifications(DebugModel& model);
std::vector<DebugCfg> CouponLinks(DebugModel& model);
std::vector<DebugCfg> ReturnBonus(DebugModel& model);
std::vector<DebugCfg> TrackingPrompt(DebugModel& model);
std::vector<DebugCfg> Facebook(DebugModel& model);
std::vector<DebugCfg> DailyBonus(DebugModel& model);
std::vector<DebugCfg> Miscellaneous(DebugModel& model);
std::vector<DebugCfg> Segmentation(DebugModel& model);
std::vector<DebugCfg> DownloadedFiles(DebugModel& model);

// What the commands share.
// The loaded game-progress record; throws DebugInputError before a save is loaded.
CorvaneKit::Storage::StorageCook& Cook();
// The common confirm pop-up with that text and its default buttons.
void Notice(const std::string& text);
// The same without a close button.
void NoticeWithoutClose(const std::string& text);

}  // namespace DebugGeneralTabs
}  // namespace Corvane

#endif  // NDEBUG
