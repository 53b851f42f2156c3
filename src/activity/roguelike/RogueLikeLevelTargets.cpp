/*
 * Fills the goal rows of a level from its configuration and answers taps on them with a tip. The
 * constructor finds the rows by name, wires their buttons and then calls Refresh, which picks each
 * row's icon, numbers and visibility. In the failed window the same pass also reads the level
 * result for scores and marks. Missing nodes are tolerated throughout, because the small helpers
 * accept null. The tips use the same type codes as the icons, so a new code has to be added in
 * both places.
 */
#include "activity/roguelike/RogueLikeLevelTargets.h"

#include <utility>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "ui/TipBoxController.h"

namespace Corvane {

namespace {

// Does nothing for a null node or one already in the wanted state, so repeated refreshes cause no
// needless activation changes.
void Show(engine::Transform* node, bool shown) {
  if (node && node->gameObject()->ActiveSelf() != shown) node->gameObject()->SetActive(shown);
}

engine::Transform* Child(engine::Transform* node, const char* name) { return node ? node->Find(name) : nullptr; }

// Old handlers are cleared first, so wiring the same row again leaves one handler instead of
// opening the tip twice. A node without a Button is skipped.
void Wire(engine::Transform* node, std::function<void()> click) {
  auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Clear();
  button->onClick.Add(std::move(click));
}

std::string L(const char* key) { return LocalizationManager::Instance().GetLocalizedString(key); }

}  // namespace

// The image is touched only after the sprite has been found; every earlier exit leaves its current
// picture in place.
bool SetAtlasSpriteIfFound(engine::Image* image, const std::string& atlas, const std::string& sprite,
                           bool nativeSize) {
  if (!image || atlas.empty() || sprite.empty()) return false;
  auto loaded = engine::SpriteAtlas::Load(atlas);
  auto found = loaded ? loaded->TryGet(sprite) : nullptr;
  if (!found) return false;
  image->SetSprite(std::move(found));
  // Has to follow SetSprite, since the native size is taken from the sprite now on the image.
  if (nativeSize) image->SetNativeSize();
  return true;
}

bool SetEventSprite(engine::Image* image, const std::string& sprite, bool nativeSize) {
  return SetAtlasSpriteIfFound(image, RogueLikeActivityModel::Instance()->GetAtlasName(), sprite, nativeSize);
}

RogueLikeLevelTargets::RogueLikeLevelTargets(engine::Transform* root, std::shared_ptr<Config::CopyConfig> levelConfig,
                                             LevelCollection* levelCollection, bool isFailed)
    : transform(root), CopyConfig(std::move(levelConfig)), _levelCollection(levelCollection), _isFailed(isFailed) {
  Target1 = Child(root, "Target1");
  Target2 = Child(root, "Target2");
  Target3 = Child(root, "Target3");
  Target4 = Child(root, "Target4");
  // Only Target1 and Target4 carry a number, so only they need a label. A label that is not found
  // stays null and Refresh skips it.
  engine::Transform* t1 = Child(root, "Target1/Text");
  engine::Transform* t4 = Child(root, "Target4/Text");
  Text = t1 ? t1->gameObject()->GetComponent<engine::Text>() : nullptr;
  Text2 = t4 ? t4->gameObject()->GetComponent<engine::Text>() : nullptr;
  // The rows live as long as the window that owns this list and its layout.
  Wire(Target1.Get(), [this] { OnClickTarget1(); });
  Wire(Target2.Get(), [this] { OnClickTarget2(); });
  Wire(Target3.Get(), [this] { OnClickTarget3(); });
  Wire(Target4.Get(), [this] { OnClickTarget4(); });
  // Comes last because Refresh works on the row and label references set above.
  Refresh();
}

// Rows are numbered from 1; any other number gives null, which Show ignores.
engine::Transform* RogueLikeLevelTargets::Target(int n) const {
  switch (n) {
    case 1: return Target1.Get();
    case 2: return Target2.Get();
    case 3: return Target3.Get();
    case 4: return Target4.Get();
    default: return nullptr;
  }
}

// Can be called again after CopyConfig changes: each row is set afresh from the current
// configuration. Without a configuration all four rows are hidden.
void RogueLikeLevelTargets::Refresh() {
  if (!CopyConfig) {
    for (int n = 1; n <= 4; ++n) Show(Target(n), false);
    return;
  }
  const Config::CopyConfig& cfg = *CopyConfig;
  // Null outside the failed window or without a result, and the labels then show the goal alone.
  // The pointer is borrowed for this call only.
  const LevelResult* result = _isFailed && _levelCollection ? _levelCollection->LevelResult.get() : nullptr;
  // -1 marks a level without a second goal; Target4 is then hidden and its label is left as it
  // was.
  const bool second = cfg.SecondLevelPassType() != -1;
  if (Text) {
    // With a score of 120 and a goal of 300 this gives "120/300"; without a result it gives "300".
    Text->SetText(result ? std::to_string(result->CurrentScore) + "/" + std::to_string(cfg.LevelPassValue())
                         : std::to_string(cfg.LevelPassValue()));
  }
  if (Text2 && second) {
    Text2->SetText(result ? std::to_string(result->SecondCurrentScore) + "/" + std::to_string(cfg.SecondLevelPassValue())
                          : std::to_string(cfg.SecondLevelPassValue()));
  }
  SetPassNode(Target1.Get(), cfg.LevelPassType());
  Show(Target4.Get(), second);
  if (second) SetPassNode(Target4.Get(), cfg.SecondLevelPassType());
  SetFailedNode(Target2.Get(), cfg.LevelFailType());
  SetGlobalLimitNode(Target3.Get(), cfg.TimeOut() > 0);
}

// All four icons are hidden before one is shown, so a changed type leaves no earlier icon behind.
// A type outside 0 to 3 shows none.
void RogueLikeLevelTargets::SetPassNode(engine::Transform* node, int passType) {
  if (!node) return;
  for (const char* name : {"Dish", "Like", "Coin", "Combocoins"}) Show(Child(node, name), false);
  switch (passType) {
    case 0: Show(Child(node, "Coin"), true); break;
    case 1: Show(Child(node, "Dish"), true); break;
    case 2: Show(Child(node, "Like"), true); break;
    case 3: {
      engine::Transform* combo = Child(node, "Combocoins");
      Show(combo, true);
      auto* image = combo ? combo->gameObject()->GetComponent<engine::Image>() : nullptr;
      // The lookup may give no sprite; the combo icon then keeps the picture it already has.
      if (auto sprite = image ? CoinModel::Instance()->GetComboCoinSprite(1) : std::nullopt)
        SetAtlasSpriteIfFound(image, sprite->atlasPath, sprite->spriteName);
      break;
    }
    default: break;
  }
}

// Type 0 means no fail condition and hides the row. Otherwise one icon matches: 1 "Throw", 2
// "Scorch", 3 "Angry".
void RogueLikeLevelTargets::SetFailedNode(engine::Transform* node, int failType) const {
  if (!node) return;
  if (failType == 0) {
    Show(node, false);
    return;
  }
  Show(node, true);
  Show(Child(node, "Angry"), failType == 3);
  Show(Child(node, "Scorch"), failType == 2);
  Show(Child(node, "Throw"), failType == 1);
  if (_isFailed) {
    const LevelResult* result = _levelCollection ? _levelCollection->LevelResult.get() : nullptr;
    // A missing result counts as not triggered, so the row then gets the "Yse" mark.
    const bool triggered = result && result->TriggeredFailedType != GameFailedTypeEnum::E_None;
    Show(Child(node, "Yse"), !triggered);
    Show(Child(node, "NO"), triggered);
  }
}

// A level without a time limit hides the row. Refresh passes true only for a TimeOut above 0.
void RogueLikeLevelTargets::SetGlobalLimitNode(engine::Transform* node, bool timed) const {
  if (!node) return;
  if (!timed) {
    Show(node, false);
    return;
  }
  Show(node, true);
  Show(Child(node, "Time"), true);
  Show(Child(node, "Pepole"), false);
  if (_isFailed) {
    Show(Child(node, "Yse"), false);
    Show(Child(node, "NO"), true);
  }
}

// Uses the same type codes as SetPassNode: type 1 with value 20 formats the dishes text with 20.
// Unknown types, including the -1 of an absent second goal, give an empty string.
std::string RogueLikeLevelTargets::PassTip(int passType, int value) {
  const char* key = nullptr;
  switch (passType) {
    case 0: key = "&key.UI_target_goal_coins"; break;
    case 1: key = "&key.UI_target_goal_dishes"; break;
    case 2: key = "&key.UI_target_goal_likes"; break;
    case 3: key = "&key.UI_target_goal_combocoins"; break;
    default: return {};
  }
  return LocalizationManager::Instance().GetLocalizedStringWithFormat(key, value);
}

// Codes match SetFailedNode; 0 and unknown codes give an empty string.
std::string RogueLikeLevelTargets::FailTip(int failType) {
  switch (failType) {
    case 1: return L("&key.UI_target_goal_no_throw_away");
    case 2: return L("&key.UI_target_goal_no_burn");
    case 3: return L("&key.UI_target_goal_no_customer_leave");
    default: return {};
  }
}

// Built from CopyConfig at the time of the call, so a tip follows a replaced configuration even
// before Refresh runs.
std::string RogueLikeLevelTargets::Target1Tip() const {
  return CopyConfig ? PassTip(CopyConfig->LevelPassType(), CopyConfig->LevelPassValue()) : std::string();
}
std::string RogueLikeLevelTargets::Target2Tip() const {
  return CopyConfig ? FailTip(CopyConfig->LevelFailType()) : std::string();
}
std::string RogueLikeLevelTargets::Target3Tip() { return L("&key.UI_target_goal_times"); }
std::string RogueLikeLevelTargets::Target4Tip() const {
  return CopyConfig ? PassTip(CopyConfig->SecondLevelPassType(), CopyConfig->SecondLevelPassValue()) : std::string();
}

void RogueLikeLevelTargets::OnClickTarget1() { ShowTip(Target1.Get(), Target1Tip()); }
void RogueLikeLevelTargets::OnClickTarget2() { ShowTip(Target2.Get(), Target2Tip()); }
void RogueLikeLevelTargets::OnClickTarget3() { ShowTip(Target3.Get(), Target3Tip()); }
void RogueLikeLevelTargets::OnClickTarget4() { ShowTip(Target4.Get(), Target4Tip()); }

// The tip is anchored to the tapped row; if no tip box opens, the tap has no effect.
void RogueLikeLevelTargets::ShowTip(engine::Transform* anchor, const std::string& text) const {
  if (TipBoxController* tip = TipBoxController::Open()) tip->ShowTipMsg(text, anchor);
}

}  // namespace Corvane
