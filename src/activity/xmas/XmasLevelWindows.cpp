/*
 * Drives the pop-ups around an event level: start, retry, win and stage reward. Each window binds
 * its layout in PrivateAwake and gets its level or stage either as it opens or from an Init call
 * right after. XmasWindowBase gives them the shared listener list, the tweens and the closing_
 * latch that keeps a second tap from acting twice. Play hands the chosen boosts to the loading
 * scene or to a reset of the running level. A stage claim is made before its window opens, and the
 * follow-up waits in pending_ until the window closes.
 */
#include "activity/xmas/XmasLevelWindows.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/level/ActivityUtils.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasLevelWidgets.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "analytics/GameBIManager.h"
#include "app/AtlasUtils.h"
#include "app/AudioManager.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryCardSprites.h"
#include "economy/LevelUiSeams.h"
#include "economy/WorldGuideData.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/GameConsts.h"
#include "level/core/GameEventDispatcher.h"
#include "level/core/LevelCollection.h"
#include "level/core/LevelResult.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasLevelStart2Controller, XmasLevelStart2Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasLevelRetry2Controller, XmasLevelRetry2Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasLevelCompletedUI2Controller, XmasLevelCompletedUI2Controller);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasRewardController, XmasRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasBellRewardController, XmasBellRewardController);

namespace Corvane {

namespace {

XmasBellActivityModel& Bell() { return *XmasBellActivityModel::Instance(); }
XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }

// The folder is asked from the model at each call, so the path follows whatever folder the model
// names at that moment.
std::string BellPath(const char* name) { return Bell().GetResFolder() + "/" + name; }

// The number is appended straight to the localized text, so any space between them has to come
// from the text itself. Level 12 gives the text followed by "12", and a null level passed on as 0
// shows "0".
std::string LevelTitle(int activityLevelId) {
  return UIRoot::LocalizePlainText("&key.UI_levelstart_level_empty") + std::to_string(activityLevelId);
}

// Unlimited energy counts even when the number stands at 0, so both have to be asked.
bool HasEnergy() {
  auto* energy = EnergyModel::Instance();
  return energy->EnergyNumber() > 0 || energy->IsEnergyUnlimited();
}

// Leaving for the bell scene: the scene's creation plays the interstitial armed here.
void ArmReturnInterstitial() {
  // When the ads service declines, the state is left as it was; this never clears it.
  ILevelAds& ads = LevelUiServices::Ads();
  if (ads.ShouldShowInterstitial(InterstitialEnumeration::E_ReturnChooseScene, true))
    ads.SetReturnChooseSceneState(true);
}

}  // namespace

// ---- base --------------------------------------------------------------------------------

void XmasWindowBase::Listen(const std::string& name, std::function<void(BaseEvent&)> fn) {
  // The token is kept with its event name because removal needs both. Nothing looks for an earlier
  // entry, so listening twice to one name calls both handlers.
  listeners_.emplace_back(name, EventDispatcher::Instance()->AddEventListener(name, std::move(fn)));
}

// HasInstance is asked first so that a window torn down after the dispatcher does not call on it.
// The list is emptied either way, which makes a second call do nothing.
void XmasWindowBase::StopListening() {
  if (EventDispatcher::HasInstance())
    for (auto& [name, token] : listeners_) EventDispatcher::Instance()->RemoveEventListener(name, token);
  listeners_.clear();
}

void XmasWindowBase::OnCloseWindow(bool destroy) {
  // Every window listens from its opening: a reopened window listens once.
  StopListening();
  UIWindow::OnCloseWindow(destroy);
}

// Covers a window destroyed without having been closed. After a normal close the list is already
// empty.
void XmasWindowBase::OnDestroy() {
  StopListening();
  UIWindow::OnDestroy();
}

// closing_ is set before the tween starts, so a second call during the tween returns at once and
// its `then` is dropped. `then` runs after the window has been closed and may run when the window
// no longer exists, so it must carry what it needs by value and not reach back into the window.
void XmasWindowBase::CloseDestroyed(std::function<void()> then) {
  if (closing_) return;
  closing_ = true;
  engine::Ref<XmasWindowBase> self = this;
  auto finish = [self, then = std::move(then)] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (then) then();
  };
  // With a panel, finish is handed to the tween; without one it runs here, so `then` is done
  // before this call returns.
  if (engine::Transform* panel = panel_.Get()) CommonUtils::TweenClose(panel, finish);
  else finish();
}

void XmasWindowBase::TweenOpenPanel() const {
  if (engine::Transform* panel = panel_.Get()) CommonUtils::TweenOpen(panel);
}

void XmasWindowBase::Hook(engine::Button* button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

// SetActive is called only on a real change, so repeated refreshes do not switch a node that
// already stands right.
void XmasWindowBase::ShowNode(engine::GameObject* node, bool shown) {
  if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

// Switches the whole object that carries the component, not the component alone.
void XmasWindowBase::ShowNode(engine::Component* node, bool shown) {
  if (node) ShowNode(node->gameObject(), shown);
}

void XmasWindowBase::SetTextOf(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void XmasWindowBase::SetTextOf(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

void XmasWindowBase::SetInteractableOf(engine::Button* button, bool on) {
  if (button) button->interactable = on;
}

// ---- level start -----------------------------------------------------------------------------

XmasLevelStart2Controller* XmasLevelStart2Controller::Open(bool isAuto) {
  // The reward state of the bell phase is refused as well, since no level can be started in it;
  // callers must expect null. The flag travels as a std::any holding exactly a bool, which is the
  // type OnOpenWindow asks for.
  if (XmasActivityModelHelper::CurrentState() != XmasActivityModelHelper::ActivityState::Bell ||
      Bell().AllLevelsCompleted())
    return nullptr;
  return UIManager::Instance()->OpenWindow<XmasLevelStart2Controller>(BellPath(kName), UIWindowType::PopupTip,
                                                                      {std::any(isAuto)});
}

void XmasLevelStart2Controller::CreatePanels() {
  // targets_ doubles as the mark that the layout is bound, so a second call changes nothing.
  if (targets_) return;
  view_.FindChildren(transform(), true);
  panel_ = view_.Panel;
  targets_ = std::make_unique<XmasLevelTargets>(view_.GameModeGroup.Get(), view_.Targets, this);
  boosts_ = std::make_unique<XmasLevelBoosts>(view_.UsePropsGroup.Get(), view_.Boosts, this);
}

void XmasLevelStart2Controller::ListenStore() {
  engine::Ref<XmasLevelStart2Controller> self = this;
  auto refresh = [self](BaseEvent&) {
    // The retry window listens before Init has built its models, so a store event in between finds
    // no start model and is ignored.
    if (!self || !self->models_.start) return;
    self->models_.start->Refresh();
    self->boosts_->Refresh(self->models_.start.get());
  };
  Listen("REFRESH_BOOST_STORE", refresh);
  Listen("REFRESH_PURCHASE_STORE", refresh);
}

// Before the boost panel exists this works on an empty selection.
std::vector<BoostTypeEnum> XmasLevelStart2Controller::StartBoosts() const {
  return XmasStartBoosts(boosts_ ? boosts_->SelectedBoosts : std::vector<int>{});
}

void XmasLevelStart2Controller::PrivateAwake() {
  CreatePanels();
  engine::Ref<XmasLevelStart2Controller> self = this;
  Hook(view_.PlayButton.Get(), [self] {
    if (self) self->OnPlayClick();
  });
  Hook(view_.CloseButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
}

// Rebuilds the models for the next level and redraws both panels at once, since they were last
// drawn from the models just replaced. The argument affects the title alone: ShowLevel(7) shows 7,
// while activityLevelId_ and rmLevelId_ still come from the next level's row.
void XmasLevelStart2Controller::ShowLevel(int activityLevelId) {
  models_ = XmasNextLevelModels::Build();
  if (targets_) targets_->Refresh(models_.start.get());
  if (boosts_) boosts_->Refresh(models_.start.get());
  const auto& row = models_.config;
  activityLevelId_ = row ? row->ActivityLevelId() : 0;
  // A positive RmLevelId wins over LevelId: 830 and 512 give 830, 0 and 512 give 512. Without a
  // row both ids become 0, which OnPlayClick takes as nothing to play.
  rmLevelId_ = row ? (row->RmLevelId() > 0 ? row->RmLevelId() : row->LevelId()) : 0;
  SetTextOf(view_.TitleText.Get(), LevelTitle(activityLevelId > 0 ? activityLevelId : activityLevelId_));
}

void XmasLevelStart2Controller::OnOpenWindow(const Args& args) {
  TweenOpenPanel();
  // Has to come before the analytics below, which report the activityLevelId_ set here.
  ShowLevel(0);
  // An argument of another type makes the pointer form of any_cast return null, so the opening
  // then counts as not automatic.
  bool isAuto = false;
  if (!args.empty())
    if (const bool* flag = std::any_cast<bool>(&args.front())) isAuto = *flag;
  XmasBellActivityBI::PopLevelEntry(std::to_string(activityLevelId_), isAuto);
  ListenStore();
  // The play button's guide, once the window has settled.
  StartRoutine([](engine::Ref<XmasLevelStart2Controller> me) -> engine::Routine {
    // The window comes in as a coroutine parameter and not as a capture: the lambda object is gone
    // once StartRoutine's statement ends, while parameters live on in the coroutine's frame.
    co_await engine::WaitForSeconds{0.3};
    // Within the 0.3 seconds the player may have closed the window or pressed play, and a guide
    // would then point at a window on its way out.
    if (!me || me->closing_) co_return;
    WorldGuideData data;
    data.step = static_cast<int>(GuideStepEnum::E_XmasBellActivityLevelStartTip);
    engine::Button* play = me->view_.PlayButton.Get();
    data.target = play ? play->gameObject() : nullptr;
    // A tap inside the guide counts as a press on play and goes through the same checks, energy
    // included.
    data.callbackInside = [me] {
      if (me) me->OnPlayClick();
    };
    data.tutorialId = 40006;
    data.hasCircle = true;
    data.radiusScale = 0.25f;
    data.isSave = true;
    if (data.target) WorldGuideManager::Instance()->TryShowGuide(data, false);
  }(this));
}

// Without energy the purchase window opens over this one and closing_ stays false, so play can be
// pressed again afterwards.
void XmasLevelStart2Controller::OnPlayClick() {
  if (closing_ || activityLevelId_ <= 0) return;
  if (!HasEnergy()) {
    UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::PopupTip);
    return;
  }
  XmasBellActivityBI::ClickPlay(std::to_string(activityLevelId_));
  GameBIManager::Instance()->EnterLevel(activityLevelId_, false);
  EnterGameParm parm;
  parm.BoostIds = StartBoosts();
  // Two ids go along: LevelID picks the level to load, ActivityLevelId is the number within the
  // event that the title and the analytics use.
  parm.LevelID = rmLevelId_;
  parm.ActivityLevelId = activityLevelId_;
  parm.ActivityType = static_cast<CorvaneKit::Storage::EActivityType>(24);
  UiLoadingController::SetLoadingPrefab(Bell().GetLoadingResPath(), false);
  // Set before the scene change, so that a further tap on play or close, or a guide still waiting
  // to appear, does nothing.
  closing_ = true;
  if (SceneFsm* fsm = SceneFsm::mInstance.Get()) fsm->ChangeScene(SceneType::Loading, {SceneType::Game, parm});
}

void XmasLevelStart2Controller::OnCloseClick() { CloseDestroyed(); }

// ---- retry -----------------------------------------------------------------------------------

XmasLevelRetry2Controller* XmasLevelRetry2Controller::Open(LevelCollection* lc) {
  // kName is inherited, so this loads the start window's layout. The start window's test of the
  // event state is not made here, because the level being retried has already been played.
  auto* w = UIManager::Instance()->OpenWindow<XmasLevelRetry2Controller>(BellPath(kName), UIWindowType::PopupTip);
  if (w) w->Init(lc);
  return w;
}

// The base PrivateAwake must not be called from here: Hook adds handlers without replacing any, so
// play would also run OnPlayClick and enter the level through the loading scene.
void XmasLevelRetry2Controller::PrivateAwake() {
  CreatePanels();
  engine::Ref<XmasLevelRetry2Controller> self = this;
  Hook(view_.PlayButton.Get(), [self] {
    if (self) self->OnRetryPlayClick();
  });
  Hook(view_.CloseButton.Get(), [self] {
    if (self) self->OnRetryCloseClick();
  });
}

// Leaves out what the start window does here: no level is shown yet, no entry is reported and no
// guide is scheduled. The level follows through Init.
void XmasLevelRetry2Controller::OnOpenWindow(const Args& /*args*/) {
  TweenOpenPanel();
  ListenStore();
}

void XmasLevelRetry2Controller::Init(LevelCollection* lc) {
  // Held as a plain pointer, so the level must outlive the window. With null the title falls back
  // to the next level's number.
  level_ = lc;
  ShowLevel(lc ? lc->ActivityLevelId : 0);
}

void XmasLevelRetry2Controller::OnRetryPlayClick() {
  if (closing_) return;
  if (!HasEnergy()) {
    UIManager::Instance()->OpenWindow("Common/BuyEnergy", UIWindowType::PopupTip);
    return;
  }
  closing_ = true;
  const int id = level_ ? level_->ActivityLevelId : activityLevelId_;
  // The level id and the boosts are copied out before the close, because the window is destroyed
  // by it and its selection goes with it.
  std::vector<BoostTypeEnum> boosts = StartBoosts();
  CloseWindowWithinUIMgr(true, false);
  GameBIManager::Instance()->EnterLevel(id, true);
  // The running level restarts in place. The first list carries the chosen boosts, the second is
  // empty.
  GameEventDispatcher::Instance()->Dispatch(GameEventConst::C_GameReset, std::move(boosts),
                                            std::vector<BoostTypeEnum>{});
}

// Closes without the tween, since the scene changes right away. The interstitial has to be armed
// before the scene is entered.
void XmasLevelRetry2Controller::OnRetryCloseClick() {
  if (closing_) return;
  closing_ = true;
  CloseWindowWithinUIMgr(true, false);
  ArmReturnInterstitial();
  XmasActivityModelHelper::EnterBellActivityScene(false);
}

// ---- completion -----------------------------------------------------------------------------

XmasLevelCompletedUI2Controller* XmasLevelCompletedUI2Controller::Open(LevelCollection* lc) {
  auto* w =
      UIManager::Instance()->OpenWindow<XmasLevelCompletedUI2Controller>(BellPath(kName), UIWindowType::PopupTip);
  if (w) w->Init(lc);
  return w;
}

void XmasLevelCompletedUI2Controller::PrivateAwake() {
  view_.FindChildren(transform(), true);
  panel_ = view_.ROOTTransform;
  engine::Ref<XmasLevelCompletedUI2Controller> self = this;
  Hook(view_.closeButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  Hook(view_.NextButtonButton.Get(), [self] {
    if (self) self->OnNextClick();
  });
}

void XmasLevelCompletedUI2Controller::OnOpenWindow(const Args& /*args*/) {
  TweenOpenPanel();
}

void XmasLevelCompletedUI2Controller::Init(LevelCollection* lc) {
  level_ = lc;
  SetTextOf(view_.Title.Get(), LevelTitle(lc ? lc->ActivityLevelId : 0));
  AudioManager::StopAllMusic();
  AudioManager::PlayMusic("christmas/christmaswin", false);
  // Saved at once, so that the win is kept whatever ends the window.
  SaveResult();
  // Both buttons stay dead until the routine below has run, so a tap meant for the level cannot
  // skip the result.
  SetInteractableOf(view_.closeButton.Get(), false);
  SetInteractableOf(view_.NextButtonButton.Get(), false);
  engine::Ref<XmasLevelCompletedUI2Controller> self = this;
  StartRoutine([](engine::Ref<XmasLevelCompletedUI2Controller> me) -> engine::Routine {
    float waited = 0;
    // Adds up frame times: with frames of 0.25 s the loop ends after the fourth. The window is
    // tested after each frame, as it may be destroyed while waiting.
    while (me && waited < kButtonsWait) {
      co_await engine::NextFrame{};
      waited += engine::Time::DeltaTime();
    }
    if (!me) co_return;
    engine::GameObject* group = me->view_.ActivityGroup.Get();
    // One above the window's own canvas, so the panel is drawn over it: 20 gives 21. Without a
    // canvas it stays 1.
    int order = 1;
    if (engine::Canvas* canvas = me->view_.Canvas.Get()) order = canvas->sortingOrder + 1;
    // The panel counts up when its appear clip raises the signal.
    XmasFloatingObjectController* panel =
        group ? XmasFloatingObjectController::Create(group, me->level_, order, true) : nullptr;
    // One frame end passes in any case and a second one when a panel was created; the buttons
    // answer after that.
    co_await engine::EndOfFrame{};
    if (panel) co_await engine::EndOfFrame{};
    if (!me) co_return;
    SetInteractableOf(me->view_.closeButton.Get(), true);
    SetInteractableOf(me->view_.NextButtonButton.Get(), true);
  }(self));
}

void XmasLevelCompletedUI2Controller::SaveResult() {
  // saved_ is set before the calls below, so a call that comes back in here cannot credit the win
  // twice. With no level nothing is marked as saved.
  if (saved_ || !level_) return;
  saved_ = true;
  if (level_->LevelResult) level_->LevelResult->SendEvent(false);
  ActivityUtils::SaveResult(level_);
}

// left_ lets the first of the two buttons win, so the scene is entered once. SaveResult normally
// finds its work done by Init. The interstitial is armed for next and not for close.
void XmasLevelCompletedUI2Controller::Leave(bool openLevelStart) {
  if (left_) return;
  left_ = true;
  AudioManager::PlaySound("sfx_button_s");
  if (openLevelStart) ArmReturnInterstitial();
  SaveResult();
  XmasActivityModelHelper::EnterBellActivityScene(openLevelStart);
}

void XmasLevelCompletedUI2Controller::OnCloseClick() { Leave(false); }
void XmasLevelCompletedUI2Controller::OnNextClick() { Leave(true); }

// ---- stage reward ---------------------------------------------------------------------------

template <class W>
W* XmasRewardController::OpenAs(int stageId, bool bell) {
  // The claim is made before the window exists, so a layout that fails to load cannot cost the
  // player the reward. `claimed` decides who calls AfterClaimStage: the window when it closes, or
  // this method when there is no window.
  bool claimed = false;
  if (bell) {
    XmasBellActivityBI::ShowStageRewards(stageId);
    claimed = Bell().ClaimStage(stageId);
  } else {
    XmasSnowActivityBI::ShowStageRewards(stageId);
    claimed = Snow().ClaimStage(stageId);
  }
  const std::string folder = bell ? Bell().GetResFolder() : Snow().GetResFolder();
  auto* w = UIManager::Instance()->OpenWindow<W>(folder + "/" + kName, UIWindowType::PopupTip);
  if (w) w->Init(stageId, bell, claimed);
  else if (claimed) {
    // No window to close: the claim is announced at once.
    if (bell) Bell().AfterClaimStage(stageId);
    else Snow().AfterClaimStage(stageId);
  }
  return w;
}

XmasRewardController* XmasRewardController::Open(int stageId, bool bell) {
  // Both phases use the same layout name in different folders; the window's type and the folder
  // tell them apart.
  if (bell) return XmasBellRewardController::Open(stageId);
  return OpenAs<XmasRewardController>(stageId, false);
}

XmasBellRewardController* XmasBellRewardController::Open(int stageId) {
  return OpenAs<XmasBellRewardController>(stageId, true);
}

void XmasRewardController::PrivateAwake() {
  // A function-local static runs its initializer once, so the clip's event is registered a single
  // time however many of these windows wake.
  static const bool registered = [] {
    engine::AnimationEvents::Register<XmasRewardController>("OnAnimationFinished",
                                                            &XmasRewardController::OnAnimationFinished);
    return true;
  }();
  (void)registered;
  view_.FindChildren(transform(), true);
  panel_ = view_.ROOTTransform;
  engine::Ref<XmasRewardController> self = this;
  for (engine::Button* button : {view_.ConfirmButtonButton.Get(), view_.Button.Get()}) {
    Hook(button, [self] {
      if (self) self->OnClick();
    });
    SetInteractableOf(button, false);
  }
}

void XmasRewardController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // A window that is already open keeps its answering buttons and does not replay the clip.
  if (ready_) return;  // opened again: the box is open already
  engine::Animator* animator = view_.Animator.Get();
  // Without its clip the box counts as open at once.
  if (!animator || !animator->Play(kBoxOpen, 0.0f)) OnAnimationFinished();
}

void XmasRewardController::OnAnimationFinished() {
  ready_ = true;
  SetInteractableOf(view_.ConfirmButtonButton.Get(), true);
  SetInteractableOf(view_.Button.Get(), true);
}

void XmasRewardController::Init(int stageId, bool bell, bool claimed) {
  stageId_ = stageId;
  bell_ = bell;
  // Added and not assigned: stage 2 claimed, then an opening that claims nothing, still leaves 2
  // to be announced.
  if (claimed) pending_.push_back(stageId);
  const auto& stages = bell ? Bell().Config().Stages() : Snow().Config().Stages();
  // The six slots, hidden; a slot the layout lacks was logged by the bind.
  const auto slots = view_.Rewards();
  // Hidden first because a reopened window may still show the former stage, and the filling below
  // only turns slots on.
  for (const XmasRewardRewardView* slot : slots) ShowNode(slot->gameObject.Get(), false);
  const auto boxes = view_.GiftBoxes();
  // The position of a stage in the table picks its box: when the third row matches, the third box
  // is shown and the others are hidden.
  for (int i = 0; i < XmasRewardView::kGifts && i < static_cast<int>(stages.size()); ++i) {
    const auto& row = stages[static_cast<size_t>(i)];
    const bool mine = row && row->Id() == stageId;
    ShowNode(boxes[static_cast<size_t>(i)]->Transform.Get(), mine);
    if (!mine) continue;
    const auto& types = row->RewardType();
    const auto& counts = row->RewardCount();
    // j lives on after the loop so that the card takes the next slot: two rewards fill slots 0 and
    // 1, the card goes to 2. An unknown reward still uses up its slot, and a card finds no place
    // once the slots are full. A negative card id means no card, while 0 is a valid one.
    size_t j = 0;
    for (; j < slots.size() && j < types.size() && j < counts.size(); ++j) UpdateRewardCell(*slots[j], types[j], counts[j]);
    if (row->RewardCard() >= 0 && j < slots.size() && slots[j]->gameObject) {
      slots[j]->gameObject->SetActive(true);
      const auto& album = bell ? Bell().GalleryActivityConfig : Snow().GalleryActivityConfig;
      ShowStageCard(slots[j]->__ImageImage.Get(), album.get(), row->RewardCard());
      SetTextOf(slots[j]->__TextTextMesh.Get(), "1");
    }
  }
}

void XmasRewardController::ShowStageCard(engine::Image* image, const Config::GalleryActivityConfig* album, int cardId) {
  if (!image) return;
  const auto& cards = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  const auto it = cards.find(cardId);
  // On failure the image keeps whatever it showed before.
  if (!album || it == cards.end() || !it->second) {
    engine::Debug::LogError("Xmas stage reward: no album picture for card " + std::to_string(cardId));
    return;
  }
  image->SetSprite(GalleryActivityRes::CardSprite(*album, it->second->ImageName()));
  const auto& sprite = image->sprite();
  // Also keeps the division below from dividing by zero.
  if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return;
  // Native size, then fitted uniformly into the slot's 81 x 61 box.
  image->SetNativeSize();
  // The smaller ratio wins, so neither side sticks out: a 162 x 61 sprite gets min(0.5, 1) = 0.5
  // and shows as 81 x 30.5. Sprites smaller than the box are enlarged.
  const float scale = std::min(81.0f / sprite->size.x, 61.0f / sprite->size.y);
  image->transform()->SetLocalScale({scale, scale, 1});
}

void XmasRewardController::UpdateRewardCell(const XmasImageTextSlotView& cell, int rewardId, int cnt) {
  auto reward = GameConfigManager::Instance()->GetRewardConfig(rewardId);
  // Returns without hiding the cell, so callers must have hidden it beforehand.
  if (!reward || !cell.gameObject) return;
  cell.gameObject->SetActive(true);
  // Through the resources manager: a reward without a picture leaves the cell without one.
  if (engine::Image* image = cell.__ImageImage.Get()) AtlasUtils::SetAtlas(image, AtlasUtils::common, reward->Image(), true);
  SetTextOf(cell.__TextTextMesh.Get(), Config::RewardsConfig::ParseRewardNumText(reward.get(), cnt));
}

void XmasRewardController::OnClick() {
  if (!ready_ || closing_) return;
  // Taken out of the window before it closes, together with the phase, because the callback runs
  // when the window may be gone. The swap also leaves pending_ empty, so no stage is announced
  // twice.
  const std::vector<int> stages = std::exchange(pending_, {});
  const bool bell = bell_;
  CloseDestroyed([stages, bell] {
    for (int stage : stages) {
      if (bell) Bell().AfterClaimStage(stage);
      else Snow().AfterClaimStage(stage);
    }
  });
}

// The hooks drop the returned pointer, so a caller does not learn that a window refused to open.
// Running this again merely replaces the hooks with equal ones.
void InstallXmasLevelWindows() {
  auto& w = XmasWindows::Instance();
  w.openBellLevelStart = [](bool isAuto) { XmasLevelStart2Controller::Open(isAuto); };
  w.openBellRetry = [](LevelCollection* lc) { XmasLevelRetry2Controller::Open(lc); };
  w.closeAllWindows = [] { UIManager::Instance()->CloseAllWindows(true); };
}

}  // namespace Corvane
