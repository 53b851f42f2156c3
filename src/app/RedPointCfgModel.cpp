/*
 * Builds the fixed table of badge keys, with a fresh default node for each.
 */
#include "app/RedPointCfgModel.h"

#include <array>

namespace Corvane {

void RedPointCfgModel::Init() {
  // RedPointCenter numbers nodes by their place here and clears each node's children as it visits
  // it, so a parent must stay ahead of its children.
  static constexpr std::array<const char*, 20> kKeys = {
      "dailyTask",        "achievement",         "menu",
      "menu.dailybonus",  "menu.fbfriends",      "menu.set",
      "menu.set.contact_us", "mailbox",          "mailbox.system",
      "mailbox.friend",   "endless",             "xmasbutton",
      "xmasbutton.snow",  "xmasbutton.bell",     "Easter2020Button",
      "Halloween2020Button", "RogueLikeStageButton", "store",
      "storeNewChef",     "halloween",
  };
  Cfg = std::make_shared<RedPointDictionary>();
  for (const char* key : kKeys) Cfg->Add(key, std::make_shared<RedPointConfig>());
}

}  // namespace Corvane
