#pragma once
// What configuration records take from parts of the game built elsewhere:
// localized texts (installed by the localization manager) and whether a
// level is unlocked (installed by the world progress). Until a source is
// installed, a text key reads as itself and no level counts as unlocked;
// each logs one warning the first time it is used unfilled.
#include <functional>
#include <string>

namespace Corvane::Config {

using TextLookup = std::function<std::string(const std::string& key)>;
void SetTextLookup(TextLookup lookup);
// The text of a key (given without the "&key." prefix).
std::string LocalizedText(const std::string& key);

using LevelUnlockedCheck = std::function<bool(int levelId)>;
void SetLevelUnlockedCheck(LevelUnlockedCheck check);
bool IsLevelUnlocked(int levelId);

}  // namespace Corvane::Config
