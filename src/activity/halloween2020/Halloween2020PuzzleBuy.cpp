#include "activity/halloween2020/Halloween2020PuzzleBuy.h"

#include <any>
#include <string>
#include <utility>

#include "account/share/ShareModel.h"
#include "activity/album/GalleryActivityModel.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "activity/seasonal/SeasonalRewardPuzzle.h"
#include "activity/seasonal/SeasonalRewardShare.h"
#include "activity/ui/ActivityUiSupport.h"
#include "app/AudioManager.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020PuzzleBuyController, Halloween2020PuzzleBuyController);

namespace Corvane {

namespace {

using namespace easter2020ui;
using halloween2020ui::Show;

constexpr double kRevealSeconds = 1.5;


Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }


bool Owned(int cardId) { return GalleryActivityModelManager::Instance()->IsMyCard(cardId); }

using seasonalhub::Arg;
using seasonalhub::PlayOn;

}  // namespace

Halloween2020PuzzleBuyController* Halloween2020PuzzleBuyController::Open(int cardId, bool showGet, int level,
                                                                         bool gold) {
  return UIManager::Instance()->OpenWindow<Halloween2020PuzzleBuyController>(
      M().GetResFolder() + "/" + kName, UIWindowType::PopupTip,
      {std::any(cardId), std::any(showGet), std::any(level), std::any(gold)});
}

Halloween2020PuzzleBuyController::View::View() {
  BindPieces(kPaths);
  Bind(kCost, CostButton);
  Bind(kPrice, PriceText);
  BindButtons(kPaths);
}

void Halloween2020PuzzleBuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  engine::Ref<Halloween2020PuzzleBuyController> self = this;
  auto on = [self](void (Halloween2020PuzzleBuyController::*fn)()) {
    return [self, fn] {
      if (self && !self->closing_) ((*self.Get()).*fn)();
    };
  };
  WireButton(_view.ReturnButton.Get(), on(&Halloween2020PuzzleBuyController::OnCloseClick));
  WireButton(_view.CostButton.Get(), on(&Halloween2020PuzzleBuyController::OnClickBuy));
  WireButton(_view.ShareButton.Get(), on(&Halloween2020PuzzleBuyController::OnClickShare));
  Show(Go(_view.ShareButton), false);
  WireButton(_view.CheckButton.Get(), on(&Halloween2020PuzzleBuyController::OnClickGallery));
  Show(Go(_view.CheckButton), false);
}

void Halloween2020PuzzleBuyController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  closing_ = false;
  if (_view.ROOT) CommonUtils::TweenOpen(_view.ROOT.Get());
  Init(Arg<int>(args, 0, 0), Arg<bool>(args, 1, false));
  m_level = Arg<int>(args, 2, 0);
  m_gold = Arg<bool>(args, 3, false);
  ListenAlbumRefresh(this, &Halloween2020PuzzleBuyController::OnRefresh, listening_, true);
}

void Halloween2020PuzzleBuyController::OnCloseWindow(bool destroy) {
  (void)destroy;
  ListenAlbumRefresh(this, &Halloween2020PuzzleBuyController::OnRefresh, listening_, false);
}

void Halloween2020PuzzleBuyController::OnRefresh(BaseEvent& e) {
  (void)e;
  if (!closing_) OnGotNewCard();
}

void Halloween2020PuzzleBuyController::Init(int cardId, bool showGet) {
  cardId_ = cardId;
  _activityCard = M().Sheets().GetCardConfig(cardId);
  const int price = _activityCard ? _activityCard->RedeemPrice() : 0;
  Halloween2020ActivityBI::ShowBuy(cardId, M().Bell() >= price);
  SetText(_view.PriceText.Get(), std::to_string(price));

  auto album = M().GetGalleryActivityModel();
  const auto* cards = album ? &album->Cards() : nullptr;
  const int count = cards ? static_cast<int>(cards->size()) : 0;
  engine::GameObject* mask = _view.Mask.Get();
  _cells.clear();
  for (int i = 0; i < count && i < kPieces; ++i)
    if (auto* cell = AttachPuzzleCell<GalleryThanksgivingCell>(_view.Piece[i].Get(), mask, Go(_view.ShareButton),
                                                               Go(_view.CheckButton)))
      _cells.emplace_back(cell);
  Show(mask, true);
  if (mask) mask->transform()->SetSiblingIndex(998);

  const bool finished = M().AllStagesClaimed();
  bool chosenShown = false;
  for (size_t k = 0; cards && k < cards->size() && k < _cells.size(); ++k) {
    GalleryThanksgivingCell* cell = _cells[k].Get();
    if (!cell || !(*cards)[k]) continue;
    cell->Init((*cards)[k], true);
    const bool chosen = (*cards)[k]->CardId() == cardId;
    Show(cell->selectedState.Get(), chosen);
    Show(cell->gameObject(), true);
    if (!chosen) continue;
    chosenShown = true;
    cell->transform()->SetSiblingIndex(999);
    if (finished) {
      Show(Go(_view.CostButton), false);
      PlayOn(cell->gameObject(), "PuzzleBuy_complete");
      Show(mask, false);
    } else {
      Show(Go(_view.CostButton), true);
      PlayOn(cell->gameObject(), "PuzzleBuy_appear");
    }
  }
  if (!chosenShown) engine::Debug::LogWarning("Halloween2020PuzzleBuy: card " + std::to_string(cardId) + " has no piece");
  // A card granted by the track has no price.
  if (showGet || !_activityCard) Show(Go(_view.CostButton), false);
}

void Halloween2020PuzzleBuyController::OnClickBuy() {
  if (!_activityCard || Owned(cardId_)) return;
  const int price = _activityCard->RedeemPrice();
  if (M().Bell() < price) {
    Halloween2020LackOfResourcesController::Open(cardId_);
    return;
  }
  M().ChangeBell(-price, Halloween2020ActivityBI::RedeemCardItemChangeReason(cardId_));
  GalleryActivityModelManager::Instance()->SaveCard(cardId_, false);
  AudioManager::PlaySound("sfx_snow_use");
  OnGotNewCard();
}

void Halloween2020PuzzleBuyController::OnGotNewCard() {
  if (!Owned(cardId_)) return;
  if (GalleryThanksgivingCell* cell = CellOf(cardId_)) {
    PlayOn(cell->gameObject(), "PuzzleBuy_complete");
    StartRoutine(RevealLater(cell));
  }
  Show(Go(_view.CostButton), false);
  Show(_view.Mask.Get(), false);
}

engine::Routine Halloween2020PuzzleBuyController::RevealLater(engine::Ref<GalleryThanksgivingCell> cell) {
  co_await engine::WaitForSeconds{kRevealSeconds};
  if (!cell) co_return;
  Show(cell->normalState.Get(), true);
  Show(cell->disabledState.Get(), false);
}

void Halloween2020PuzzleBuyController::OnClickShare() {
  Halloween2020ActivityBI::ClickShare();
  using Picture = Halloween2020ShareController;
  ShareModel::Instance()->ShareHalloween2020<Picture>(AlbumShareFill<Picture>(M().GetGalleryActivityModel()));
}

void Halloween2020PuzzleBuyController::OnClickGallery() {
  auto album = M().GetGalleryActivityModel();
  UIManager::Instance()->CloseAllWindows(true);
  if (album) OpenAlbumWindow(*album);
}

void Halloween2020PuzzleBuyController::OnCloseClick() {
  closing_ = true;
  const int cardId = cardId_;
  const int level = m_level;
  const bool gold = m_gold;
  engine::Ref<Halloween2020PuzzleBuyController> self = this;
  auto finish = [self, cardId, level, gold] {
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (Owned(cardId))
      EventDispatcher::Instance()->DispatchEvent(
          std::make_shared<GalleryRefreshMainUIEvent>(cardId, level == 1 && !gold));
    activityui::Dispatch(Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI, {0, level, gold});
  };
  if (_view.ROOT) CommonUtils::TweenClose(_view.ROOT.Get(), finish);
  else finish();
}

const AlbumShareSeason& Halloween2020ShareController::Season() const {
  static const AlbumShareSeason* season = FindAlbumShareSeason("ShareHalloween2020");
  static const AlbumShareSeason fallback{"GalleryHalloween2020ShareController", "ShareHalloween2020",
                                         "GallerySpringFestivalShare", 20, true};
  return season ? *season : fallback;
}

}  // namespace Corvane
