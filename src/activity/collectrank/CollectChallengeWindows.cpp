/*
 * Opens the event's windows through UIManager, each with its path from CollectionRankActivityModel
 * and a list of std::any arguments. The arguments carry no names, so a controller has to read them
 * by position and with the exact type stored here, such as int for the rank.
 */
#include "activity/collectrank/CollectChallengeWindows.h"

#include <any>
#include <utility>

#include "activity/collectrank/CollectChallengeUi.h"
#include "activity/collectrank/CollectionRankActivityModel.h"
#include "ui/UIManager.h"

namespace Corvane::CollectChallengeWindows {

void OpenLeaderboard(std::function<void()> nextCheck) {
  UIWindow::Args args;
  // An empty callback adds no argument, so the window gets an empty list and not a function that
  // cannot be called.
  if (nextCheck) args.emplace_back(std::move(nextCheck));
  UIManager::Instance()->OpenWindow<CollectChallengeLeaderboardController>(CollectionRankActivityModel::kLeaderboardPath,
                                                                           UIWindowType::Normal, args);
}

void OpenNotice(bool help) {
  UIManager::Instance()->OpenWindow<CollectChallengeNoticeController>(
      CollectionRankActivityModel::kNoticePath, help ? UIWindowType::PopupTip : UIWindowType::Normal, {std::any(help)});
}

void OpenLead(int rank) {
  UIManager::Instance()->OpenWindow<CollectChallengeLeadController>(CollectionRankActivityModel::kLeadPath,
                                                                   UIWindowType::Normal, {std::any(rank)});
}

bool OpenWarning(LevelCollection* level, bool fromPause) {
  return UIManager::Instance()->OpenWindow<CollectChallengeWarningController>(
             CollectionRankActivityModel::kWarningPath, UIWindowType::PopupTip,
             {std::any(level), std::any(fromPause)}) != nullptr;
}

}  // namespace Corvane::CollectChallengeWindows
