#include "gallery/games/bingo/BingoWindows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AudioManager.h"
#include "app/CommonUtilsDeferred.h"
#include "app/EventDispatcher.h"
#include "app/ObjectPoolManager.h"
#include "config/CommonUtilsTime.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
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
constexpr const char* kBuyMore = "Root/UnderGroup/BuyGroup/__BuyMoreButton";
constexpr const char* kNewRound = "Root/UnderGroup/__NewRoundButton";
constexpr const char* kScroll = "Root/MiddelGroup/TeeingGroup/__TeeingScrollView";
constexpr const char* kTopButton = "Root/MiddelGroup/TeeingGroup/ExtraGroup/__TopButton";
constexpr const char* kDownButton = "Root/MiddelGroup/TeeingGroup/ExtraGroup/__DownButton";
constexpr int kBallScrollOffset = 150;
BingoModel* Bingo() { return BingoModel::Instance(); }

void PlayState(engine::GameObject* go, const std::string& state) {
  auto* animator = go ? go->GetComponent<engine::Animator>() : nullptr;
  if (animator && animator->HasState(state)) animator->Play(state, 0.0f);
}

void Raise(std::shared_ptr<BaseEvent> e) { EventDispatcher::Instance()->DispatchEvent(std::move(e)); }

// The anchor child of a line's effect, below the card group; none outside 0 to 11.
const char* AnchorOf(int pos) {
  static const char* const anchors[] = {
      "__EffectHorizontal1", "__EffectHorizontal2", "__EffectCenter", "__EffectHorizontal3", "__EffectHorizontal4",
      "__EffectVertical1",   "__EffectVertical2",   "__EffectCenter", "__EffectVertical3",   "__EffectVertical4",
      "__EffectCenter",      "__EffectCenter"};
  return pos >= 0 && pos < 12 ? anchors[pos] : nullptr;
}

}  // namespace

// ---- a number cell ----

GalleryGoldCoinGameUICellController* GalleryGoldCoinGameUICellController::Create(engine::Transform* parent) {
  auto* cell = ObjectPoolManager::Spawn<GalleryGoldCoinGameUICellController>(kLayout, parent ? parent->gameObject() : nullptr);
  if (cell) cell->Bind();
  return cell;
}

void GalleryGoldCoinGameUICellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void GalleryGoldCoinGameUICellController::Recycle() { ObjectPoolManager::Recycle(gameObject()); }

void GalleryGoldCoinGameUICellController::Bind() {
  if (bound_) return;
  bound_ = true;
  if (auto* rect = gameObject()->rectTransform()) rect->SetLocalPosition({0, 0, 0});
  engine::Ref<GalleryGoldCoinGameUICellController> self(this);
  GalleryUi::OnClick(transform(), "ConfirmButton", [self] {
    if (auto* c = self.Get()) c->OnButtonClick();
  });
}

void GalleryGoldCoinGameUICellController::Play(const std::string& state) { PlayState(gameObject(), state); }

void GalleryGoldCoinGameUICellController::Init(int lottoIndex) {
  Actived = false;
  _index = lottoIndex;
  const std::vector<int> cards = Bingo()->BingoCards();
  Lotto = lottoIndex >= 0 && lottoIndex < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(lottoIndex)] : 0;
  for (const char* path : {"__Unlit/__NumberText", "__Lit/__NumberText", "__Box/__NumberText"})
    GalleryUi::SetText(transform(), path, std::to_string(Lotto));
  Play("GalleryGoldCoinGameUICell_normal");
  Refresh(true, {});
}

void GalleryGoldCoinGameUICellController::Refresh(bool isInit, std::function<void()> boxCallback) {
  engine::Transform* root = transform();
  if (_index == BingoModel::Grid * BingoModel::Grid / 2) {
    GalleryUi::SetActive(root, "__LogoHat", true);
    GalleryUi::SetActive(root, "__Box", false);
    Actived = true;
    return;
  }
  GalleryUi::SetActive(root, "__LogoHat", false);
  const bool lit = Bingo()->IsLottoActived(Lotto);
  Actived = lit;
  GalleryUi::SetActive(root, "__Unlit", !lit);
  GalleryUi::SetActive(root, "__Lit", lit);
  const bool box = Bingo()->IsLottoHasRewardBox(Lotto);
  GalleryUi::SetActive(root, "__Box", box);
  if (lit && !isInit) Play("GalleryGoldCoinGameUICell_Lit_appear");
  if (lit && !isInit && box) {
    _openBoxCallback = std::move(boxCallback);
    Play("GalleryGoldCoinGameUICell_Box_open");
    Raise(std::make_shared<PauseShowLottosEvent>(true));
    AudioManager::PlaySound("sfx_coingame_bingo_box");
    // The opening lasts its animation; without one it ends on the next frame.
    StartRoutine(CommonUtils::DelayWork(0.8f, [self = engine::Ref<GalleryGoldCoinGameUICellController>(this)] {
      if (auto* c = self.Get()) c->OnEnd();
    }));
    return;
  }
  if (boxCallback) boxCallback();
  if (lit && box) Bingo()->CheckClaimLottoRewardBox(Lotto, {});
}

void GalleryGoldCoinGameUICellController::OnEnd() {
  engine::Ref<GalleryGoldCoinGameUICellController> self(this);
  auto after = [self] {
    Raise(std::make_shared<PauseShowLottosEvent>(false));
    if (auto* c = self.Get()) {
      auto callback = std::move(c->_openBoxCallback);
      c->_openBoxCallback = nullptr;
      if (callback) callback();
    }
  };
  if (!Bingo()->CheckClaimLottoRewardBox(Lotto, after)) after();
}

void GalleryGoldCoinGameUICellController::OnButtonClick() {
  auto* panel = GalleryFunctionsListPanelController::GetUIWindow();
  if (panel && panel->IsLockState()) return;
  if (auto* window = GalleryGoldCoinGameUIController::Get(); window && window->IsLockState()) return;
  if (Bingo()->IsCurrentBingoed() || Bingo()->IsLottoActived(Lotto) || _index == 12) return;
  engine::Ref<GalleryGoldCoinGameUICellController> self(this);
  CommonUnlockTipsController::Open("&key.UI_bingo_litup", "&key.UI_bingo_litup_confirm",
                                   GalleryConfigManager::Instance()->ActiveBingoLottoPrice(), [self] {
                                     auto* c = self.Get();
                                     if (!c || !Bingo()->ActivedLotto(c->Lotto)) return;
                                     c->Refresh(false, [] { Raise(std::make_shared<BaseEvent>(kRefreshShop)); });
                                   });
}

void GalleryGoldCoinGameUICellController::Fly(engine::Vector3 scrPos) {
  if (auto* trail = FlyTrailController::Create(transform())) trail->FlyTo(scrPos, transform()->Position(), 0.5f);
}

// ---- a drawn ball ----

GalleryGoldCoinGameTeeingCellController* GalleryGoldCoinGameTeeingCellController::Create(engine::Transform* parent) {
  return ObjectPoolManager::Spawn<GalleryGoldCoinGameTeeingCellController>(kLayout, parent ? parent->gameObject() : nullptr);
}

void GalleryGoldCoinGameTeeingCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void GalleryGoldCoinGameTeeingCellController::Recycle() { ObjectPoolManager::Recycle(gameObject()); }

void GalleryGoldCoinGameTeeingCellController::Init(int lotto) {
  _lotto = lotto;
  GalleryUi::SetText(transform(), "__BallStartImage/__NumberText", std::to_string(lotto));
  GalleryUi::SetText(transform(), "__BallAfterImage/__NumberText", std::to_string(lotto));
  ShowNewest(false);
}

void GalleryGoldCoinGameTeeingCellController::ShowNewest(bool newest) {
  GalleryUi::SetActive(transform(), "__BallStartImage", newest);
  GalleryUi::SetActive(transform(), "__BallAfterImage", !newest);
}

void GalleryGoldCoinGameTeeingCellController::PlayAnimation(const std::string& name) { PlayState(gameObject(), name); }

// ---- effects ----

FlyTrailController* FlyTrailController::Create(engine::Transform* parent) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->AddComponent<FlyTrailController>() : nullptr;
}

void FlyTrailController::FlyTo(engine::Vector3 scrPos, engine::Vector3 destPos, float time) {
  transform()->SetPosition({scrPos.x, scrPos.y, 128});
  engine::MoveTo(transform(), {destPos.x, destPos.y, 128}, time);
  StartRoutine(CommonUtils::DelayWork(time + 0.05f, [self = engine::Ref<FlyTrailController>(this)] {
    if (auto* t = self.Get()) engine::Destroy(t->gameObject());
  }));
}

const char* BingoEffectController::LayoutOf(int pos) {
  if (pos >= 0 && pos < BingoModel::Grid) return "UI/GalleryGoldCoinGame/Effect_thwartwise";
  if (pos >= BingoModel::Grid && pos < 2 * BingoModel::Grid) return "UI/GalleryGoldCoinGame/Effect_vertical";
  if (pos == 2 * BingoModel::Grid) return "UI/GalleryGoldCoinGame/Effect_sideling_L";
  return "UI/GalleryGoldCoinGame/Effect_sideling_R";
}

BingoEffectController* BingoEffectController::Create(int pos, engine::Transform* parent, std::function<void()> callback) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(LayoutOf(pos), parent ? parent->gameObject() : nullptr);
  if (!go) return nullptr;
  auto* effect = go->AddComponent<BingoEffectController>();
  effect->_callback = std::move(callback);
  return effect;
}

void BingoEffectController::Start() {
  PlayState(gameObject(), "Effect_bingo");
  StartRoutine(EndLater());
}

engine::Routine BingoEffectController::EndLater() {
  co_await engine::WaitForSeconds{kSeconds};
  OnEnd();
}

void BingoEffectController::OnEnd() {
  auto callback = std::move(_callback);
  _callback = nullptr;
  if (callback) callback();
}

BINGO_completionController* BINGO_completionController::Open(engine::Transform* parent, std::function<void()> callback) {
  engine::GameObject* go = engine::Resources::InstantiateLayout(kLayout, parent ? parent->gameObject() : nullptr);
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
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<GalleryGoldCoinGameUIController>(kPath);
}

void GalleryGoldCoinGameUIController::PrivateAwake() {
  if (!BingoModel::Ready()) {
    engine::Debug::LogWarning("bingo window opened before the save is loaded; no card shown");
    return;
  }
  engine::Transform* root = transform();
  if (auto* top = GalleryUi::Child(root, "Root/TopContent")) {
    if (auto* bar = GalleryTopUIController::Create(top->transform())) {
      bar->SetVisible(GalleryTopUIController::Coin | GalleryTopUIController::Diamond);
      if (ui::EffectManager::HasInstance())
        ui::EffectManager::Instance()->PushFlyTargetTransform(Config::RewardType::Gem,
                                                              bar->GetTargetByType(GalleryTopUIController::Diamond));
    }
  }
  engine::Ref<GalleryGoldCoinGameUIController> self(this);
  auto wire = [&](const char* path, void (GalleryGoldCoinGameUIController::*handler)()) {
    GalleryUi::OnClick(root, path, [self, handler] {
      if (auto* w = self.Get()) (w->*handler)();
    });
  };
  wire(kBuyMore, &GalleryGoldCoinGameUIController::OnBuyLottosClick);
  wire(kNewRound, &GalleryGoldCoinGameUIController::OnBuyBingoCardClick);
  GalleryUi::SetActive(root, "Root/UnderGroup/__BuyMoreDisableButton", false);
  wire("Root/MiddelGroup/InfotmationButton", &GalleryGoldCoinGameUIController::OnInfromationClick);
  wire("Root/HelpButton", &GalleryGoldCoinGameUIController::OnHelpClick);
  wire("Root/__CloseButton", &GalleryGoldCoinGameUIController::OnCloseClick);
  // The ball row scrolls with its previous and next buttons, 150 units kept before the ball it shows.
  if (engine::GameObject* list = GalleryUi::Child(root, kScroll)) {
    auto* extension = list->GetOrAddComponent<ScrollViewExtension>();
    _scrollViewExtension = extension;
    extension->SetScrollScrollOffset(kBallScrollOffset);
    extension->SetPreviousButton(GalleryUi::ChildComponent<engine::Button>(root, kTopButton));
    extension->SetNextButton(GalleryUi::ChildComponent<engine::Button>(root, kDownButton));
  }
  InitWindows();
  RefreshWinidow();
  UpdateBoughtLottos();
  GalleryGuides::Get().StartGuiderOnBingoHelp1(*this, GalleryUi::Child(root, "Root/HelpButton"), [self] {
    if (auto* w = self.Get()) w->OnHelpClick();
  });
  auto* bus = EventDispatcher::Instance();
  tokens_.emplace_back(PauseShowLottosEvent::kType, bus->AddEventListener(PauseShowLottosEvent::kType, [self](BaseEvent& e) {
    auto* w = self.Get();
    if (auto* pause = dynamic_cast<PauseShowLottosEvent*>(&e); w && pause) w->PauseShowLottos = pause->IsPause;
  }));
  tokens_.emplace_back(kRefreshShop, bus->AddEventListener(kRefreshShop, [self](BaseEvent&) {
    if (auto* w = self.Get()) w->RefreshWinidow();
  }));
  StartRoutine(EverySecond());
}

engine::Routine GalleryGoldCoinGameUIController::EverySecond() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

void GalleryGoldCoinGameUIController::InitWindows() {
  engine::GameObject* content = GalleryUi::Child(transform(), std::string(kBallGroup) + "/__Content");
  for (int col = 0; col < BingoModel::Grid; ++col)
    for (int row = 0; row < BingoModel::Grid; ++row) {
      const int position = BingoModel::Index(row, col);
      if (position < static_cast<int>(_bingoCardCells.size())) {
        if (auto* cell = _bingoCardCells[static_cast<std::size_t>(position)].Get()) cell->Init(position);
        continue;
      }
      auto* cell = GalleryGoldCoinGameUICellController::Create(content ? content->transform() : transform());
      if (cell) cell->Init(position);
      _bingoCardCells.emplace_back(cell);
    }
}

void GalleryGoldCoinGameUIController::RefreshWinidow() {
  engine::Transform* root = transform();
  GalleryUi::SetText(root, std::string(kBuyMore) + "/__PriceText", std::to_string(Bingo()->GetNextBuyLottoPrice()));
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
    const char* anchorName = AnchorOf(pos);
    engine::GameObject* anchor =
        anchorName ? GalleryUi::Child(root, std::string(kBallGroup) + "/EffectAddGroup/" + anchorName) : nullptr;
    engine::Transform* group = GalleryUi::Child(root, kBallGroup) ? GalleryUi::Child(root, kBallGroup)->transform() : root;
    engine::Ref<GalleryGoldCoinGameUIController> self(this);
    if (!anchor) {
      _lockState = false;
    } else if (open) {
      _bingoEffectController = BingoEffectController::Create(pos, anchor->transform(), [self, group] {
        auto* w = self.Get();
        if (!w) return;
        Bingo()->CheckBingoAndCliamReward(
            [self, group](std::function<void()> showRewards) {
              auto* win = self.Get();
              if (win) win->_bingoCompletionController = BINGO_completionController::Open(group, std::move(showRewards));
            },
            [self] {
              if (auto* win = self.Get()) win->_lockState = false;
            });
      });
      AudioManager::PlaySound("sfx_coingame_bingo_get");
    } else {
      _bingoEffectController = BingoEffectController::Create(pos, anchor->transform(), {});
      if (!_bingoCompletionController.Get()) _bingoCompletionController = BINGO_completionController::Open(group, {});
      _lockState = false;
    }
  }
  GalleryUi::SetActive(root, kBuyMore, !line);
  GalleryUi::SetActive(root, kNewRound, line);
}

void GalleryGoldCoinGameUIController::UpdateBoughtLottos() {
  _currentLottos = Bingo()->GetBoughtLottos();
  engine::GameObject* content = GalleryUi::Child(transform(), kBalls);
  for (std::size_t k = _boughtLottoCells.size(); k < _currentLottos.size(); ++k) {
    auto* ball = GalleryGoldCoinGameTeeingCellController::Create(content ? content->transform() : transform());
    if (ball) ball->Init(_currentLottos[k]);
    _boughtLottoCells.emplace_back(ball);
  }
  SortLottos();
}

void GalleryGoldCoinGameUIController::SortLottos() {
  if (!_boughtLottoCells.empty())
    if (auto* last = _boughtLottoCells.back().Get()) last->ShowNewest(true);
  // An empty row asks for -1, which the extension ignores.
  if (auto* extension = _scrollViewExtension.Get())
    extension->ScrollTo(static_cast<int>(_boughtLottoCells.size()) - 1, 0.3f, extension->ScrollScrollOffset());
  GalleryUi::SetText(transform(), std::string(kScroll) + "/BottomBG/__QuantityText",
                     std::to_string(_currentLottos.size()) + "/" + std::to_string(BingoModel::TotalLottoNum));
}

void GalleryGoldCoinGameUIController::SetShowButtons(bool on) {
  for (const char* path : {kBuyMore, kTopButton, kDownButton})
    if (auto* button = GalleryUi::ChildComponent<engine::Button>(transform(), path)) button->interactable = on;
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
  for (std::size_t k = _currentLottos.size() + _addLottos.size(); k < drawn.size(); ++k) _addLottos.push_back(drawn[k]);
  _lockState = true;
  StartRoutine(ShowLottos());
}

engine::Routine GalleryGoldCoinGameUIController::ShowLottos() {
  SetShowButtons(false);
  bool first = true;
  co_await engine::EndOfFrame{};
  engine::GameObject* content = GalleryUi::Child(transform(), kBalls);
  while (!_addLottos.empty()) {
    while (PauseShowLottos) co_await engine::EndOfFrame{};
    if (!first) AudioManager::PlaySound("sfx_coingame_bingo_transform_ball");
    first = false;
    co_await engine::WaitForSeconds{0.15};
    AudioManager::PlaySound("sfx_coingame_bingo_fall_ball");
    const int number = _addLottos.front();
    _addLottos.erase(_addLottos.begin());
    _currentLottos.push_back(number);
    auto* ball = GalleryGoldCoinGameTeeingCellController::Create(content ? content->transform() : transform());
    if (ball) {
      ball->Init(number);
      ball->ShowNewest(true);
    }
    for (const auto& ref : _boughtLottoCells)
      if (auto* older = ref.Get()) older->ShowNewest(false);
    _boughtLottoCells.emplace_back(ball);
    const bool shown = IsCardCellActived(number);
    if (ball && Bingo()->IsLottoInCards(number) && !shown) ball->PlayAnimation("GalleryGoldCoinGameTeeingCell_glow");
    if (ball && _boughtLottoCells.size() <= 5) ball->PlayAnimation("GalleryGoldCoinGameTeeingCell_down");
    SortLottos();
    co_await engine::WaitForSeconds{1.4};
    if (!shown) FlyCardCell(number, ball ? ball->transform() : nullptr);
    co_await engine::WaitForSeconds{0.25};
    if (!shown) RefreshCardCell(number);
    co_await engine::WaitForSeconds{1.0};
  }
  while (PauseShowLottos) co_await engine::EndOfFrame{};
  _lockState = false;
  RefreshWinidow();
  SetShowButtons(true);
}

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

void GalleryGoldCoinGameUIController::FlyCardCell(int lotto, engine::Transform* src) {
  auto* cell = CellOf(lotto);
  if (!cell || !src || cell->Actived || !Bingo()->IsLottoActived(lotto)) return;
  cell->Fly(src->Position());
  AudioManager::PlaySound("sfx_coingame_bingo_ShinyTail");
}

void GalleryGoldCoinGameUIController::OnBuyBingoCardClick() {
  if (IsLockState()) return;
  engine::Ref<GalleryGoldCoinGameUIController> self(this);
  GalleryGoldCoinGameBuyBingoCardUIController::Open([self] {
    if (Bingo()->BuyOnceBingoCard())
      if (auto* w = self.Get()) w->RefreshWholeCard();
  });
}

void GalleryGoldCoinGameUIController::RefreshWholeCard() {
  for (const auto& ref : _boughtLottoCells)
    if (auto* ball = ref.Get()) ball->Recycle();
  _boughtLottoCells.clear();
  _currentLottos.clear();
  _addLottos.clear();
  // The old card's effects go before the new card is drawn.
  if (auto* e = _bingoEffectController.Get()) engine::Destroy(e->gameObject());
  if (auto* e = _bingoCompletionController.Get()) engine::Destroy(e->gameObject());
  _bingoEffectController = nullptr;
  _bingoCompletionController = nullptr;
  InitWindows();
  RefreshWinidow();
  UpdateBoughtLottos();
}

void GalleryGoldCoinGameUIController::UpdateTime() {
  const std::int64_t left = Bingo()->GetLeftTimeToReset();
  GalleryUi::SetText(transform(), "Root/MiddelGroup/DisplayGroup/TimerGroup/__TimerText",
                     CommonUtils::FormatLongToTimeStr(left, false));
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
  engine::GameObject* button = GalleryUi::Child(transform(), "Root/MiddelGroup/InfotmationButton");
  GalleryGoldCoinGameTipBoxUIController::Open(button ? button->transform() : nullptr);
}

void GalleryGoldCoinGameUIController::OnCloseClick() {
  if (IsLockState()) return;
  CloseWindowWithinUIMgr(true, false);
}

void GalleryGoldCoinGameUIController::OnCloseWindow(bool destroy) {
  (void)destroy;
  if (auto* panel = GalleryFunctionsListPanelController::GetUIWindow()) panel->SelectedIndex(0);
}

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
