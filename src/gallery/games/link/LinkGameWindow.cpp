/*
 * Runs the tile-linking window: it lays out pooled cells from the logic component's data, passes
 * taps on them to that component and takes the coins that start a game. The logic is added paused
 * in PrivateAwake, and its Pause flag is the one switch shared by payment, guides, the pause
 * pop-up and lost focus. Cells are stored row by row, so a position in _cells is also the tile's
 * index in the logic. DelayRefreshContent flies the box and later rebuilds the board through
 * InitContent, while a once-a-second routine keeps the clock text and the low-time sound current.
 */
#include "gallery/games/link/LinkGameWindow.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsUiRoot.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "gallery/games/link/LinkGameLogic.h"
#include "gallery/games/link/LinkGamePopups.h"
#include "gallery/ui/GalleryUiParts.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

namespace {

constexpr const char* kBoxImage = "Root/MiddelGroup/RewardGroup/BG/BoxImage";
constexpr const char* kEffect = "Root/MiddelGroup/RewardGroup/vfx_Click_003";
GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }

template <class C>
void Show(const engine::Ref<C>& part, bool on) {
  // An unset view part is skipped, so callers pass references straight from the view without
  // checking them.
  if (auto* c = part.Get()) c->gameObject()->SetActive(on);
}

void Write(const engine::Ref<engine::Text>& t, const std::string& text) {
  if (auto* txt = t.Get()) txt->SetText(text);
}

// A tap through the game's click listener (the input shield, the action at the frame's end).
template <class Self>
void OnTap(const engine::Ref<engine::Button>& button, Self* self, void (Self::*handler)()) {
  // The listener keeps a Ref and looks the object up again at the tap, so the handler is skipped
  // once the Ref yields nothing.
  engine::Ref<Self> ref(self);
  CommonUtils::AddClickListener(button.Get(), [ref, handler] {
    if (auto* s = ref.Get()) (s->*handler)();
  });
}

}  // namespace

// ---- a tile ----

GallerySameConnectionCellController* GallerySameConnectionCellController::Create(engine::Transform* parent) {
  // A spawned cell may be a reused one that still has the index, icon and groups of an earlier
  // board, so Init has to follow before it is shown as a tile.
  auto* cell = ObjectPoolManager::Spawn<GallerySameConnectionCellController>(kLayout, parent ? parent->gameObject() : nullptr);
  if (cell) cell->Bind();
  return cell;
}

void GallerySameConnectionCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void GallerySameConnectionCellController::Recycle() { ObjectPoolManager::Recycle(gameObject()); }

void GallerySameConnectionCellController::Bind() {
  // Create calls Bind on each spawn; the flag keeps a reused cell from searching its children and
  // adding its tap listener again.
  if (bound_) return;
  bound_ = true;
  _view.FindChildren(transform(), true);
  OnTap(_view.SelectButtonButton, this, &GallerySameConnectionCellController::OnLinkClick);
}

void GallerySameConnectionCellController::Play(const char* state) {
  auto* animator = _view.Animator.Get();
  // A state that the animator lacks is skipped, so a layout may leave out any of the named states.
  if (animator && animator->HasState(state)) animator->Play(state, 0.0f);
}

void GallerySameConnectionCellController::Init(int index, LinkGameLogic* model) {
  Index = index;
  _linkGameLogic = model;
  // Without a model the cell is drawn from a default-constructed record instead of failing.
  const LinkGameCellData data = model ? model->GetCellData(index) : LinkGameCellData{};
  // Data of -1 marks the box tile, which swaps the normal group for the special one; other values
  // select the icon of their kind.
  const bool box = data.Data == -1;
  Show(_view.__NormalGroupRectTransform, !box);
  Show(_view.__SpecialGroupRectTransform, box);
  if (auto* icon = _view.__IconImageImage.Get())
    icon->SetSprite(box ? LinkGameModel::GetBoxIcon() : LinkGameModel::GetCellIcon(data.Data));
  // A pooled cell may come back from a cleared tile of an earlier board.
  Show(_view.__IconImageRectTransform, data.CellState != LinkGameCellData::State::Linked);
}

void GallerySameConnectionCellController::OnLinkClick() {
  auto* logic = _linkGameLogic.Get();
  // While Pause is set a tap does nothing at all, not even a sound. The guide callbacks therefore
  // have to lift the pause before they call this method themselves.
  if (!logic || logic->Pause) return;
  AudioManager::PlaySound("sfx_tile_tap");
  // The state is read before Link gets the tap. Only a tile in the Init state plays "down", but
  // Link is called whatever the state, so the logic decides what a repeated tap means.
  if (logic->GetCellData(Index).CellState == LinkGameCellData::State::Init) Play("down");
  logic->Link(Index);
}

// ---- the window ----

GallerySameConnectionUIController* GallerySameConnectionUIController::Open() {
  return UIManager::Instance()->OpenWindow<GallerySameConnectionUIController>(kPath, UIWindowType::PopupTip);
}

GallerySameConnectionUIController* GallerySameConnectionUIController::Get() {
  // Yields null when there is no UI manager or the window is not open; unlike Open, it never opens
  // the window.
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<GallerySameConnectionUIController>(kPath);
}

// The order matters: InitContent returns early without the logic component, and it uses the box
// image and effect looked up just before it.
void GallerySameConnectionUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  OnTap(_view.__CloseButtonButton, this, &GallerySameConnectionUIController::OnCloseClick);
  auto* logic = gameObject()->AddComponent<Corvane::LinkGameLogic>();
  _linkGameLogic = logic;
  // The board is visible from the start, but play is held until OnBuyClick clears this flag.
  logic->Pause = true;
  Write(_view.__PriceTextText, std::to_string(Configs()->LinkGamecoinConsume()));
  OnTap(_view.__BuyMoreButtonButton, this, &GallerySameConnectionUIController::OnBuyClick);
  OnTap(_view.__SuspendButtonButton, this, &GallerySameConnectionUIController::OnPauseClick);
  OnTap(_view.HelpButtonButton, this, &GallerySameConnectionUIController::OnHelpClick);
  OnTap(_view.InfotmationButtonButton, this, &GallerySameConnectionUIController::OnInformationClick);
  if (engine::GameObject* effect = GalleryUi::Child(transform(), kEffect)) _lvEffect = effect->transform();
  _lvBoxImage = GalleryUi::ChildComponent<engine::Image>(transform(), kBoxImage);
  InitContent();
  StartRoutine(EverySecond());
}

engine::Routine GallerySameConnectionUIController::EverySecond() {
  while (true) {
    // The update comes before the wait, so the clock text is written on the first pass and not a
    // second later.
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

GallerySameConnectionCellController* GallerySameConnectionUIController::Cell(int index) const {
  // Null means either an index off the board or a slot whose cell could not be spawned, which lets
  // Link and Up take any index.
  return index >= 0 && index < static_cast<int>(_cells.size()) ? _cells[static_cast<std::size_t>(index)].Get() : nullptr;
}

void GallerySameConnectionUIController::Link(int index) {
  if (auto* c = Cell(index)) c->Link();
}

void GallerySameConnectionUIController::Up(int index) {
  if (auto* c = Cell(index)) c->Up();
}

void GallerySameConnectionUIController::InitContent() {
  auto* logic = LinkGameLogic();
  if (!logic) return;
  const int n = logic->Dimension();
  // Sizes 5 and 7 have their own containers; every other size uses the three-tile one.
  const engine::Ref<engine::RectTransform>& picked = n == 5   ? _view.__FiveContentRectTransform
                                                     : n == 7 ? _view.__SevenContentRectTransform
                                                              : _view.__ThreeContentRectTransform;
  // All three containers are hidden before one is shown, because a rebuild may change the board
  // size and the former container would stay on screen.
  Show(_view.__ThreeContentRectTransform, false);
  Show(_view.__FiveContentRectTransform, false);
  Show(_view.__SevenContentRectTransform, false);
  Show(picked, true);
  // If the chosen container is absent, the cells are placed under the window itself.
  engine::Transform* container = picked.Get() ? static_cast<engine::Transform*>(picked.Get()) : transform();
  // Old cells go back to the pool before new ones are requested, so the same objects can serve the
  // next board.
  for (const auto& ref : _cells)
    if (auto* c = ref.Get()) c->Recycle();
  _cells.clear();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      auto* cell = GallerySameConnectionCellController::Create(container);
      if (cell) {
        // Index is row times size plus column: on a board of 5, row 2 and column 3 give 3 + 2 * 5
        // = 13.
        cell->Init(j + i * n, logic);
        cell->Appear();
      }
      // A failed spawn is stored as an empty entry. Skipping it would shift the later cells, and
      // Cell(index) would return the wrong tile.
      _cells.emplace_back(cell);
    }
  // The label counts levels cleared, one less than the current id: level 1 shows 0 and level 4
  // shows 3.
  Write(_view.__LevelTextText, std::to_string(logic->LinkGameId() - 1));
  if (auto* box = _lvBoxImage.Get()) {
    // On the first level the chest has its own sprite; from level 2 on it shows the same icon as
    // the board's box tile, and the effect below is replayed.
    if (logic->LinkGameId() > 1)
      box->SetSprite(LinkGameModel::GetBoxIcon());
    else
      box->SetSprite(LinkGameModel::kAtlas, "LinkGameCards_Box0");
  }
  if (logic->LinkGameId() > 1)
    if (auto* effect = _lvEffect.Get()) {
      // Replays the chest's effect.
      effect->gameObject()->SetActive(false);
      effect->gameObject()->SetActive(true);
    }
}

void GallerySameConnectionUIController::DelayRefreshContent(float delay) {
  // The cells on screen still show the cleared board: its box sits at their centre.
  engine::Transform* from = nullptr;
  // Sizes are odd for the named containers, so this is the middle tile: 25 cells give (25 - 1) / 2
  // = 12, which is row 2, column 2.
  if (!_cells.empty())
    if (auto* centre = _cells[(_cells.size() - 1) / 2].Get()) from = centre->transform();
  auto* box = _lvBoxImage.Get();
  // The flight gets 0.05 less than the refresh delay, so a delay of 1 gives 0.95 and it ends
  // before the cells are replaced. If either end point is missing, only the flight is dropped; the
  // sound and the rebuild still happen.
  if (from && box)
    if (auto* fly = FlyBoxController::Open()) fly->Init(delay - 0.05f, from->Position(), box->transform()->Position());
  AudioManager::PlaySound("sfx_tile_boxfly");
  StartRoutine(RefreshLater(delay));
}

void GallerySameConnectionUIController::CheckGuideBox() {
  auto* logic = LinkGameLogic();
  if (!logic || WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_LinkGameGuideBox)) return;
  // The clock and taps stay held until the guide calls one of its two callbacks, which both lead
  // to Resume.
  logic->Pause = true;
  engine::Ref<GallerySameConnectionUIController> self(this);
  auto resume = [self] {
    if (auto* w = self.Get()) w->Resume();
  };
  auto* box = _lvBoxImage.Get();
  StartRoutine(
      LinkGameModel::GuideBox(engine::Ref<engine::GameObject>(box ? box->gameObject() : nullptr), resume, resume));
}

void GallerySameConnectionUIController::Resume() {
  if (auto* logic = LinkGameLogic()) logic->Pause = false;
}

void GallerySameConnectionUIController::CheckFirstPlayGuide() {
  auto* logic = LinkGameLogic();
  if (!logic || WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_LinkGameGuide)) return;
  // Tile A is the first cell, tile B the first other cell of its kind.
  const int kind = logic->GetCellData(0).Data;
  int second = -1;
  // Finds the lowest-indexed untouched twin of tile 0. With kinds 3, 1, 3 in the first cells,
  // second becomes 2.
  for (const auto& cell : logic->Cells())
    if (cell.Index != 0 && cell.Data == kind && cell.CellState == LinkGameCellData::State::Init) {
      second = cell.Index;
      break;
    }
  auto* first = Cell(0);
  // A box in the first place (-1), a missing twin or a missing cell ends the guide before Pause is
  // set, so the paid game simply runs on.
  if (kind < 1 || second < 0 || !first) return;
  logic->Pause = true;
  engine::Ref<GallerySameConnectionUIController> self(this);
  auto resume = [self] {
    if (auto* w = self.Get()) w->Resume();
  };
  StartRoutine(LinkGameModel::GuideCell1(engine::Ref<engine::GameObject>(first->gameObject()),
                                         [self, second] {
                                           auto* w = self.Get();
                                           if (!w || !w->LinkGameLogic()) return;
                                           // OnLinkClick ignores taps while paused, so the pause
                                           // is lifted just for this call and set again before the
                                           // second tile is pointed out.
                                           w->Resume();
                                           if (auto* a = w->Cell(0)) a->OnLinkClick();
                                           w->LinkGameLogic()->Pause = true;
                                           w->GuideSecondTile(second);
                                         },
                                         resume));
}

void GallerySameConnectionUIController::GuideSecondTile(int second) {
  auto* tile = Cell(second);
  engine::Ref<GallerySameConnectionUIController> self(this);
  auto resume = [self] {
    if (auto* w = self.Get()) w->Resume();
  };
  StartRoutine(LinkGameModel::GuideCell2(engine::Ref<engine::GameObject>(tile ? tile->gameObject() : nullptr),
                                         [self, second, resume] {
                                           auto* w = self.Get();
                                           if (!w || !w->LinkGameLogic()) return;
                                           // Same brief lift of the pause as for the first tile.
                                           // The game then stays held through the closing text,
                                           // until GuideDes calls resume.
                                           w->Resume();
                                           if (auto* b = w->Cell(second)) b->OnLinkClick();
                                           w->LinkGameLogic()->Pause = true;
                                           w->StartRoutine(LinkGameModel::GuideDes(resume, resume));
                                         },
                                         resume));
}

void GallerySameConnectionUIController::OnHelpClick() { GallerySameConnectionHelpController::Open(); }

void GallerySameConnectionUIController::OnInformationClick() { GallerySameConnectionTipsUIController::Open(); }

engine::Routine GallerySameConnectionUIController::RefreshLater(float delay) {
  // The cleared board stays on screen during this wait, since nothing touches _cells until
  // InitContent.
  co_await engine::WaitForSeconds{delay};
  InitContent();
  AudioManager::PlaySound("sfx_tile_refresh");
}

void GallerySameConnectionUIController::Update() {
  auto* logic = LinkGameLogic();
  // The lower bound of 1 keeps a zero or negative configured time from being used as the divisor.
  // With a full time of 60, 45 left fills both images to 0.75.
  const float full = static_cast<float>(std::max(1, Configs()->LinkGameTime()));
  const float fill = logic ? logic->Time / full : 0.0f;
  for (auto* image : {_view.__CountDownClockImageImage.Get(), _view.__CountDownImageImage.Get()})
    if (image) image->SetFillAmount(fill);
}

void GallerySameConnectionUIController::UpdateTime() {
  auto* logic = LinkGameLogic();
  if (!logic) return;
  // The text drops the fraction while the colour test keeps it: 9.7 left reads 9 in red, and
  // exactly 10 is still white.
  Write(_view.CountDownBGLeft__TextText, std::to_string(static_cast<int>(logic->Time)));
  if (auto* text = _view.CountDownBGLeft__TextText.Get())
    text->color = logic->Time < 10 ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  TryPlayTimeSound();
}

void GallerySameConnectionUIController::TryPlayTimeSound() {
  auto* logic = LinkGameLogic();
  // This is called every second, so an id other than -1 blocks a second copy of the sound. A
  // paused game does not start it either.
  if (_soundId != -1 || !logic || logic->Time >= 10 || logic->Pause) return;
  _soundId = AudioManager::PlaySound("sfx_tile_10s", true);
}

void GallerySameConnectionUIController::TryStopTimeSound() {
  if (_soundId == -1) return;
  AudioManager::StopSoundById(_soundId);
  _soundId = -1;
}

void GallerySameConnectionUIController::OnGameEnd() {
  if (auto* logic = LinkGameLogic()) Write(_view.__LevelTextText, std::to_string(logic->LinkGameId() - 1));
  TryStopTimeSound();
}

// Undoes the button swap made by OnBuyClick, so that the next game has to be paid for again. Pause
// is not touched here.
void GallerySameConnectionUIController::OnReset() {
  Show(_view.__BuyMoreButtonRectTransform, true);
  Show(_view.__SuspendButtonRectTransform, false);
  TryStopTimeSound();
}

void GallerySameConnectionUIController::OnBuyClick() {
  auto* logic = LinkGameLogic();
  if (!logic) return;
  const int price = Configs()->LinkGamecoinConsume();
  auto* coins = CoinModel::Instance();
  // Exactly the price is enough. With less, no coins are taken and the game stays paused behind
  // the offer.
  if (coins->CoinNumber() < price) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title");
    data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_fragment_description1");
    data.OKCallback = [] { RestaurantUtils::FindLevelNewest(); };
    NoticeController::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  // A configured price of zero or below makes the game free and records no spending.
  if (price >= 1) coins->CostCoin(price, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_LINKGAME_PLAY));
  logic->Pause = false;
  Show(_view.__BuyMoreButtonRectTransform, false);
  Show(_view.__SuspendButtonRectTransform, true);
  // Must come after Pause is cleared: the guide may set it again, and clearing it afterwards would
  // let the clock run during the guide.
  CheckFirstPlayGuide();
}

void GallerySameConnectionUIController::OnPauseClick() {
  auto* logic = LinkGameLogic();
  if (!logic) return;
  logic->Pause = true;
  pauseOpen_ = true;
  NoticeUIData data;
  data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_pause_desc_text");
  data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_button_continue");
  data.HasCancelButton = true;
  data.HasCloseButton = false;
  data.CancelButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_signin_discard_text");
  engine::Ref<GallerySameConnectionUIController> self(this);
  data.OKCallback = [self] {
    auto* w = self.Get();
    if (!w || !w->LinkGameLogic()) return;
    // Pause is cleared before TryPlayTimeSound, which refuses to start while it is set. The direct
    // call saves waiting for the next one-second update.
    w->pauseOpen_ = false;
    w->LinkGameLogic()->Pause = false;
    w->TryPlayTimeSound();
  };
  data.CancelCallback = [self] {
    auto* w = self.Get();
    if (!w || !w->LinkGameLogic()) return;
    w->pauseOpen_ = false;
    // Giving up leaves Pause set here and hands the ending to the logic component.
    w->LinkGameLogic()->OnGameEnd();
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
  TryStopTimeSound();
}

void GallerySameConnectionUIController::OnApplicationFocus(bool focused) {
  auto* logic = LinkGameLogic();
  // A game that is already paused, be it unpaid, in a guide or under the pop-up, gets no further
  // pop-up when focus is lost.
  if (!focused && logic && !logic->Pause) OnPauseClick();
}

void GallerySameConnectionUIController::OnDestroy() {
  TryStopTimeSound();
  // With the pool's low cap, the cells and their atlas are released with the window; otherwise the
  // cells are recycled for the next opening.
  if (ObjectPoolManager::Instance().lowCap()) {
    GallerySameConnectionCellController::Clear();
    // Nothing under the window holds a picture of the atlas any more when it is unloaded.
    for (auto* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) image->SetSprite(nullptr);
    // The manager may not exist while things are being torn down, so its presence is checked
    // before Instance is used.
    if (CorvaneKit::Asset::ResourcesManager::HasInstance())
      CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(LinkGameModel::kAtlas);
  } else {
    for (const auto& ref : _cells)
      if (auto* c = ref.Get()) c->Recycle();
  }
  _cells.clear();
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace Corvane
