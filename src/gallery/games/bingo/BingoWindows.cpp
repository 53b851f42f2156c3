/*
 * Runs the bingo window on top of BingoModel, turning the model's card, drawn balls and rewards
 * into cells, balls and effects. Buying balls changes the model at once; ShowLottos then replays
 * the new numbers one by one, and RefreshWinidow settles the screen and plays a line's reward.
 * Meanwhile _lockState turns taps away, and PauseShowLottosEvent lets a cell hold the replay until
 * its box has opened. Callbacks and delayed work hold a Ref and test it, because a cell or window
 * may be gone before they run.
 */
#include "gallery/games/bingo/BingoWindows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AudioManager.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/LocalizedText.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryGuides.h"
#include "gallery/games/bingo/BingoModel.h"
#include "gallery/games/bingo/BingoPopups.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "lobby/buttons/ScrollViewExtension.h"
#include "ui/CommonTipsController.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/effects/EffectManager.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

namespace {

constexpr const char* kRefreshShop = "REFRESH_BINGO_SHOP";
constexpr const char* kOnEnd = "OnEnd";
constexpr int kBallScrollOffset = 150;
// Index of the free middle cell. Integer division drops the half: a Grid of 5 gives 25 / 2 = 12,
// with 12 cells on either side.
constexpr int kCentre = BingoModel::Grid * BingoModel::Grid / 2;
BingoModel* Bingo() { return BingoModel::Instance(); }

// The box opening and the line effect end through their animations' "OnEnd" event.
void RegisterAnimationEvents() {
  // The initializer of a function static runs on the first call only, so each Create may call this
  // without registering the handlers again.
  static const bool registered = [] {
    engine::AnimationEvents::Register<GalleryGoldCoinGameUICellController>(kOnEnd,
                                                                          &GalleryGoldCoinGameUICellController::OnEnd);
    engine::AnimationEvents::Register<BingoEffectController>(kOnEnd, &BingoEffectController::OnEnd);
    return true;
  }();
  (void)registered;
}

// Plays a state from its start; false when the animator or the state is missing.
bool PlayState(const engine::Ref<engine::Animator>& animator, const std::string& state) {
  // The result matters to a caller that waits for the animation's end event: false means no event
  // will come, and the caller has to end the step itself.
  auto* a = animator.Get();
  if (!a || !a->HasState(state)) return false;
  a->Play(state, 0.0f);
  return true;
}

// Switches the whole object a component sits on; a part the layout lacks is passed over.
template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  if (auto* p = part.Get()) p->gameObject()->SetActive(on);
}

void Write(const BingoNumberText& text, const std::string& value) {
  if (auto* t = text.LocalizeText.Get()) t->SetText(value);
}

// The text shows what code writes into it, not its layout key.
void ClearTerm(const BingoNumberText& text) {
  if (auto* t = text.LocalizeText.Get()) t->SetTerm("");
}

// Ties a button to a member function. The handler tests a Ref to the owner first, so a tap after
// the owner is gone does nothing. Each call adds one more listener, so call it once for a button
// and owner.
template <class W>
void OnTap(const engine::Ref<engine::Button>& button, W* owner, void (W::*handler)()) {
  auto* b = button.Get();
  if (!b) return;
  engine::Ref<W> self(owner);
  b->onClick.Add([self, handler] {
    if (auto* w = self.Get()) (w->*handler)();
  });
}

void Raise(std::shared_ptr<BaseEvent> e) { EventDispatcher::Instance()->DispatchEvent(std::move(e)); }

}  // namespace

// ---- a number cell ----

GalleryGoldCoinGameUICellController* GalleryGoldCoinGameUICellController::Create(engine::Transform* parent) {
  RegisterAnimationEvents();
  // The pool may hand back a cell that still has its old number and look, so a caller has to
  // follow Create with Init.
  auto* cell = ObjectPoolManager::Spawn<GalleryGoldCoinGameUICellController>(kLayout, parent ? parent->gameObject() : nullptr);
  if (cell) cell->Bind();
  return cell;
}

// Destroys the objects of this layout altogether, while Recycle gives a single cell back for later
// use.
void GalleryGoldCoinGameUICellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void GalleryGoldCoinGameUICellController::Recycle() { ObjectPoolManager::Recycle(gameObject()); }

void GalleryGoldCoinGameUICellController::Bind() {
  // A pooled cell comes through here on each spawn. Without the flag each reuse would add another
  // tap listener, and one tap would open several confirmations.
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), true);
  OnTap(_view.ConfirmButtonButton, this, &GalleryGoldCoinGameUICellController::OnButtonClick);
}

void GalleryGoldCoinGameUICellController::Play(const std::string& state) { PlayState(_view.Animator, state); }

// Loads the number at a card index and resets what the cell kept from earlier use. An index
// outside the card gives number 0. Refresh is told this is an init, so the present state appears
// without the lighting animation.
void GalleryGoldCoinGameUICellController::Init(int lottoIndex) {
  Actived = false;
  _index = lottoIndex;
  const std::vector<int>& cards = Bingo()->BingoCards();
  Lotto = lottoIndex >= 0 && lottoIndex < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(lottoIndex)] : 0;
  for (const auto* face : {&_view.__Unlit, &_view.__Lit, &_view.__Box}) Write(face->__NumberText, std::to_string(Lotto));
  Play("GalleryGoldCoinGameUICell_normal");
  Refresh(true, {});
}

// Brings the cell in line with the model. With isInit the state is set silently and the box on a
// lit number is claimed at once. Without it a newly lit cell plays its animation, and a box first
// opens on screen and is claimed in OnEnd. boxCallback runs after that opening, or immediately
// when there is none to wait for; the centre cell returns early without calling it.
void GalleryGoldCoinGameUICellController::Refresh(bool isInit, std::function<void()> boxCallback) {
  if (_index == kCentre) {
    Show(_view.__LogoHatRectTransform, true);
    Show(_view.__Box.RectTransform, false);
    // The centre counts as lit from the start, without asking the model.
    Actived = true;
    return;
  }
  Show(_view.__LogoHatRectTransform, false);
  const bool lit = Bingo()->IsLottoActived(Lotto);
  Actived = lit;
  Show(_view.__Unlit.RectTransform, !lit);
  Show(_view.__Lit.RectTransform, lit);
  const bool box = Bingo()->IsLottoHasRewardBox(Lotto);
  Show(_view.__Box.RectTransform, box);
  if (lit && !isInit) Play("GalleryGoldCoinGameUICell_Lit_appear");
  if (lit && !isInit && box) {
    _openBoxCallback = std::move(boxCallback);
    const bool animated = PlayState(_view.Animator, "GalleryGoldCoinGameUICell_Box_open");
    // Holds ShowLottos until OnEnd raises the matching false. The two events must come in pairs,
    // or the replay waits for good.
    Raise(std::make_shared<PauseShowLottosEvent>(true));
    AudioManager::PlaySound("sfx_coingame_bingo_box");
    // Without its opening animation the box opens on the next frame, so the show is never held for good.
    if (!animated)
      StartRoutine(CommonUtils::DelayWork(0.0f, [self = engine::Ref<GalleryGoldCoinGameUICellController>(this)] {
        if (auto* c = self.Get()) c->OnEnd();
      }));
    return;
  }
  if (boxCallback) boxCallback();
  if (lit && box) Bingo()->CheckClaimLottoRewardBox(Lotto, {});
}

// Claims the box, then lets the replay go on. The claim takes the follow-up as its callback; when
// the claim returns false, the follow-up is run here, so a refused claim does not leave the replay
// held.
void GalleryGoldCoinGameUICellController::OnEnd() {
  engine::Ref<GalleryGoldCoinGameUICellController> self(this);
  auto after = [self] {
    // Raised before the cell is tested, so the window goes on even if the cell is gone by then.
    Raise(std::make_shared<PauseShowLottosEvent>(false));
    if (auto* c = self.Get()) {
      // Taken out of the member before the call, so a callback that refreshes this cell can store
      // a new one without losing it.
      auto callback = std::move(c->_openBoxCallback);
      c->_openBoxCallback = nullptr;
      if (callback) callback();
    }
  };
  if (!Bingo()->CheckClaimLottoRewardBox(Lotto, after)) after();
}

// Offers to light an unlit number for a price. The tap is dropped while the panel or window is
// locked, once the card has its line, and on cells already lit, the centre included.
void GalleryGoldCoinGameUICellController::OnButtonClick() {
  auto* panel = GalleryFunctionsListPanelController::GetUIWindow();
  if (panel && panel->IsLockState()) return;
  // Opened without the panel, the window's own lock decides.
  if (auto* window = GalleryGoldCoinGameUIController::Get(); window && window->IsLockState()) return;
  if (Bingo()->IsCurrentBingoed()) return;
  if (_index == kCentre || Bingo()->IsLottoActived(Lotto)) return;
  engine::Ref<GalleryGoldCoinGameUICellController> self(this);
  CommonUnlockTipsController::Open("&key.UI_bingo_litup", "&key.UI_bingo_litup_confirm",
                                   GalleryConfigManager::Instance()->ActiveBingoLottoPrice(), [self] {
                                     auto* c = self.Get();
                                     // The cell may have changed while the confirmation was open,
                                     // so it is tested again and Lotto is read now, not at the
                                     // tap. If the model refuses, the cell stays as it is.
                                     if (!c || !Bingo()->ActivedLotto(c->Lotto)) return;
                                     // The window refresh is raised from the box callback, so it
                                     // waits for the box to open. An earlier one would reach this
                                     // cell as an init and claim the box without its animation.
                                     c->Refresh(false, [] { Raise(std::make_shared<BaseEvent>(kRefreshShop)); });
                                   });
}

void GalleryGoldCoinGameUICellController::Fly(engine::Vector3 scrPos) {
  if (auto* trail = FlyTrailController::Create(transform())) trail->FlyTo(scrPos, transform()->Position(), 0.5f);
}

// ---- a drawn ball ----

GalleryGoldCoinGameTeeingCellController* GalleryGoldCoinGameTeeingCellController::Create(engine::Transform* parent) {
  auto* ball =
      ObjectPoolManager::Spawn<GalleryGoldCoinGameTeeingCellController>(kLayout, parent ? parent->gameObject() : nullptr);
  if (ball) ball->Bind();
  return ball;
}

void GalleryGoldCoinGameTeeingCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void GalleryGoldCoinGameTeeingCellController::Recycle() { ObjectPoolManager::Recycle(gameObject()); }

void GalleryGoldCoinGameTeeingCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), true);
  ClearTerm(_view.__BallStartImage.__NumberText);
  ClearTerm(_view.__BallAfterImage.__NumberText);
}

void GalleryGoldCoinGameTeeingCellController::Init(int lotto) {
  _lotto = lotto;
  Write(_view.__BallStartImage.__NumberText, std::to_string(lotto));
  Write(_view.__BallAfterImage.__NumberText, std::to_string(lotto));
  // A ball starts with the older picture; SortLottos or ShowLottos then marks the newest.
  ShowNewest(false);
}

void GalleryGoldCoinGameTeeingCellController::ShowNewest(bool newest) {
  Show(_view.__BallStartImage.RectTransform, newest);
  Show(_view.__BallAfterImage.RectTransform, !newest);
}

void GalleryGoldCoinGameTeeingCellController::PlayAnimation(const std::string& name) { PlayState(_view.Animator, name); }

// ---- effects ----

FlyTrailController* FlyTrailController::Create(engine::Transform* parent) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->AddComponent<FlyTrailController>() : nullptr;
}

void FlyTrailController::FlyTo(engine::Vector3 scrPos, engine::Vector3 destPos, float time) {
  // Set to the source first, as the tween starts from where the object stands. Both ends share one
  // z, so only x and y change on the way.
  transform()->SetPosition({scrPos.x, scrPos.y, 128});
  engine::MoveTo(transform(), {destPos.x, destPos.y, 128}, time);
  // The trail is not pooled and removes itself just after it arrives: a flight of 0.5 s is
  // destroyed after 0.55 s.
  StartRoutine(CommonUtils::DelayWork(time + 0.05f, [self = engine::Ref<FlyTrailController>(this)] {
    if (auto* t = self.Get()) engine::Destroy(t->gameObject());
  }));
}

// Picks the layout by line position. With a Grid of 5, positions 0 to 4 and 5 to 9 take the two
// straight layouts, 10 the L one, and whatever is left, 11 included, the R one.
const char* BingoEffectController::LayoutOf(int pos) {
  if (pos >= 0 && pos < BingoModel::Grid) return Effect_thwartwiseView::AssetPath4Component;
  if (pos >= BingoModel::Grid && pos < 2 * BingoModel::Grid) return Effect_verticalView::AssetPath4Component;
  if (pos == 2 * BingoModel::Grid) return Effect_sideling_LView::AssetPath4Component;
  return Effect_sideling_RView::AssetPath4Component;
}

// The callback is meant for the end of the effect. When the layout cannot be made it runs before
// Create returns, so it must not count on the caller having stored the pointer yet.
BingoEffectController* BingoEffectController::Create(int pos, engine::Transform* parent, std::function<void()> callback) {
  RegisterAnimationEvents();
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(LayoutOf(pos), parent ? parent->gameObject() : nullptr);
  if (!go) {
    // Without its picture the line still goes on to its reward.
    engine::Debug::LogError(std::string("bingo: no line effect \"") + LayoutOf(pos) + "\"");
    if (callback) callback();
    return nullptr;
  }
  auto* effect = go->AddComponent<BingoEffectController>();
  effect->_callback = std::move(callback);
  return effect;
}

// With the state present, the animation's end event leads to OnEnd. Without it nothing would, so a
// routine calls OnEnd at the end of the frame.
void BingoEffectController::Start() {
  auto* animator = gameObject()->GetComponent<engine::Animator>();
  if (animator && animator->HasState(kState)) {
    animator->Play(kState, 0.0f);
    return;
  }
  StartRoutine(EndNextFrame());
}

engine::Routine BingoEffectController::EndNextFrame() {
  co_await engine::EndOfFrame{};
  OnEnd();
}

void BingoEffectController::OnEnd() {
  // Emptying the member first makes the end one-shot: a second end event finds no callback and
  // does nothing.
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
}

BINGO_completionController* BINGO_completionController::Open(engine::Transform* parent, std::function<void()> callback) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent ? parent->gameObject() : nullptr);
  if (!go) {
    // Without its picture the reward still follows.
    if (callback) callback();
    return nullptr;
  }
  auto* effect = go->AddComponent<BINGO_completionController>();
  effect->_callback = std::move(callback);
  return effect;
}

void BINGO_completionController::Start() { StartRoutine(Later()); }

// Ends by time, not by an animation event, and runs the callback once.
engine::Routine BINGO_completionController::Later() {
  co_await engine::WaitForSeconds{kDelay};
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
}

// ---- the window ----

GalleryGoldCoinGameUIController* GalleryGoldCoinGameUIController::Open() {
  return UIManager::Instance()->OpenWindow<GalleryGoldCoinGameUIController>(kPath, UIWindowType::PopupTip);
}

GalleryGoldCoinGameUIController* GalleryGoldCoinGameUIController::Get() {
  // Asking for the open state first means a closed window gives null, so callers can use the
  // result as their test for an open one.
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<GalleryGoldCoinGameUIController>(kPath);
}

// Binds the view, draws the card, then starts listening and ticking. The order counts: the scroll
// extension has to be ready before UpdateBoughtLottos scrolls with it, and InitWindows has to
// create the cells that RefreshWinidow walks. Without a loaded model it stops at the warning, with
// no bindings, listeners or timer.
void GalleryGoldCoinGameUIController::PrivateAwake() {
  if (!BingoModel::Ready()) {
    engine::Debug::LogWarning("bingo window opened before the save is loaded; no card shown");
    return;
  }
  _view.FindChildren(transform(), true);
  if (auto* top = GalleryUi::Child(transform(), "Root/TopContent")) {
    if (auto* bar = GalleryTopUIController::Create(top->transform())) {
      bar->SetVisible(GalleryTopUIController::Coin | GalleryTopUIController::Diamond);
      if (ui::EffectManager::HasInstance())
        ui::EffectManager::Instance()->PushFlyTargetTransform(Config::RewardType::Gem,
                                                              bar->GetTargetByType(GalleryTopUIController::Diamond));
    }
  }
  OnTap(_view.__BuyMoreButton.Button, this, &GalleryGoldCoinGameUIController::OnBuyLottosClick);
  // The ball row scrolls with its previous and next buttons, 150 units kept before the ball it shows.
  if (engine::Transform* list = _view.__TeeingScrollViewTransform.Get()) {
    auto* extension = list->gameObject()->GetOrAddComponent<ScrollViewExtension>();
    _scrollViewExtension = extension;
    extension->SetScrollScrollOffset(kBallScrollOffset);
    extension->SetPreviousButton(_view.__TopButton.Button.Get());
    extension->SetNextButton(_view.__DownButton.Button.Get());
  }
  OnTap(_view.__NewRoundButton.Button, this, &GalleryGoldCoinGameUIController::OnBuyBingoCardClick);
  Show(_view.__BuyMoreDisableButton.RectTransform, false);
  OnTap(_view.InfotmationButtonButton, this, &GalleryGoldCoinGameUIController::OnInfromationClick);
  OnTap(_view.HelpButtonButton, this, &GalleryGoldCoinGameUIController::OnHelpClick);
  ClearTerm(_view.__PriceText);
  OnTap(_view.__CloseButton.Button, this, &GalleryGoldCoinGameUIController::OnCloseClick);
  InitWindows();
  RefreshWinidow();
  UpdateBoughtLottos();
  engine::Ref<GalleryGoldCoinGameUIController> self(this);
  auto* bus = EventDispatcher::Instance();
  // Name and token are stored together because OnDestroy needs both to remove the listener.
  tokens_.emplace_back(PauseShowLottosEvent::kType, bus->AddEventListener(PauseShowLottosEvent::kType, [self](BaseEvent& e) {
    auto* w = self.Get();
    if (auto* pause = dynamic_cast<PauseShowLottosEvent*>(&e); w && pause) w->PauseShowLottos = pause->IsPause;
  }));
  tokens_.emplace_back(kRefreshShop, bus->AddEventListener(kRefreshShop, [self](BaseEvent&) {
    if (auto* w = self.Get()) w->RefreshWinidow();
  }));
  StartRoutine(EverySecond());
  engine::Transform* help = _view.HelpButtonTransform.Get();
  GalleryGuides::Get().StartGuiderOnBingoHelp1(*this, help ? help->gameObject() : nullptr, [self] {
    if (auto* w = self.Get()) w->OnHelpClick();
  });
}

engine::Routine GalleryGoldCoinGameUIController::EverySecond() {
  while (true) {
    // Comes before the wait, so the timer text does not lag a second behind the opening.
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

// Creates the cells on the first call and gives them new numbers on later ones. Cells are appended
// at the end but looked up by position, so Index has to count up by one in this loop order,
// columns outside and rows inside.
void GalleryGoldCoinGameUIController::InitWindows() {
  engine::Transform* content = _view.__Content1.Transform.Get();
  for (int col = 0; col < BingoModel::Grid; ++col)
    for (int row = 0; row < BingoModel::Grid; ++row) {
      const int position = BingoModel::Index(row, col);
      if (position < static_cast<int>(_bingoCardCells.size())) {
        if (auto* cell = _bingoCardCells[static_cast<std::size_t>(position)].Get()) cell->Init(position);
        continue;
      }
      auto* cell = GalleryGoldCoinGameUICellController::Create(content ? content : transform());
      if (cell) cell->Init(position);
      // A failed cell is stored as an empty entry; leaving it out would shift the positions of the
      // cells after it.
      _bingoCardCells.emplace_back(cell);
    }
}

engine::Transform* GalleryGoldCoinGameUIController::AnchorOf(int pos) const {
  // Model columns are the card's horizontal lines on screen, model rows its vertical ones.
  switch (pos) {
    case 0: return _view.__EffectHorizontal[0].Transform.Get();
    case 1: return _view.__EffectHorizontal[1].Transform.Get();
    case 3: return _view.__EffectHorizontal[2].Transform.Get();
    case 4: return _view.__EffectHorizontal[3].Transform.Get();
    case 5: return _view.__EffectVertical[0].Transform.Get();
    case 6: return _view.__EffectVertical[1].Transform.Get();
    case 8: return _view.__EffectVertical[2].Transform.Get();
    case 9: return _view.__EffectVertical[3].Transform.Get();
    case 2:
    case 7:
    case 10:
    case 11: return _view.__EffectCenter.Transform.Get();
    default: return nullptr;
  }
}

// Sets the price, cells, line effects and buttons from the model. A reward still to be claimed
// plays the line effect, claims in its callback and keeps the window locked until the claim
// reports back. A line with nothing left to claim has its effects drawn again, with no callback
// and no lasting lock.
void GalleryGoldCoinGameUIController::RefreshWinidow() {
  Write(_view.__PriceText, std::to_string(Bingo()->GetNextBuyLottoPrice()));
  for (const auto& ref : _bingoCardCells)
    if (auto* cell = ref.Get()) cell->Refresh(true, {});
  const bool line = Bingo()->IsCurrentBingoed();
  const bool open = Bingo()->IsCanClaimBingoReward();
  if (line || open) {
    // A refresh replaces the line's effects; a completion effect still due to show the reward stays.
    if (auto* e = _bingoEffectController.Get()) engine::Destroy(e->gameObject());
    _bingoEffectController = nullptr;
    if (auto* e = _bingoCompletionController.Get(); e && !e->Pending()) {
      engine::Destroy(e->gameObject());
      _bingoCompletionController = nullptr;
    }
    _lockState = true;
    const int pos = Bingo()->GetBingoedPos();
    engine::Transform* anchor = AnchorOf(pos);
    engine::Transform* group = _view.__BallGroup.Transform.Get();
    if (!group) group = transform();
    engine::Ref<GalleryGoldCoinGameUIController> self(this);
    engine::Ref<engine::Transform> groupRef(group);
    // Without an anchor there is no effect whose end could lift the lock, and a locked window
    // cannot be closed by its button, so the lock is lifted here.
    if (!anchor) {
      _lockState = false;
    } else if (open) {
      _bingoEffectController = BingoEffectController::Create(pos, anchor, [self, groupRef] {
        auto* w = self.Get();
        if (!w) return;
        Bingo()->CheckBingoAndCliamReward(groupRef.Get(), w->_bingoCompletionController, [self] {
          if (auto* win = self.Get()) win->_lockState = false;
        });
      });
      AudioManager::PlaySound("sfx_coingame_bingo_get");
    } else {
      _bingoEffectController = BingoEffectController::Create(pos, anchor, {});
      if (!_bingoCompletionController.Get()) _bingoCompletionController = BINGO_completionController::Open(group, {});
      _lockState = false;
    }
  }
  Show(_view.__BuyMoreButton.RectTransform, !line);
  Show(_view.__NewRoundButton.RectTransform, line);
}

// Adds cells only for balls beyond those in the row: with 3 cells and 8 numbers, indices 3 to 7
// are made. This relies on new numbers coming last and on RefreshWholeCard emptying the row for a
// new card.
void GalleryGoldCoinGameUIController::UpdateBoughtLottos() {
  _currentLottos = Bingo()->GetBoughtLottos();
  engine::Transform* content = _view.__Content.Transform.Get();
  for (std::size_t k = _boughtLottoCells.size(); k < _currentLottos.size(); ++k) {
    auto* ball = GalleryGoldCoinGameTeeingCellController::Create(content ? content : transform());
    if (ball) ball->Init(_currentLottos[k]);
    _boughtLottoCells.emplace_back(ball);
  }
  SortLottos();
}

// Marks the last ball as the newest and scrolls to it, index 6 for 7 balls; the order of the balls
// is not changed. The count comes from _currentLottos, so during a replay it rises ball by ball.
void GalleryGoldCoinGameUIController::SortLottos() {
  if (!_boughtLottoCells.empty())
    if (auto* last = _boughtLottoCells.back().Get()) last->ShowNewest(true);
  // An empty row asks for -1, which the extension ignores.
  if (auto* extension = _scrollViewExtension.Get())
    extension->ScrollTo(static_cast<int>(_boughtLottoCells.size()) - 1, 0.3f, extension->ScrollScrollOffset());
  Write(_view.__QuantityText,
        std::to_string(_currentLottos.size()) + "/" + std::to_string(BingoModel::TotalLottoNum));
}

// Covers the row's scroll buttons as well, since the replay itself scrolls the row with each new
// ball.
void GalleryGoldCoinGameUIController::SetShowButtons(bool on) {
  if (auto* b = _view.__BuyMoreButton.Button.Get()) b->interactable = on;
  if (auto* extension = _scrollViewExtension.Get()) {
    if (auto* b = extension->PreviousButton()) b->interactable = on;
    if (auto* b = extension->NextButton()) b->interactable = on;
  }
}

void GalleryGoldCoinGameUIController::OnBuyLottosClick() {
  if (IsLockState()) return;
  if (!Bingo()->BuyLottos()) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title");
    data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_fragment_description1");
    data.OKCallback = [] { RestaurantUtils::FindLevelNewest(); };
    NoticeController::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  const std::vector<int> drawn = Bingo()->GetBoughtLottos();
  // Queues what the model has drawn beyond the balls shown or already waiting. With 10 shown, none
  // waiting and 15 drawn, indices 10 to 14 are queued.
  for (std::size_t k = _currentLottos.size() + _addLottos.size(); k < drawn.size(); ++k) _addLottos.push_back(drawn[k]);
  // Locked before the routine starts, so a further tap returns at the top instead of starting a
  // second replay over the same queue.
  _lockState = true;
  StartRoutine(ShowLottos());
}

engine::Routine GalleryGoldCoinGameUIController::ShowLottos() {
  SetShowButtons(false);
  bool first = true;
  co_await engine::EndOfFrame{};
  while (!_addLottos.empty()) {
    while (PauseShowLottos) co_await engine::EndOfFrame{};
    if (!first) AudioManager::PlaySound("sfx_coingame_bingo_transform_ball");
    first = false;
    co_await engine::WaitForSeconds{0.15};
    AudioManager::PlaySound("sfx_coingame_bingo_fall_ball");
    // The number goes from the queue to _currentLottos with no wait in between, so the two sizes
    // keep adding up to the count OnBuyLottosClick starts from.
    const int number = _addLottos.front();
    _addLottos.erase(_addLottos.begin());
    _currentLottos.push_back(number);
    engine::Transform* content = _view.__Content.Transform.Get();
    auto* ball = GalleryGoldCoinGameTeeingCellController::Create(content ? content : transform());
    if (ball) {
      ball->Init(number);
      ball->ShowNewest(true);
    }
    // Done before the new ball joins the list, so only the earlier ones change their picture.
    for (const auto& ref : _boughtLottoCells)
      if (auto* older = ref.Get()) older->ShowNewest(false);
    _boughtLottoCells.emplace_back(ball);
    // Asks the cell, not the model: the model has had the new balls since the purchase, while the
    // cell tells what the card shows so far. A number that is not on the card gives false too, and
    // the calls below then find no cell and do nothing.
    const bool shown = IsCardCellActived(number);
    if (ball && Bingo()->IsLottoInCards(number) && !shown) ball->PlayAnimation("GalleryGoldCoinGameTeeingCell_glow");
    // The size includes the new ball, so the fifth still drops in this way and the sixth does not.
    if (ball && _boughtLottoCells.size() <= 5) ball->PlayAnimation("GalleryGoldCoinGameTeeingCell_down");
    SortLottos();
    co_await engine::WaitForSeconds{1.4};
    // The trail flies for 0.5 s and the cell is refreshed 0.25 s after take-off, so it lights up
    // with the trail still on its way.
    if (!shown) FlyCardCell(number, ball ? ball->transform() : nullptr);
    co_await engine::WaitForSeconds{0.25};
    if (!shown) RefreshCardCell(number);
    co_await engine::WaitForSeconds{1.0};
  }
  while (PauseShowLottos) co_await engine::EndOfFrame{};
  // Unlocking comes before RefreshWinidow because that call may lock again for a line's reward;
  // the other way round, the lock would be lifted with the reward still playing. The wait above
  // lets the last ball's box finish first.
  _lockState = false;
  RefreshWinidow();
  SetShowButtons(true);
}

// Null when the number is not on the card, which is how the callers pass over a ball without a
// cell.
GalleryGoldCoinGameUICellController* GalleryGoldCoinGameUIController::CellOf(int lotto) const {
  for (const auto& ref : _bingoCardCells)
    if (auto* cell = ref.Get(); cell && cell->Lotto == lotto) return cell;
  return nullptr;
}

void GalleryGoldCoinGameUIController::RefreshCardCell(int lotto) {
  if (auto* cell = CellOf(lotto)) cell->Refresh(false, {});
}

bool GalleryGoldCoinGameUIController::IsCardCellActived(int lotto) const {
  auto* cell = CellOf(lotto);
  return cell && cell->Actived;
}

// Flies only when the model has the number lit and the cell does not show it yet. It therefore has
// to come before RefreshCardCell, which sets Actived.
void GalleryGoldCoinGameUIController::FlyCardCell(int lotto, engine::Transform* src) {
  auto* cell = CellOf(lotto);
  if (!cell || !src || cell->Actived || !Bingo()->IsLottoActived(lotto)) return;
  cell->Fly(src->Position());
  AudioManager::PlaySound("sfx_coingame_bingo_ShinyTail");
}

void GalleryGoldCoinGameUIController::OnBuyBingoCardClick() {
  if (IsLockState()) return;
  engine::Ref<GalleryGoldCoinGameUIController> self(this);
  // The purchase is made in the pop-up's callback. It does not depend on this window still being
  // there; only the redraw does.
  GalleryGoldCoinGameBuyBingoCardUIController::Open([self] {
    if (Bingo()->BuyOnceBingoCard())
      if (auto* w = self.Get()) w->RefreshWholeCard();
  });
}

// Starts over for a new card. The balls are recycled and the lists emptied first, because
// UpdateBoughtLottos only appends. The number cells stay and get their new numbers from
// InitWindows.
void GalleryGoldCoinGameUIController::RefreshWholeCard() {
  for (const auto& ref : _boughtLottoCells)
    if (auto* ball = ref.Get()) ball->Recycle();
  _boughtLottoCells.clear();
  _currentLottos.clear();
  _addLottos.clear();
  // The old card's effects go before the new card is drawn.
  if (auto* e = _bingoEffectController.Get()) engine::Destroy(e->gameObject());
  // Unlike RefreshWinidow, this also removes a completion effect that is still pending, as it
  // belongs to the old card.
  if (auto* e = _bingoCompletionController.Get()) engine::Destroy(e->gameObject());
  _bingoEffectController = nullptr;
  _bingoCompletionController = nullptr;
  InitWindows();
  RefreshWinidow();
  UpdateBoughtLottos();
}

void GalleryGoldCoinGameUIController::UpdateTime() {
  const std::int64_t left = Bingo()->GetLeftTimeToReset();
  Write(_view.__TimerText, CommonUtils::FormatLongToTimeStr(left, false));
  // With 1000 or less left, one redraw is queued 1.2 s ahead. The ticks in between see
  // refreshQueued_ and add no second one; the flag is cleared before the redraw, so a later reset
  // can queue again.
  if (left > 1000 || refreshQueued_) return;
  refreshQueued_ = true;
  StartRoutine(CommonUtils::DelayWork(1.2f, [self = engine::Ref<GalleryGoldCoinGameUIController>(this)] {
    if (auto* w = self.Get()) {
      w->refreshQueued_ = false;
      w->RefreshWholeCard();
    }
  }));
}

void GalleryGoldCoinGameUIController::OnHelpClick() { GalleryGoldCoinGameHelpUIController::Open(); }

void GalleryGoldCoinGameUIController::OnInfromationClick() {
  GalleryGoldCoinGameTipBoxUIController::Open(_view.InfotmationButtonTransform.Get());
}

// The lock keeps the button from closing the window in the middle of a replay or a reward.
void GalleryGoldCoinGameUIController::OnCloseClick() {
  if (IsLockState()) return;
  CloseWindowWithinUIMgr(true, false);
}

void GalleryGoldCoinGameUIController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  // The functions panel, when there is one, goes back to its entry 0 once the window has closed.
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) panel->SelectedIndex(0);
}

// Takes back what the window set up. Listeners left on the bus would pile up with each opening.
// With lowCap the pooled balls and cells are destroyed; otherwise they are recycled for the next
// opening, which is why the lists are emptied only afterwards.
void GalleryGoldCoinGameUIController::OnDestroy() {
  auto* bus = EventDispatcher::Instance();
  for (const auto& [name, token] : tokens_) bus->RemoveEventListener(name, token);
  tokens_.clear();
  if (ObjectPoolManager::Instance().lowCap()) {
    GalleryGoldCoinGameTeeingCellController::Clear();
    GalleryGoldCoinGameUICellController::Clear();
  } else {
    for (const auto& ref : _boughtLottoCells)
      if (auto* ball = ref.Get()) ball->Recycle();
    for (const auto& ref : _bingoCardCells)
      if (auto* cell = ref.Get()) cell->Recycle();
  }
  _boughtLottoCells.clear();
  _bingoCardCells.clear();
  if (ui::EffectManager::HasInstance()) ui::EffectManager::Instance()->PopFlyTargetTransform(Config::RewardType::Gem);
}

}  // namespace Corvane
