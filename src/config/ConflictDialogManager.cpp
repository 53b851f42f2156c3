/*
 * Answers whether a window that opens clashes with the windows already open. InitConfigs loads the
 * rank and friend rows; CheckConflict then compares ranks and asks the higher-ranked open window,
 * not the opening one, for its friends.
 */
#include "config/ConflictDialogManager.h"

#include <algorithm>

#include "config/ConfigText.h"

namespace Corvane {

using namespace Config;

const std::vector<std::string>& ConflictDialogManager::AlwaysFriends() {
  static const std::vector<std::string> windows{"Common/Pause",           "Common/Exit",
                                                "Common/BigMagicPuddingStore", "Common/Moreguest",
                                                "Common/LevelFailedUI",   "Common/ChooseProgress"};
  return windows;
}

void ConflictDialogManager::InitConfigs() {
  Config::ConfigOrigin origin{};
  std::optional<Json> file =
      LoadConfigFile(kPath, "conflict", "Load conflict config error!", Config::JsonShape::Object, &origin);
  // A failed load returns before the assignment, so the rows of the last good load stay in use.
  if (!file) return;
  Config::ConfigReadScope scope(origin, kPath);
  OrderConfigs = ReadSharedTable<OrderConfig>(*file, "order");
}

std::shared_ptr<OrderConfig> ConflictDialogManager::FirstRow(const std::string& windowName) const {
  return FindFirst(OrderConfigs, &OrderConfig::DialogName, windowName);
}

int ConflictDialogManager::GetWindowOrder(const std::string& windowName) const {
  auto row = FirstRow(windowName);
  return row ? row->OrderId() : -1;
}

std::vector<std::string> ConflictDialogManager::GetFrinends(const std::string& windowName) const {
  std::vector<std::string> friends = AlwaysFriends();
  if (auto row = FirstRow(windowName)) friends.insert(friends.end(), row->Friends().begin(), row->Friends().end());
  return friends;
}

bool ConflictDialogManager::CheckConflict(const std::string& windowName,
                                          const std::map<std::string, bool>& memoryWindows) const {
  const int rank = GetWindowOrder(windowName);
  // Ranks start at 1: a name without a row (-1) or with rank 0 never conflicts.
  if (rank < 1) return false;
  // Any open window of a higher rank that does not list it is a conflict;
  // being the friend of one such window does not excuse it from the others.
  for (const auto& [path, open] : memoryWindows) {
    // Equal ranks pass too. With an opening rank of 2, open windows ranked -1, 1 or 2 are skipped,
    // and one ranked 5 must list the name.
    if (!open || rank >= GetWindowOrder(path)) continue;
    auto friends = GetFrinends(path);
    if (std::find(friends.begin(), friends.end(), windowName) == friends.end()) return true;
  }
  return false;
}

}  // namespace Corvane
