/*
 * Sets up and drives the event's level HUD on top of the common GameUIController, together with
 * its buff tips panel and the shield effect. PrivateInit reads the goals and the fail kind from
 * the level config and opens the goal card; the end of the card starts the buff fly-in, and the
 * end of the fly-in resumes the paused level and shows the buff counters. From then on Tick
 * refreshes the double-coin time, while two events on the EventDispatcher report consumed buffs
 * and extra praise. A step whose window cannot open goes straight to the next one, so that the
 * level does not stay stopped.
 */
#include "activity/roguelike/RogueLikeLevelHud.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "activity/roguelike/BuffManager.h"
#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeLevelGoalCard.h"
#include "activity/roguelike/RogueLikeLevelSeams.h"
#include "activity/roguelike/RogueLikeLevelTargets.h"
#include "activity/roguelike/RogueLikeLevelViews.h"
#include "app/AtlasUtils.h"
#include "app/EventDispatcher.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/pool/GameItemPool.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeGameUIController, RogueLikeGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeGameBuffTipsController, RogueLikeGameBuffTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeGameUITipsCellController, RogueLikeGameUITipsCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Protective_cover_TXController, Protective_cover_TXController);

namespace Corvane {

namespace {

// A static inside the function is set up on first use, so the count does not depend on the order
// in which files are initialised. It goes up in Awake and down in OnDestroy.
int& Live() {
  static int n = 0;
  return n;
}

const bool kEndEvent [[maybe_unused]] = [] {
  engine::AnimationEvents::Register<Protective_cover_TXController>("end", &Protective_cover_TXController::end);
  return true;
}();

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

void Show(engine::GameObject* node, bool shown) {
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

// Gives null for a missing root, node or component alike, so the callers need only one check.
template <class T>
T* ComponentAt(engine::GameObject* root, const char* path) {
  engine::GameObject* node = root ? root->Find(path) : nullptr;
  return node ? node->GetComponent<T>() : nullptr;
}

void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

template <class C>
engine::GameObject* NodeOf(const engine::Ref<C>& bound) {
  C* c = bound.Get();
  return c ? c->gameObject() : nullptr;
}

bool IsTabletShape() { return CommonUtils::IsWideScreenDevice() || CommonUtils::IsLE_16_10(); }

// The pass type for likes, the same 2 that picks the praise icon in SetLevelTargetImage.
constexpr int kLike = 2;

}  // namespace

// ---- the HUD ------------------------------------------------------------------------------

RogueLikeGameUIController* RogueLikeGameUIController::Create(const std::string& path, engine::GameObject* parent) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(path, parent);
  if (!go) {
    engine::Debug::LogWarning("RogueLike: the HUD " + path + " does not load; the level uses the common HUD");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  // A layout that already carries the controller keeps it; another one gets it added.
  return go->GetOrAddComponent<RogueLikeGameUIController>();
}

int RogueLikeGameUIController::LiveCount() { return Live(); }

engine::GameObject* RogueLikeGameUIController::At(const char* path) const { return gameObject()->Find(path); }

RogueLikeGameUIController::RogueLikeGameUIController() : _view(std::make_unique<RogueLikeGameUIView>()) {}

// Defined here, where the view type is complete, because the unique_ptr has to delete it.
RogueLikeGameUIController::~RogueLikeGameUIController() = default;

void RogueLikeGameUIController::Awake() {
  ++Live();
  GameUIController::Awake();
}

void RogueLikeGameUIController::OnDestroy() {
  --Live();
  // The dispatcher was given this as listener, so both entries must go before the object does. The
  // flag keeps the removal paired with the registration in PrivateInit.
  if (listening_) {
    auto* bus = EventDispatcher::Instance();
    bus->RemoveEventListener(RogueLikeConsumeBuffEvent::kName, this, &RogueLikeGameUIController::OnConsumeBuffEvent);
    bus->RemoveEventListener(RogueLikeExtraPraiseEvent::kName, this, &RogueLikeGameUIController::OnExtraPraiseEvent);
    listening_ = false;
  }
  GameUIController::OnDestroy();
}

// Null without a level or when the level has another kind of buff manager; the callers treat that
// as having no buffs.
BuffManager* RogueLikeGameUIController::Buffs() const {
  return LevelCollection ? dynamic_cast<BuffManager*>(LevelCollection->BuffMgr.get()) : nullptr;
}

// Needs LevelCollection and its CopyConfig to be set, since both are used unchecked. It is written
// to be run again on the same object: maps, references and button handlers of an earlier run are
// cleared before they are filled.
void RogueLikeGameUIController::PrivateInit() {
  engine::GameObject* root = gameObject();
  _view->FindChildren(transform(), false);
  GameItemPool::Instance()->HideAll();
  if (ProgressSlider) ProgressSlider->SetValueWithoutNotify(0);
  const Config::CopyConfig& row = *LevelCollection->CopyConfig;
  BuffObj = nullptr;
  BuffMap.clear();
  BoostBuffMap.clear();
  BoostBuffPositions.clear();
  BoostBuffScrollbar.clear();

  Show(At("TopGameUI/Image/Customer"), !IsTimeType);

  // The food buttons keep their handlers but stay hidden in these levels.
  SmallFoodTS = NodeOf(_view->CakeButtonButton);
  BigFoodTS = NodeOf(_view->CakeButton2Button);
  SmallFoodText = ComponentAt<LocalizeText>(root, "CakeButton/Text");
  BigFoodText = ComponentAt<LocalizeText>(root, "CakeButton2/Text");
  const std::pair<engine::GameObject*, void (GameUIController::*)()> kFood[] = {
      {SmallFoodTS.Get(), &GameUIController::OnClickSmallFood}, {BigFoodTS.Get(), &GameUIController::OnClickBigFood}};
  for (const auto& [node, handler] : kFood) {
    if (!node) continue;
    if (auto* button = node->GetComponent<engine::Button>()) {
      // Without the Clear a second run would leave two handlers, and one click would act twice.
      button->onClick.Clear();
      button->onClick.Add([this, handler] { (this->*handler)(); });
    }
    if (IsTabletShape()) {
      node->transform()->SetLocalScale({0.7f, 0.7f, 1});
      if (auto* rect = dynamic_cast<engine::RectTransform*>(node->transform())) rect->anchoredPosition.y = -70;
    }
    node->SetActive(false);
  }
  NoticeTS = At("TopGameUI/TimeUp");
  Show(NoticeTS.Get(), false);

  // Fail kind.
  FailTypeEnum = static_cast<GameFailedTypeEnum>(row.LevelFailType());
  if (engine::GameObject* limit = NodeOf(_view->LimitButton)) {
    Show(limit->Find("angry"), row.LevelFailType() == 3);
    Show(limit->Find("scorch"), row.LevelFailType() == 2);
    Show(limit->Find("throw"), row.LevelFailType() == 1);
    if (auto* button = limit->GetComponent<engine::Button>()) {
      button->onClick.Clear();
      button->onClick.Add([this] { OnLevelFailTypeClick(); });
    }
  }
  ShieldMask = NodeOf(_view->MaskTransform);
  ShieldNumText = _view->NumTextTextMesh;
  // Mask and double group start hidden; RefreshShieldCounter and UpdateDoubleCoinBuff show them
  // once there is something to count.
  Show(ShieldMask.Get(), false);
  DoubleGroup = NodeOf(_view->DoubleGroupTransform);
  DoubleNumText = _view->DoubleNumTextTextMesh;
  Show(DoubleGroup.Get(), false);
  gameTimeEffect = At("TopGameUI/Image/Time_Number_TX");
  // Stays hidden until OnBuffFlyEnd, which shows it only for a buff that adds time or customers.
  Show(gameTimeEffect.Get(), false);

  // Targets (a removed second target reads -1 here).
  PassType = static_cast<GamePassTypeEnum>(row.LevelPassType());
  SecondPassType = static_cast<GamePassTypeEnum>(row.SecondLevelPassType());
  _targetGroup = NodeOf(_view->SliderSlider);
  _twoTargetGroup = At("TopGameUI/Image/SliderDoubleGroup");
  auto image = [](engine::GameObject* go) { return go ? go->GetComponent<engine::Image>() : nullptr; };
  // The layout has one group for a single goal and another for two; only the matching one is
  // shown, and the progress references below are taken from it.
  const bool twoTargets = row.SecondLevelPassType() != -1;
  if (!twoTargets) {
    Show(_targetGroup.Get(), true);
    Show(_twoTargetGroup.Get(), false);
    FlyGoalTS = _targetGroup ? _targetGroup->Find("target") : nullptr;
    SetLevelTargetImage(image(FlyGoalTS.Get()), row.LevelPassType());
    ProgressSlider = _targetGroup ? _targetGroup->GetComponent<engine::Slider>() : nullptr;
    ProgressText = ComponentAt<LocalizeText>(_targetGroup.Get(), "NumberText");
    // Cleared so that nothing of an earlier two-target level is left: OnBuffFlyEnd takes a bound
    // second goal as a sign that the guide may point at it.
    SecondFlyGoalTS = nullptr;
    SecondProgressSlider = nullptr;
    SecondProgressText = nullptr;
  } else {
    Show(_targetGroup.Get(), false);
    Show(_twoTargetGroup.Get(), true);
    engine::GameObject* group = _twoTargetGroup.Get();
    FlyGoalTS = group ? group->Find("SliderOne/target") : nullptr;
    SecondFlyGoalTS = group ? group->Find("SliderTwo/target") : nullptr;
    SetLevelTargetImage(image(FlyGoalTS.Get()), row.LevelPassType());
    SetLevelTargetImage(image(SecondFlyGoalTS.Get()), row.SecondLevelPassType());
    ProgressSlider = ComponentAt<engine::Slider>(group, "SliderOne");
    ProgressText = ComponentAt<LocalizeText>(group, "SliderOne/NumberText");
    SecondProgressSlider = ComponentAt<engine::Slider>(group, "SliderTwo");
    SecondProgressText = ComponentAt<LocalizeText>(group, "SliderTwo/NumberText");
    if (SecondProgressSlider) SecondProgressSlider->SetValueWithoutNotify(0);
    SetText(SecondProgressText.Get(), "0/" + std::to_string(row.SecondLevelPassValue()));
  }
  if (ProgressSlider) ProgressSlider->SetValueWithoutNotify(0);
  // With a pass value of 30 the text reads 0/30. The sliders are set without notifying, so this
  // reset does not look like a change of value.
  SetText(ProgressText.Get(), "0/" + std::to_string(row.LevelPassValue()));

  BuffButton = NodeOf(_view->BuffButtonButton);
  if (auto* button = BuffButton ? BuffButton->GetComponent<engine::Button>() : nullptr) {
    button->onClick.Clear();
    button->onClick.Add([this] { OnBuffButtonClick(); });
  }

  // The extra-praise bar sits under the like goal.
  _extraPraiseTransform = nullptr;
  _extraPraiseImage = nullptr;
  BuffManager* buffs = Buffs();
  // The layout has three praise bars: one for the single goal, and __MainGroupRectTransform1 and 2
  // for the first and second of two goals. Without a like goal both references stay null, which
  // switches the bar off in OnExtraPraiseEvent and OnBuffFlyEnd.
  if (buffs && buffs->TryGetBuffByType(BuffType::ExtraPraise)) {
    if (row.LevelPassType() == kLike) {
      _extraPraiseTransform = NodeOf(twoTargets ? _view->__MainGroupRectTransform1 : _view->__MainGroupRectTransform);
      _extraPraiseImage = twoTargets ? _view->__YellowProgressImageImage1 : _view->__YellowProgressImageImage;
    } else if (row.SecondLevelPassType() == kLike) {
      _extraPraiseTransform = NodeOf(_view->__MainGroupRectTransform2);
      _extraPraiseImage = _view->__YellowProgressImageImage2;
    }
  }
  // All three bars are hidden, the chosen one too; it appears in OnBuffFlyEnd, after the buff has
  // landed on it.
  for (engine::GameObject* group : {NodeOf(_view->__MainGroupRectTransform), NodeOf(_view->__MainGroupRectTransform1),
                                    NodeOf(_view->__MainGroupRectTransform2)})
    Show(group, false);

  // The tips panel.
  if (engine::GameObject* tips = At("TipsGroup")) {
    _buffTtp = tips->GetOrAddComponent<RogueLikeGameBuffTipsController>();
    // The cells are built once here from the buffs active at this moment; OnBuffButtonClick later
    // only shows or hides the finished panel.
    _buffTtp->Init(LevelCollection);
    tips->SetActive(false);
  }

  // A second run must not register again, or each event would be handled twice.
  if (!listening_) {
    auto* bus = EventDispatcher::Instance();
    bus->AddEventListener(RogueLikeConsumeBuffEvent::kName, this, &RogueLikeGameUIController::OnConsumeBuffEvent);
    bus->AddEventListener(RogueLikeExtraPraiseEvent::kName, this, &RogueLikeGameUIController::OnExtraPraiseEvent);
    listening_ = true;
  }

  // A sub level gets neither the goal card nor the fly-in, and so neither the pause nor the resume
  // that belong to them.
  if (!LevelCollection->SubLevel) {
    // The card keeps this callback and may end after the HUD is gone. The weak pointer is tested
    // before this is touched.
    std::weak_ptr<int> alive = alive_;
    auto flyIn = [this, alive] {
      if (!alive.expired()) FlyBuffEffects();
    };
    // False means the card has not taken over, so the fly-in starts now; its end is what shows the
    // shield and praise displays.
    if (!StartGameTargetUI_RLController::OpenFor(LevelCollection, flyIn)) flyIn();
  }
}

void RogueLikeGameUIController::DressCoinEffect(engine::GameObject* effect) {
  if (!effect) return;
  for (engine::Image* image : effect->GetComponentsInChildren<engine::Image>(true))
    SetEventSprite(image, kOrderCoinSprite);
}

// The seconds left are read from the buff on each tick, so the counter needs no event of its own.
void RogueLikeGameUIController::Tick(float deltaTime) {
  GameUIController::Tick(deltaTime);
  UpdateDoubleCoinBuff();
}

// The coin goal uses the event's own sprite, the other goals the common atlas. Any other type, -1
// included, leaves the image as it is.
void RogueLikeGameUIController::SetLevelTargetImage(engine::Image* image, int passType) const {
  if (!image) return;
  switch (passType) {
    case 0: SetEventSprite(image, "UI_RogueLike_Icon_Prop_coin"); break;
    case 1: SetAtlasSpriteIfFound(image, AtlasUtils::common, "levelstart_icon_goal_dish"); break;
    case 2: SetAtlasSpriteIfFound(image, AtlasUtils::common, "levelstart_icon_goal_praise"); break;
    case 3: SetAtlasSpriteIfFound(image, AtlasUtils::common, "levelstart_icon_goal_combocoins"); break;
    default: break;
  }
}

// Picks the HUD part that the buff changes and falls back to the buff button when this level has
// no such part. Extra time, for instance, flies to the time icon in a timed level but to the buff
// button in a level that counts customers. The part may still be hidden, since the flight needs
// only its position.
engine::GameObject* RogueLikeGameUIController::FlyTargetOf(const Buff* row) const {
  engine::GameObject* target = nullptr;
  if (row && LevelCollection && LevelCollection->CopyConfig) {
    const bool hasFailKind = LevelCollection->CopyConfig->LevelFailType() != 0;
    switch (static_cast<BuffType>(row->BuffType())) {
      case BuffType::AddLevelTime:
        if (IsTimeType) target = GameTimeIconTs.Get();
        break;
      case BuffType::AddCustomerCount:
        if (!IsTimeType) target = GameTimeIconTs.Get();
        break;
      case BuffType::Shield:
        if (hasFailKind) target = NodeOf(_view->MaskTransform);
        break;
      case BuffType::DoubleCoinInSeconds: target = At("TopGameUI/Image/__DoubleGroup/IconImage"); break;
      case BuffType::ExtraPraise: target = _extraPraiseTransform.Get(); break;
      default: break;
    }
  }
  return target ? target : BuffButton.Get();
}

void RogueLikeGameUIController::FlyBuffEffects() {
  const int selected = M().GetSelectedBuffId();
  // Without a chosen buff the row is null, yet the window is opened all the same: its end action
  // is what resumes the level after the goal card's pause.
  std::shared_ptr<Buff> row =
      selected > 0 ? Config::RogueLike::RogueLikeBuffConfigManager::Instance().BuffOf(selected) : nullptr;
  // As with the goal card, the window can outlive the HUD, so the callback checks before it uses
  // this.
  std::weak_ptr<int> alive = alive_;
  RogueLikeBuff_AppearController::OpenFor(row, FlyTargetOf(row.get()), [this, alive](std::shared_ptr<Buff> r) {
    if (!alive.expired()) OnBuffFlyEnd(std::move(r));
  });
}

// Last step of the level start, reached with or without the buff window. The row is null when no
// buff was chosen, which matters only for the time effect at the end.
void RogueLikeGameUIController::OnBuffFlyEnd(std::shared_ptr<Buff> row) {
  // A two-target level first shows the guide's second-target step, whose end goes on with the level.
  auto resume = [] { GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameResume); };
  engine::GameObject* second = SecondFlyGoalTS.Get();
  // Asks for the guide only when the two-goal group is on screen and its second icon is bound.
  const bool guided = _twoTargetGroup && _twoTargetGroup->ActiveSelf() && second &&
                      RogueLikeLevelSeams::StartGuideSecondaryTargetLevel(
                          dynamic_cast<engine::RectTransform*>(second->transform()), resume);
  // The resume is sent from one place only: by the guide when it started, otherwise here. Without
  // it the level would stay paused.
  if (!guided) resume();
  UpdateDoubleCoinBuff();
  if (_extraPraiseTransform) {
    SetExtraPraiseUi(0);
    Show(_extraPraiseTransform.Get(), true);
  }
  RefreshShieldCounter();
  if (row && (row->BuffType() == static_cast<int>(BuffType::AddLevelTime) ||
              row->BuffType() == static_cast<int>(BuffType::AddCustomerCount)))
    Show(gameTimeEffect.Get(), true);
}

// The mask needs both a fail kind to guard against and shields left. With either missing it is
// hidden, even if it was shown before.
void RogueLikeGameUIController::RefreshShieldCounter() {
  BuffManager* buffs = Buffs();
  const bool hasFailKind = LevelCollection && LevelCollection->CopyConfig && LevelCollection->CopyConfig->LevelFailType() != 0;
  const int left = buffs ? buffs->GetBuffLeftTotalTimesByType(BuffType::Shield) : 0;
  if (hasFailKind && left > 0) {
    Show(ShieldMask.Get(), true);
    SetText(ShieldNumText.Get(), std::to_string(left));
  } else {
    Show(ShieldMask.Get(), false);
  }
}

// Called from Tick and once after the fly-in. It shows the group while the buff has time left and
// otherwise sends it off through its animator.
void RogueLikeGameUIController::UpdateDoubleCoinBuff() {
  BuffManager* buffs = Buffs();
  auto* doubled = buffs ? buffs->TryGetBuffByType<DoubleCoinInSecondsBuff>(BuffType::DoubleCoinInSeconds) : nullptr;
  engine::GameObject* group = DoubleGroup.Get();
  if (!group) return;
  auto* anim = _view->DoubleGroupAnimator.Get();
  if (doubled && doubled->BuffLeftTime > 0) {
    // A group shown again after it went starts from its resting state.
    if (anim && anim->IsInState("disappear") && anim->HasState("Idle")) anim->Play("Idle");
    Show(group, true);
    // The cast drops the fraction: 7.9 s left shows 7, and the last part of a second shows 0.
    SetText(DoubleNumText.Get(), std::to_string(static_cast<int>(doubled->BuffLeftTime)));
    return;
  }
  // A hidden group needs nothing more. While the disappear state plays the group is still active,
  // so later ticks get past this line; they must not call Play again, or the clip would start over
  // each time.
  if (!group->ActiveSelf()) return;
  // The "disappear" state hides the group; without it the group goes at once.
  if (!anim || !anim->HasState("disappear")) group->SetActive(false);
  else if (!anim->IsInState("disappear")) anim->Play("disappear");
}

void RogueLikeGameUIController::SetExtraPraiseUi(float progress) {
  if (_extraPraiseImage) _extraPraiseImage->SetFillAmount(progress);
}

void RogueLikeGameUIController::OnExtraPraiseEvent(BaseEvent& event) {
  auto* praise = dynamic_cast<RogueLikeExtraPraiseEvent*>(&event);
  // Without a bar there is no like goal to feed, and the event is ignored.
  if (!praise || !_extraPraiseImage) return;
  SetExtraPraiseUi(praise->ExtraProgress);
  // A partly filled bar only shows its progress. From 1 on the goal icon pops and the bar is
  // emptied after a delay.
  if (praise->ExtraProgress < 1) return;
  engine::GameObject* icon = nullptr;
  // Finds the icon of the like goal: with one goal it is the only icon; with two it is the first
  // when the first goal is the like goal, otherwise the second.
  if (_targetGroup && _targetGroup->ActiveSelf()) icon = FlyGoalTS.Get();
  else if (PassType == GamePassTypeEnum::E_Happy) icon = FlyGoalTS.Get();
  else icon = SecondFlyGoalTS.Get();
  if (icon) CommonUtils::TweenOpen(icon->transform());
  // A reset still waiting from the bar filled before is dropped, so the delay counts from the
  // latest full bar.
  StopRoutine(praiseReset_);
  praiseReset_ = StartRoutine(DelaySetExtraPraiseProgress());
}

// Leaves the full bar on screen for the delay and then empties it. When likes are the second goal,
// its progress is also set again, from the score as it stands after the wait and not as it was at
// the event.
engine::Routine RogueLikeGameUIController::DelaySetExtraPraiseProgress() {
  co_await engine::WaitForSeconds{kExtraPraiseResetDelay};
  SetExtraPraiseUi(0);
  if (SecondPassType == GamePassTypeEnum::E_Happy && LevelCollection && LevelCollection->LevelResult)
    SetSecondProgressValue(LevelCollection->LevelResult->SecondCurrentScore);
}

// Brings the shield counter up to date when a shield was consumed, then opens the shield effect,
// for whichever buff the event names. The effect ends with C_FreeContinueLife.
void RogueLikeGameUIController::OnConsumeBuffEvent(BaseEvent& event) {
  auto* consumed = dynamic_cast<RogueLikeConsumeBuffEvent*>(&event);
  if (!consumed) return;
  if (consumed->BuffConfig && consumed->BuffConfig->BuffType() == static_cast<int>(BuffType::Shield)) {
    BuffManager* buffs = Buffs();
    const int left = buffs ? buffs->GetBuffLeftTotalTimesByType(BuffType::Shield) : 0;
    if (left < 1) Show(ShieldMask.Get(), false);
    else SetText(ShieldNumText.Get(), std::to_string(left));
  }
  // When the effect does not open, nobody else would send C_FreeContinueLife, so it is sent here
  // at once.
  if (!Protective_cover_TXController::Open()) {
    engine::Debug::LogWarning("RogueLike: the shield effect does not open; the level goes on at once");
    GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_FreeContinueLife);
  }
}

// Toggles the panel. Hiding works at any time, while showing depends on IsCanShow(), so that a
// panel without cells does not open.
void RogueLikeGameUIController::OnBuffButtonClick() {
  RogueLikeGameBuffTipsController* tips = _buffTtp.Get();
  if (!tips) return;
  engine::GameObject* go = tips->gameObject();
  if (go->ActiveSelf()) go->SetActive(false);
  else if (tips->IsCanShow()) go->SetActive(true);
}

// ---- the tips panel -------------------------------------------------------------------------

engine::RectTransform* RogueLikeGameBuffTipsController::GetTouchCheckRect() { return _checkRt.Get(); }

void RogueLikeGameBuffTipsController::Init(LevelCollection* levelCollection) {
  _levelCollection = levelCollection;
  // Stays false until a cell has really been created, so early returns and failed cell layouts
  // leave the panel closed to the button.
  _isCanShow = false;
  engine::Transform* area = transform()->Find("__TipsImage");
  _checkRt = area ? dynamic_cast<engine::RectTransform*>(area) : nullptr;
  if (!area) return;
  // A new level starts from an empty panel.
  for (auto* cell : area->gameObject()->GetComponentsInChildren<RogueLikeGameUITipsCellController>(true)) {
    cell->gameObject()->SetActive(false);  // gone now; destroyed at the end of the frame
    engine::Destroy(cell->gameObject());
  }
  auto* buffs = levelCollection ? dynamic_cast<BuffManager*>(levelCollection->BuffMgr.get()) : nullptr;
  if (!buffs) return;
  // Pointers into the manager's own entries: they hold only as long as its buff list does not
  // change, so they are not kept beyond this call.
  std::vector<const BuffManager::TypeEntry*> types;
  for (const auto& entry : buffs->ActivedBuffs()) types.push_back(&entry);
  // Cells appear in ascending order of the buff type number, whatever the order of activation.
  std::stable_sort(types.begin(), types.end(),
                   [](const auto* a, const auto* b) { return static_cast<int>(a->first) < static_cast<int>(b->first); });
  auto add = [&](const std::vector<const BaseBuff*>& group, int type) {
    if (auto* cell = RogueLikeGameUITipsCellController::Create(area)) {
      cell->Init(group, type);
      _isCanShow = true;
    }
  };
  for (const auto* entry : types) {
    // The first buff speaks for its whole type: if it is missing or has no in-game text, the type
    // gets no cell.
    if (entry->second.empty() || !entry->second.front().second) continue;
    const BaseBuff& first = *entry->second.front().second;
    if (first.BuffConfig().BuffDesinGame().empty()) continue;
    const int type = static_cast<int>(entry->first);
    // These types apply to one food or cooker, whose id is in Arg1, so adding all their buffs into
    // one amount would mix different things.
    if (type >= 1 && type <= 3) {
      // One cell per food or cooker, in first-seen order.
      std::vector<std::pair<int, std::vector<const BaseBuff*>>> groups;
      for (const auto& [id, buff] : entry->second) {
        if (!buff) continue;
        // Buffs with Arg1 101, 102 and 101 give two cells: first 101 with two buffs, then 102 with
        // one. The linear search over a vector keeps the first-seen order, which a map sorted by
        // key would lose.
        const int key = static_cast<int>(std::trunc(buff->BuffConfig().Arg1()));
        auto it = std::find_if(groups.begin(), groups.end(), [key](const auto& g) { return g.first == key; });
        if (it == groups.end()) groups.push_back({key, {buff.get()}});
        else it->second.push_back(buff.get());
      }
      for (const auto& [key, group] : groups) add(group, type);
    } else {
      // Never empty, since the first buff was checked above; the whole type shares one cell and
      // one amount.
      std::vector<const BaseBuff*> group;
      for (const auto& [id, buff] : entry->second)
        if (buff) group.push_back(buff.get());
      add(group, type);
    }
  }
}

std::vector<std::pair<std::string, std::string>> RogueLikeGameBuffTipsController::CellTexts() const {
  std::vector<std::pair<std::string, std::string>> out;
  engine::Transform* area = transform()->Find("__TipsImage");
  if (!area) return out;
  for (auto* cell : area->gameObject()->GetComponentsInChildren<RogueLikeGameUITipsCellController>(true)) {
    // Init switches old cells off before they are destroyed at the end of the frame; skipping
    // inactive ones keeps their texts out of the result.
    if (!cell->gameObject()->ActiveSelf()) continue;
    auto text = [cell](const char* path) {
      auto* t = ComponentAt<engine::Text>(cell->gameObject(), path);
      return t ? t->text() : std::string();
    };
    out.emplace_back(text("__DescribeText"), text("__NumText"));
  }
  return out;
}

RogueLikeGameUITipsCellController* RogueLikeGameUITipsCellController::Create(engine::Transform* parent) {
  const std::string folder = M().GetUiPath();
  // Without a parent or an event UI folder there is no cell; Init of the panel then just leaves it
  // out.
  if (!parent || folder.empty()) return nullptr;
  engine::GameObject* go =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + folder + RogueLikeGameBuffTipsController::kCellLayout, parent->gameObject());
  if (!go) return nullptr;
  return go->GetOrAddComponent<RogueLikeGameUITipsCellController>();
}

// Adds up value times Num() over the group. The first buff decides for the group whether Arg2 or
// Arg1 counts, and also the suffix: two buffs with Arg2 10 and Num 1 and 2 give +30, or +30% with
// suffix 1. If neither of its values is positive, the amount is 0.
std::string RogueLikeGameUITipsCellController::AmountText(const std::vector<const BaseBuff*>& buffs, int buffType) {
  if (buffs.empty() || !buffs.front()) return {};
  const auto& row = buffs.front()->BuffConfig();
  double amount = 0;
  const bool byArg2 = row.Arg2() > 0;
  if (byArg2 || row.Arg1() > 0)
    for (const BaseBuff* b : buffs)
      if (b) amount += static_cast<double>(byArg2 ? b->BuffConfig().Arg2() : b->BuffConfig().Arg1()) * b->Num();
  // For the two efficiency types the amount is shown as a reduction, although the table holds it
  // as a positive number.
  const bool minus = buffType == static_cast<int>(BuffType::AddCookerEfficiency) ||
                     buffType == static_cast<int>(BuffType::AddGlobalEfficiency);
  std::ostringstream out;
  // Seven significant digits hide the tail of a float turned into a double: 0.1f is printed as
  // 0.1. From 10,000,000 on the stream would switch to exponent form.
  out.precision(7);
  out << (minus ? "-" : "+") << amount;
  if (row.BuffDesinGameSuffix() == 1) out << "%";
  else if (row.BuffDesinGameSuffix() == 2) out << "s";
  return out.str();
}

void RogueLikeGameUITipsCellController::Awake() { Bind(); }

// Called from Awake and from Init, so the texts are bound even if Init comes before Awake; the
// flag makes the second call do nothing.
void RogueLikeGameUITipsCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), false);
}

// The description is a localisation key taken from the first buff, and the number covers the
// group. An empty group leaves the layout's texts as they are.
void RogueLikeGameUITipsCellController::Init(const std::vector<const BaseBuff*>& buffs, int buffType) {
  if (buffs.empty() || !buffs.front()) return;
  Bind();
  if (auto* text = _view.__DescribeTextText.Get())
    text->SetText(LocalizationManager::Instance().GetLocalizedString(buffs.front()->BuffConfig().BuffDesinGame()));
  if (auto* text = _view.__NumTextText.Get()) text->SetText(AmountText(buffs, buffType));
}

// ---- the shield effect ------------------------------------------------------------------------

Protective_cover_TXController* Protective_cover_TXController::Open() {
  // The null tells OnConsumeBuffEvent to let the level go on by itself.
  if (M().GetUiPath().empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<Protective_cover_TXController>(Protective_cover_TXView::AssetPath4UIWindow(),
                                                                          UIWindowType::PopupTip);
}

void Protective_cover_TXController::PrivateAwake() { _view.FindChildren(transform(), true); }

// Normally the clip calls end(). The time-out covers a clip without that event, since the level
// waits for what end() sends.
void Protective_cover_TXController::Update() {
  if (ended_) return;
  waited_ += engine::Time::DeltaTime();
  if (waited_ >= kEndTimeOut) {
    engine::Debug::LogWarning("RogueLike: the shield effect did not end by itself; the level goes on");
    end();
  }
}

// Reached from the clip or from the time-out. The flag is set first, so the later of the two does
// nothing and C_FreeContinueLife goes out once. After the close no member is used, so it does not
// matter whether the window still exists.
void Protective_cover_TXController::end() {
  if (ended_) return;
  ended_ = true;
  CloseWindowWithinUIMgr(true, false);
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_FreeContinueLife);
}

}  // namespace Corvane
