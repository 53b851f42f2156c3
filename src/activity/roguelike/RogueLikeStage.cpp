/*
 * Runs a horizontal reward track with its claims, coupon offer, progress bars and loop box. The
 * window is the grid's data source and delegate: it supplies count, widths and cells, and
 * CellWillAppear makes a cell load its config row and draw the states the model reports. The model
 * keeps two levels, the current one and the last animated one; while they differ, a routine
 * started after the opening scroll fills the loaded columns in turn and then records the level. A
 * coupon event reaches the window first, which passes it on to the loaded columns. Click and claim
 * callbacks hold an engine::Ref, because their target may be gone when they run.
 */
#include "activity/roguelike/RogueLikeStage.h"

#include <algorithm>
#include <string>

#include "activity/roguelike/RogueLikeActivityBI.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeEvents.h"
#include "activity/roguelike/RogueLikeGuide.h"
#include "activity/roguelike/RogueLikeLobby.h"
#include "activity/roguelike/RogueLikeMapTipBox.h"
#include "activity/roguelike/RogueLikeSceneBI.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "activity/roguelike/RogueLikeStageViews.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/widgets/SliderAnimations.h"
#include "ui/UIManager.h"
#include "ui/WaitingController.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeStageRewardController, RogueLikeStageRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeStageRewardCellController, RogueLikeStageRewardCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeMainUIFixedRewardMiddleCellController,
                             RogueLikeMainUIFixedRewardMiddleCellController);

namespace Corvane {

namespace ui = roguelike_ui;
using State = RogueLikeActivityModel::StageRewardState;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }
Config::RogueLike::RogueLikeConfigManager& Cfg() { return Config::RogueLike::RogueLikeConfigManager::Instance(); }

// Null when the config list is absent or the index lies outside it. The shared pointer lets a cell
// keep its row alive independently of the list.
std::shared_ptr<RogueLikeActivityModel::Rewards> RowAt(int index) {
  const auto& list = Cfg().RewardsList;
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return nullptr;
  return (*list)[static_cast<std::size_t>(index)];
}

// Draws one pooled item per reward under `group`: a missing i-th item is
// made, the items beyond the count are hidden.
void DrawItems(std::vector<engine::Ref<RogueLikeStageRewardItemController>>& pool, engine::GameObject* group,
               const std::vector<int>& ids, const std::vector<int>& counts) {
  if (!group) return;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // A slot can be missing or hold a dead reference. A dead one is refilled in place, so item i
    // always matches reward i.
    if (i >= pool.size() || !pool[i]) {
      RogueLikeStageRewardItemController* item = RogueLikeStageRewardItemController::Create(group);
      if (!item) return;
      if (i >= pool.size()) pool.emplace_back(item);
      else pool[i] = item;
    }
    pool[i]->gameObject()->SetActive(true);
    // The two config lists may differ in length; a reward without a matching count is drawn with
    // 0.
    pool[i]->SetData(ids[i], i < counts.size() ? counts[i] : 0);
  }
  // Columns are recycled, so a pool may hold more items than the new row needs. After a row with
  // three rewards, a row with one hides items 1 and 2 and keeps them for later.
  for (std::size_t i = ids.size(); i < pool.size(); ++i)
    if (pool[i]) pool[i]->gameObject()->SetActive(false);
}

// Gives the earned share of the experience the next row asks for: 30 of 120 is 0.25. `has` turns
// false when there is no next row or it asks for nothing, which also avoids dividing by zero. The
// experience is that of the current stage, so the share describes the column at the current level.
float ExpTowards(const RogueLikeActivityModel::Rewards& row, bool& has) {
  auto next = row.GetNextRewardsConfg();
  has = next && next->Experience() > 0;
  return has ? static_cast<float>(M().GetCurrentStageExp()) / static_cast<float>(next->Experience()) : 0.f;
}

}  // namespace

// ---- the first column -------------------------------------------------------------------

void RogueLikeMainUIFixedRewardMiddleCellController::OnCellCreated() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  engine::Ref<RogueLikeMainUIFixedRewardMiddleCellController> self(this);
  ui::OnClick(view_.FreeButton.Get(), [self] {
    if (auto* c = self.Get()) c->OnFreeClick();
  });
}

void RogueLikeMainUIFixedRewardMiddleCellController::RefreshCell(int index) {
  row_ = RowAt(index);
  // An index without a row leaves the previous drawing untouched.
  if (!row_) return;
  const std::string id = std::to_string(row_->Id());
  ui::SetText(view_.NoClaimText.Get(), id);
  ui::SetText(view_.AvailableText.Get(), id);
  if (engine::Slider* bar = view_.Bar.Get()) {
    // This bar follows the real level and jumps straight to its value, unlike the stage columns,
    // which follow the animated level and are filled later by the experience animation.
    const int level = M().GetCurrentStageLevel();
    bool has = false;
    const float toward = ExpTowards(*row_, has);
    if (row_->Id() < level)
      bar->SetValue(1);
    else if (row_->Id() == level) {
      if (has) bar->SetValue(toward);
    } else
      bar->SetValue(0);
  }
  const auto& ids = row_->FreeReward();
  const auto& counts = row_->FreeRewardCount();
  // Only the first free reward has room here; further ids in the row are not drawn.
  if (!ids.empty()) {
    auto reward = GameConfigManager::Instance()->GetRewardConfig(ids[0]);
    if (reward) {
      ui::SetSprite(view_.FreeIcon.Get(), reward->MaxAtlasPath(), reward->MaxImage());
      ui::SetText(view_.FreeQuantityText.Get(),
                  Config::RewardsConfig::ParseRewardNumText(reward.get(), counts.empty() ? 0 : counts[0]));
    }
  }
  ui::SetText(view_.EnergyLimitText.Get(), std::to_string(M().EnergyLimit_NotCur()));
  ResetState();
}

void RogueLikeMainUIFixedRewardMiddleCellController::ResetState() {
  if (!row_) return;
  const State free = M().GetFreeStageRewardState(*row_);
  const State gold = M().GetGoldStgteRewarState(*row_);
  // These three parts move together, and a level-locked free reward shows neither them nor the
  // claimed mark.
  for (engine::GameObject* part : {view_.FreeAvailable.Get(), view_.FreeText.Get(), view_.FreeEffect.Get()})
    ui::Show(part, free == State::CanClaim);
  ui::Show(view_.FreeClaimed.Get(), free == State::Claimed);
  ui::Show(view_.GoldAvailable.Get(), gold == State::CanClaim);
  ui::Show(view_.GoldLocked.Get(), gold == State::GoldLock);
  ui::Show(view_.GoldClaimed.Get(), gold == State::Claimed);
}

void RogueLikeMainUIFixedRewardMiddleCellController::OnFreeClick() {
  // The state is read afresh from the model and not from a cached field, so a tap on anything but
  // a claimable reward ends here.
  if (!row_ || M().GetFreeStageRewardState(*row_) != State::CanClaim) return;
  M().GetFreeStageReward(*row_);
  ResetState();
}

// ---- a stage column ---------------------------------------------------------------------

void RogueLikeStageRewardCellController::OnCellCreated() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  engine::Ref<RogueLikeStageRewardCellController> self(this);
  ui::OnClick(view_.FreeButton.Get(), [self] {
    if (auto* c = self.Get()) c->OnFreeClick();
  });
  ui::OnClick(view_.GoldButton.Get(), [self] {
    if (auto* c = self.Get()) c->OnGoldClick();
  });
}

// Draws without bar movement, because a column scrolled back into view must not replay its fill.
void RogueLikeStageRewardCellController::RefreshCell(int index) {
  row_ = RowAt(index);
  Redraw(false);
}

// Only stores the two values; drawing is left to the refresh. The window is held as a weak
// reference, so a column does not keep it alive.
void RogueLikeStageRewardCellController::SetData(RogueLikeStageRewardController* window,
                                                 std::shared_ptr<RogueLikeActivityModel::Rewards> row) {
  window_ = window;
  row_ = std::move(row);
}

RogueLikeStageRewardController* RogueLikeStageRewardCellController::Window() const { return window_.Get(); }

float RogueLikeStageRewardCellController::BarValue() const {
  engine::Slider* bar = view_.Bar.Get();
  // A column without a bar reads as empty, so the level-up animation treats it as not yet filled.
  return bar ? bar->Value() : 0.f;
}

// Rebuilds the whole column from its row: items, number, bar and claim states. Only the experience
// animation passes true, and only for the column at the current level.
void RogueLikeStageRewardCellController::Redraw(bool animateBar) {
  if (!row_) return;
  DrawItems(freeItems_, view_.FreeCellGroup.Get(), row_->FreeReward(), row_->FreeRewardCount());
  DrawItems(purchaseItems_, view_.GoldCellGroup.Get(), row_->KeyReward(), row_->KeyRewardCount());
  const std::string id = std::to_string(row_->Id());
  ui::SetText(view_.NoClaimText.Get(), id);
  ui::SetText(view_.AvailableText.Get(), id);
  if (engine::Slider* bar = view_.Bar.Get()) {
    // Columns are measured against the animated level, so those reached since keep their old look
    // until the animation gets to them. With animated level 2 and current level 4, column 1 is
    // full while columns 3 and 4 start empty.
    const int anim = M().GetStageRewardAnimLevel();
    const int level = M().GetCurrentStageLevel();
    if (row_->Id() < anim) {
      bar->SetValue(1);
    } else if (row_->Id() == anim || (animateBar && row_->Id() == level)) {
      bool has = false;
      const float toward = ExpTowards(*row_, has);
      // Without a next row the bar keeps its value; ResetState below then hides it.
      if (has) {
        if (animateBar)
          MoveBar(0, toward, 0.4f);
        else
          bar->SetValue(toward);
      }
    } else {
      bar->SetValue(0);
    }
  }
  ResetState();
}

// Stores both states in free_ and gold_, and the click handlers decide by these copies. It has to
// run after every change in the model that concerns this row, or taps act on an outdated state.
void RogueLikeStageRewardCellController::ResetState() {
  if (!row_) return;
  free_ = M().GetFreeStageRewardState(*row_);
  gold_ = M().GetGoldStgteRewarState(*row_);
  ui::Show(view_.FreeAvailable.Get(), free_ == State::CanClaim);
  ui::Show(view_.FreeText.Get(), free_ == State::CanClaim);
  ui::Show(view_.FreeClaimed.Get(), free_ == State::Claimed);
  ui::Show(view_.GoldAvailable.Get(), gold_ == State::CanClaim);
  ui::Show(view_.GoldText.Get(), gold_ == State::CanClaim);
  ui::Show(view_.GoldClaimed.Get(), gold_ == State::Claimed);
  ui::Show(view_.GoldLock.Get(), gold_ == State::GoldLock);
  // The bar leads to the next column, so the last column has none.
  if (engine::Slider* bar = view_.Bar.Get()) ui::Show(bar->gameObject(), row_->GetNextRewardsConfg() != nullptr);
  // The level lock of the free part decides the look of the whole column's number, for the golden
  // part as well.
  const bool noClaim = free_ == State::LevelLock;
  ui::Show(view_.NoClaimImage.Get(), noClaim);
  ui::Show(view_.ReceivedImage.Get(), !noClaim);
}

// Starts this column's fill and returns how long the caller should wait before the next one. With
// animated level 2 and current level 4, and column 2 not yet full, columns 2 and 3 take 0.5 s each
// and column 4 takes 0.4 s, 1.4 s together. Columns beyond the current level return 0 and cost no
// time.
float RogueLikeStageRewardCellController::PlayAnimationForLevelUpAndAddExp() {
  if (!row_) return 0;
  const int level = M().GetCurrentStageLevel();
  // Read before Redraw, which may change the bar. A passed column that is already full is skipped.
  const float v = BarValue();
  if (v < 1 && row_->Id() < level) {
    // Redraw refreshes items and states and may set the bar too, so the movement from 0 has to
    // start after it.
    Redraw(false);
    MoveBar(0, 1, 0.5f);
    return 0.5f;
  }
  if (row_->Id() == level) {
    Redraw(true);
    return 0.4f;
  }
  return 0;
}

void RogueLikeStageRewardCellController::MoveBar(float from, float to, float seconds) {
  engine::Slider* bar = view_.Bar.Get();
  if (!bar) return;
  // The bar moves at constant speed through the shared slider animation.
  bar->gameObject()->GetOrAddComponent<UIProgressSliderAnimation>()->StartAnimation(from, to, seconds);
}

// The routine is not awaited, so the window can start it on several columns and their locks open
// at the same time.
void RogueLikeStageRewardCellController::PlayAnimationForBoughtGolden() { StartRoutine(UnlockThenRedraw()); }

engine::Routine RogueLikeStageRewardCellController::UnlockThenRedraw() {
  engine::Animator* lock = view_.GoldLockAnimator.Get();
  ui::Play(lock, "MaskBound_Open");
  const float wait = CommonUtils::GetAnimTime(lock, "MaskBound_Open");
  // ResetState hides the lock once the golden part is no longer locked. Run earlier, it would hide
  // the opening animation while it still plays, hence the wait for the clip's length.
  co_await engine::WaitForSeconds{wait};
  ResetState();
}

void RogueLikeStageRewardCellController::OnFreeClick() {
  if (!row_ || free_ != State::CanClaim) return;
  // Reported when the claim is requested, before the model answers.
  RogueLikeSceneBI::RoguelikeActivityClaimRewards("normal");
  engine::Ref<RogueLikeStageRewardCellController> self(this);
  // The column may have been destroyed or given another row by the time the claim completes. The
  // reference covers the first case, and ResetState reads the row held at that moment, which
  // covers the second.
  M().GetFreeStageReward(*row_, [self] {
    if (auto* c = self.Get()) c->ResetState();
  });
}

void RogueLikeStageRewardCellController::OnGoldClick() {
  if (!row_) return;
  // A claimable reward is claimed and a coupon-locked one only plays its lock animation. In the
  // other states a tap does nothing.
  if (gold_ == State::CanClaim) {
    RogueLikeSceneBI::RoguelikeActivityClaimRewards("key");
    engine::Ref<RogueLikeStageRewardCellController> self(this);
    M().GetGoldStageReward(*row_, [self] {
      if (auto* c = self.Get()) c->ResetState();
    });
  } else if (gold_ == State::GoldLock) {
    ui::Play(view_.GoldLockAnimator.Get(), "MaskBound_Lock");
  }
}

// ---- the window -------------------------------------------------------------------------

RogueLikeStageRewardController* RogueLikeStageRewardController::Open() {
  // The layout path starts with the event's folder, so there is nothing to open without one.
  // GetWindow must build the identical path, since the manager finds the window by it.
  const std::string folder = ui::Folder();
  if (folder.empty()) return nullptr;
  return UIManager::Instance()->OpenWindow<RogueLikeStageRewardController>(folder + kLayout, UIWindowType::PopupTip);
}

RogueLikeStageRewardController* RogueLikeStageRewardController::GetWindow() {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr : UIManager::Instance()->GetUIWindow<RogueLikeStageRewardController>(folder + kLayout);
}

void RogueLikeStageRewardController::PrivateAwake() {
  // Must come before the wiring below: the buttons are read from the view, and one that isn't
  // bound yet would be skipped silently.
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  engine::Ref<RogueLikeStageRewardController> self(this);
  ui::Wire(this, view_.CloseButton.Get(), &RogueLikeStageRewardController::OnCloseClick);
  ui::Wire(this, view_.BuyButton.Get(), &RogueLikeStageRewardController::OnBuyClick);
  ui::Wire(this, view_.BoxRewardButton.Get(), &RogueLikeStageRewardController::OnBoxClick);
  ui::Wire(this, view_.BoxConfirmButton.Get(), &RogueLikeStageRewardController::OnBoxClaimClick);
  ui::Wire(this, view_.LevelBadge.Get(), &RogueLikeStageRewardController::OnLevelBadgeClick);
  if (engine::GameObject* track = view_.Track.Get()) {
    // The grid component is added when the layout lacks it. It gets its data source only in Start.
    track_ = track->GetOrAddComponent<::ui::TableGridView>();
    track_->direction = ::ui::TableGridView::Direction::Horizontal;
    if (auto* scroll = track->GetComponent<engine::ScrollRect>()) scroll->inertia = false;
  }
  auto cfg = Cfg().ActivityConfig();
  // The price stays blank when the event has no config.
  ui::SetText(view_.PriceText.Get(), cfg ? StoreUIModel::Instance()->GetPrice(cfg->KeyShopItem()) : std::string());
  // The token is kept because OnDestroy needs it to remove exactly this listener.
  token_ = EventDispatcher::Instance()->AddEventListener(BuyGoldenCouponRefreshUIEvent::kName,
                                                         std::function<void(BaseEvent&)>([self](BaseEvent&) {
                                                           if (auto* w = self.Get()) w->OnCouponBought();
                                                         }));
  RogueLikeSceneBI::PopRoguelikeRewardStage();
}

void RogueLikeStageRewardController::OnDestroy() {
  if (token_) EventDispatcher::Instance()->RemoveEventListener(BuyGoldenCouponRefreshUIEvent::kName, *token_);
  token_.reset();
  // ExperienceAnimation closes the waiting window at its end. When this window goes away in the
  // middle of the run, that line may not be reached, so the waiting window is closed here.
  if (animating_) WaitingManager::Instance()->CloseWindow();
  // The templates were created without a parent and so don't disappear with the window's own
  // objects.
  if (auto* t = firstTmpl_.Get()) engine::Destroy(t);
  if (auto* t = cellTmpl_.Get()) engine::Destroy(t);
}

// Makes one inactive copy per layout on first use, for both measuring and creating cells. The name
// is compared by content, and every layout other than the stage column's uses the first column's
// slot. After a failed load the slot stays empty and the next call tries again.
engine::GameObject* RogueLikeStageRewardController::Template(const char* layout) {
  engine::Ref<engine::GameObject>& slot = std::string_view(layout) == RogueLikeStageRewardCellController::kLayout
                                              ? cellTmpl_
                                              : firstTmpl_;
  if (!slot.Get()) {
    engine::GameObject* go = ui::Instantiate(layout, nullptr);
    if (go) go->SetActive(false);
    slot = go;
  }
  return slot.Get();
}

int RogueLikeStageRewardController::NumberOfCells(::ui::TableGridView&) {
  const auto& list = Cfg().RewardsList;
  return list ? static_cast<int>(list->size()) : 0;
}

float RogueLikeStageRewardController::CellSize(::ui::TableGridView&, int index) {
  // The first column has a width of its own and all others share one. Each is measured once from
  // its template; 0 marks it as not measured.
  float& width = index == 0 ? cellWidth1_ : cellWidth3_;
  if (width <= 0) {
    engine::GameObject* t = Template(index == 0 ? RogueLikeMainUIFixedRewardMiddleCellController::kLayout
                                                : RogueLikeStageRewardCellController::kLayout);
    width = t ? t->rectTransform()->GetRect().width : 0;
    // Keeps a column from having no width when its template is missing or reports none. The
    // fallback is cached like a measured width.
    if (width <= 0) width = 200;
  }
  return width;
}

::ui::TableGridCell* RogueLikeStageRewardController::CellForIndex(::ui::TableGridView& view, int index) {
  // Each column kind has its own reuse id, so a recycled first column cannot turn up where a stage
  // column is expected.
  if (index == 0) {
    const char* id = RogueLikeMainUIFixedRewardMiddleCellController::kLayout;
    if (::ui::TableGridCell* reused = view.DequeueReusableCell(id)) return reused;
    return view.CreateCell<RogueLikeMainUIFixedRewardMiddleCellController>(Template(id), id);
  }
  const char* id = RogueLikeStageRewardCellController::kLayout;
  if (::ui::TableGridCell* reused = view.DequeueReusableCell(id)) return reused;
  return view.CreateCell<RogueLikeStageRewardCellController>(Template(id), id);
}

void RogueLikeStageRewardController::CellWillAppear(::ui::TableGridView&, ::ui::TableGridCell& cell, int index) {
  // New and recycled cells both get their content here, so CellForIndex doesn't have to fill them.
  cell.RefreshCell(index);
}

void RogueLikeStageRewardController::Start() {
  if (::ui::TableGridView* track = track_.Get()) {
    // Source and delegate are set before the reload, which needs them to obtain its cells.
    track->SetDataSource(this);
    track->SetDelegate(this);
    track->ReloadData();
  }
  ResetStateUI();
  StartRoutine(ScrollSequence());
  UpdateStageTopUI();
  UpdateRewardBox();
  auto type = Cfg().ActivityType();
  // Applied after UpdateRewardBox on purpose of the final look: the progress group ends up
  // following this flag, whatever the unlock state set before.
  const bool box = type && type->IsOpenBox();
  for (engine::GameObject* part : {view_.BoxBG.Get(), view_.BoxRewardGroup.Get(), view_.BoxProgressGroup.Get()})
    ui::Show(part, box);
  // The caption shows with the box; it names the loop's experience even
  // before the box is unlocked, so no layout text stays on screen.
  ShowCaption(box);
  if (box) {
    auto cfg = Cfg().ActivityConfig();
    ui::SetText(view_.ContentText.Get(),
                ui::LocFormat("UI_roguelike_LoopRewards", std::to_string(cfg ? cfg->LoopEx() : 0)));
  }
}

void RogueLikeStageRewardController::ShowCaption(bool shown) {
  if (engine::Text* caption = view_.ContentText.Get()) ui::Show(caption->gameObject(), shown);
}

void RogueLikeStageRewardController::ResetStateUI() {
  // The offer needs an open event and no coupon yet. OnCouponBought calls this again, which takes
  // the button away.
  ui::Show(view_.ButtonGroup.Get(), !M().IsBoughtGold() && M().IsActivityOpened());
  ui::Play(view_.TrackAnimator.Get(), M().IsStageRewardBoxUnlocked() ? "Close" : "Open");
}

engine::Routine RogueLikeStageRewardController::ScrollSequence() {
  ::ui::TableGridView* track = track_.Get();
  engine::ScrollRect* scroll = track ? track->Scroll() : nullptr;
  if (scroll) {
    // Inertia and elastic movement would let the track drift or bounce during the jump, so both
    // are off until it has settled.
    scroll->inertia = false;
    scroll->movementType = engine::ScrollRect::Movement::Clamped;
  }
  co_await engine::EndOfFrame{};
  // The track is fetched again after each wait, since it may have been destroyed in the meantime.
  if ((track = track_.Get())) {
    // The lower limit of 0 keeps the clamp range valid for an empty list, where count minus one is
    // -1.
    const int last = std::max(NumberOfCells(*track) - 1, 0);
    // Levels are turned into cell indexes by subtracting one: animated level 5 scrolls to index 4,
    // and level 0 gives -1, which is clamped to 0.
    track->ScrollToCell(std::clamp(M().GetStageRewardAnimLevel() - 1, 0, last));
  }
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.2};
  if ((track = track_.Get()) && (scroll = track->Scroll())) {
    scroll->movementType = engine::ScrollRect::Movement::Elastic;
    scroll->inertia = true;
  }
  // Equal levels mean that nothing was reached since the last recorded run, so the bars stay as
  // drawn.
  if (M().GetStageRewardAnimLevel() != M().GetCurrentStageLevel()) StartRoutine(ExperienceAnimation());
}

engine::Routine RogueLikeStageRewardController::ExperienceAnimation() {
  // Set together with the waiting window and cleared together with it, so that OnDestroy can tell
  // whether one is still open.
  animating_ = true;
  WaitingManager::Instance()->OpenWindow(28, 30);
  // The loaded cells are copied as references first, because the grid may recycle or drop cells
  // during the waits. A dead one casts to null and is skipped. Columns that aren't loaded take no
  // part and are drawn by RefreshCell when they appear.
  std::vector<engine::Ref<::ui::TableGridCell>> cells;
  if (::ui::TableGridView* track = track_.Get())
    for (::ui::TableGridCell* c : track->LoadedCells()) cells.emplace_back(c);
  for (const auto& ref : cells) {
    auto* cell = dynamic_cast<RogueLikeStageRewardCellBaseController*>(ref.Get());
    if (!cell) continue;
    const float wait = cell->PlayAnimationForLevelUpAndAddExp();
    // A column can end the run early; the cleanup is the same as at the normal end, so the level
    // counts as shown.
    if (wait == -1.f) {
      WaitingManager::Instance()->CloseWindow();
      animating_ = false;
      M().RecordStageRewardAnimLevel();
      co_return;
    }
    // Waiting inside the loop is what makes the columns fill one after another. A result of 0
    // moves on within the same frame.
    if (wait > 0) co_await engine::WaitForSeconds{wait};
  }
  WaitingManager::Instance()->CloseWindow();
  animating_ = false;
  // Recorded only after the last column, since Redraw compares with this level: an earlier update
  // would make a column redrawn during the run appear filled too soon.
  M().RecordStageRewardAnimLevel();
  co_await engine::NextFrame{};
}

void RogueLikeStageRewardController::UpdateStageTopUI() {
  const int level = M().GetCurrentStageLevel();
  // At the top level there is no next stage to progress to, so the group is hidden and its texts
  // are left alone.
  if (level >= Cfg().GetMaxStageLevel()) {
    ui::Show(view_.LevelProgressGroup.Get(), false);
    return;
  }
  ui::Show(view_.LevelProgressGroup.Get(), true);
  ui::SetText(view_.LevelText.Get(), std::to_string(level));
  // The experience needed to leave a level is stored in the next level's row: at level 3, row 4
  // asking for 120 with 30 earned gives a bar of 0.25 and "30/120". A missing row counts as 0,
  // which shows an empty bar.
  auto it = Cfg().RewardsDictByLevelId.find(level + 1);
  const int need = it != Cfg().RewardsDictByLevelId.end() && it->second ? it->second->Experience() : 0;
  const int exp = M().GetCurrentStageExp();
  if (engine::Slider* bar = view_.LevelProgressBar.Get())
    bar->SetValue(need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 0.f);
  ui::SetText(view_.LevelProgressText.Get(), std::to_string(exp) + "/" + std::to_string(need));
}

void RogueLikeStageRewardController::DrawBoxProgress() {
  auto cfg = Cfg().ActivityConfig();
  const int loop = cfg ? cfg->LoopEx() : 0;
  const int exp = M().GetCurrentStageExp();
  const float v = loop > 0 ? static_cast<float>(exp) / static_cast<float>(loop) : 0.f;
  if (engine::Slider* bar = view_.BoxProgressBar.Get()) bar->SetValue(v);
  ui::SetText(view_.BoxExpText.Get(), std::to_string(exp) + "/" + std::to_string(loop));
  // The claim button appears once a full loop is earned. With a loop of 200, 150 gives 0.75 and no
  // button, while 250 gives 1.25 and shows it. A loop of 0 never offers a claim.
  ui::Show(view_.BoxConfirmGroup.Get(), loop > 0 && v >= 1);
  ui::SetText(view_.ContentText.Get(), ui::LocFormat("UI_roguelike_LoopRewards", std::to_string(loop)));
}

void RogueLikeStageRewardController::UpdateRewardBox() {
  const bool unlocked = M().IsStageRewardBoxUnlocked();
  ui::Show(view_.BoxConfirmGroup.Get(), unlocked);
  ui::Show(view_.BoxProgressGroup.Get(), unlocked);
  ShowCaption(unlocked);
  ui::Show(view_.BoxGoldLock.Get(), !M().IsBoughtGold());
  StartRoutine(BoxLookLater());
  // Has to stay after the visibility calls above: it narrows the confirm group from "unlocked" to
  // "a full loop is earned".
  if (unlocked) DrawBoxProgress();
}

engine::Routine RogueLikeStageRewardController::BoxLookLater() {
  co_await engine::WaitForSeconds{0.05};
  // The coupon is checked after the delay, so a purchase made in between is already reflected.
  ui::Play(view_.BoxAnimator.Get(), M().IsBoughtGold() ? "RewardBox_open_normal" : "RewardBox_normal");
}

void RogueLikeStageRewardController::OnCouponBought() {
  WaitingManager::Instance()->OpenWindow(1.5f, 2.5f);
  ResetStateUI();
  // Only loaded columns can play the unlock. The others read the golden state from the model when
  // they next appear.
  if (::ui::TableGridView* track = track_.Get())
    for (::ui::TableGridCell* c : track->LoadedCells())
      if (auto* cell = dynamic_cast<RogueLikeStageRewardCellBaseController*>(c)) cell->PlayAnimationForBoughtGolden();
  ui::Play(view_.BoxLockAnimator.Get(), "MaskBound_Open");
  ui::Play(view_.BoxAnimator.Get(), "RewardBox_open");
  const bool unlocked = M().IsStageRewardBoxUnlocked();
  auto type = Cfg().ActivityType();
  ui::Show(view_.BoxConfirmGroup.Get(), unlocked);
  ui::Show(view_.BoxProgressGroup.Get(), unlocked);
  // The caption needs both the unlocked box and an event type that has one.
  ShowCaption(unlocked && type && type->IsOpenBox());
  if (unlocked) DrawBoxProgress();
}

void RogueLikeStageRewardController::OnCloseClick() {
  CloseWindowWithinUIMgr(true, false);
  // Runs after the close request. The boxes are claimed only if no guide starts, so the two don't
  // run on top of each other.
  if (!RogueLikeActivityGuideModel::StartGuideInfinite()) M().CheckAndClaimAllRewardBox();
}

void RogueLikeStageRewardController::OnBuyClick() { BuyGoldenCoupon(); }

void RogueLikeStageRewardController::OnBoxClick() {
  // Once the coupon is bought, a tap on the box does nothing here; claiming goes through the
  // confirm button.
  if (!M().IsBoughtGold()) ui::Play(view_.BoxLockAnimator.Get(), "MaskBound_Lock");
}

void RogueLikeStageRewardController::OnLevelBadgeClick() {
  // The tip describes the next level's row, the same one the top progress bar counts towards. At
  // the last level there is no such row and no tip opens.
  auto it = Cfg().RewardsDictByLevelId.find(M().GetCurrentStageLevel() + 1);
  if (it == Cfg().RewardsDictByLevelId.end() || !it->second) return;
  if (engine::Button* badge = view_.LevelBadge.Get())
    RogueLikeMainUITipBoxController::Open(badge->transform(), it->second, 0, -140);
}

void RogueLikeStageRewardController::OnBoxClaimClick() {
  engine::Ref<RogueLikeStageRewardController> self(this);
  // The box is redrawn only when the model reports back, so that progress and the confirm button
  // are read after the claim. The window may have been closed by then, hence the reference.
  M().CheckAndClaimStageRewardBox([self] {
    if (auto* w = self.Get()) w->UpdateRewardBox();
  });
}

}  // namespace Corvane
