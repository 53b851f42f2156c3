/*
 * Runs the Easter 2020 event's main window, card purchase and shortage windows, full-picture view
 * and help, and hands their openers to the rest of the game. The windows keep little event state
 * of their own: card counts, bells, levels and the coupon are read from the shared activity model
 * each time something is drawn. The main window builds its stage boxes and card cells once on
 * awake, then redraws parts of itself when dispatcher events arrive, and long-running steps run as
 * routines. InstallEaster2020Windows must run before the openers or the help window's animation
 * callback can work.
 */
#include "activity/easter2020/Easter2020Windows.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/album/GalleryAlbumCells.h"
#include "activity/album/GallerySeasonAlbums.h"
#include "activity/easter2020/Easter2020MainUICell.h"
#include "activity/easter2020/Easter2020ActivityBI.h"
#include "activity/easter2020/Easter2020ActivityModel.h"
#include "activity/easter2020/Easter2020CellBinds.h"
#include "activity/easter2020/Easter2020LevelBoosts.h"
#include "activity/easter2020/Easter2020LevelWidgets.h"
#include "activity/easter2020/Easter2020LevelWindows.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/easter2020/Easter2020Views.h"
#include "activity/level/ActivityLevelConfig.h"
#include "activity/level/ActivityLevelModel.h"
#include "activity/seasonal/SeasonalHubListButton.h"
#include "activity/seasonal/SeasonalHubPuzzleWindowSteps.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalShortageWindowSteps.h"
#include "activity/ui/LayoutUnder.h"
#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/currency/EnergyModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Graphic.h"
#include "guide/world/WorldGuideManager.h"
#include "protocol/Protocol.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/BoostModel.h"
#include "world/EnterGameParm.h"
#include "world/UiLoadingController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020MainUIController, Easter2020MainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020PuzzleBuyController, Easter2020PuzzleBuyController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020LackOfResourcesController, Easter2020LackOfResourcesController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020CompleteShowController, Easter2020CompleteShowController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Easter2020HelpController, Easter2020HelpController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using State = Easter2020ActivityModelHelper::ActivityState;
using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;

// Fetches the singleton on each call, so no window holds a model pointer of its own. It
// dereferences without a check, so the model has to exist before any of these windows is used.
Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
State Now() { return Easter2020ActivityModelHelper::CurrentState(); }
using easter2020windows::Path;
using easter2020windows::Popup;
using seasonal::ShowGuideLater;

using seasonalhub::PlayOn;

// A reached stage's gift window, while the main window is still there.
std::function<void(int)> OpenGift(engine::Ref<Easter2020MainUIController> window) {
  // The window is tested when the gift is about to open, not when the callback is made, because a
  // routine may wait several frames in between.
  return [window](int stageId) {
    if (window) Easter2020GiftRewardController::Open(stageId);
  };
}

}  // namespace

std::string easter2020windows::Path(const char* layout) {
  return std::string(Easter2020ActivityModel::kFolder) + "/" + layout;
}

// ---- main window ------------------------------------------------------------------------------

Easter2020MainUIController* Easter2020MainUIController::Open(const std::string& source) {
  // The visit is reported before the window is requested, so it counts even if OpenWindow gives
  // back nothing.
  Easter2020ActivityBI::ShowMain(false, source);
  return UIManager::Instance()->OpenWindow<Easter2020MainUIController>(Path("Easter2020MainUI"),
                                                                       UIWindowType::PopupTip);
}

Easter2020MainUIController::Easter2020MainUIController() = default;
Easter2020MainUIController::~Easter2020MainUIController() = default;

// ---- stage gift boxes and their reward tips ----

engine::GameObject* Easter2020StagesTypes::MakeTip(const std::string& path, engine::Transform* parent) {
  return activityui::MakeLayout(parent->gameObject(), path, "");
}

// A box missing from the layout passes a null transform to the base instead of dereferencing it.
// The window is held by plain reference, which works because the window owns its cells through
// _stageCells.
Easter2020StageCell::Easter2020StageCell(Easter2020MainUIGiftCellView& view, Easter2020MainUIController& window)
    : StageCell(view.gameObject ? view.gameObject->transform() : nullptr, view.Button.Get(), view.Tip.Get(),
                view.Animator.Get()),
      window_(window) {}

// The peer list includes this cell itself, and OnTap skips it. The pointers are borrowed from the
// window's _stageCells, so that vector must keep its cells as long as any of them can be tapped.
void Easter2020StageCell::Init(std::shared_ptr<ActivityStage> s, std::vector<Easter2020StageCell*> cells) {
  cells_ = std::move(cells);
  StageCell::Init(std::move(s), [this](StageCell&) { OnTap(); }, engine::Ref<Easter2020MainUIController>(&window_));
}

// Boxes beyond the configured stages never receive a stage, and they keep their layout look.
void Easter2020StageCell::Refresh() {
  if (stage) StageCell::Refresh(StageState());
}

// Passes a fixed state instead of asking StageState(), so the claimed look appears whatever the
// stage currently reports.
void Easter2020StageCell::PlayStageClaimed() { StageCell::Refresh(2); }

// Every tap is reported, including one that closes the tip. The own tip is toggled from its
// present state, then the other boxes' tips are hidden, so one tap leaves at most this box's tip
// showing.
void Easter2020StageCell::OnTap() {
  Easter2020ActivityBI::ShowStageRewardsTip(stage->Id());
  if (Easter2020MainUITipRewardController* tip = RewardView()) tip->gameObject()->SetActive(!TipShown());
  for (Easter2020StageCell* other : cells_)
    if (other && other != this) other->HideTip();
}

// ---- the window ----

void Easter2020MainUIController::PrivateAwake() {
  // Has to come first: every button, text and group used below is read from the view it fills.
  _view.FindChildren(transform(), true);
  SetText(_view.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
  WireButton(_view.CloseButton.Get(), Member(this, &Easter2020MainUIController::OnCloseClick));
  WireButton(_view.InformationButton.Get(), Member(this, &Easter2020MainUIController::OnClickHelp));
  WireButton(_view.ReadingGlassButton.Get(), Member(this, &Easter2020MainUIController::OnClickWhole));
  WireButton(_view.PlayButton.Get(), Member(this, &Easter2020MainUIController::OnClickPlay));
  WireButton(_view.GoToActiveButton.Get(), Member(this, &Easter2020MainUIController::OnClickBuyGoldenCoupon));
  WireButton(_view.AlreadyActivatedButton.Get(), Member(this, &Easter2020MainUIController::OnClickBuyGoldenCoupon));
  _stageCells.clear();
  // All the boxes are made before any is initialised, since each one needs the complete list of
  // its peers. With 3 stages configured and 5 boxes, for example, 5 cells exist, all 5 are in the
  // list, and only the first 3 get a stage.
  for (int i = 0; i < kStages; ++i) _stageCells.push_back(std::make_unique<Easter2020StageCell>(_view.Gift[i], *this));
  std::vector<Easter2020StageCell*> all;
  for (auto& cell : _stageCells) all.push_back(cell.get());
  const auto& stages = M().Config().Stages();
  for (int i = 0; i < static_cast<int>(stages.size()) && i < kStages; ++i) _stageCells[i]->Init(stages[i], all);
  engine::Ref<Easter2020MainUIController> self = this;
  WireButton(_view.TipRewardCloseButton.Get(), [self] {
    if (!self) return;
    for (auto& cell : self->_stageCells) cell->HideTip();
  });
  InitCards();
  Refresh();
  StartCheckStages();
}

// Gives null for an index outside the list, also before the window has awoken and made its cells.
Easter2020StageCell* Easter2020MainUIController::StageCell(int index) const {
  return index >= 0 && index < static_cast<int>(_stageCells.size()) ? _stageCells[index].get() : nullptr;
}

void Easter2020MainUIController::OnClickHelp() { Easter2020HelpController::Open(); }

void Easter2020MainUIController::OnClickWhole() { Easter2020CompleteShowController::Open(); }

void Easter2020MainUIController::OnClickBuyGoldenCoupon() { Easter2020GoldenCouponActiveNoticeController::Open(); }

void Easter2020MainUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  // The card cells' pool (made once; the entry makes it too once the event's resources are in).
  M().InitResPool();
  TweenIn(_view.ROOT.Get());
  // The flag keeps a second opening without a close in between from registering the handlers
  // twice, which would run each of them twice per event.
  if (!listening_) {
    listening_ = true;
    auto* bus = EventDispatcher::Instance();
    bus->AddEventListener("LEVELPASSBONUS_REFRESH_ACTIVITY_MAIN_UI", this, &Easter2020MainUIController::OnLevelPassBonus);
    bus->AddEventListener(kAlbumRefreshEvent, this, &Easter2020MainUIController::OnGotNewCard);
    bus->AddEventListener(kGoldenRewardEvent, this, &Easter2020MainUIController::OnGoldenReward);
    bus->AddEventListener("ACTIVITY_STAGE_COMPLETED", this, &Easter2020MainUIController::OnStageCompleted);
    bus->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName, this, &Easter2020MainUIController::OnBuyGoldenCoupon);
  }
  WorldGuideManager::Instance()->SaveStep(Easter2020Guides::kEnter);
  if (_view.CardsGroup) _view.CardsGroup->inertia = false;
}

void Easter2020MainUIController::Start() {
  // The list keeps still while the window opens, then scrolls on freely.
  engine::Ref<engine::ScrollRect> list = _view.CardsGroup;
  // The scroll list is passed as a parameter, not captured. A coroutine's parameters are copied
  // into its frame, while a lambda's captures live in the lambda object, which is gone at the end
  // of this statement, long before the wait is over. The other routines here that take the window
  // as an argument do so for the same reason.
  StartRoutine([](engine::Ref<engine::ScrollRect> scroll) -> engine::Routine {
    co_await engine::WaitForSeconds{0.3};
    if (scroll) scroll->inertia = true;
  }(list));
}

void Easter2020MainUIController::OnCloseWindow(bool destroy) {
  // The dispatcher is looked for first, so closing during shutdown does not touch one that no
  // longer exists. Each removal mirrors a registration in OnOpenWindow: a listener added there
  // needs its line here too.
  if (listening_ && EventDispatcher::HasInstance()) {
    auto* bus = EventDispatcher::Instance();
    bus->RemoveEventListener("LEVELPASSBONUS_REFRESH_ACTIVITY_MAIN_UI", this, &Easter2020MainUIController::OnLevelPassBonus);
    bus->RemoveEventListener(kAlbumRefreshEvent, this, &Easter2020MainUIController::OnGotNewCard);
    bus->RemoveEventListener(kGoldenRewardEvent, this, &Easter2020MainUIController::OnGoldenReward);
    bus->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", this, &Easter2020MainUIController::OnStageCompleted);
    bus->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, this,
                             &Easter2020MainUIController::OnBuyGoldenCoupon);
  }
  // Cleared even when the dispatcher was gone, so that the next opening registers again.
  listening_ = false;
  // The cells leave before the window's objects go with it.
  if (destroy) ReleaseCells();
  UIWindow::OnCloseWindow(destroy);
}

// Covers a window destroyed without a closing call. After a normal destroying close the list is
// already empty and this does nothing.
void Easter2020MainUIController::OnDestroy() { ReleaseCells(); }

// Does nothing once the pools are shutting down. Otherwise it empties the list at the end, which
// is what makes a second call harmless.
void Easter2020MainUIController::ReleaseCells() {
  if (_cardsCells.empty() || ObjectPoolManager::gShutdown) return;
  // The cells go back to their pool for the next opening, unless the pool runs small.
  if (ObjectPoolManager::Instance().lowCap()) {
    // Works by the layout path rather than by the cells held here, so it needs the mCellPathName
    // that InitCards stored when it spawned them.
    ObjectPoolManager::DestroyAllWithRes(mCellPathName);
  } else {
    for (auto& cell : _cardsCells)
      if (cell) ObjectPoolManager::Recycle(cell->gameObject());
  }
  _cardsCells.clear();
}

// Builds the card list in two groups. Cards that are owned and have their golden coupon reward
// claimed go to the end; all others come first, each group in show order. Take B (order 1, owned
// and claimed), C (order 1), A (order 2) and D (order -1): D is left out and the list reads C, A,
// B.
void Easter2020MainUIController::InitCards() {
  mCellPathName = "UI/" + M().GetResFolder() + "/Easter2020MainUICell";
  std::vector<std::shared_ptr<ActivityCardConfig>> rows;
  for (const auto& row : M().Config().Cards())
    if (row) rows.push_back(row);
  // The stable sort keeps cards with the same show order in their configured order, so the list
  // does not shuffle between openings.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ShowOrder() < b->ShowOrder(); });
  auto record = M().GetStorage();
  std::vector<int> first, last;
  for (const auto& row : rows) {
    // A negative show order keeps a card out of the list altogether.
    if (row->ShowOrder() < 0) continue;
    const int id = row->CardID();
    // Without a storage record nothing counts as claimed, so every card lands in the first group.
    const bool claimed = record && record->GoldenCouponClaimReward.ContainsKey(id);
    (GalleryActivityModelManager::Instance()->IsMyCard(id) && claimed ? last : first).push_back(id);
  }
  first.insert(first.end(), last.begin(), last.end());
  engine::GameObject* content = _view.CardsContent.Get();
  _cardsCells.clear();
  if (!content) return;
  for (int cardId : first) {
    auto* cell = ObjectPoolManager::Spawn<Easter2020MainUICellController>(mCellPathName, content);
    // A card whose cell could not be spawned is skipped, so _cardsCells can be shorter than the
    // card list and its index is not a card's position.
    if (!cell) continue;
    cell->gameObject()->SetName(std::string("Easter2020MainUICell_") + std::to_string(cardId));
    cell->Init(cardId);
    _cardsCells.emplace_back(cell);
  }
  // Puts the list back to its start, since a content object may have been left scrolled.
  content->transform()->SetLocalPosition({0, 0, 0});
}

// Reads the live child order, because OnGoldenReward moves cells among the children without
// reordering _cardsCells. Inactive children and those without a card cell are passed over.
std::vector<int> Easter2020MainUIController::CardOrder() const {
  std::vector<int> order;
  engine::GameObject* content = _view.CardsContent.Get();
  if (!content) return order;
  for (int i = 0; i < content->transform()->ChildCount(); ++i)
    if (auto* cell = content->transform()->GetChild(i)->gameObject()->GetComponent<Easter2020MainUICellController>())
      if (cell->gameObject()->ActiveSelf()) order.push_back(cell->CardId());
  return order;
}

void Easter2020MainUIController::SetProgress(float value) {
  // Set without notifying, so moving the bar from code does not fire the slider's change
  // listeners.
  if (_view.ProgressSlider) _view.ProgressSlider->SetValueWithoutNotify(value);
}

void Easter2020MainUIController::RefreshSnowflake() {
  auto& m = M();
  // The counter stays up through the reward period as well as the open one, unlike the play
  // button.
  SetActive(_view.SnowflakeView.Get(), m.IsActivityOpened() || m.IsActivityInReward());
  SetText(_view.Snowflake.QuantityText.Get(), std::to_string(m.Bell()));
}

// Redraws everything that depends on the model. It is also the one place that can show the play
// button again; RewardTimeHideButton only ever hides it.
void Easter2020MainUIController::Refresh() {
  auto& m = M();
  const Easter2020MainUIView& v = _view;
  RefreshSnowflake();
  SetActive(Go(v.PlayButton), m.IsActivityOpened() && !m.IsActivityInReward() && !m.AllLevelsCompleted());
  auto album = m.GetGalleryActivityModel();
  const int total = album ? static_cast<int>(album->Cards().size()) : 0;
  // Owned cards over all cards of the album, so 3 of 12 fill a quarter. A missing or empty album
  // gives 0 and avoids dividing by zero.
  SetProgress(total > 0 ? static_cast<float>(m.MyCardsCount()) / static_cast<float>(total) : 0.0f);
  const int stages = static_cast<int>(m.Config().Stages().size());
  for (int i = 0; i < stages && i < static_cast<int>(_stageCells.size()); ++i) _stageCells[i]->Refresh();
  // A running multiplier of 1 changes nothing for the player, so the badge needs a value above 1.
  const bool multiplied = m.IsMultiSnowStarted() && m.GetMultiSnow() > 1;
  SetActive(v.Snowflake.DoubleGroup.Get(), multiplied);
  if (multiplied) SetText(v.Snowflake.DoubleText.Get(), "x" + std::to_string(m.GetMultiSnow()));
  RewardTimeHideButton();
  RefreshLevelPassBonusUi();
  RefreshGoldenCouponUi();
  // Since a completed stage also leads here, a guide that has become due is offered then too, not
  // only at the opening.
  if (Now() == State::Open)
    if (const int step = GuideStepNow()) ShowGuide(step);
}

// Called every second from Update, so the button goes away while the window is open if the event
// leaves its open state or the last level is done.
void Easter2020MainUIController::RewardTimeHideButton() {
  engine::GameObject* play = Go(_view.PlayButton);
  if (play && play->ActiveSelf() && (Now() != State::Open || M().AllLevelsCompleted())) play->SetActive(false);
}

void Easter2020MainUIController::RefreshLevelPassBonusUi() {
  auto& m = M();
  SetText(_view.ProgressText.Get(),
          std::to_string(m.GetLevelCompletedCount()) + "/" + std::to_string(m.GetMaxLevelCount()));
  // Goes from the last child to the first, so removing one never shifts an index still to be
  // visited.
  if (engine::GameObject* eggs = _view.EggGroup.Get())
    for (int i = eggs->transform()->ChildCount() - 1; i >= 0; --i) engine::Destroy(eggs->transform()->GetChild(i)->gameObject());
  if (m.IsFinishAllLevelPassBonus()) {
    SetActive(Go(_view.DecriptionText), false);
    return;
  }
  SetActive(Go(_view.DecriptionText), true);
  const int rows = static_cast<int>(m.Config().LevelPassBonusConfigs().size());
  auto r = m.GetStorage();
  const int finished = r ? r->FinishLevelPassBound() : 0;
  // The next egg is the one after those finished, held to the last row: with 3 rows and 1 finished
  // it is number 2. No storage record counts as none finished.
  auto egg = m.GetLevelPassBonusConfig(std::min(finished + 1, rows));
  std::string hint;
  // Three hints: the level still to reach, an egg that is ready with more to follow, or the last
  // egg ready. With 3 rows, 1 finished gives 2 < 3 and text2, while 2 finished gives 3 < 3, which
  // is false, and text3.
  if (egg && m.GetLevelCompletedCount() < egg->UnlockActivityLevelId())
    hint = Format("&key.UI_Easter_2020_album_text1", egg->UnlockActivityLevelId());
  else
    hint = Localized(finished + 1 < rows ? "&key.UI_Easter_2020_album_text2" : "&key.UI_Easter_2020_album_text3");
  SetText(_view.DecriptionText.Get(), hint);
}

// Exactly one of the two buttons shows, and both open the same golden coupon window. Without a
// storage record the coupon counts as not activated.
void Easter2020MainUIController::RefreshGoldenCouponUi() {
  auto r = M().GetStorage();
  const bool coupon = r && r->GoldenCouponState();
  SetActive(Go(_view.GoToActiveButton), !coupon);
  SetActive(Go(_view.AlreadyActivatedButton), coupon);
}

// The order of the tests is the priority. A new player gets the bell step; with that done and no
// card yet, the play step; the price step comes in only while exactly one card is owned. The
// progress step waits until the play step is finished and at least one level is completed. The
// first-card and coupon steps are never returned, as ShowGuide chains to them.
int Easter2020MainUIController::GuideStepNow() const {
  if (Now() != State::Open) return 0;
  const WorldGuideManager& guide = *WorldGuideManager::Instance();
  auto& m = M();
  if (!guide.IsFinished(Easter2020Guides::kBells)) return Easter2020Guides::kBells;
  if (!guide.IsFinished(Easter2020Guides::kPrice) && m.MyCardsCount() == 1) return Easter2020Guides::kPrice;
  if (guide.IsFinished(Easter2020Guides::kPlay)) {
    const bool progress = !m.AllLevelsCompleted() && !guide.IsFinished(Easter2020Guides::kProgress) &&
                          m.GetLevelCompletedCount() >= 1;
    return progress ? Easter2020Guides::kProgress : 0;
  }
  return Easter2020Guides::kPlay;
}

// Starts one guide step; its tap action leads on. Bells go to the first card and then to that
// cell's own callback, while price goes to the coupon button and then its window. The actions test
// self because the window may have closed before the tap.
void Easter2020MainUIController::ShowGuide(int step) {
  engine::Ref<Easter2020MainUIController> self = this;
  // This is the first cell as built by InitCards, which a golden reward may since have moved to
  // the end of the visible list.
  engine::Ref<Easter2020MainUICellController> firstCell = _cardsCells.empty() ? nullptr : _cardsCells.front();
  switch (step) {
    case Easter2020Guides::kBells:
      StartRoutine(ShowGuideLater(step, _view.SnowflakeView.Get(), [self] {
        if (self) self->ShowGuide(Easter2020Guides::kFirstCard);
      }));
      break;
    case Easter2020Guides::kFirstCard:
      // With no card cells, the target is null and the action empty, and a step without an action
      // is not shown.
      StartRoutine(ShowGuideLater(step, firstCell ? Go(firstCell->view().Card) : nullptr,
                                  firstCell ? firstCell->GuideCallback() : std::function<void()>{}));
      break;
    case Easter2020Guides::kPrice:
      StartRoutine(ShowGuideLater(step, firstCell ? Go(firstCell->view().NotAvailableState) : nullptr, [self] {
        if (self) self->ShowGuide(Easter2020Guides::kCoupon);
      }));
      break;
    case Easter2020Guides::kCoupon:
      StartRoutine(ShowGuideLater(step, Go(_view.GoToActiveButton), [self] {
        if (self) self->OnClickBuyGoldenCoupon();
      }));
      break;
    case Easter2020Guides::kPlay:
      StartRoutine(ShowGuideLater(step, Go(_view.PlayButton), [self] {
        if (self) self->OnClickPlay();
      }));
      break;
    case Easter2020Guides::kProgress:
      // A tap only ends it; the guide manager shows no step without an action.
      StartRoutine(ShowGuideLater(step, _view.LevelProgressGroup.Get(), [] {}, 0.7f));
      break;
    default: break;
  }
}

void Easter2020MainUIController::Update() {
  // Unscaled time keeps the countdown going when the game's time scale is slowed or stopped. As
  // _timer starts at 0, the first frame refreshes at once, and later ones about once a second.
  _timer -= engine::Time::UnscaledDeltaTime();
  if (_timer > 0) return;
  _timer = 1;
  SetText(_view.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
  RewardTimeHideButton();
}

// Offers at most one reward on opening: a reached stage's gift first, and an egg only if no stage
// is waiting.
void Easter2020MainUIController::StartCheckStages() {
  StartRoutine([](engine::Ref<Easter2020MainUIController> me) -> engine::Routine {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // The window can be closed during the two frames, so it is tested before anything of it is
    // used.
    if (!me) co_return;
    if (Easter2020StageCell* reached = albumstages::FirstReached(me->_stageCells)) {
      engine::Routine step = albumstages::OpenReachedGift(reached, engine::NextFrame{}, OpenGift(me));
      co_await std::move(step);
      co_return;
    }
    // Only the first unclaimed stage is animated, to point at the next goal. Boxes without a stage
    // are skipped.
    for (auto& cell : me->_stageCells)
      if (cell->stage && !M().IsStageClaimed(cell->stage->Id())) {
        cell->PlayClick();
        break;
      }
    if (engine::GameObject* content = me->_view.CardsContent.Get()) content->transform()->SetLocalPosition({0, 0, 0});
    // No stage to claim: a reached egg is offered next.
    auto r = M().GetStorage();
    if (!r || M().IsFinishAllLevelPassBonus()) co_return;
    // Uses the same next-egg count as the hint: with 1 finished, egg 2 opens once the completed
    // levels reach its unlock level. A null egg means there is none to offer.
    auto egg = M().GetLevelPassBonusConfig(r->FinishLevelPassBound() + 1);
    if (egg && M().GetLevelCompletedCount() >= egg->UnlockActivityLevelId())
      Easter2020EggLevelRewardController::Open(egg->Id());
  }(this));
}

// Runs after a card was gained, when the model already counts it. With notOpenRewardUI the bar
// still moves, but no gift window follows.
void Easter2020MainUIController::CheckStages(bool notOpenRewardUI) {
  RefreshSnowflake();
  RewardTimeHideButton();
  StartRoutine([](engine::Ref<Easter2020MainUIController> me, bool noReward) -> engine::Routine {
    constexpr double kStep = 1.0 / 6.0;
    auto album = M().GetGalleryActivityModel();
    const int n = album ? static_cast<int>(album->Cards().size()) : 0;
    const int c = M().MyCardsCount();
    // Starts from one card fewer than owned: with 12 cards and 3 owned the bar grows from 2/12 to
    // 3/12. With no card owned both ends are 0, and an empty album is never divided by.
    const float from = c < 1 || n < 1 ? 0.0f : static_cast<float>(c - 1) / static_cast<float>(n);
    const float to = n < 1 ? 0.0f : static_cast<float>(c) / static_cast<float>(n);
    me->SetProgress(from);
    // The bar grows to the new count over a sixth of a second.
    double t = 0;
    while (t < kStep) {
      co_await engine::NextFrame{};
      // Tested after every wait, because the window may go away in any of these frames.
      if (!me) co_return;
      t += engine::Time::UnscaledDeltaTime();
      // The fraction is capped at 1, so a long last frame cannot push the bar past its target.
      me->SetProgress(from + (to - from) * static_cast<float>(std::min(1.0, t / kStep)));
    }
    if (noReward) co_return;
    if (Easter2020StageCell* reached = albumstages::FirstReached(me->_stageCells)) {
      engine::Routine step = albumstages::OpenReachedGift(reached, engine::WaitForSeconds{kStep}, OpenGift(me));
      co_await std::move(step);
    }
  }(this, notOpenRewardUI));
}

// An event of another type counts as not special. A special one brings neither the price guide nor
// the gift window, yet still updates the counter and the bar. The guide is tied to the very first
// card, so it starts only while exactly one is owned.
void Easter2020MainUIController::OnGotNewCard(BaseEvent& e) {
  auto* event = dynamic_cast<GalleryRefreshMainUIEvent*>(&e);
  const bool special = event && event->SpecialValue;
  if (!special && Now() == State::Open && !WorldGuideManager::Instance()->IsFinished(Easter2020Guides::kPrice) &&
      M().MyCardsCount() == 1)
    ShowGuide(Easter2020Guides::kPrice);
  CheckStages(special);
}

void Easter2020MainUIController::OnStageCompleted(BaseEvent& e) {
  auto* event = dynamic_cast<ActivityStageCompletedEvent*>(&e);
  // Other activities' stages arrive under the same event name and are ignored here. Both sides are
  // cast to int to compare the activity types by number.
  if (event && static_cast<int>(event->ActivityType) == static_cast<int>(M().ActivityType)) Refresh();
}

void Easter2020MainUIController::OnLevelPassBonus(BaseEvent&) {
  RefreshSnowflake();
  RefreshLevelPassBonusUi();
}

// Sends the rewarded card to the end of the list at once, the place InitCards gives owned and
// claimed cards the next time it builds the list.
void Easter2020MainUIController::OnGoldenReward(BaseEvent& e) {
  const int cardId = GoldenRewardCardId(e);
  for (auto& cell : _cardsCells)
    if (cell && cell->CardId() == cardId) cell->transform()->SetAsLastSibling();
}

void Easter2020MainUIController::OnBuyGoldenCoupon(BaseEvent&) { RefreshGoldenCouponUi(); }

void Easter2020MainUIController::OnClickPlay() {
  // The "main" label tells this play button apart from the shortage window's, which reports "buy".
  Easter2020ActivityBI::ClickNoticePlay("main");
  Easter2020StartUIController::Open(false);
}

void Easter2020MainUIController::OnCloseClick() { TweenCloseThen(this, _view.ROOT.Get()); }

// ---- card purchase and shortage -------------------------------------------------------------------

template class SeasonalHubPuzzleWindow<Easter2020PuzzleBuyController, GalleryEaster2020Cell, Easter2020ActivityModel,
                                       Easter2020ActivityBI, Easter2020PuzzleBuyView>;

// What the shared puzzle window needs from this event. The lambdas reach the model only when
// called, so building this constant does not require the model to exist yet.
const SeasonalHubPuzzleEdition Easter2020PuzzleBuyController::kPuzzle{
    .card = [](int cardId) { return M().Config().GetCardConfig(cardId); },
    .reportShare = [] { Easter2020ActivityBI::Share(); },
    .shareName = "ShareEaster2020",
    .shortage = [](int cardId) { Easter2020LackOfResourcesController::Open(cardId); },
    .clearPriceTerm = true,
};

Easter2020PuzzleBuyController* Easter2020PuzzleBuyController::Open(int cardId) { return OpenWith({std::any(cardId)}); }

Easter2020PuzzleBuyController::Easter2020PuzzleBuyController() = default;
Easter2020PuzzleBuyController::~Easter2020PuzzleBuyController() = default;

void Easter2020PuzzleBuyController::AfterAwake() {
  ShowBells();
  SetActive(_view.Snowflake.DoubleGroup.Get(), M().IsMultiSnowStarted() && M().GetMultiSnow() > 1);
}

void Easter2020PuzzleBuyController::ShowBells() { SetText(_view.Snowflake.QuantityText.Get(), std::to_string(M().Bell())); }

// On the first opening only the card id is kept, and Start() fills the window. Start() does not
// run again for a window that is reopened, so from then on the filling happens here.
void Easter2020PuzzleBuyController::InitFromArgs(const Args& args) {
  CardId = seasonalhub::Arg<int>(args, 0, 0);
  // Opened again for another card: filled at once (the first opening fills at its start).
  if (started_) Init(CardId);
  else inited_ = false;
}

void Easter2020PuzzleBuyController::Start() {
  started_ = true;
  if (!inited_) Init(CardId);
}

// The flag is set first, marking the card as filled for both Start() and BeforeBuy(). The bell
// counter is dropped once all stages are claimed, and the buying guide is for players without any
// card.
void Easter2020PuzzleBuyController::Init(int cardId) {
  inited_ = true;
  SeasonalHubPuzzleWindow::Init(cardId);
  SetActive(_view.SnowflakeView.Get(), !M().AllStagesClaimed());
  if (M().MyCardsCount() == 0) CheckShowGuideStep5();
}

void Easter2020PuzzleBuyController::CheckShowGuideStep5() {
  engine::Ref<Easter2020PuzzleBuyController> self = this;
  StartRoutine(ShowGuideLater(Easter2020Guides::kBuy, Go(_view.CostButton), [self] {
    if (self) self->OnClickBuy();
  }));
}

// A purchase can come before Start() has run. The card is then filled first, so the shared buying
// steps work on the chosen card, and Start() will not fill it a second time.
void Easter2020PuzzleBuyController::BeforeBuy() {
  if (!inited_) Init(CardId);
}

void Easter2020PuzzleBuyController::AfterGotCard(GalleryEaster2020Cell* cell) {
  (void)cell;
  // The purchase has changed the balance, so the counter is read again from the model.
  ShowBells();
}

template class SeasonalShortageWindow<Easter2020LackOfResourcesController, Easter2020ActivityModel,
                                     Easter2020LackOfResourcesView, Easter2020ActivityBI>;

// The texts go through their localize components. The buy counts a negative
// balance as 0, sells nothing without an exchange rate, buys an owned card
// only when the diamonds fall short (the store), and takes at most the price.
const SeasonalShortageEdition Easter2020LackOfResourcesController::kShortage{
    .name = "Easter2020LackOfResources",
    .play =
        [] {
          Easter2020StartUIController::Open(false);
          Easter2020ActivityBI::ClickNoticePlay("buy");
        },
    .card = [](int cardId) { return Easter2020ActivityModel::Instance()->Config().GetCardConfig(cardId); },
    .logUnboundLayout = true,
    .writeThroughLocalize = true,
    .balanceAtLeastZero = true,
    .checkExchangeRate = true,
    .ownedCheck = SeasonalShortageOwnedCheck::AfterStore,
};

// ---- complete show and help ----

Easter2020CompleteShowController* Easter2020CompleteShowController::Open() {
  return Popup<Easter2020CompleteShowController>("Easter2020CompleteShow");
}

Easter2020CompleteShowController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/MiddleGroup/UIBG/UIBG/__BackButton", BackButton);
  Bind("ROOT/BottomGroup/__SwitchToGalleryButton", SwitchToGalleryButton);
}
bool Easter2020CompleteShowController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020CompleteShowController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.BackButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.SwitchToGalleryButton.Get(), [this] { OnClickGallery(); });
}

void Easter2020CompleteShowController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
}

void Easter2020CompleteShowController::OnCloseClick() { TweenCloseThen(this, _view.ROOT.Get()); }

std::shared_ptr<GalleryActivityModel> Easter2020CompleteShowController::AlbumModel() const {
  return M().GetGalleryActivityModel();
}

void Easter2020CompleteShowController::OnClickGallery() {
  // The album is fetched before closing, since this window no longer exists once all are closed.
  // The callback keeps a shared pointer to it and does not use the window itself.
  auto album = AlbumModel();
  TweenCloseThen(this, _view.ROOT.Get(), [album] {
    // Closing comes before the album is opened; the other way round, the album window would be
    // closed with the rest.
    UIManager::Instance()->CloseAllWindows(true);
    if (album) OpenAlbumWindow(*album);
  });
}

Easter2020HelpController* Easter2020HelpController::Open() {
  Easter2020ActivityBI::ShowHelp();
  return Popup<Easter2020HelpController>("Easter2020Help");
}

// Binds only the root here; the close button comes from the SeasonalLevelRoot base.
Easter2020HelpController::View::View() {
  Bind("ROOT", ROOT);
}
bool Easter2020HelpController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020HelpController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.Button.Get(), [this] { OnCloseClick(); });
  // Stays off until OnAnimationFinished turns it on, so a window whose appear clip never fires
  // that event cannot be closed with this button.
  SetInteractable(_view.Button.Get(), false);
}

// Called by name from the animation clip, through the registration in InstallEaster2020Windows.
// Renaming the registered string without the clip's event would leave the button off.
void Easter2020HelpController::OnAnimationFinished() { SetInteractable(_view.Button.Get(), true); }

void Easter2020HelpController::OnCloseClick() { TweenCloseThen(this, _view.ROOT.Get()); }

void InstallEaster2020Windows() {
  // A function-local static is initialised once, so the animation callback is registered a single
  // time however often this function is called. The openers below are simply assigned again.
  static const bool events = [] {
    engine::AnimationEvents::Register<Easter2020HelpController>("OnAnimationFinished",
                                                                &Easter2020HelpController::OnAnimationFinished);
    return true;
  }();
  (void)events;
  auto& w = Easter2020Windows::Instance();
  w.openMain = [](const std::string& source) { Easter2020MainUIController::Open(source); };
  w.openNotice = [](bool isAuto) { Easter2020NoticeController::Open(isAuto); };
  w.openStart = [](bool fromLevel) { Easter2020StartUIController::Open(fromLevel); };
  w.openDoubleRewardNotice = [] { Easter2020DoubleRewardNoticeController::Open(); };
  w.openGoldenPropsNotice = [] { Easter2020GoldenPropsGetNoticeController::Open(); };
  w.openConfirm = [](const std::string& textKey) {
    NoticeUIData data;
    // The key is translated when the dialog opens, not at installation, so the text follows the
    // language in use at that moment.
    data.DescString = Localized(textKey);
    CommonUtils::OpenCommonConfirmWindow(std::move(data));
  };
}

}  // namespace Corvane
