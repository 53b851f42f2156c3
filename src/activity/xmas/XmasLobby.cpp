/*
 * Puts the event into the lobby: an entry button that follows the current phase, the snow phase's
 * main window with its cards and gift boxes, the stage tips and the help window. The button polls
 * the phase once a second, and a tap leads to a notice, the bell scene or the snow window. In the
 * snow window a card tap opens the purchase, and the resulting events move the card back, advance
 * the bar and start the stage check. InstallXmasLobby connects the button and the pop-up checks to
 * the lobby, and UninstallXmasLobby takes them out under the same keys.
 */
#include "activity/xmas/XmasLobby.h"

#include <algorithm>
#include <memory>

#include "activity/album/GalleryActivityModel.h"
#include "activity/config/ActivityTableRecords.h"
#include "activity/ui/ActivityButtonListController.h"
#include "activity/xmas/XmasActivityBI.h"
#include "activity/xmas/XmasActivityModelHelper.h"
#include "activity/xmas/XmasBellActivityModel.h"
#include "activity/xmas/XmasPuzzleBuy.h"
#include "assets/ResourcesManager.h"
#include "gallery/GalleryCardSprites.h"
#include "gallery/GalleryEvents.h"
#include "activity/xmas/XmasSnowActivityModel.h"
#include "assets/ResourcesManager.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/LobbyFeatureChecks.h"
#include "economy/WorldGuideData.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "level/core/ActivityType.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/widgets/RedPointController.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/map/RestaurantUtils.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasButtonController, XmasButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasMainUIController, XmasMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasHelpController, XmasHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasMainUITipRewardController, XmasMainUITipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::XmasMainUICellController, XmasMainUICellController);

namespace Corvane {

namespace {

// Registering and unregistering the button must use the same key, hence the one constant.
constexpr const char* kSlot = "xmasButtonController";
using S = XmasActivityModelHelper::ActivityState;

XmasSnowActivityModel& Snow() { return *XmasSnowActivityModel::Instance(); }

void Show(engine::GameObject* go, bool on) {
  if (go && go->ActiveSelf() != on) go->SetActive(on);
}

void ShowPart(engine::Component* part, bool on) {
  if (part) Show(part->gameObject(), on);
}

void WireButton(engine::GameObject* go, std::function<void()> fn) {
  if (auto* button = go ? go->GetComponent<engine::Button>() : nullptr) button->onClick.Add(std::move(fn));
}

}  // namespace

// ---- entry button ------------------------------------------------------------------------------

XmasButtonView::XmasButtonView() {
  // Paths are relative to the layout's root, and the empty path is the root itself.
  Bind("", RectTransform);
  Bind("XmasButton", XmasButtonTransform, XmasButtonButton);
  Bind("XmasButton/__Image1", __Image1Transform, __Image1RectTransform, __Image1Image);
  Bind("XmasButton/__Image2", __Image2Transform, __Image2RectTransform, __Image2Image);
  // The blank at the end belongs to the path. Trimming it would look up a different name.
  Bind("XmasButton/TimerGroup/__TimerText ", __TimerTextTransform, __TimerTextRectTransform, __TimerTextTextMesh);
  Bind("XmasButton/__Reminder", __ReminderTransform, __ReminderRectTransform);
}

// Returns null without a parent or when the layout does not load. GetOrAddComponent serves a
// layout that already carries the controller as well as one that does not.
XmasButtonController* XmasButtonController::CreateButton(engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go =
      CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout("UI/" + Snow().GetResFolder() + "/" + kName, parent->gameObject());
  if (!go) {
    engine::Debug::LogError("XmasButton: the layout does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<XmasButtonController>();
}

namespace {
// Holds the button that woke last. A Ref reads as null once its object is destroyed, so nobody has
// to clear it.
engine::Ref<XmasButtonController>& LiveButton() {
  static engine::Ref<XmasButtonController> live;
  return live;
}
}  // namespace

XmasButtonController* XmasButtonController::Live() { return LiveButton().Get(); }

// True means that a guide was scheduled, not that it is on screen yet: it comes 0.3 s later. The
// two tries accept different phases, so at most one of them can succeed.
bool XmasButtonController::CheckButtonGuides() {
  XmasButtonController* button = Live();
  if (!button || !button->gameObject()->ActiveInHierarchy()) return false;
  return button->TryShowSnowGuide() || button->TryShowBellGuide();
}

void XmasButtonController::Awake() {
  LiveButton() = this;
  view_.FindChildren(transform(), true);
  // Both phase pictures start hidden; Refresh below then shows exactly one of them.
  ShowPart(view_.__Image1Image.Get(), false);
  ShowPart(view_.__Image2Image.Get(), false);
  engine::Ref<XmasButtonController> self = this;
  auto click = [self] {
    if (self) self->OnClick();
  };
  // The layout's root is a button too: a tap on either opens the phase.
  WireButton(gameObject(), click);
  if (view_.XmasButtonButton) view_.XmasButtonButton->onClick.Add(click);
  Refresh();
  if (engine::Transform* reminder = view_.__ReminderTransform.Get()) {
    reminder->gameObject()->SetActive(true);
    reminder->gameObject()->GetOrAddComponent<RedPointController>()->SetData(kReminderKey);
  }
}

void XmasButtonController::Start() {
  Snow().UpdateRemind();
  XmasBellActivityModel::Instance()->UpdateRemind();
  // The event shows in the lobby: map 99's level bundles come in the background.
  XmasActivityModelHelper::DownloadRestaurantResource();
}

void XmasButtonController::Update() {
  // With no phase running the button hides itself, and no method of this class shows it again.
  if (XmasActivityModelHelper::CurrentState() == S::None) {
    Show(gameObject(), false);
    return;
  }
  // Update runs every frame, so the mark is written only while it is not yet set.
  if (auto r = Snow().GetStorage(); r && !r->OpenedWindow()) r->OpenedWindow = true;
  timer_ -= engine::Time::DeltaTime();
  if (timer_ <= 0) {
    // Set back to 1 and not increased by 1: whatever a long frame overshoots is dropped, so
    // refreshes come at least a second apart.
    timer_ = 1;
    Refresh();
  }
}

void XmasButtonController::Refresh() {
  const S state = XmasActivityModelHelper::CurrentState();
  if (engine::Text* text = view_.__TimerTextTextMesh.Get()) text->SetText(XmasActivityModelHelper::GetLeftTimeStr());
  // The bell's reward time still counts as bell; every other state gets the snow picture.
  const bool bell = state == S::Bell || state == S::RewardBell;
  // Refresh runs each second, but the analytics should count a showing once: on the first refresh
  // and again when the look changes. shown_ is needed because bellLook_ alone could already match
  // at the first refresh, which would then go unreported.
  if (!shown_ || bell != bellLook_) {
    if (bell) XmasBellActivityBI::ShowButton();
    else XmasSnowActivityBI::ShowButton();
  }
  shown_ = true;
  bellLook_ = bell;
  ShowPart(view_.__Image2Image.Get(), bell);
  ShowPart(view_.__Image1Image.Get(), !bell);
}

bool XmasButtonController::TryShowSnowGuide() {
  const S state = XmasActivityModelHelper::CurrentState();
  // The wait between the phases and the overlap of an unfinished snow phase with the bell still
  // lead to this guide. The reward time of the snow phase does not.
  if (state != S::Snow && state != S::SnowCompletedButBellNotStart && state != S::SnowNotCompletedAndBellStart)
    return false;
  return ScheduleGuide(static_cast<int>(GuideStepEnum::E_XmasSonwActivityButton), 40001);
}

bool XmasButtonController::TryShowBellGuide() {
  if (XmasActivityModelHelper::CurrentState() != S::Bell) return false;
  return ScheduleGuide(static_cast<int>(GuideStepEnum::E_XmasBellActivityButton), 40004);
}

bool XmasButtonController::ScheduleGuide(int step, int tutorialId) {
  // A finished step returns false, so the lobby's queue can go on to its next check.
  if (WorldGuideManager::Instance()->IsFinished(step)) return false;
  // The step and the tutorial id are passed as parameters, so the routine owns copies of them for
  // the whole wait.
  StartRoutine([](engine::Ref<XmasButtonController> me, int step, int tutorialId) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    if (!me) co_return;
    WorldGuideData data;
    data.step = step;
    data.isSave = true;
    data.target = me->gameObject();
    // Tapping inside the guide does the same as tapping the button, including the choice by phase,
    // which is made anew at the time of the tap.
    data.callbackInside = [me] {
      if (me) me->OnClick();
    };
    data.tutorialId = tutorialId;
    data.hasCircle = true;
    data.radiusScale = 0.85f;
    WorldGuideManager::Instance()->TryShowGuide(data, false);
  }(this, step, tutorialId));
  return true;
}

void XmasButtonController::OnClick() {
  switch (XmasActivityModelHelper::CurrentState()) {
    case S::SnowCompletedButBellNotStart:
      // The hook may not be filled, in which case the tap does nothing.
      if (XmasWindows::Instance().openNotice) XmasWindows::Instance().openNotice(false);
      break;
    case S::Bell:
    case S::RewardBell:
      // The bell phase reports its main screen here because it enters a scene; the snow window
      // reports its own in Open.
      XmasBellActivityBI::ShowMain(false, "lobby");
      XmasActivityModelHelper::EnterBellActivity();
      break;
    // Takes the snow phase, its reward time and the overlap with a started bell phase.
    default: XmasMainUIController::Open("lobby"); break;
  }
}

// ---- snow main window ----------------------------------------------------------------------------

XmasMainUIController* XmasMainUIController::Open(const std::string& source) {
  // Reported before the window is asked for, so it counts the request with its source, whether or
  // not a window comes up.
  XmasSnowActivityBI::ShowMain(false, source);
  return UIManager::Instance()->OpenWindow<XmasMainUIController>(Snow().GetResFolder() + "/" + kName,
                                                                 UIWindowType::PopupTip);
}

XmasMainUIController* XmasMainUIController::GetWindow() {
  return UIManager::Instance()->GetUIWindow<XmasMainUIController>();
}

void XmasMainUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);  // a missing child is logged with its path
  panel_ = _view.ROOTTransform;
  SetTextOf(_view.__TimerTextTextMesh.Get(), XmasActivityModelHelper::GetLeftTimeStr());
  engine::Ref<XmasMainUIController> self = this;
  Hook(_view.CloseButtonButton.Get(), [self] {
    if (self) self->OnCloseClick();
  });
  Hook(_view.InformationButtonButton.Get(), [self] {
    if (self) self->OnClickHelp();
  });
  Hook(_view.ReadingGlassButtonButton.Get(), [self] {
    if (self) self->OnClickWhole();
  });
  Hook(_view.__PlayButtonButton.Get(), [self] {
    if (self) self->OnClickPlay();
  });
  Hook(_view.TipRewardCloseButtonButton.Get(), [self] {
    if (self) self->CloseAllTips();
  });
  // The four gift boxes on the snow stages.
  const XmasStageCell::Phase phase{.claimed = [](int id) { return Snow().IsStageClaimed(id); },
                                   .claimable = [](int id) { return Snow().CanStageBeClaimed(id); },
                                   .tipBi = [](int id) { XmasSnowActivityBI::ShowStageRewardsTip(id); },
                                   .bell = false};
  // With the room reserved, cells already built do not move while further ones are added, as long
  // as the layout has no more than kStageCells. InitAll runs once the whole list stands.
  _stageCells.clear();
  _stageCells.reserve(kStageCells);
  for (const XmasMainUIGiftCellView* cell : _view.GiftCellViews()) _stageCells.emplace_back(*cell, phase);
  XmasStageCell::InitAll(_stageCells, Snow().Config().Stages());
  InitCards();
  // The texts, bar and cells are brought up to date before the stage check starts, so the check
  // begins on a window that shows the current state.
  Refresh();
  StartCheckStages();
}

void XmasMainUIController::OnCloseClick() { CloseDestroyed(); }

void XmasMainUIController::OnClickHelp() { XmasHelpController::Open(); }

void XmasMainUIController::OnClickWhole() { XmasPuzzleCompleteShowController::Open(); }

void XmasMainUIController::OnClickPlay() {
  // Once the close tween has ended and the window is gone.
  CloseDestroyed([] {
    SceneFsm* fsm = SceneFsm::mInstance.Get();
    if (!fsm || fsm->GetCurrSceneType() != SceneType::World) return;
    RestaurantUtils::FindLevelNewest();
    XmasSnowActivityBI::ClickPlay("main");
  });
}

void XmasMainUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenOpenPanel();
  engine::Ref<XmasMainUIController> self = this;
  // A card got in the buy window: the stages are checked once it closed
  // (a diamond purchase over it is announced as special).
  Listen("GALLERY_REFRESH_ACTIVITY_MAIN_UI", [self](BaseEvent& e) {
    // Events arrive as the base type; one of another type under this name casts to null and is
    // ignored.
    auto* got = dynamic_cast<GalleryRefreshMainUIEvent*>(&e);
    if (self && got) self->OnGotNewCard(*got);
  });
  Listen("ACTIVITY_STAGE_COMPLETED", [self](BaseEvent& e) {
    auto* completed = dynamic_cast<ActivityStageCompletedEvent*>(&e);
    if (self && completed) self->OnStageCompleted(*completed);
  });
  CheckShowGuideStep1();
  // Saves the step the lobby button's guide asks about. Whoever has opened this window, by
  // whatever way, no longer needs to be shown the button.
  WorldGuideManager::Instance()->SaveStep(static_cast<int>(GuideStepEnum::E_XmasSonwActivityButton));
  // The card list does not slide on from the opening tween's first frames.
  if (engine::ScrollRect* scroll = _view.CardsGroupScrollRect.Get()) scroll->inertia = false;
}

void XmasMainUIController::Start() { RecoveryElasticity(); }

// Despite the name it is the inertia flag that is turned back on, 0.3 s later. The routine holds
// the scroll view and not the window, and tests it after the wait.
void XmasMainUIController::RecoveryElasticity() {
  engine::ScrollRect* scroll = _view.CardsGroupScrollRect.Get();
  if (!scroll) return;
  StartRoutine([](engine::Ref<engine::ScrollRect> scroll) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    if (scroll) scroll->inertia = true;
  }(scroll));
}

void XmasMainUIController::OnStageCompleted(const ActivityStageCompletedEvent& evt) {
  // The event names the activity it belongs to, and stages of other activities leave this window
  // alone.
  if (evt.ActivityType == ActivityTypes::OPS_EVENT_TYPE_XMAS_SNOW) Refresh();
}

// First half of a two-part guide: it points at the snowflake counter, and a tap on it starts the
// second half on a card. Both halves use the same step id, but only the second has isSave set.
void XmasMainUIController::CheckShowGuideStep1() {
  StartRoutine([](engine::Ref<XmasMainUIController> me) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    if (!me) co_return;
    WorldGuideData data;
    data.step = static_cast<int>(GuideStepEnum::E_XmasSonwActivityLevelStartTip);
    data.isSave = false;
    data.target = me->_view.SnowflakeTransform ? me->_view.SnowflakeTransform->gameObject() : nullptr;
    data.tutorialId = 40002;
    data.hasCircle = true;
    data.radiusScale = 0.25f;
    data.callbackInside = [me] {
      if (me) me->CheckShowGuideStep2();
    };
    // No guide comes up when the layout has no snowflake counter.
    if (data.target) WorldGuideManager::Instance()->TryShowGuide(data, false);
  }(this));
}

void XmasMainUIController::CheckShowGuideStep2() {
  StartRoutine([](engine::Ref<XmasMainUIController> me) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    // The second half needs a card to point at, so an empty list ends the guide here. The front
    // cell is the first card still to collect, if there is one.
    if (!me || me->_cardsCells.empty() || !me->_cardsCells.front()) co_return;
    engine::Ref<XmasMainUICellController> first = me->_cardsCells.front();
    WorldGuideData data;
    data.step = static_cast<int>(GuideStepEnum::E_XmasSonwActivityLevelStartTip);
    data.isSave = true;
    data.target = first->gameObject();
    data.tutorialId = 40003;
    data.hasCircle = true;
    data.radiusScale = 0.7f;
    // Goes through the cell's own click, so an owned or unpriced card opens nothing. It holds the
    // cell and not the window.
    data.callbackInside = [first] {
      if (first) first->OnClick();
    };
    WorldGuideManager::Instance()->TryShowGuide(data, false);
  }(this));
}

void XmasMainUIController::InitCards() {
  // The refs go before their objects are destroyed, so nothing can reach a cell of the former
  // list.
  _cardsCells.clear();
  engine::GameObject* content = _view.CardsGroupScrollRectContent ? _view.CardsGroupScrollRectContent->gameObject() : nullptr;
  if (!content) return;
  // Counting down keeps the remaining indices valid whether a child leaves the parent at once or
  // later.
  for (int i = content->transform()->ChildCount() - 1; i >= 0; --i)
    engine::Destroy(content->transform()->GetChild(i)->gameObject());
  // Cards in their show order, a negative order hides the card; the cards
  // still to collect come first, the owned ones last.
  std::vector<std::shared_ptr<ActivityCardConfig>> rows;
  for (const auto& row : Snow().Config().Cards())
    if (row && row->ShowOrder() >= 0) rows.push_back(row);
  // The sort has to come before the partition, and both are stable, so each group keeps the show
  // order. With A (1, owned), B (2) and C (3) the result is B, C, A. Cards with equal orders stay
  // in table order.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ShowOrder() < b->ShowOrder(); });
  std::stable_partition(rows.begin(), rows.end(),
                        [](const auto& row) { return !GalleryActivityModelManager::Instance()->IsMyCard(row->CardID()); });
  // Cells are created in display order, since each becomes the next child of the list. A card
  // whose cell cannot be built is left out.
  for (const auto& row : rows)
    if (XmasMainUICellController* cell = XmasMainUICellController::Create(content, row->CardID()))
      _cardsCells.push_back(cell);
  // Puts the list back to its start, wherever it was scrolled before.
  content->transform()->SetLocalPosition(engine::Vector3{});
}

// Gives the order in which InitCards built the cells. A card bought since then has moved on screen
// but not in this list.
std::vector<int> XmasMainUIController::ShownCards() const {
  std::vector<int> cards;
  for (const auto& cell : _cardsCells)
    if (cell) cards.push_back(cell->CardId());
  return cards;
}

bool XmasMainUIController::TipShown(int index) const { return XmasStageCell::TipShownAt(_stageCells, index); }

void XmasMainUIController::CloseAllTips() { XmasStageCell::CloseAllTips(_stageCells); }

void XmasMainUIController::OnClickStage(int index) { XmasStageCell::ClickAt(_stageCells, index); }

// ---- stage reward tip -------------------------------------------------------------------------

void XmasMainUITipRewardController::Init(const XmasMainUITipRewardView& view, const ActivityStage& stage) {
  // Only the address is kept, so the view must live as long as this controller.
  _view = &view;
  const auto tips = view.Tips();
  for (const XmasMainUITipRewardTipView* tip : tips) Show(tip->gameObject.Get(), false);
  const auto& types = stage.RewardType();
  const auto& counts = stage.RewardCount();
  // i goes on counting after the loop, so the card lands right behind the rewards: with two
  // rewards it takes the third tip. If the rewards already fill every tip, the card is not shown.
  size_t i = 0;
  for (; i < types.size() && i < counts.size() && i < tips.size(); ++i) UpdateRewardTips(*tips[i], types[i], counts[i]);
  if (stage.RewardCard() >= 0 && i < tips.size() && tips[i]->gameObject) {
    Show(tips[i]->gameObject.Get(), true);
    // The card's picture comes from the snow album for either phase's stage.
    XmasRewardController::ShowStageCard(tips[i]->__ImageImage.Get(), Snow().GalleryActivityConfig.get(),
                                        stage.RewardCard());
    if (LocalizeText* t = tips[i]->__TextTextMesh.Get()) t->SetText("1");
  }
}

// Uses the reward window's own filling, so a reward looks the same in the tip as when it is
// received.
void XmasMainUITipRewardController::UpdateRewardTips(const XmasMainUITipRewardTipView& cell, int rewardId, int cnt) {
  XmasRewardController::UpdateRewardCell(cell, rewardId, cnt);
}

void XmasMainUIController::Refresh() {
  SetTextOf(_view.SnowflakeView.__QuantityTextTextMesh.Get(), std::to_string(Snow().SnowNumber()));
  const bool running = Snow().IsActivityOpened();
  const bool inReward = Snow().IsActivityInReward();
  // Snowflakes can still be spent in the reward time, so the counter stays while the play button
  // goes.
  ShowNode(_view.SnowflakeTransform.Get(), running || inReward);
  ShowNode(_view.__PlayButtonTransform.Get(), running && !inReward);
  // The bar counts owned cards of the whole snow album.
  const int owned = Snow().MyCardsCount();
  const int total = AlbumCardCount();
  // Cast to float before dividing, as whole numbers would give 0 until the album is full: 9 of 36
  // gives 0.25. An album without cards gives 0 instead of a division by zero.
  if (engine::Slider* slider = _view.ProgressSliderSlider.Get())
    slider->SetValue(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.0f);
  for (XmasStageCell& cell : _stageCells) cell.Refresh();
  // The multiplier badge of the multi-snow period.
  const bool doubled = Snow().IsMultiSnowStarted() && Snow().GetMultiSnow() >= 2;
  ShowNode(_view.SnowflakeView.__DoubleGroupTransform.Get(), doubled);
  if (doubled) SetTextOf(_view.SnowflakeView.__DoubleTextTextMesh.Get(), "x" + std::to_string(Snow().GetMultiSnow()));
  // Has to stay last: the play button may have been shown a few lines above and the reward-time
  // rule must have the final word.
  RewardTimeHideButton();
}

// Only ever hides the button, never shows it. It asks for the event's overall state instead of the
// snow model's flags, so the bell's reward time hides the button too.
void XmasMainUIController::RewardTimeHideButton() {
  engine::GameObject* play = _view.__PlayButtonTransform ? _view.__PlayButtonTransform->gameObject() : nullptr;
  if (!play || !play->ActiveSelf()) return;
  const auto state = XmasActivityModelHelper::CurrentState();
  if (state == S::RewardSnow || state == S::RewardBell) Show(play, false);
}

// Once a second the countdown is rewritten, and the play button goes if the reward time began
// while the window was open. Counter, bar and cells are not touched here.
void XmasMainUIController::Update() {
  _timer -= engine::Time::DeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  SetTextOf(_view.__TimerTextTextMesh.Get(), XmasActivityModelHelper::GetLeftTimeStr());
  RewardTimeHideButton();
}

void XmasMainUIController::OnCardClick(int cardId) {
  // Stops at the first cell with this id. An id that has no cell does nothing.
  for (const auto& cell : _cardsCells)
    if (cell && cell->CardId() == cardId) return cell->OnClick();
}

// ---- card cell -------------------------------------------------------------------------------

XmasMainUICellView::XmasMainUICellView() {
  Bind("", RectTransform, Button, Image);
  Bind("__CardNameText", __CardNameTextTransform, __CardNameTextRectTransform, __CardNameTextTextMesh);
  Bind("__IconImage", __IconImageTransform, __IconImageRectTransform, __IconImageImage);
  Bind("StateGroup/__NormalState", __NormalStateTransform, __NormalStateRectTransform);
  Bind("StateGroup/__NormalState/__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform,
       __QuantityTextTextMesh);
  Bind("StateGroup/__FinishState", __FinishStateTransform, __FinishStateRectTransform);
}

XmasMainUICellController* XmasMainUICellController::Create(engine::GameObject* parent, int cardId) {
  const std::string layout = "UI/" + Snow().GetResFolder() + "/XmasMainUICell";
  // Through the resources manager: a downloaded bundle serves the cell and the cache keeps it.
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, parent);
  if (!go) {
    engine::Debug::LogError("Xmas: the layout \"" + layout + "\" does not load");
    return nullptr;
  }
  UIRoot::LocalizePlainTexts(go);
  // Card 12 becomes the object "Card12", which makes the cells easy to tell apart in the
  // hierarchy.
  go->SetName("Card" + std::to_string(cardId));
  auto* cell = go->AddComponent<XmasMainUICellController>();
  // A layout that does not bind is destroyed at once, so no half-working cell stays in the list.
  // Refresh has to wait for the bind, as it writes into the bound children.
  if (!cell->Bind()) {
    engine::Destroy(go);
    return nullptr;
  }
  cell->Refresh(cardId);
  return cell;
}

bool XmasMainUICellController::Bind() {
  // A failed bind leaves before any handler is added, so listener_ stays unset and OnDestroy has
  // nothing to remove.
  if (!_view.FindChildren(transform(), true)) return false;
  engine::Ref<XmasMainUICellController> self = this;
  _view.Button->onClick.Add([self] {
    if (self) self->OnClick();
  });
  // Every cell hears of every new card and picks out its own by id, then redraws itself as owned.
  listener_ = EventDispatcher::Instance()->AddEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", [self](BaseEvent& e) {
    auto* got = dynamic_cast<GalleryGetNewCardEvent<std::shared_ptr<Config::GalleryActivityCardConfig>>*>(&e);
    if (self && got && got->CardConfig && got->CardConfig->CardId() == self->_cardId) self->Refresh(self->_cardId);
  });
  return true;
}

void XmasMainUICellController::OnDestroy() {
  // Zero stands for no listener, and resetting it keeps a second call from removing anything
  // again.
  if (listener_) EventDispatcher::Instance()->RemoveEventListener("GALLERY_GET_NEW_ACTIVITY_CARD", listener_);
  listener_ = 0;
}

void XmasMainUICellController::Refresh(int cardId) {
  _cardId = cardId;
  auto row = Snow().Config().GetCardConfig(cardId);
  // -1 marks a card that cannot be bought. OnClick and the state groups below both test for a
  // price below 0; a price of 0 is a real price.
  _price = row ? row->RedeemPrice() : -1;
  std::string nameKey;
  bool found = false;
  // Searches the album rows for the name and the picture; the first row with this id ends the
  // search.
  for (const auto& card : GalleryConfigManager::Instance()->ActivityCardConfigs) {
    if (!card || card->CardId() != cardId) continue;
    found = true;
    nameKey = card->CardName();
    // The card's picture from the snow album.
    if (engine::Image* icon = _view.__IconImageImage.Get(); icon && Snow().GalleryActivityConfig)
      icon->SetSprite(GalleryActivityRes::CardSprite(*Snow().GalleryActivityConfig, card->ImageName()));
    break;
  }
  if (!found) engine::Debug::LogWarning("Xmas: card " + std::to_string(cardId) + " has no album row; its cell shows its id");
  if (LocalizeText* name = _view.__CardNameTextTextMesh.Get()) {
    // The name as its key: a language change shows it again in the new language and font.
    name->SetTerm(nameKey);
    // Comes after SetTerm, so the fallback is the text that stays: card 17 without a name shows
    // "#17".
    if (nameKey.empty()) name->SetText("#" + std::to_string(cardId));  // a card without a name row
  }
  if (LocalizeText* price = _view.__QuantityTextTextMesh.Get()) price->SetText(std::to_string(_price));
  const bool owned = GalleryActivityModelManager::Instance()->IsMyCard(cardId);
  // Three looks are possible: owned shows the finish group, a card with a price shows the normal
  // group, and a card that is neither shows no group. The price text sits inside the normal group,
  // so a -1 written above is never seen.
  ShowPart(_view.__NormalStateTransform.Get(), !owned && _price >= 0);
  ShowPart(_view.__FinishStateTransform.Get(), owned);
}

void XmasMainUICellController::OnClick() {
  if (GalleryActivityModelManager::Instance()->IsMyCard(_cardId) || _price < 0) return;
  // Cards can be bought while the snow phase runs and during its reward time, but not outside of
  // these.
  if (!Snow().IsActivityOpened() && !Snow().IsActivityInReward()) return;
  XmasPuzzleBuyController::Open(_cardId);
}

void XmasMainUIController::OnGotNewCard(const GalleryRefreshMainUIEvent& evt) {
  // The got card's cell goes to the end of the list, behind the missing ones.
  for (const auto& cell : _cardsCells)
    if (cell && cell->CardId() == evt.ActivityCardID) cell->transform()->SetAsLastSibling();
  // A special purchase passes true and so skips the stage check, while the counter and the bar
  // still move.
  CheckStages(evt.SpecialValue);
}

void XmasMainUIController::CheckStages(bool notOpenRewardUI) {
  // Only the counter and the play button: the stage cells, the badge and the
  // reward-time rule wait for the next full refresh.
  SetTextOf(_view.SnowflakeView.__QuantityTextTextMesh.Get(), std::to_string(Snow().SnowNumber()));
  const bool running = Snow().IsActivityOpened();
  const bool inReward = Snow().IsActivityInReward();
  ShowNode(_view.SnowflakeTransform.Get(), running || inReward);
  ShowNode(_view.__PlayButtonTransform.Get(), running && !inReward);
  // The bar moves by the card got over 1/6 s; the stage check waits for it.
  const float total = static_cast<float>(AlbumCardCount());
  const int owned = Snow().MyCardsCount();
  engine::Slider* slider = _view.ProgressSliderSlider.Get();
  if (slider && total < 1) slider->SetValue(0.f);  // an album without cards
  if (slider && total >= 1) {
    // The new card is already counted, so the bar first steps back by one: with 5 owned of 20 it
    // runs from 0.20 to 0.25. The max keeps the start at 0 when nothing is owned.
    slider->SetValue(static_cast<float>(std::max(owned - 1, 0)) / total);
    engine::Ref<engine::Slider> bar = slider;
    engine::TweenFromTo<float>(slider, slider->Value(), static_cast<float>(owned) / total, kBarSeconds,
                               [bar](float v) {
                                 // The window may be destroyed while the bar moves, so the slider
                                 // is tested at every step.
                                 if (bar) bar->SetValue(v);
                               });
  }
  // The routine works on the window's own list through its address, so _stageCells must not be
  // rebuilt while it runs.
  if (!notOpenRewardUI) StartRoutine(XmasStageCell::CheckStages(&_stageCells, XmasStageCell::kAfterCard));
}

// Counts the cards of the album model, whereas the card list comes from the activity's table
// without its hidden rows, so the two numbers need not agree. Without an album model it gives 0,
// which the callers take as no progress.
int XmasMainUIController::AlbumCardCount() {
  auto album = Snow().GetGalleryActivityModel();
  return album ? static_cast<int>(album->Cards().size()) : 0;
}

void XmasMainUIController::StartCheckStages() {
  // Without a stage to claim, the card list goes back to its start.
  engine::Ref<engine::Transform> content = _view.CardsGroupScrollRectContent;
  StartRoutine(XmasStageCell::CheckStages(&_stageCells, XmasStageCell::kOnOpen, [content] {
    if (content) content->SetLocalPosition(engine::Vector3{});
  }));
}

// ---- help ------------------------------------------------------------------------------------

XmasHelpController* XmasHelpController::Open() {
  XmasSnowActivityBI::ShowHelp();
  return UIManager::Instance()->OpenWindow<XmasHelpController>(Snow().GetResFolder() + "/" + kName,
                                                               UIWindowType::PopupTip);
}

void XmasHelpController::PrivateAwake() {
  // Registered once for the class, on the first window that wakes.
  static const bool registered = [] {
    engine::AnimationEvents::Register<XmasHelpController>("OnAnimationFinished",
                                                          &XmasHelpController::OnAnimationFinished);
    return true;
  }();
  (void)registered;
  view_.FindChildren(transform(), true);
  panel_ = view_.Panel;
  engine::Ref<XmasHelpController> self = this;
  if (engine::Button* button = view_.Anywhere.Get()) {
    button->onClick.Add([self] {
      if (self) self->OnCloseClick();
    });
    // The tap that closes the window stays dead until the appear clip ends and OnAnimationFinished
    // turns it on.
    button->interactable = false;
  }
}

void XmasHelpController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  engine::Animator* animator = view_.Animator.Get();
  // Without its appear clip the window can be closed at once.
  if (!animator || !animator->Play(kAppear, 0.0f)) OnAnimationFinished();
}

void XmasHelpController::OnAnimationFinished() {
  SetInteractableOf(view_.Anywhere.Get(), true);
}

// The button's own flag is the one record that the clip has ended; there is no second flag to keep
// in step with it.
bool XmasHelpController::CanClose() const {
  const engine::Button* button = view_.Anywhere.Get();
  return button && button->interactable;
}

void XmasHelpController::OnCloseClick() {
  // Tested here too, so that a call that does not come from the button cannot cut the appear clip
  // short.
  if (!CanClose()) return;
  CloseDestroyed();
}

// The button is made when the lobby builds its list, through the helper. The registered functions
// capture nothing, so they do not depend on any window being alive.
void InstallXmasLobby() {
  ActivityButtonListController::RegisterButton(kSlot, [](engine::Transform* list) -> engine::Component* {
    return XmasActivityModelHelper::CreateButton(list);
  });
  // The lobby pop-up queue: the button's guide, then the daily and the
  // multiplier notice.
  LobbyFeatureChecks::Register(XmasActivityModelHelper::kGuideCheck, [] { return XmasButtonController::CheckButtonGuides(); });
  LobbyFeatureChecks::Register(XmasActivityModelHelper::kNoticeCheck, [] {
    // The daily notice is asked first, and if it pops up the multiplier notice is not asked in
    // that round, so the two never open together.
    return XmasActivityModelHelper::CheckActivityNoticePop() || XmasActivityModelHelper::CheckDoubleRewardNoticePop();
  });
}

// Takes back the three registrations of InstallXmasLobby. A check added there needs its
// counterpart here.
void UninstallXmasLobby() {
  ActivityButtonListController::UnregisterButton(kSlot);
  LobbyFeatureChecks::Unregister(XmasActivityModelHelper::kGuideCheck);
  LobbyFeatureChecks::Unregister(XmasActivityModelHelper::kNoticeCheck);
}

}  // namespace Corvane
