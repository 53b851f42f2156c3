/*
 * Ties the fields of the view to nodes of the window layout by path. The constructor has only
 * paths and fields to work with, no layout root; FindChildren receives the root later and hands it
 * to BindAll. The references are therefore of use only after that call. Paths are spelled out from
 * ROOT downwards, so a node that is renamed or moved in the layout needs the same change here.
 */
#include "level/ui/LevelRetryView.h"

#include <string>

#include "config/LocalizedText.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace Corvane {

namespace {
// Prefixes ending in a slash are only joined with child names; kTargets, kBottom and kAds have
// none because they are also bound as nodes themselves. kStars has to stay below kInfo, as these
// strings are built in the order of their definition.
const std::string kTitle = "ROOT/BgImage/TitleGroup/";
const std::string kInfo = "ROOT/BgImage/MainGroup/InformationGroup/";
const std::string kStars = kInfo + "__LevelStarStates/";
const std::string kTargets = "ROOT/BgImage/MainGroup/GameModeGroup/__Targets";
const std::string kProps = "ROOT/BgImage/MainGroup/UsePropsGroup/";
const std::string kBottom = "ROOT/BgImage/__BottomGroup";
const std::string kAds = "ROOT/BgImage/__ADSButtonGroup";
}  // namespace

LevelRetryView::LevelRetryView() {
  Bind("", RectTransform, Image, Canvas);
  Bind("ROOT", ROOT);
  Bind(kTitle + "__TitleText", TitleText);
  Bind(kTitle + "__CloseButton", CloseButton, CloseButtonImage);
  Bind(kInfo + "__LevelStarStates", LevelStarStates);
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // For i = 0, n is "1" and the gem path ends in "Star1BG/__NormalGem1", bound to NormalGem[0].
    // The underscore before the number varies: "__Star_1" but "__Key1".
    const std::string bg = kStars + "StarBackgroundGroup/Star" + n + "BG/";
    Bind(bg + "__NormalGem" + n, NormalGem[i]);
    Bind(bg + "__NormalText" + n, NormalText[i]);
    Bind(bg + "__Star_" + n, Star[i]);
    Bind(kStars + "KeyGroup/__Key" + n, Key[i]);
    Bind(kStars + "__Normal/__ToDoLevelInfoCell_" + n, ToDoLevelInfoCell[i]);
    Bind(kStars + "__Normal/__DoingLevelInfoCell_" + n, DoingLevelInfoCell[i]);
  }
  Bind(kStars + "__Normal", Normal);
  Bind(kInfo + "__LevelExtraGroup", LevelExtraGroup);
  Bind(kTargets, Targets);
  for (int i = 0; i < 3; ++i) {
    const std::string path = kTargets + "/Target" + std::to_string(i + 1);
    Bind(path, Target[i], TargetButton[i]);
  }
  Bind(kProps + "GroupBg/HelpButton", HelpButtonObject, HelpButton);
  for (int i = 0; i < 4; ++i) {
    // The layout counts from 1 and the arrays from 0, so i = 3 binds "__Prop4" to Prop[3] and
    // PropButton[3].
    const std::string path = kProps + "PropsGroup/__Prop" + std::to_string(i + 1);
    Bind(path, Prop[i], PropButton[i]);
  }
  Bind(kBottom, BottomGroup);
  Bind(kBottom + "/__RetryButton", BottomRetryButton, BottomRetryButtonImage);
  Bind(kBottom + "/__RetryButton/__RedPoint", RedPoint);
  Bind(kBottom + "/__RetryButton/__UpgradeNotice", UpgradeNotice);
  Bind(kBottom + "/__RetryButton/__UpgradeNotice/__UpgradeNoticeCooker", UpgradeNoticeCookerImage,
       UpgradeNoticeCookerAnimator);
  Bind(kBottom + "/__PlayButton", BottomPlayButton, BottomPlayButtonImage);
  Bind(kAds, ADSButtonGroup);
  // Both bottom groups contain a "__PlayButton" and a "__RetryButton"; only the parent path keeps
  // the two pairs apart.
  Bind(kAds + "/__PlayButton", AdsPlayButton, AdsPlayButtonImage);
  Bind(kAds + "/__RetryButton", AdsRetryButton, AdsRetryButtonImage, AdsRetryButtonAnimator);
  Bind(kAds + "/__RetryButton/ItemGroup/__ItemIcon", ItemIcon);
  Bind(kAds + "/__RetryButton/ItemGroup/__RewardIcon", RewardIcon);
}

// The result of BindAll is passed on unchanged, so the caller learns the outcome from it.
bool LevelRetryView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

}  // namespace Corvane
