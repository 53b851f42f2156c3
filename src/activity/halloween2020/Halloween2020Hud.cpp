/*
 * Drives the event's level-start panels and the HUD of its sub-level. The target panel turns a
 * level's goals into icons and tips, and the boost panel keeps the chosen boost ids in
 * SelectedBoosts and redraws its slots from the start model. In the sub-level, DoBoostAnim pauses
 * the game, the appear animation raises move, FlyBuff sends the icons to their slots, and up to
 * two guide steps follow before ResumeLevel. Callbacks can outlive their panel or controller, so
 * they test a life token or an engine::Ref before using it.
 */
#include "activity/halloween2020/Halloween2020Hud.h"

#include <algorithm>
#include <any>
#include <functional>
#include <utility>

#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2021/Halloween2021Model.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/MapTables.h"
#include "economy/GameStaticMemberManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/CoinModel.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/customers/Avatar.h"
#include "level/customers/Customer.h"
#include "level/pool/GameItemPool.h"
#include "sdk/NativeBridge.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/TipBoxController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/Notice3Controller.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/BoostModel.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::BuffAnimatorEvent, BuffAnimatorEvent);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020GameUIController, Halloween2020GameUIController);

namespace Corvane {

namespace {

using namespace easter2020ui;
constexpr int kPlacementLevelEntry = 4;
constexpr int kLandscapeRight = 4;

// Gives null for a null node as well as for a path that is not found, so the helpers below can be
// chained without checks at each call.
engine::GameObject* ChildOf(engine::Transform* node, const char* path) {
  engine::Transform* t = node ? node->Find(path) : nullptr;
  return t ? t->gameObject() : nullptr;
}

// Calls SetActive only when the state really changes, which lets a refresh repeat these calls
// without toggling nodes that are already right.
void Show(engine::GameObject* go, bool visible) {
  if (go && go->ActiveSelf() != visible) go->SetActive(visible);
}

void ShowChild(engine::Transform* node, const char* path, bool visible) { Show(ChildOf(node, path), visible); }

// Without an image component or a sprite the node keeps the picture it has.
void SetSprite(engine::GameObject* go, const std::optional<SpriteRef>& sprite) {
  auto* image = go ? go->GetComponent<engine::Image>() : nullptr;
  if (image && sprite) AtlasUtils::SetAtlas(image, sprite->atlasPath, sprite->spriteName);
}

void OpenTip(engine::Transform* node, const std::string& text) {
  if (!node) return;
  auto* tip = UIManager::Instance()->OpenWindow<TipBoxController>(TipBoxController::kPath, UIWindowType::PopupTip);
  if (tip) tip->ShowTipMsg(text, node);
}

// The action usually captures a raw `this`, while the button may live longer than the panel that
// bound it. The weak token expires with the panel's life_, so a late click does nothing. A node
// without a Button is skipped silently.
void Bind(engine::Transform* node, std::weak_ptr<int> life, std::function<void()> action) {
  auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
  if (!button) return;
  button->onClick.Add([life = std::move(life), action = std::move(action)] {
    if (!life.expired()) action();
  });
}

// A saved guide step on `target` with neither arrow nor circle; `then` runs
// after a tap inside, the timeout, or a tap outside (which first saves the
// step and hides the guide).
WorldGuideData GhostGuideStep(int step, int tutorial, engine::GameObject* target, float radiusScale,
                              std::function<void()> then) {
  WorldGuideData data;
  data.step = step;
  data.target = target;
  data.showArrow = false;
  data.hasCircle = false;
  data.radiusScale = radiusScale;
  data.tutorialId = tutorial;
  data.isSave = true;
  // `then` is copied into three callbacks, so it has to be copyable and has to hold by value
  // whatever it needs later. The outside tap saves the step and hides the guide before going on,
  // so that a following guide does not start while this one is still up.
  data.callbackInside = then;
  data.timeoutCallback = then;
  data.callbackOutside = [step, then] {
    WorldGuideManager* guides = WorldGuideManager::Instance();
    guides->SaveStep(step);
    guides->HideGuide();
    then();
  };
  return data;
}

}  // namespace

// The id comes from Halloween2021Model and is empty when that model has no instance; asking
// HasInstance first keeps a report from creating one.
std::string GhostReportEventId() {
  return Halloween2021Model::HasInstance() ? Halloween2021Model::Instance()->ActivityId : std::string();
}

// ---- target panel ------------------------------------------------------------------------------

Halloween2020LevelTargets::Halloween2020LevelTargets(engine::Transform* panel, EventLevelPanelRules rules)
    : transform(panel), rules_(std::move(rules)) {
  // With no panel the target nodes stay empty, and the setters below return at once on a null
  // node, so Refresh can still be called.
  if (!panel) {
    engine::Debug::LogWarning("Halloween2020LevelTargets: no panel node; the targets show nothing");
    return;
  }
  auto at = [panel](const char* path) { return panel->Find(path); };
  Target1 = at("Targets/Target1");
  Target2 = at("Targets/Target2");
  Target3 = at("Targets/Target3");
  if (engine::Transform* text = at("Targets/Target1/Text")) Text = text->gameObject()->GetComponent<engine::Text>();
  // The handlers capture `this`, so the object must stay at its address once constructed; life_
  // covers its destruction but not a move.
  Bind(Target1.Get(), life_, [this] { OnClickTarget1(); });
  Bind(Target2.Get(), life_, [this] { OnClickTarget2(); });
  Bind(Target3.Get(), life_, [this] { OnClickTarget3(); });
}

void Halloween2020LevelTargets::Refresh(const ActivityLevelStartModel& m) {
  // Only the address is kept, so the start model must outlive its use through this panel.
  model = &m;
  // Under this rule the goals come from the start model itself. CopyConfig is cleared so that no
  // map row from an earlier refresh stays behind.
  if (rules_.startModelGoals) {
    CopyConfig = nullptr;
    ShowGoals(m.ThePassType, m.LevelPassValue, m.TheFailedType, m.TheGlobalLimitType);
    return;
  }
  // What shows is the level's map row, not the event level's own columns.
  const ActivityLevelConfig* cfg = m.TheLevelModel ? m.TheLevelModel->LevelCfg.get() : nullptr;
  if (cfg && cfg->Halloween2020LevelConfig) {
    const int levelId = static_cast<int>(cfg->Halloween2020LevelConfig->LevelId());
    // The rule's own lookup wins when one is given; otherwise the event's activity model is asked
    // for the row.
    CopyConfig = rules_.copyConfigOf ? rules_.copyConfigOf(levelId)
                                     : Halloween2020ActivityModel::Instance()->GetCopyConfig(levelId);
  } else {
    CopyConfig = nullptr;
  }
  if (!CopyConfig) {
    // Dropping the goals makes TipMessage return an empty string for targets 1 and 2, instead of
    // text about the level shown before.
    goals_.reset();
    engine::Debug::LogWarning("Halloween2020LevelTargets: the level has no map row; the targets keep their look");
    return;
  }
  // The map row holds a time rather than a limit type, so the type is derived: a TimeOut of 90
  // gives 1 and shows the third target, while 0 gives 0 and hides it.
  ShowGoals(CopyConfig->LevelPassType(), CopyConfig->LevelPassValue(), CopyConfig->LevelFailType(),
            CopyConfig->TimeOut() > 0 ? 1 : 0);
}

void Halloween2020LevelTargets::ShowGoals(int passType, int passValue, int failType, int limitType) {
  // Kept for TipMessage, which runs later on a tap. The limit type is left out because the third
  // target's tip does not depend on it.
  goals_ = Goals{passType, passValue, failType};
  if (Text) Text->SetText(std::to_string(passValue));
  SetPassNode(Target1.Get(), passType);
  SetFailedNode(Target2.Get(), failType);
  SetGlobalLimitNode(Target3.Get(), limitType);
}

// The four icons are hidden first because the node is reused from level to level; then at most one
// is shown. A pass type outside the four cases leaves them all hidden.
void Halloween2020LevelTargets::SetPassNode(engine::Transform* node, int type) {
  if (!node) return;
  for (const char* child : {"Dish", "Like", "Coin", "Combocoins"}) ShowChild(node, child, false);
  switch (static_cast<LevelPassType>(type)) {
    case LevelPassType::Coin:
      ShowChild(node, "Coin", true);
      // Unless the rule asks for the coin sprite, the picture from the layout stays. The combo
      // coin below has its sprite set regardless of that rule.
      if (rules_.coinSprite) SetSprite(ChildOf(node, "Coin"), CoinModel::Instance()->GetCoinSprite(1));
      break;
    case LevelPassType::Dish: ShowChild(node, "Dish", true); break;
    case LevelPassType::Like: ShowChild(node, "Like", true); break;
    case LevelPassType::Combocoins:
      ShowChild(node, "Combocoins", true);
      SetSprite(ChildOf(node, "Combocoins"), CoinModel::Instance()->GetComboCoinSprite(1));
      break;
    default: break;
  }
}

// A level without a fail condition hides the whole target. Otherwise the node is shown again
// first, since an earlier level may have hidden it, and each mark is set from its own comparison,
// so no two can show together.
void Halloween2020LevelTargets::SetFailedNode(engine::Transform* node, int type) {
  if (!node) return;
  if (static_cast<FailedType>(type) == FailedType::Non) {
    Show(node->gameObject(), false);
    return;
  }
  Show(node->gameObject(), true);
  ShowChild(node, "Angry", static_cast<FailedType>(type) == FailedType::Angry);
  ShowChild(node, "Scorch", static_cast<FailedType>(type) == FailedType::Scorch);
  ShowChild(node, "Throw", static_cast<FailedType>(type) == FailedType::Throw);
}

// Type 1 is the timed limit and the one value that shows this target. The time mark is turned on
// and the other one off explicitly, whatever the layout had active.
void Halloween2020LevelTargets::SetGlobalLimitNode(engine::Transform* node, int type) {
  if (!node) return;
  const bool timed = type == 1;
  Show(node->gameObject(), timed);
  if (!timed) return;
  ShowChild(node, "Time", true);
  ShowChild(node, "Pepole", false);
}

// Target 3 is answered before goals_ is checked because its text needs no goal. The other two read
// the goals stored by ShowGoals: a Coin goal of 300 puts 300 into the coins text, and an unlisted
// type gives an empty string.
std::string Halloween2020LevelTargets::TipMessage(int target) const {
  LocalizationManager& locale = LocalizationManager::Instance();
  if (target == 3) return locale.GetLocalizedString("&key.UI_target_goal_times");
  if (!goals_) return {};
  if (target == 1) {
    const char* key = nullptr;
    switch (static_cast<LevelPassType>(goals_->passType)) {
      case LevelPassType::Coin: key = "&key.UI_target_goal_coins"; break;
      case LevelPassType::Dish: key = "&key.UI_target_goal_dishes"; break;
      case LevelPassType::Like: key = "&key.UI_target_goal_likes"; break;
      case LevelPassType::Combocoins: key = "&key.UI_target_goal_combocoins"; break;
      default: return {};
    }
    return locale.GetLocalizedStringWithFormat(key, goals_->passValue);
  }
  if (target == 2) {
    switch (static_cast<FailedType>(goals_->failType)) {
      case FailedType::Throw: return locale.GetLocalizedString("&key.UI_target_goal_no_throw_away");
      case FailedType::Scorch: return locale.GetLocalizedString("&key.UI_target_goal_no_burn");
      case FailedType::Angry: return locale.GetLocalizedString("&key.UI_target_goal_no_customer_leave");
      default: return {};
    }
  }
  return {};
}

void Halloween2020LevelTargets::OnClickTarget1() { OpenTip(Target1.Get(), TipMessage(1)); }
void Halloween2020LevelTargets::OnClickTarget2() { OpenTip(Target2.Get(), TipMessage(2)); }
void Halloween2020LevelTargets::OnClickTarget3() { OpenTip(Target3.Get(), TipMessage(3)); }

// ---- boost panel -------------------------------------------------------------------------------

Halloween2020LevelBoost::Halloween2020LevelBoost(engine::Transform* t, std::string atlas, std::string plateDefault,
                                                 std::string plateSelect, bool plates, bool timedPasses)
    : plateSprites(plates),
      transform(t),
      atlasPath(atlas.empty() ? "WorldCommon/WorldCommon" : std::move(atlas)),
      plateDefaultIcon(plateDefault.empty() ? "levelstart_icon_boost_plate" : std::move(plateDefault)),
      plateSelectIcon(plateSelect.empty() ? "levelstart_icon_boost_plate_2" : std::move(plateSelect)) {
  // A slot without a node keeps all its references empty. The object still exists, so slot numbers
  // stay valid for the owning panel.
  if (!t) return;
  Boost = ChildOf(t, "Boost");
  BoostLock = ChildOf(t, "BoostLock");
  NumberImage = ChildOf(t, "Number/Image");
  if (engine::GameObject* text = ChildOf(t, "Number/Text")) NumberText = text->GetComponent<engine::Text>();
  Checked = ChildOf(t, "checked");
  Recommend = ChildOf(t, "recommend");
  // The child "UnlimitedState" changes its role with this rule. With timed passes it is the group
  // that holds the remaining time, and "UnlimitedStateImage" is the general unlimited mark;
  // without them "UnlimitedState" is that mark itself.
  if (timedPasses) {
    UnlimitedState = ChildOf(t, "UnlimitedStateImage");
    UnlimitedStateInTime = ChildOf(t, "UnlimitedState");
    UnlimitedStateInTimeBack = ChildOf(t, "UnlimitedStateBgGroup");
    if (engine::GameObject* time = ChildOf(t, "UnlimitedState/TimeText")) TimeText = time->GetComponent<engine::Text>();
  } else {
    UnlimitedState = ChildOf(t, "UnlimitedState");
  }
  // Starting look until SetBoostState writes the real count: a plus sign and the unselected plate.
  if (NumberText) NumberText->SetText("+");
  SetPlate(false);
}

// Does nothing for panels whose rules turn plate sprites off, so their layouts keep the plate they
// came with.
void Halloween2020LevelBoost::SetPlate(bool chosen) {
  if (!plateSprites || !transform) return;
  engine::GameObject* plate = ChildOf(transform.Get(), "plate");
  if (auto* image = plate ? plate->GetComponent<engine::Image>() : nullptr)
    AtlasUtils::SetAtlas(image, atlasPath, chosen ? plateSelectIcon : plateDefaultIcon);
}

// The check mark takes the place of the number, so the two are switched in opposite directions.
// The count text itself is not touched and is right again after deselecting.
void Halloween2020LevelBoost::OnSelected(bool select) {
  Show(NumberImage.Get(), !select);
  if (NumberText) Show(NumberText->gameObject(), !select);
  Show(Checked.Get(), select);
  SetPlate(select);
}

// Builds four slots even when the panel or a slot node is missing, which keeps Boosts,
// GuideButtons and GuideActions the same length and indexed alike. The callbacks capture `this`,
// so the panel must not be moved after construction.
Halloween2020LevelBoosts::Halloween2020LevelBoosts(engine::Transform* t, std::string atlas, std::string plateDefault,
                                                   std::string plateSelect, EventLevelPanelRules rules)
    : transform(t), rules_(std::move(rules)) {
  IsInit = true;
  if (!t) engine::Debug::LogWarning("Halloween2020LevelBoosts: no panel node; no boost can be chosen");
  if (engine::GameObject* title = ChildOf(t, rules_.titlePath.c_str())) TitleText = title->GetComponent<engine::Text>();
  for (int k = 1; k <= 4; ++k) {
    const std::string path = "PropsGroup/Prop" + std::to_string(k);
    engine::Transform* slot = t ? t->Find(path) : nullptr;
    Boosts.emplace_back(slot, atlas, plateDefault, plateSelect, rules_.plateSprites, rules_.timedPasses);
    auto* button = slot ? slot->gameObject()->GetComponent<engine::Button>() : nullptr;
    // Node names count from 1 and the lists from 0: "PropsGroup/Prop1" is index 0 and
    // "PropsGroup/Prop4" is index 3.
    const int index = k - 1;
    if (button) {
      Bind(slot, life_, [this, index] { OnClickBoost(index, false); });
    }
    GuideButtons.emplace_back(button);
    // These actions do not pass through Bind, so they carry their own life check. Passing true
    // tells OnClickBoost that a guide made the tap, which keeps it from opening the store.
    GuideActions.emplace_back([this, index, life = std::weak_ptr<int>(life_)] {
      if (!life.expired()) OnClickBoost(index, true);
    });
  }
  IsInit = false;
}

// Finds the model by boost type, not by position, so the order of the model's list does not
// matter. The result is null before the first Refresh, for a slot outside 0 to 3, and when the
// level offers no boost of that type.
BoostModel* Halloween2020LevelBoosts::ModelOf(int slot) const {
  if (!model || slot < 0 || slot >= 4) return nullptr;
  for (const auto& boost : model->Boosts)
    if (boost && boost->TheBoostType == kSlots[slot]) return boost.get();
  return nullptr;
}

bool Halloween2020LevelBoosts::IsSelected(int id) const {
  return std::find(SelectedBoosts.begin(), SelectedBoosts.end(), id) != SelectedBoosts.end();
}

// Keeps the address of the start model, because later taps read it through ModelOf; the model must
// therefore live as long as the panel can be tapped. A slot without a boost model is skipped and
// keeps its look.
void Halloween2020LevelBoosts::Refresh(ActivityLevelStartModel& m) {
  model = &m;
  // Read before the states are derived again.
  bool hasAnyUnlimited = false;
  for (const auto& boost : m.Boosts)
    hasAnyUnlimited = hasAnyUnlimited || (boost && (boost->TheBoostState == BoostState::Unlimited ||
                                                    (rules_.timedPasses && boost->TheBoostState == BoostState::UnlimitedInTime)));
  for (int slot = 0; slot < 4; ++slot) {
    BoostModel* boost = ModelOf(slot);
    if (!boost) continue;
    // The state has to be derived before SetBoostState reads it, since the look of the slot
    // follows from TheBoostState.
    boost->Refresh(rules_.storeCounts);
    SetBoostState(Boosts[slot], *boost, hasAnyUnlimited);
  }
}

void Halloween2020LevelBoosts::SetBoostState(Halloween2020LevelBoost& boost, const BoostModel& bm,
                                             bool hasAnyUnlimited) {
  // Without static data the type number stands in for the id. OnClickBoost uses the same fallback,
  // and the two must agree or a chosen slot would not be recognised here.
  const int id = bm.StaticData ? bm.StaticData->Id() : static_cast<int>(bm.TheBoostType);
  if (IsSelected(id)) return;  // a selected slot keeps its selected look
  // A count of 3 shows "3", while 0 shows "+".
  if (boost.NumberText) boost.NumberText->SetText(bm.Count >= 1 ? std::to_string(bm.Count) : std::string("+"));
  engine::GameObject* number = boost.NumberText ? boost.NumberText->gameObject() : nullptr;
  const bool recommended = model && IsRecommendEx(static_cast<int>(bm.TheBoostType), *model);
  const bool inTime = rules_.timedPasses && bm.TheBoostState == BoostState::UnlimitedInTime;
  // The timed marks are set before the switch, so each state, including the ones that never
  // mention them, clears what an earlier timed pass left visible.
  if (boost.TimeText) Show(boost.TimeText->gameObject(), inTime);
  Show(boost.UnlimitedStateInTime.Get(), inTime);
  Show(boost.UnlimitedStateInTimeBack.Get(), inTime);
  switch (bm.TheBoostState) {
    case BoostState::Locked:
      Show(boost.BoostLock.Get(), true);
      for (engine::GameObject* go : {boost.Boost.Get(), boost.NumberImage.Get(), number, boost.Checked.Get(),
                                     boost.UnlimitedState.Get(), boost.Recommend.Get()})
        Show(go, false);
      break;
    case BoostState::Enough:
    case BoostState::NeedBuy:
      Show(boost.BoostLock.Get(), false);
      Show(boost.Boost.Get(), true);
      Show(boost.NumberImage.Get(), true);
      if (bm.TheBoostState == BoostState::Enough) Show(number, true);
      Show(boost.Checked.Get(), false);
      Show(boost.UnlimitedState.Get(), false);
      Show(boost.Recommend.Get(), recommended);
      break;
    case BoostState::Unlimited:
      Show(boost.BoostLock.Get(), false);
      Show(boost.Boost.Get(), true);
      Show(boost.NumberImage.Get(), false);
      Show(number, false);
      // An unlimited boost looks checked without being in SelectedBoosts; OnClickBoost answers a
      // tap on it with a notice.
      Show(boost.Checked.Get(), true);
      Show(boost.UnlimitedState.Get(), true);
      Show(boost.Recommend.Get(), false);
      break;
    case BoostState::UnlimitedInTime:
      if (!rules_.timedPasses) break;  // keeps its marks
      Show(boost.BoostLock.Get(), false);
      Show(boost.Boost.Get(), true);
      for (engine::GameObject* go : {boost.NumberImage.Get(), number, boost.Checked.Get(), boost.Recommend.Get()})
        Show(go, false);
      Show(boost.UnlimitedState.Get(), true);
      break;
  }
  // Runs after the switch on purpose, to override the recommendation set there: one unlimited
  // boost removes the mark from every slot redrawn in this pass.
  if (hasAnyUnlimited) Show(boost.Recommend.Get(), false);
}

// The checks run from the states that cannot be toggled to those that can. Unlimited and locked
// boosts only open a notice, a chosen boost is released, an available one is chosen, and what
// remains leads to the store.
void Halloween2020LevelBoosts::OnClickBoost(int i, bool isGuide) {
  const BoostModel* bm = ModelOf(i);
  if (!bm || i < 0 || i >= static_cast<int>(Boosts.size())) return;
  const int id = bm->StaticData ? bm->StaticData->Id() : static_cast<int>(bm->TheBoostType);
  if (bm->TheBoostState == BoostState::Unlimited ||
      (rules_.timedPasses && bm->TheBoostState == BoostState::UnlimitedInTime)) {
    NoticeUIData data;
    data.DescString = Localized("&key.UI_winstreak_tip_boost_noneed");
    data.HasCloseButton = false;
    data.HasCancelButton = false;
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  if (bm->TheBoostState == BoostState::Locked) {
    UIManager::Instance()->OpenWindow<Notice3Controller>(Notice3Controller::kPath, UIWindowType::PopupTip,
                                                         {std::any(bm->StaticData ? bm->StaticData->UnlockLevel() : 0)});
    return;
  }
  // Tested before the Enough case, because a chosen boost normally still has that state; in the
  // other order a second tap would add its id again instead of removing it.
  if (IsSelected(id)) {
    Boosts[i].OnSelected(false);
    SelectedBoosts.erase(std::find(SelectedBoosts.begin(), SelectedBoosts.end(), id));
    return;
  }
  if (bm->TheBoostState == BoostState::Enough) {
    if (rules_.tipOnChoose && !IsInit && bm->StaticData && Boosts[i].Boost)
      OpenTip(Boosts[i].Boost->transform(), Localized(bm->StaticData->Desc()));
    Boosts[i].OnSelected(true);
    // Choosing only records the id and changes the look; the boost's count is not reduced here.
    SelectedBoosts.push_back(id);
    return;
  }
  // A guided tap ends here, so a tutorial cannot push the player into the store.
  if (isGuide) return;
  BIIAPExtra extra;
  extra.placement = static_cast<decltype(extra.placement)>(kPlacementLevelEntry);
  // The level id is reported as 0 when there is no start model or no level in it.
  extra.data1 = std::to_string(model && model->TheLevelModel ? model->TheLevelModel->GetLevelId() : 0);
  extra.data2 = GameStaticMemberManager::Instance()->IsRetryUINow ? "1" : "0";
  LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Boost, true, extra, ILevelUiStore::Position::lobby, -1,
                                     BoostTypeEnum::E_None);
}

// This and the two checks below share the Easter event's recommendation rules, so a change there
// also changes the marks in this panel.
int Halloween2020LevelBoosts::GetRecommendBoost(const ActivityLevelStartModel& lsm) {
  return Easter2020LevelBoosts::GetRecommendBoost(lsm);
}

bool Halloween2020LevelBoosts::IsRecommendEx(int bt, const ActivityLevelStartModel& lsm) {
  return Easter2020LevelBoosts::IsRecommendEx(bt, lsm);
}

bool Halloween2020LevelBoosts::IsRecommend(int bt, const ActivityLevelStartModel& lsm) {
  return Easter2020LevelBoosts::IsRecommend(bt, lsm);
}

// ---- the sub-level's HUD -----------------------------------------------------------------------

void BuffAnimatorEvent::move() {
  // Runs once: the action is taken out before it runs.
  std::function<void()> action = std::move(moveAction);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly. Doing this
  // before the call also lets the action install a new one without losing it.
  moveAction = nullptr;
  if (action) action();
}

Halloween2020GameUIController* Halloween2020GameUIController::Create(const std::string& path,
                                                                   engine::GameObject* parent) {
  // The static initializer registers the "move" event once, however many HUDs are made, and does
  // so before the layout is built.
  static const bool registered = [] {
    engine::AnimationEvents::Register<BuffAnimatorEvent>("move", &BuffAnimatorEvent::move);
    return true;
  }();
  (void)registered;
  return activityui::MakeUnder<Halloween2020GameUIController>(
      parent, path, "Halloween2020GameUI: the layout \"" + path + "\" does not load; the sub-level has no HUD");
}

// Counterpart of the pause sent by DoBoostAnim. It uses no member, because some callers reach it
// after the controller is gone.
void Halloween2020GameUIController::ResumeLevel() {
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume);
}

// Puts the HUD into its starting state: the time-up notice is hidden, flown_ is reset and both
// lists are emptied before being filled, so a repeated call does not add icons twice.
void Halloween2020GameUIController::PrivateInit() {
  GameItemPool::Instance()->SubSceneHideAll();
  engine::GameObject* root = gameObject();
  FlyGoalTS = root->Find("TopGameUI/Image/DecorateGroup");
  NoticeTS = root->Find("TopGameUI/TimeUp/TimeUp");
  if (NoticeTS) NoticeTS->SetActive(false);
  flown_ = false;
  _buffList.clear();
  _buffPositionList.clear();
  if (engine::GameObject* buff = BuffObj.Get()) {
    auto* events = buff->GetOrAddComponent<BuffAnimatorEvent>();
    engine::Ref<Halloween2020GameUIController> self = this;
    events->moveAction = [self] {
      if (self) self->FlyBuff();
    };
    // Both lists grow in the same step, so an index pairs an icon with its slot: "Buff1" belongs
    // to "Buff_position/Buff1". A missing child still takes an entry, empty, which keeps the later
    // pairs aligned.
    for (int i = 1; i <= BuffCount; ++i) {
      const std::string n = std::to_string(i);
      _buffList.emplace_back(buff->Find("Buff" + n));
      _buffPositionList.emplace_back(buff->Find("Buff_position/Buff" + n));
    }
  } else {
    engine::Debug::LogWarning("Halloween2020GameUI: the layout has no \"Buff\"; no boost flies in");
  }
  // On these screen shapes the two food groups are shrunk and moved. Scale and height are set to
  // fixed values, not multiplied, so running this again gives the same result. On other screens
  // both references are left unassigned here.
  if (CommonUtils::IsWideScreenDevice() || CommonUtils::IsLE_16_10()) {
    SmallFoodTS = root->Find("CakeGroup");
    BigFoodTS = root->Find("CakeGroup2");
    for (engine::GameObject* food : {SmallFoodTS.Get(), BigFoodTS.Get()}) {
      if (!food) continue;
      food->transform()->SetLocalScale({0.7f, 0.7f, 1});
      if (auto* rect = dynamic_cast<engine::RectTransform*>(food->transform())) rect->anchoredPosition.y = -37;
    }
  }
}

// The level is paused at once, but the animation waits for the end of the frame. From here on the
// pause is lifted by FlyBuff's routine or by the guide steps it starts.
void Halloween2020GameUIController::DoBoostAnim() {
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GamePause);
  flown_ = false;
  engine::Ref<Halloween2020GameUIController> self = this;
  // The controller is passed as a parameter and not captured: a coroutine keeps its parameters in
  // its own frame, while captures would die with the temporary lambda at the first suspension.
  StartRoutine([](engine::Ref<Halloween2020GameUIController> me) -> engine::Routine {
    co_await engine::EndOfFrame{};
    if (!me) co_return;
    AudioManager::PlaySound("sfx_halloween_get_boost");
    engine::GameObject* buff = me->BuffObj.Get();
    auto* animator = buff ? buff->GetComponent<engine::Animator>() : nullptr;
    if (buff) buff->SetActive(true);
    if (animator) {
      animator->Play("appear", 0.0f);
    } else {
      // Without the appear animation nothing would raise its move event.
      engine::Debug::LogWarning("Halloween2020GameUI: \"Buff\" has no animation; the boosts fly at once");
      me->FlyBuff();
    }
  }(self));
}

void Halloween2020GameUIController::FlyBuff() {
  // Both the animation event and the fallback in DoBoostAnim lead here; the flag lets one flight
  // run until it is reset.
  if (flown_) return;
  flown_ = true;
  for (int i = 0; i < BuffCount && i < static_cast<int>(_buffList.size()); ++i) {
    engine::GameObject* icon = _buffList[i].Get();
    engine::GameObject* slot = i < static_cast<int>(_buffPositionList.size()) ? _buffPositionList[i].Get() : nullptr;
    if (!icon || !slot) continue;
    // The starts are staggered by index: icon 0 leaves at once and icon 1 one kFlyStep later. A
    // missing icon or slot is skipped without shifting the delays of the others.
    engine::MoveTo(icon->transform(), slot->transform()->Position(), kFlySeconds).After(kFlyStep * static_cast<float>(i));
  }
  engine::Ref<Halloween2020GameUIController> self = this;
  StartRoutine([](engine::Ref<Halloween2020GameUIController> me) -> engine::Routine {
    // This equals the start delay of the last icon, so the guide or the resume comes when that
    // icon sets off, not when it lands.
    co_await engine::WaitForSeconds{kFlyStep * (BuffCount - 1)};
    if (!me) {
      // Even without the controller the level must be resumed, or it would stay paused.
      ResumeLevel();
      co_return;
    }
    if (!me->TryShowGuide()) ResumeLevel();
  }(self));
}

// Returns true only when the guide is up, in which case its callbacks carry the sequence on. Each
// false leaves the resuming to the caller. It needs a customer already on the floor whose figure
// has a RectTransform.
bool Halloween2020GameUIController::TryShowGuide() {
  Corvane::LevelCollection* lc = LevelCollection;
  ICustomerManager* customers = lc ? lc->CustomerMgr : nullptr;
  if (!customers || customers->CreatedCustomerCount() <= 0) return false;
  const std::vector<Customer*> floor = customers->GetCustomersOnFloor();
  Customer* first = floor.empty() ? nullptr : floor.front();
  engine::GameObject* figure = first && first->Avatar ? first->Avatar->FigureNode() : nullptr;
  if (!figure || !dynamic_cast<engine::RectTransform*>(figure->transform())) return false;
  engine::Ref<Halloween2020GameUIController> self = this;
  // After the first step the second one starts; if the controller has gone meanwhile, the level
  // resumes directly.
  auto next = [self] {
    if (self) self->StartRoutine(self->ShowBoostGuide());
    else ResumeLevel();
  };
  const WorldGuideData data = GhostGuideStep(kShowStep, kShowTutorial, figure, 2.5f, next);
  if (!WorldGuideManager::Instance()->TryShowGuide(data, false)) return false;
  // Reported only once the guide is really showing, so a refused step leaves no report.
  Halloween2020ActivityBI::GhostGuide(lc->LevelId, std::to_string(kShowTutorial), GhostReportEventId());
  return true;
}

engine::Routine Halloween2020GameUIController::ShowBoostGuide() {
  // The reference lives in the coroutine frame, so it can tell after the wait whether `this` still
  // exists; members may be read only after that check.
  engine::Ref<Halloween2020GameUIController> self = this;
  co_await engine::EndOfFrame{};
  if (!self) {
    ResumeLevel();
    co_return;
  }
  // The second step points at the second icon, index 1. With fewer icons, an empty entry or a
  // refused guide, the level resumes right away.
  engine::GameObject* target = _buffList.size() > 1 ? _buffList[1].Get() : nullptr;
  const WorldGuideData data = GhostGuideStep(kBoostStep, kBoostTutorial, target, 2.0f, [] { ResumeLevel(); });
  if (target && WorldGuideManager::Instance()->TryShowGuide(data, false)) {
    Halloween2020ActivityBI::GhostGuide(LevelCollection ? LevelCollection->LevelId : 0, std::to_string(kBoostTutorial),
                                        GhostReportEventId());
  } else {
    ResumeLevel();
  }
}

void Halloween2020GameUIController::RefreshBoostIconVisible() {
  // The sub-level shows no boost icons; only a notched iPhone's layout is redone.
  StartFullScreenIOSDelay();
}

// Only the horizontal position of the slot group changes. FlyBuff reads the slots' positions when
// it runs, so a shift made before that decides where the icons land. A layout without the group is
// left alone.
void Halloween2020GameUIController::RefreshOnScreenOrientationChanged() {
  engine::GameObject* slots = BuffObj ? BuffObj->Find("Buff_position") : nullptr;
  auto* rect = slots ? dynamic_cast<engine::RectTransform*>(slots->transform()) : nullptr;
  if (!rect) return;
  rect->anchoredPosition.x =
      CorvaneKit::CorvaneNativeBridge::GetScreenOrientation() == kLandscapeRight ? kLandscapeRightX : kOtherX;
}

}  // namespace Corvane
