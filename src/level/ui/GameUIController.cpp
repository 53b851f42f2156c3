/*
 * Binds the HUD's layout nodes, fills them for a level and keeps them current while the level
 * runs. BindNodes does the one-time lookups, Init stores the level and PrivateInit rebuilds what
 * depends on its row, so both can run again for a restart. From then on Tick polls the remaining
 * seconds or customers and raises the level's end, while OnPrivideFood, OnCombo and OnOrderFinish
 * turn results into bar updates or flying rewards, chosen by PassType and SecondPassType.
 * LevelCollection is the shared state behind all this and stays null until Init gets a usable
 * level. Nodes may be absent from a layout, so the small helpers at the top accept null.
 */
#include "level/ui/GameUIController.h"

#include "level/ui/GoalSprites.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/MapTables.h"
#include "economy/LevelUiSeams.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "level/SceneFsmGame.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "level/customers/Customer.h"
#include "level/desk/DeskController.h"
#include "level/helpers/GameHelper.h"
#include "level/pool/GameItemPool.h"
#include "level/ui/GameUIWindows.h"
#include "level/ui/HudEventWidgets.h"
#include "level/ui/LevelDebugSeam.h"
#include "sdk/Device.h"
#include "sdk/DeviceHelper.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/TipBoxArrowUpperController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/LobbySeams.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::GameUIController, GameUIController);

namespace Corvane {

namespace {
constexpr const char* kRemainCountPath = "TopGameUI/Image/NumberText";
constexpr const char* kNoticePath = "TopGameUI/TimeUp";

// Null for a null root, a missing node or a node without the component. The setters below ignore
// null, so a layout that lacks a widget just shows nothing there.
template <class T>
T* ComponentAt(engine::GameObject* root, const char* path) {
  engine::GameObject* node = root ? root->Find(path) : nullptr;
  return node ? node->GetComponent<T>() : nullptr;
}

void SetActive(engine::GameObject* node, bool active) {
  if (node) node->SetActive(active);
}

// The HUD's numbers go through their localized text component, so they take
// the language's font.
void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Sets the value without notifying the slider's listeners, because these are display updates and
// not a player's drag.
void SetSlider(engine::Slider* slider, float value) {
  if (slider) slider->SetValueWithoutNotify(value);
}

// Adds a listener without clearing earlier ones, so it must run once per button. Here that holds
// because its callers sit behind the bound_ check in BindNodes; buttons bound again on each Init
// clear their list first.
void Bind(engine::GameObject* node, std::function<void()> click) {
  auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
  if (button) button->onClick.Add(std::move(click));
}

// The HUD's scaled-down layout for tablet-shaped screens.
bool IsTabletShape() { return CommonUtils::IsWideScreenDevice() || CommonUtils::IsLE_16_10(); }

}  // namespace

GameUIController::GameUIController() { LastRemain = -1; }

engine::GameObject* GameUIController::Node(const char* path) const { return gameObject()->Find(path); }

// ---- binding ---------------------------------------------------------------------

void GameUIController::Awake() { BindNodes(); }

// Called from both Awake and Init, so the nodes are there whichever comes first. The bound_ flag
// lets the body run once, which the listeners added here and the relative shift of the pause
// button depend on.
void GameUIController::BindNodes() {
  if (bound_) return;
  bound_ = true;
  isRefreshIOS = false;
  engine::GameObject* root = gameObject();
  RemainCount = ComponentAt<LocalizeText>(root, kRemainCountPath);
  ProgressSlider = ComponentAt<engine::Slider>(root, "TopGameUI/Image/Slider");
  SetSlider(ProgressSlider.Get(), 0);
  ProgressText = ComponentAt<LocalizeText>(root, "TopGameUI/Image/Slider/NumberText");
  ComboUIs.clear();
  // A bar is pushed even when its node is missing, with empty references. ComboUIs therefore has
  // five entries after binding, and entry n - 1 belongs to ComboSlider_n.
  for (int n = 1; n <= 5; ++n) {
    const std::string path = "TopGameUI/Image/Combo/ComboSlider_" + std::to_string(n);
    ComboUI bar;
    if (engine::GameObject* node = root->Find(path)) {
      bar.transform = node->transform();
      bar.ComboProgressSlider = node->GetComponent<engine::Slider>();
      bar.ComboCountText = ComponentAt<engine::Text>(node, "ComboTimeGroup/BgImage/ComboTimeText");
    }
    ComboUIs.push_back(bar);
  }
  BuffObj = Node("Buff");
  GameTimeIconTs = Node("TopGameUI/Image/Time");
  Bind(GameTimeIconTs.Get(), [this] { OnTimeClick(); });
  DebugTS = Node("DebugButton");
  ComboRootTs = Node("TopGameUI/Image/Combo");
  ComboAnimator = ComboRootTs ? ComboRootTs->GetComponent<engine::Animator>() : nullptr;
  Bind(Node("TopGameUI/Image/Slider/TargetButton"), [this] { OnLevelTargetClick(); });
  Bind(Node("TargetTipsButton"), [this] { OnLevelTargetClick(); });
  engine::GameObject* pause = Node("PauseButton");
  pauseBtn = pause ? pause->GetComponent<engine::Button>() : nullptr;
  if (pauseBtn) pauseBtn->onClick.Add([this] { OnClickPauseBtn(); });
#ifndef NDEBUG
  Bind(DebugTS.Get(), [this] { OnClickDebug(); });
#endif
  // The shift adds 25 to the current position, so a second pass would move the button again;
  // bound_ prevents that.
  if (IsTabletShape() && pause) {
    pause->transform()->SetLocalScale({0.7f, 0.7f, 1});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(pause->transform()))
      rect->anchoredPosition.y += 25;
  }
}

// ---- lifecycle -------------------------------------------------------------------

void GameUIController::OnEnable() {
  // OnDisable removes this callback by building it again from the same object and method. Every
  // registration made here needs its matching removal there, under the same condition.
  CorvaneKit::Device::Instance()->AddBackButtonCallback(
      CorvaneKit::BackButtonCallback::Bind(this, &GameUIController::BackButtonCallBack));
  auto* bus = EventDispatcher::Instance();
  if (CorvaneKit::DeviceHelper::IsFullScreenIOS()) {
    bus->AddEventListener("SCREEN_ORIENTATION_CHANGED", this, &GameUIController::OnOrientationEvent);
    StartFullScreenIOSDelay();
  }
  bus->AddEventListener("REFRESH_BOOST_STORE", this, &GameUIController::OnStoreEvent);
  bus->AddEventListener("REFRESH_PURCHASE_STORE", this, &GameUIController::OnStoreEvent);
}

// Mirrors OnEnable and also closes an open tip, which would otherwise outlast the HUD that opened
// it.
void GameUIController::OnDisable() {
  TipBoxArrowUpperController::Close();
  CorvaneKit::Device::Instance()->RemoveBackButtonCallback(
      CorvaneKit::BackButtonCallback::Bind(this, &GameUIController::BackButtonCallBack));
  auto* bus = EventDispatcher::Instance();
  if (CorvaneKit::DeviceHelper::IsFullScreenIOS())
    bus->RemoveEventListener("SCREEN_ORIENTATION_CHANGED", this, &GameUIController::OnOrientationEvent);
  bus->RemoveEventListener("REFRESH_BOOST_STORE", this, &GameUIController::OnStoreEvent);
  bus->RemoveEventListener("REFRESH_PURCHASE_STORE", this, &GameUIController::OnStoreEvent);
}

// Reacts only when the application goes to the background; coming back does not resume the level.
// A level that is already paused is left alone.
void GameUIController::OnApplicationPause(bool pause) {
  if (!pause || !LevelCollection || !LevelCollection->SceneFsmGame) return;
  if (!LevelCollection->SceneFsmGame->IsPause) OnClickPauseBtn();
}

void GameUIController::BackButtonCallBack() {
  // While the progress choice, or the duplicate-login notice, holds the screen.
  if (LobbyServices::Platform().IsChooseProgressOpen() || NoticeController::IsLockSystemBack) return;
  // The back button takes the same path as sending the application to the background, so it opens
  // the pause window but does not close it.
  OnApplicationPause(true);
}

// ---- set-up for a level ----------------------------------------------------------

void GameUIController::Init(Corvane::LevelCollection* levelCollection) {
  BindNodes();
  LevelCollection = levelCollection;
  // Counts are shown only from 0 up, so -1 differs from any of them and makes the next
  // RefreshRemainCount write its number even if it equals the last one of the previous run.
  LastRemain = -1;
  // On failure LevelCollection is cleared, and that null is what makes Tick, the goal updates and
  // the pause button return early instead of reading a level that has no row.
  if (!LevelCollection || !LevelCollection->CopyConfig) {
    engine::Debug::LogError("GameUIController::Init: no level or no level row; the HUD stays empty");
    LevelCollection = nullptr;
    return;
  }
  const Config::CopyConfig& row = *LevelCollection->CopyConfig;
  SetText(ProgressText.Get(), "0/" + std::to_string(row.LevelPassValue()));
  if (pauseBtn) pauseBtn->gameObject()->SetActive(row.LevelId() != 1011);
  // A non-zero TimeOut makes the level timed: with 60 the counter starts at "60" and the time icon
  // shows. With 0 the counter starts at "0" and takes the customer count at the first Tick.
  IsTimeType = row.TimeOut() != 0;
  SetText(RemainCount.Get(), IsTimeType ? std::to_string(row.TimeOut()) : std::string("0"));
  SetActive(GameTimeIconTs.Get(), IsTimeType);
  if (ComboAnimator) ComboAnimator->Play("ComboIdle");
  ResetComboUI();
#ifndef NDEBUG
  SetActive(DebugTS.Get(), LevelDebugServices::Get().ShowDebugButton());
#else
  SetActive(DebugTS.Get(), false);
#endif
  // Has to come before SetProgressValue, because PrivateInit decides which slider and text
  // ProgressSlider and ProgressText refer to.
  PrivateInit();
  SetProgressValue(0);
}

// A restart runs the whole set-up again on the stored level, so everything Init reaches must bear
// repetition: lists are cleared before filling and listeners before adding.
void GameUIController::ResetByGame() { Init(LevelCollection); }

// Relies on Init having checked LevelCollection and its CopyConfig, which are read here without
// another test. It is virtual, so an override runs at the same point, after the counters are set
// and before the first progress value.
void GameUIController::PrivateInit() {
  GameItemPool::Instance()->HideAll();
  SetSlider(ProgressSlider.Get(), 0);
  engine::GameObject* root = gameObject();

  // Boost icons (insertion order is the order of every loop over them).
  BuffMap.clear();
  // Without these clears each restart would append another four entries per list.
  BoostBuffMap.clear();
  BoostBuffPositions.clear();
  BoostBuffScrollbar.clear();
  const std::pair<BoostTypeEnum, int> kBuffs[] = {{BoostTypeEnum::E_SupperCook, 1},
                                                  {BoostTypeEnum::E_DoubleProfit, 2},
                                                  {BoostTypeEnum::E_InstantCook, 3},
                                                  {BoostTypeEnum::E_AddComboTime, 4}};
  // Missing nodes are stored as null entries, which keeps the four lists aligned by index.
  // BoostBuffPositions carries no type, so its index is the only link: entry 2 belongs to
  // E_InstantCook, whose nodes end in 3.
  for (const auto& [type, n] : kBuffs) {
    const std::string k = std::to_string(n);
    BuffMap.emplace_back(type, root->Find("Buff/Buff" + k));
    BoostBuffMap.emplace_back(type, root->Find("Buff/ActivityBuffBuff" + k));
    BoostBuffScrollbar.emplace_back(type, ComponentAt<engine::Scrollbar>(root, ("Buff/ActivityBuffBuff" + k + "/Scrollbar").c_str()));
    BoostBuffPositions.emplace_back(root->Find("ActivityBuffPosition/Buff" + k));
  }
  // Scale and position are set to fixed values and not multiplied, so a restart does not shrink or
  // move the icons further.
  if (CommonUtils::IsWideScreenDevice()) {
    for (auto* map : {&BuffMap, &BoostBuffMap})
      for (auto& [type, icon] : *map)
        if (icon) icon->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
    if (BuffObj)
      if (auto* rect = dynamic_cast<engine::RectTransform*>(BuffObj->transform())) rect->anchoredPosition = {-50, -150};
  }
  DoBoostAnim();
  // The counter's icon is either the customer here or the clock set in Init, depending on
  // IsTimeType.
  SetActive(Node("TopGameUI/Image/Customer"), !IsTimeType);

  BindFoodButtons();
  NoticeTS = Node(kNoticePath);
  // Starts hidden so that RefreshNoticeTS sees a change when the banner is first due, and writes
  // its text and plays its animation then.
  SetActive(NoticeTS.Get(), false);
  RefreshFoodBoostUI();
  SetActive(SmallFoodTS.Get(), GameHelper::CheckIsBoostUnlock(*LevelCollection, BoostTypeEnum::E_SmallFood));
  SetActive(BigFoodTS.Get(), GameHelper::CheckIsBoostUnlock(*LevelCollection, BoostTypeEnum::E_BigFood));
  // A free small cake shows the icon in place of the text; exactly one of the two is active.
  if (SmallFoodTS) {
    SetActive(SmallFoodTS->Find("IconImage"), LevelCollection->FreeSmallCake);
    SetActive(SmallFoodTS->Find("Text"), !LevelCollection->FreeSmallCake);
  }

  CollectionRankRootTS = Node("TopGameUI/CollectChallengePoint");
  ComboMaster = Node("TopGameUI/ComboMaster");

  const Config::CopyConfig& row = *LevelCollection->CopyConfig;
  FailTypeEnum = static_cast<GameFailedTypeEnum>(row.LevelFailType());
  // At most one of the three pictures is active; a fail type outside these three hides them all.
  if (engine::GameObject* limit = Node("TopGameUI/Image/Limit")) {
    SetActive(limit->Find("angry"), FailTypeEnum == GameFailedTypeEnum::E_Leave);
    SetActive(limit->Find("scorch"), FailTypeEnum == GameFailedTypeEnum::E_Burnt);
    SetActive(limit->Find("throw"), FailTypeEnum == GameFailedTypeEnum::E_Drop);
    auto* button = limit->GetComponent<engine::Button>();
    if (button) {
      // The listener is added on each Init, so the old one has to go first; otherwise one tap
      // after a restart would call the handler twice.
      button->onClick.Clear();
      button->onClick.Add([this] { OnLevelFailTypeClick(); });
    }
  }
  PassType = static_cast<GamePassTypeEnum>(row.LevelPassType());
  SecondPassType = static_cast<GamePassTypeEnum>(row.SecondLevelPassType());
  _targetGroup = Node("TopGameUI/Image/Slider");
  _twoTargetGroup = Node("TopGameUI/Image/**SliderDoubleGroup");
  // A second pass type of -1 means the level has a single goal. Either way ProgressSlider and
  // ProgressText move from the nodes bound in BindNodes to those of the group in use, so code
  // elsewhere can update the first goal without knowing which layout is shown.
  if (row.SecondLevelPassType() == -1) {
    SetActive(_targetGroup.Get(), true);
    SetActive(_twoTargetGroup.Get(), false);
    FlyGoalTS = _targetGroup ? _targetGroup->Find("target") : nullptr;
    SetLevelTargetImage(FlyGoalTS ? FlyGoalTS->GetComponent<engine::Image>() : nullptr, PassType);
    ProgressSlider = _targetGroup ? _targetGroup->GetComponent<engine::Slider>() : nullptr;
    ProgressText = ComponentAt<LocalizeText>(_targetGroup.Get(), "NumberText");
    // Cleared because a previous Init may have bound them to the double group; with null, the
    // setters for the second goal do nothing.
    SecondFlyGoalTS = nullptr;
    SecondProgressSlider = nullptr;
    SecondProgressText = nullptr;
  } else {
    SetActive(_targetGroup.Get(), false);
    SetActive(_twoTargetGroup.Get(), true);
    engine::GameObject* group = _twoTargetGroup.Get();
    FlyGoalTS = group ? group->Find("SliderOne/target") : nullptr;
    SetLevelTargetImage(FlyGoalTS ? FlyGoalTS->GetComponent<engine::Image>() : nullptr, PassType);
    SecondFlyGoalTS = group ? group->Find("SliderTwo/target") : nullptr;
    SetLevelTargetImage(SecondFlyGoalTS ? SecondFlyGoalTS->GetComponent<engine::Image>() : nullptr, SecondPassType);
    ProgressSlider = ComponentAt<engine::Slider>(group, "SliderOne");
    ProgressText = ComponentAt<LocalizeText>(group, "SliderOne/NumberText");
    SecondProgressSlider = ComponentAt<engine::Slider>(group, "SliderTwo");
    SecondProgressText = ComponentAt<LocalizeText>(group, "SliderTwo/NumberText");
    SetSlider(SecondProgressSlider.Get(), 0);
    SetText(SecondProgressText.Get(), "0/" + std::to_string(row.SecondLevelPassValue()));
  }
  SetSlider(ProgressSlider.Get(), 0);
  SetText(ProgressText.Get(), "0/" + std::to_string(row.LevelPassValue()));

  SetActive(Node("TopGameUI/Xmas"), true);
  // Widgets left from the previous run are destroyed and their references reset, so that the
  // coming start of the level creates its own.
  for (engine::Ref<engine::GameObject>* widget : {&WinStreakGameUI, &MysteryBoxGameUI, &ThanksgivingGameUi}) {
    if (engine::GameObject* go = widget->Get()) engine::Destroy(go);
    *widget = nullptr;
  }
  ClearComboMaster();

  // A sub-level opens no start window, so OnShowTargetEnd is not called from here for it. The
  // callback holds only a weak reference to lifeToken_: if the HUD is gone by the time the window
  // closes, the token has expired and the captured this is not touched.
  if (!LevelCollection->SubLevel)
    GameUIWindows::OpenStartTargets(LevelCollection, [this, alive = std::weak_ptr<int>(lifeToken_)] {
      if (!alive.expired()) OnShowTargetEnd();
    });
}

void GameUIController::BindFoodButtons() {
  SmallFoodTS = Node("CakeButton");
  BigFoodTS = Node("CakeButton2");
  SmallFoodText = ComponentAt<LocalizeText>(gameObject(), "CakeButton/Text");
  BigFoodText = ComponentAt<LocalizeText>(gameObject(), "CakeButton2/Text");
  // Pairs each button with its member function so that both get the same treatment. A missing
  // button is skipped without affecting the other.
  const std::pair<engine::GameObject*, void (GameUIController::*)()> kButtons[] = {
      {SmallFoodTS.Get(), &GameUIController::OnClickSmallFood}, {BigFoodTS.Get(), &GameUIController::OnClickBigFood}};
  for (const auto& [node, handler] : kButtons) {
    auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button) continue;
    button->onClick.Clear();
    button->onClick.Add([this, handler] { (this->*handler)(); });
    // The vertical position is set outright to -70, unlike the pause button's relative shift,
    // because this method runs on every Init.
    if (IsTabletShape()) {
      node->transform()->SetLocalScale({0.7f, 0.7f, 1});
      if (auto* rect = dynamic_cast<engine::RectTransform*>(node->transform())) rect->anchoredPosition.y = -70;
    }
  }
}

// ---- per frame and the level's end -----------------------------------------------

void GameUIController::Tick(float deltaTime) {
  // A paused HUD neither updates the counter nor ends the level, and its event widgets stand still
  // with it.
  if (IsPause || !LevelCollection) return;
  RefreshRemainCount();
  if (engine::GameObject* top = _activityGameUITop.Get())
    for (auto& c : top->Components())
      if (auto* widget = dynamic_cast<IHudActivityWidget*>(c.get())) widget->Tick(deltaTime);
}

void GameUIController::Pause() {
  IsPause = true;
  TipBoxArrowUpperController::Close();
}

// Needs a non-null LevelCollection, which Tick checks beforehand. For a timed level the floor
// drops the started second: with TimeOut 60, an elapsed 0.4 gives 59 and an elapsed 60.2 gives -1,
// so callers must expect negative values. Without a customer manager the count is 0, which reads
// as nothing left.
int GameUIController::RemainingCount() const {
  if (IsTimeType) {
    const float elapsed = LevelCollection->SceneFsmGame ? LevelCollection->SceneFsmGame->SceneTotalElapseTime() : 0.0f;
    return static_cast<int>(std::floor(static_cast<float>(LevelCollection->CopyConfig->TimeOut()) - elapsed));
  }
  return LevelCollection->CustomerMgr ? LevelCollection->CustomerMgr->GetLeftCustomerCount() : 0;
}

void GameUIController::RefreshRemainCount() {
  const int remain = RemainingCount();
  // Compares with LastRemain so that the text is written only when the number changes and not on
  // every frame. Negative values are not shown.
  if (remain >= 0 && remain != LastRemain) {
    SetText(RemainCount.Get(), std::to_string(remain));
    LastRemain = remain;
  }
  // The banner stays while the count is at or below its threshold, the end included.
  RefreshNoticeTS(remain <= (IsTimeType ? C_ShowCloseTime : C_ShowCloseCustomerCount));
  // Something left clears the end again, so time or customers added after the end let the level
  // end, and dispatch, a second time.
  if (remain >= 1) {
    isGameEnd_ = false;
    return;
  }
  DeskController* desk = LevelCollection->DeskCtr;
  // With food still in the air the end is only put off: isGameEnd_ stays false and the next Tick
  // tries again, so the last dish can land before the level closes.
  if (isGameEnd_ || (desk && desk->IfHasFoodFlying())) return;
  if (auto* guide = SceneFsmGame::Services().guide) guide->OnGuideEnded();
  else engine::WarnSeamUnfilled("LevelDriverServices.guide", "no in-level guide is ended at the level's end");
  // Set before the dispatch, so listeners that ask IsGameEnd get true and a refresh made from
  // within a listener does not dispatch again.
  isGameEnd_ = true;
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameEnd);
}

void GameUIController::RefreshNoticeTS(bool visible) {
  engine::GameObject* notice = NoticeTS.Get();  // one look a frame
  // Called on every Tick, so it returns unless the visibility changes. Without this the text would
  // be looked up again and the animation restarted each frame.
  if (!notice || notice->ActiveSelf() == visible) return;
  notice->SetActive(visible);
  if (auto* bar = ComponentAt<engine::Text>(NoticeTS.Get(), "barText"))
    bar->SetText(LocalizationManager::Instance().GetLocalizedString(IsTimeType ? "&key.UI_cookingtask_time_up"
                                                                               : "&key.UI_cookingtask_closed"));
  if (visible)
    if (auto* anim = NoticeTS->GetComponent<engine::Animator>()) anim->Play("TimeUp_over", 0.0f);
}

// ---- goals -----------------------------------------------------------------------

void GameUIController::SetLevelTargetImage(engine::Image* image, GamePassTypeEnum passType) {
  if (image) AtlasUtils::SetCommonAtlas(image, GoalSpriteName(static_cast<int>(passType)));
}

// Animates the first goal's bar from where it stands to value / target; 3 of 12 moves it to 0.25.
// The text is not set here but passed along as the finish callback, with the string captured by
// value.
void GameUIController::SetProgressValue(int value) {
  if (!LevelCollection) return;
  // Stops a fill still running, since two routines would write the same slider. The new one starts
  // from the slider's current value, so the bar continues without a jump back.
  StopRoutine(progressFill_);
  progressFill_ = {};
  engine::Slider* slider = ProgressSlider.Get();
  const int target = LevelCollection->CopyConfig->LevelPassValue();
  const std::string text = std::to_string(value) + "/" + std::to_string(target);
  auto finish = [this, text] { SetText(ProgressText.Get(), text); };
  // With no bar to animate, the text is written at once.
  if (!slider) {
    finish();
    return;
  }
  // A target of 0 reads as reached (no division by zero).
  const float to = target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1.0f;
  progressFill_ = StartRoutine(CommonUtils::DoProgressJump(slider, slider->Value(), to, 0.5f, finish));
}

// Unlike the first goal, this sets text and bar immediately: 3 of 4 gives 0.75 with no routine. A
// target of 0 reads as reached, and the Halloween activity is left out entirely.
void GameUIController::SetSecondProgressValue(int value) {
  if (!LevelCollection) return;
  if (LevelCollection->ActivityType == EActivityType::OPS_EVENT_TYPE_HALLOWEEN2021) return;
  const int target = LevelCollection->CopyConfig->SecondLevelPassValue();
  SetText(SecondProgressText.Get(), std::to_string(value) + "/" + std::to_string(target));
  SetSlider(SecondProgressSlider.Get(), target > 0 ? static_cast<float>(value) / static_cast<float>(target) : 1.0f);
}

// SecondCurrentScore is read on the spot, so the level result has to be up to date before this
// call. That holds for OnCombo and OnOrderFinish as well.
void GameUIController::OnPrivideFood(Customer* customer) {
  if (!LevelCollection || !LevelCollection->LevelResult) return;
  if (PassType == GamePassTypeEnum::E_Dish) FlyDish(customer);
  if (SecondPassType == GamePassTypeEnum::E_Dish) SetSecondProgressValue(LevelCollection->LevelResult->SecondCurrentScore);
}

void GameUIController::OnCombo(Customer* customer, int comboCount) {
  if (!LevelCollection || !LevelCollection->LevelResult) return;
  // A coin goal moves the bar directly, while a combo-coin goal sends a coin flying, and only when
  // this combo count earns a reward above 0.
  if (PassType == GamePassTypeEnum::E_Coin) SetProgressValue(LevelCollection->LevelResult->CurrentScore);
  else if (PassType == GamePassTypeEnum::E_ComboCoin && GameHelper::GetComboReward(*LevelCollection, comboCount) > 0)
    FlyCoin(customer);
  if (SecondPassType == GamePassTypeEnum::E_Coin) SetSecondProgressValue(LevelCollection->LevelResult->SecondCurrentScore);
}

void GameUIController::OnOrderFinish(Customer* customer, bool finished) {
  if (!LevelCollection || !LevelCollection->LevelResult || !customer) return;
  if (PassType == GamePassTypeEnum::E_Happy) {
    // A customer counts here only if still in the happy stage when the order ends; a later stage
    // sends no like.
    if (customer->PatienceStage == PatienceStageEnum::E_Happy) FlyLike(customer);
  } else if (PassType == GamePassTypeEnum::E_Coin) {
    // No coin flies for a customer to whom nothing was served, since the list of done foods is
    // then empty.
    if (customer->OrderController && !customer->OrderController->GetDoneFoods().empty()) FlyCoin(customer);
  }
  if (SecondPassType == GamePassTypeEnum::E_Coin || SecondPassType == GamePassTypeEnum::E_Happy)
    SetSecondProgressValue(LevelCollection->LevelResult->SecondCurrentScore);

  if (LevelCollection->ActivityType == EActivityType::OPS_EVENT_TYPE_COLLECTION_RANK) {
    // No ratio means no smile. The bound is inclusive: with a ratio of 0.5, a customer at exactly
    // 0.5 patience still sends one.
    const std::optional<float> ratio = HudEventWidgets::Get().CollectionSmileRatio(LevelCollection);
    if (ratio && customer->GetCurrentPatienceRatio() >= *ratio) FlySmile(customer);
  }
  // One object may carry several components, so each is tested for the widget interface and the
  // others are passed over. A null object is ignored, as an event's widget may not exist.
  auto flyCandy = [this, customer](engine::GameObject* go) {
    if (!go) return;
    for (auto& c : go->Components())
      if (auto* widget = dynamic_cast<IHudActivityWidget*>(c.get())) widget->FlyCandy(LevelCollection, customer);
  };
  flyCandy(ThanksgivingGameUi.Get());
  // These widgets are told only about finished orders, whereas the one above hears of every order
  // that ends.
  if (finished)
    for (auto& [type, widget] : m_ActivityGameUIs) flyCandy(widget.Get());
}

// ---- pause -----------------------------------------------------------------------

void GameUIController::OnClickPauseBtn() {
  // Sound and scaling come before the checks, so the button answers a tap even when no pause
  // window opens.
  AudioManager::PlaySound("sfx_button_s");
  if (pauseBtn) CommonUtils::DoScale(pauseBtn->transform(), "PauseButton", false);
  if (!LevelCollection) return;
  // A running guide keeps control of the screen, and after the level's end there is nothing left
  // to pause.
  if (LevelUiServices::Guides().IsInLevelGuideRunning() || isGameEnd_) return;
  if (LevelCollection->SceneFsmGame && LevelCollection->SceneFsmGame->IsPause) return;
  // An event that returns true has dealt with the pause itself, so the ordinary window must not
  // open on top.
  if (LevelUiServices::Events().OnClickPause(LevelCollection)) return;
  GameUIWindows::OpenPause(LevelCollection);
}

// ---- debug -----------------------------------------------------------------------

#ifndef NDEBUG
void GameUIController::OnClickDebug() {
  AudioManager::PlaySound("sfx_button_s");
  LevelDebugServices::Get().OpenLevelDebug(LevelCollection);
}
#endif

std::string GameUIController::GetCollectionCustomersForDebug() const {
  if (!LevelCollection) return {};
  std::string out;
  // Builds one line per name, listing only the indices of its customers; the counts stored with
  // them are not printed.
  for (const auto& [name, customers] : LevelCollection->ShapeShiftingCustomers) {
    out += name + " customer index : ";
    for (const auto& [index, count] : customers) out += std::to_string(index) + "  ";
    out += "\n";
  }
  return out;
}

std::string GameUIController::GetSecondLevelPassForDebug() const {
  if (!LevelCollection || !LevelCollection->LevelResult || !LevelCollection->CopyConfig) return {};
  static const char* const kNames[] = {"E_None", "E_Coin", "E_Dish", "E_Happy", "E_ComboCoin"};
  const int type = static_cast<int>(SecondPassType);
  // The enum starts at -1, so the table is shifted by one: -1 reads entry 0, "E_None", and 3 reads
  // entry 4, "E_ComboCoin". Any other value is printed as a number and does not index the table.
  const std::string name = type >= -1 && type <= 3 ? kNames[type + 1] : std::to_string(type);
  return "次要目标 " + name + " : " + std::to_string(LevelCollection->LevelResult->SecondCurrentScore) + " / " +
         std::to_string(LevelCollection->CopyConfig->SecondLevelPassValue());
}

void GameUIController::ActionWhenCustomerWalkIn(int /*walkInCustomerCount*/) {}

}  // namespace Corvane
