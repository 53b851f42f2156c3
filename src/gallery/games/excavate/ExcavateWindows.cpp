/*
 * Runs the windows and board cells of the dig-site game on top of ExcavateGameModel. A tap opens a
 * cell in the model, redraws it and settles completed pictures; if the model reports the bonus,
 * the cell dispatches kSpecialReward. The main window answers by locking its buttons and opening
 * the bonus box, which pays after a delay, lifts the lock, closes and dispatches kResetCard. That
 * event makes the main window redraw the board from the save. Cells hold just an index and ask the
 * model for the rest, so the model must change before a redraw.
 */
#include "gallery/games/excavate/ExcavateWindows.h"

#include <memory>
#include <string>

#include "analytics/RMBI.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/excavate/ExcavateConfigManager.h"
#include "economy/WorldGuideData.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/tween/TransformTweens.h"
#include "gallery/games/excavate/ExcavateGameModel.h"
#include "gallery/ui/GalleryUiParts.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageGalleryRecords.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/vfx_Trail_001Controller.h"

namespace Corvane {

namespace {

using Config::Excavate::ExcavateConfigManager;

ExcavateGameModel* Game() { return ExcavateGameModel::Instance(); }

// Takes the price from the first common row; without rows it is 0, and the buttons then read 0.
int BoardPrice() {
  const auto& list = ExcavateConfigManager::Instance()->CommonList;
  return list && !list->empty() ? list->front().NewCardPrice() : 0;
}

// The reward's large picture, `MaxImage` of the atlas `MaxAtlasPath`.
void SetRewardSprite(engine::Image* image, const Config::RewardsConfig& row) {
  if (image) image->SetSprite(row.MaxAtlasPath(), row.MaxImage());
}

// Fills the twelve reward slots with the distinct options (those past twelve
// are not shown) and hides the slots left over. `image` picks a slot's picture.
template <class Item, class ImageOf>
void FillRewardList(const std::vector<Item*>& items, ImageOf image) {
  // An option packs the reward's id in the high half and its amount in the low half: id 7 with
  // amount 50 is 7 * 65536 + 50 = 458802, and High and Low give back 7 and 50.
  const std::vector<int> options = Game()->GetShowRewards();
  for (std::size_t i = 0; i < items.size(); ++i) {
    Item* item = items[i];
    engine::GameObject* go = item->gameObject.Get();
    if (!go) continue;
    // With 5 options, slots 0 to 4 are shown and 5 to 11 are hidden. A slot without a game object
    // is skipped but still uses up its index, so the other options keep their places.
    const bool shown = i < options.size();
    go->SetActive(shown);
    if (!shown) continue;
    auto row = GameConfigManager::Instance()->GetRewardConfig(ExcavateGameModel::High(options[i]));
    if (!row) continue;
    if (auto* text = item->__QuantityTextText.Get())
      text->SetText(Config::RewardsConfig::ParseRewardNumText(row.get(), ExcavateGameModel::Low(options[i])));
    SetRewardSprite(image(*item), *row);
  }
}

// A missing transform gives a value-initialised vector, so the caller needs no null test.
engine::Vector3 PositionOf(engine::Transform* t) { return t ? t->Position() : engine::Vector3{}; }

// Switches the whole game object of the component, so its children appear and vanish with it. An
// empty reference is skipped, which lets callers pass slots that were not bound.
template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (auto* txt = t.Get()) txt->SetText(text);
}

// Adds a listener and does not replace earlier ones: calling this twice for one button makes the
// handler run twice per tap.
template <class Self>
void OnTap(const engine::Ref<engine::Button>& button, Self* self, void (Self::*handler)()) {
  if (auto* b = button.Get()) {
    // The listener may outlive its target, so it holds a Ref and does nothing once the target is
    // gone.
    engine::Ref<Self> ref(self);
    b->onClick.Add([ref, handler] {
      if (auto* s = ref.Get()) (s->*handler)();
    });
  }
}

}  // namespace

// ---- a cell ----

ExcavateCellController* ExcavateCellController::Create(engine::Transform* parent) {
  auto* cell = ObjectPoolManager::Spawn<ExcavateCellController>(kLayout, parent ? parent->gameObject() : nullptr);
  // A cell from the pool may have been used before; Bind does its work just once per object, so
  // calling it here on each spawn is fine.
  if (cell) cell->Bind();
  return cell;
}

void ExcavateCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void ExcavateCellController::Bind() {
  // Without this flag a reused cell would gather a second set of tap listeners and run OnOpenClick
  // several times for one tap.
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), true);
  // The root and both backgrounds can receive the tap, depending on what is showing, so all three
  // lead to the same handler.
  for (const auto* button : {&_view.Button, &_view.__BGButton1Button, &_view.__BGButton2Button})
    OnTap(*button, this, &ExcavateCellController::OnOpenClick);
}

void ExcavateCellController::Init(int index) {
  // The index has to be set before the refresh, which reads the board through it. A reused cell
  // gets its new place here.
  Index = index;
  RefreshUI();
}

void ExcavateCellController::RefreshUI() {
  // Kept apart from the icon because opening a cell changes its cover but not the piece beneath;
  // OnOpenClick therefore calls RefreshState alone.
  RefreshState();
  UpdateIcon();
}

void ExcavateCellController::RefreshState() {
  const bool covered = !Game()->IsOpened(Index);
  Show(_view.__NullGroupRectTransform, covered);
  Show(_view.__BGButton1RectTransform, covered);
  Show(_view.__BGButton2RectTransform, covered);
  // Switched off whatever the cell's state, so a reused cell does not bring them along from an
  // earlier board.
  Show(_view.__SpecialGroupRectTransform, false);
  Show(_view.__EffectRectTransform, false);
}

void ExcavateCellController::UpdateIcon() {
  // The low half is the picture's id and the high half the piece, counted from 0. A value of
  // 131077 is 2 * 65536 + 5: picture 5, piece 2, whose sprite name ends in _3. Piece 0 of picture
  // 5 is plain 5, so a value below 1 can stand for an empty cell.
  const int value = Game()->GetGridValue(Index);
  if (value < 1) {
    Show(_view.__IconImageRectTransform, false);
    return;
  }
  // A value naming no picture leaves the piece as it is.
  const auto* picture = ExcavateGameModel::FindPicture(ExcavateGameModel::Low(value));
  if (!picture) return;
  if (auto* icon = _view.__IconImageImage.Get())
    icon->SetSprite(ExcavateMainUIController::kAtlas,
                    picture->PictureName() + "_" + std::to_string(ExcavateGameModel::High(value) + 1));
  Show(_view.__IconImageRectTransform, true);
}

void ExcavateCellController::DelayRefreshUI(float t) {
  engine::Ref<ExcavateCellController> self(this);
  // The reference and the delay are parameters, not captures: a coroutine copies its parameters
  // into its frame, while captures would belong to the temporary lambda, gone by the time the wait
  // ends.
  StartRoutine([](engine::Ref<ExcavateCellController> cell, float delay) -> engine::Routine {
    co_await engine::WaitForSeconds{delay};
    // The cell may have been destroyed during the wait, hence the second look at the reference.
    if (auto* c = cell.Get()) c->RefreshUI();
  }(self, t));
}

void ExcavateCellController::OnOpenClick() {
  auto* game = Game();
  // A tap is dropped when the cell is already open, no step is left or the board is finished. The
  // guide calls this method directly, so these tests must stay here and not in the button wiring.
  if (game->IsOpened(Index) || game->LeftSteps() < 1 || game->IsAllRewardsClaimed()) return;
  // Comes before both checks, which judge the board by its open cells. Completed pictures are
  // settled first; the bonus check then decides whether the tap goes on to the box.
  game->OpenGrid(Index);
  RefreshState();
  game->CheckClaimReward();
  if (!game->CheckSpecialReward(Index)) return;
  // Locks the main window before the event goes out. With no main window open the event is still
  // sent.
  if (auto* main = ExcavateMainUIController::Get()) main->PrepareFly(this);
  // The event carries the cell's index, which the main window's listener does not read.
  EventDispatcher::Instance()->DispatchEvent(
      std::make_shared<BaseEvent>(ExcavateGameModel::kSpecialReward, std::vector<std::any>{std::any(Index)}));
}

void ExcavateCellController::Recycle() { ObjectPoolManager::Recycle(gameObject()); }

// ---- the main window ----

ExcavateMainUIController* ExcavateMainUIController::Open() {
  return UIManager::Instance()->OpenWindow<ExcavateMainUIController>(kPath, UIWindowType::PopupTip);
}

ExcavateMainUIController* ExcavateMainUIController::Get() {
  // Gives null when the UI manager does not exist or the window is not open, so a cell or the
  // bonus box can ask without opening anything.
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<ExcavateMainUIController>(kPath);
}

void ExcavateMainUIController::PrivateAwake() {
  // The layouts' animations may call the flight and the box's hook.
  static const bool registered = [] {
    // The static's initialiser runs once per program, with the first window, so reopening does not
    // register again. The two names differ in case and must be spelled as the animations call
    // them.
    engine::AnimationEvents::Register<ExcavateMainUIController>("Fly", &ExcavateMainUIController::Fly);
    engine::AnimationEvents::Register<ExcavateSpecialBoxController>("fly", &ExcavateSpecialBoxController::fly);
    return true;
  }();
  (void)registered;
  // Leaves before anything is bound, since the steps below read the board from the save. No cells,
  // listeners or timer exist in that case.
  if (!ExcavateGameModel::Ready()) {
    engine::Debug::LogWarning("excavate window opened before the save is loaded; no board shown");
    return;
  }
  // Done before the cells are made, so that they are drawn from the new layout if the daily time
  // has passed.
  Game()->CheckReset();
  _view.FindChildren(transform(), true);
  engine::Ref<ExcavateMainUIController> self(this);
  OnTap(_view.__CloseButtonButton, this, &ExcavateMainUIController::OnCloseClick);
  OnTap(_view.ResetButtonButton, this, &ExcavateMainUIController::OnResetClick);
  OnTap(_view.MoreButtonButton, this, &ExcavateMainUIController::OnResetClick);
  OnTap(_view.BuyMoreButtonButton, this, &ExcavateMainUIController::OnBuyStepsClick);
  OnTap(_view.InfotmationButtonButton, this, &ExcavateMainUIController::OnInformationClick);
  if (auto* help = _view.HelpButtonButton.Get()) help->onClick.Add([] { ExcavateHelpUIController::Open(); });
  // Pointers into the view's fixed array, in picture order; UpdateRewardsIcon indexes them the
  // same way.
  for (auto& cell : _view.RewardExchangeCell) _rewardsIcon.push_back(&cell);
  engine::Transform* content = _view.__ContentTransform.Get();
  // The number k is the board index, row * 6 + column: k = 15 is row 2, column 3, both counted
  // from 0.
  for (int k = 0; k < ExcavateGameModel::kGrids; ++k) {
    // Without a content object the cells are placed under the window itself.
    auto* cell = ExcavateCellController::Create(content ? content : transform());
    if (cell) cell->Init(k);
    // Stored even when null, so that entry k still belongs to board cell k; Cell and the loops
    // over this list test for it.
    _cells.emplace_back(cell);
  }
  Refresh();
  UpdateRewardsIcon();
  StartRoutine(EverySecond());
  auto* bus = EventDispatcher::Instance();
  // The name is stored beside the token because removing a listener takes both.
  tokens_.emplace_back(ExcavateGameModel::kStepsUpdate, bus->AddEventListener(ExcavateGameModel::kStepsUpdate, [self](BaseEvent&) {
    if (auto* w = self.Get()) w->OnOpenGrid();
  }));
  tokens_.emplace_back(ExcavateGameModel::kResetCard, bus->AddEventListener(ExcavateGameModel::kResetCard, [self](BaseEvent&) {
    if (auto* w = self.Get()) w->OnResetCard();
  }));
  tokens_.emplace_back(ExcavateGameModel::kSpecialReward,
                       bus->AddEventListener(ExcavateGameModel::kSpecialReward, [self](BaseEvent&) {
                         if (auto* w = self.Get()) w->OnSpecialReward();
                       }));
  // Reports the opening together with the current coin count.
  RMBI::SendGameEvent(RMBI::BiEventRM9::GAME_EVENT_EXCAVATE_SUB_AD, "false",
                      std::to_string(CoinModel::Instance()->CoinNumber()));
}

engine::Routine ExcavateMainUIController::EverySecond() {
  while (true) {
    // Runs before the wait, so the timer text does not stay blank for the first second.
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

ExcavateCellController* ExcavateMainUIController::Cell(int index) const {
  // Null for an index off the board, as well as for a cell that failed to spawn or has been
  // destroyed.
  return index >= 0 && index < static_cast<int>(_cells.size()) ? _cells[static_cast<std::size_t>(index)].Get() : nullptr;
}

// The grid component sets the positions of its children, so it has to be off while an animation
// moves them.
void ExcavateMainUIController::SetGridLayout(bool on) {
  engine::Transform* content = _view.__ContentTransform.Get();
  if (auto* grid = content ? content->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr)
    grid->SetEnabled(on);
}

void ExcavateMainUIController::Refresh() {
  auto* game = Game();
  Write(_view.MoreButton__PriceTextText, std::to_string(BoardPrice()));
  // The order of the tests matters: a finished board with 0 steps left must offer a new board, not
  // more steps. Each branch sets all three buttons, as the previous state is not known here.
  if (game->IsAllRewardsClaimed()) {
    Show(_view.BuyMoreButtonButton, false);
    Show(_view.DisableButtonButton, false);
    Show(_view.MoreButtonButton, true);
  } else if (game->LeftSteps() < 1) {
    Show(_view.BuyMoreButtonButton, true);
    const auto* row = game->GetNextBuyConfig();
    // Shows 0 when the model has no next purchase row.
    Write(_view.BuyMoreButton__PriceTextText, std::to_string(row ? row->CoinConsume() : 0));
    Show(_view.DisableButtonButton, false);
    Show(_view.MoreButtonButton, false);
  } else {
    Show(_view.BuyMoreButtonButton, false);
    Show(_view.MoreButtonButton, false);
    Show(_view.DisableButtonButton, true);
    Write(_view.DisableButton__DisabledTextText,
          LocalizationManager::Instance().GetLocalizedStringWithFormat("&key.UI_CakeGame_button", game->LeftSteps()));
  }
  // Gives the cells back to the grid, undoing the switch made by PrepareFly or Fly.
  SetGridLayout(true);
}

void ExcavateMainUIController::UpdateRewardsIcon() {
  const auto& pictures = ExcavateConfigManager::Instance()->PictureList;
  if (!pictures) return;
  auto& board = Game()->GetStorage();
  // Icon i belongs to the i-th configured picture, and at most four are shown. With three pictures
  // the fourth icon is left alone.
  for (int i = 0; i < 4 && i < static_cast<int>(pictures->size()); ++i) {
    int packed = 0;
    // A picture with no reward drawn in the save is skipped and its icon stays as it was.
    if (!board.PictureRewards.TryGetValue((*pictures)[static_cast<std::size_t>(i)].Id(), packed)) continue;
    auto row = GameConfigManager::Instance()->GetRewardConfig(ExcavateGameModel::High(packed));
    if (!row) continue;
    if (static_cast<std::size_t>(i) < _rewardsIcon.size()) SetRewardSprite(_rewardsIcon[i]->__IconImageImage.Get(), *row);
  }
}

void ExcavateMainUIController::UpdateTime() {
  Write(_view.__TimerTextText, CommonUtils::FormatLongToTimeStr(Game()->GetLeftTimeToResetCard()));
  // An open window renews the board by itself only when the board is finished; an unfinished one
  // stays playable past the reset time. CheckReset can change the save, so it must remain the
  // right-hand side of &&.
  if (Game()->IsAllRewardsClaimed() && Game()->CheckReset()) OnResetCard();
}

void ExcavateMainUIController::PrepareFly(ExcavateCellController* cell) {
  (void)cell;
  // Makes the close, purchase, steps and information taps do nothing until the box has paid and
  // PayOut clears the flag.
  IsLock = true;
  SetGridLayout(false);
}

void ExcavateMainUIController::Fly() {
  SetGridLayout(false);
  auto* box = ExcavateSpecialBoxController::Get();
  // The box's position is the target of the flight, so without an open box no cell moves.
  if (!box) return;
  // The layout's animation may call this: the picture cells fly to the box.
  const engine::Vector3 to = box->transform()->Position();
  for (const auto& ref : _cells)
    if (auto* c = ref.Get(); c && Game()->GetGridValue(c->Index) >= 1)
      engine::MoveTo(c->transform(), to, kFlySeconds);
}

// The tapped cell redraws itself, so only the buttons and the step count need renewing.
void ExcavateMainUIController::OnOpenGrid() { Refresh(); }

void ExcavateMainUIController::OnResetCard() {
  // Repaints each cell from the save, which serves both a new layout and a board just uncovered by
  // the bonus.
  for (const auto& ref : _cells)
    if (auto* c = ref.Get()) c->RefreshUI();
  Refresh();
  UpdateRewardsIcon();
}

void ExcavateMainUIController::OnSpecialReward() {
  // Set here too, so the lock holds even when the event arrives without PrepareFly.
  IsLock = true;
  // Opened before the loop because the trails start from its position. Opening it also starts the
  // payout.
  auto* box = ExcavateSpecialBoxController::Open();
  const engine::Vector3 from = box ? box->transform()->Position() : engine::Vector3{};
  for (const auto& ref : _cells) {
    auto* c = ref.Get();
    if (!c) continue;
    // The same half second is passed to the trail below; change the two together so that the
    // redraw stays in step with it.
    c->DelayRefreshUI(0.5f);
    // Empty cells are redrawn as well but get no trail.
    if (Game()->GetGridValue(c->Index) >= 1)
      if (auto* trail = vfx_Trail_001Controller::Open()) trail->Init(from, PositionOf(c->transform()), 0.5f);
  }
  Refresh();
}

void ExcavateMainUIController::OnCloseClick() {
  if (IsLock) return;
  // Leaving is free while time remains or when nothing is left to claim. Otherwise the next
  // opening would call CheckReset and lay out a new board, losing the unclaimed pictures, so the
  // player is asked first.
  if (Game()->GetLeftTimeToResetCard() > 0 || Game()->IsAllRewardsClaimed()) {
    CloseWindowWithinUIMgr(true, false);
    return;
  }
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_CakeGame_quit_warning");
  engine::Ref<ExcavateMainUIController> self(this);
  // The notice can stay open longer than this window, so the callback checks the reference before
  // closing.
  data.OKCallback = [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
}

void ExcavateMainUIController::OnResetClick() {
  if (!IsLock) ExcavateBuyCardUIController::Open();
}

void ExcavateMainUIController::OnInformationClick() {
  if (!IsLock) ExcavateTipsUIController::Open();
}

void ExcavateMainUIController::OnBuyStepsClick() {
  // The lock is tested first so that nothing is bought while the bonus runs. A purchase that fails
  // ends here without a guide.
  if (IsLock || !Game()->BuySteps()) return;
  auto* guides = WorldGuideManager::Instance();
  if (guides->IsFinished(GuideStepEnum::E_Excavate)) return;
  // Half of 36 is index 18, the first cell of row 3, counted from 0.
  ExcavateCellController* cell = Cell(static_cast<int>(_cells.size()) / 2);
  if (!cell) return;
  WorldGuideData data;
  data.step = static_cast<int>(GuideStepEnum::E_Excavate);
  data.target = cell->gameObject();
  data.showArrow = true;
  engine::Ref<ExcavateCellController> target(cell);
  // Runs the same handler as an ordinary tap, so the guided opening uses a step and is checked for
  // rewards like any other.
  data.callbackInside = [target] {
    if (auto* c = target.Get()) c->OnOpenClick();
  };
  guides->TryShowGuide(data, false);
}

void ExcavateMainUIController::OnCloseWindow(bool destroy) {
  (void)destroy;
  auto* bus = EventDispatcher::Instance();
  for (const auto& [name, token] : tokens_) bus->RemoveEventListener(name, token);
  // Emptied so that a second call finds nothing to remove.
  tokens_.clear();
  if (CorvaneKit::Asset::ResourcesManager::HasInstance())
    CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(kAtlas);
}

void ExcavateMainUIController::OnDestroy() {
  // Cells go back to the pool, or are destroyed while the pool runs low.
  if (ObjectPoolManager::Instance().lowCap()) {
    ExcavateCellController::Clear();
  } else {
    for (const auto& ref : _cells)
      if (auto* c = ref.Get()) c->Recycle();
  }
  // The references are dropped last, as the loop above needs them to reach the cells.
  _cells.clear();
}

// ---- the board purchase window ----

ExcavateBuyCardUIController* ExcavateBuyCardUIController::Open() {
  return UIManager::Instance()->OpenWindow<ExcavateBuyCardUIController>(kPath, UIWindowType::PopupTip);
}

void ExcavateBuyCardUIController::PrivateAwake() {
  // Must come first: the wiring and texts below go through slots that are empty until this call.
  _view.FindChildren(transform(), true);
  OnTap(_view.__CloseButtonButton, this, &ExcavateBuyCardUIController::OnCloseClick);
  OnTap(_view.BuyButtonButton, this, &ExcavateBuyCardUIController::OnBuyCard);
  Write(_view.BuyButton__PriceTextText, std::to_string(BoardPrice()));
  for (auto& icon : _view.Icon) _items.push_back(&icon);
  // The picker names the slot that holds the picture, here the Image on the icon's root.
  FillRewardList(_items, [](ExcavateBuyCardUIIconView& icon) { return icon.Image.Get(); });
  StartRoutine(EverySecond());
}

engine::Routine ExcavateBuyCardUIController::EverySecond() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

void ExcavateBuyCardUIController::UpdateTime() {
  // The countdown is read from the save, so the text is left untouched until that is loaded.
  if (!ExcavateGameModel::Ready()) return;
  Write(_view.__TimerTextText, CommonUtils::FormatLongToTimeStr(Game()->GetLeftTimeToResetCard()));
}

void ExcavateBuyCardUIController::OnBuyCard() {
  // The window closes only after a purchase that went through; otherwise it stays open for another
  // try.
  if (Game()->BuyCard()) OnCloseClick();
}

// ---- the rewards window ----

ExcavateTipsUIController* ExcavateTipsUIController::Open() {
  return UIManager::Instance()->OpenWindow<ExcavateTipsUIController>(kPath, UIWindowType::PopupTip);
}

void ExcavateTipsUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnTap(_view.CloseButtonButton, this, &ExcavateTipsUIController::OnCloseClick);
  for (auto& item : _view.Item) _items.push_back(&item);
  // Filled once at opening; the list is not refreshed while the window is up.
  FillRewardList(_items, [](ExcavateTipsUIItemView& item) { return item.__IconImageImage.Get(); });
}

engine::RectTransform* ExcavateTipsUIController::GetTouchCheckRect() {
  // Limits the touch rectangle to the background panel and not the whole window; null when the
  // layout lacks that child.
  engine::GameObject* back = GalleryUi::Child(transform(), "Root/BackgroundImage");
  return back ? back->rectTransform() : nullptr;
}

// ---- the bonus box ----

ExcavateSpecialBoxController* ExcavateSpecialBoxController::Open() {
  return UIManager::Instance()->OpenWindow<ExcavateSpecialBoxController>(kPath, UIWindowType::PopupTip);
}

ExcavateSpecialBoxController* ExcavateSpecialBoxController::Get() {
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<ExcavateSpecialBoxController>(kPath);
}

void ExcavateSpecialBoxController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // The animation is optional: a layout without this state goes straight on to the payout.
  if (auto* animator = _view.Animator.Get(); animator && animator->HasState("appear")) animator->Play("appear", 0.0f);
  // The payout starts with the opening and needs no tap, so opening this window is itself the
  // claim.
  ClaimSpecialReward();
}

void ExcavateSpecialBoxController::ClaimSpecialReward() { StartRoutine(PayOut()); }

engine::Routine ExcavateSpecialBoxController::PayOut() {
  co_await engine::WaitForSeconds{kPayDelay};
  // The claim comes before the event below, because listeners redraw the board from the save that
  // it changes.
  Game()->ClaimSpecialReward();
  // Lifted after the claim, so the player cannot close the main window or buy in between. The
  // window may be gone by now, hence the test.
  if (auto* main = ExcavateMainUIController::Get()) main->IsLock = false;
  CloseWindowWithinUIMgr(true, false);
  // Sent after the close; from here on the routine uses only the dispatcher and a constant, no
  // members of the box.
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<BaseEvent>(ExcavateGameModel::kResetCard));
}

// ---- help ----

ExcavateHelpUIController* ExcavateHelpUIController::Open() {
  return UIManager::Instance()->OpenWindow<ExcavateHelpUIController>(kPath, UIWindowType::PopupTip);
}

void ExcavateHelpUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  // A tap anywhere on the window closes it.
  OnTap(_view.Button, this, &ExcavateHelpUIController::OnCloseClick);
}

}  // namespace Corvane
