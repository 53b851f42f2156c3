#include "gallery/games/link/LinkGameWindow.h"

#include <string>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/ObjectPoolManager.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/CoinModel.h"
#include "engine/GameObject.h"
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
constexpr const char* kDisplay = "Root/MiddelGroup/DisplayGroup/";
constexpr const char* kBuy = "Root/UnderGroup/BuyGroup/__BuyMoreButton";
constexpr const char* kSuspend = "Root/__SuspendButton";
constexpr const char* kBoxImage = "Root/MiddelGroup/RewardGroup/BG/BoxImage";
GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }
}  // namespace

// ---- a tile ----

GallerySameConnectionCellController* GallerySameConnectionCellController::Create(engine::Transform* parent) {
  auto* cell = ObjectPoolManager::Spawn<GallerySameConnectionCellController>(kLayout, parent ? parent->gameObject() : nullptr);
  if (cell) cell->Bind();
  return cell;
}

void GallerySameConnectionCellController::Clear() { ObjectPoolManager::DestroyAllWithRes(kLayout); }

void GallerySameConnectionCellController::Recycle() { ObjectPoolManager::Recycle(gameObject()); }

void GallerySameConnectionCellController::Bind() {
  if (bound_) return;
  bound_ = true;
  engine::Ref<GallerySameConnectionCellController> self(this);
  GalleryUi::OnClick(transform(), "Root/__NormalGroup/SelectButton", [self] {
    if (auto* c = self.Get()) c->OnLinkClick();
  });
}

void GallerySameConnectionCellController::Play(const char* state) {
  auto* animator = gameObject()->GetComponent<engine::Animator>();
  if (animator && animator->HasState(state)) animator->Play(state, 0.0f);
}

void GallerySameConnectionCellController::Init(int index, LinkGameLogic* model) {
  Index = index;
  _linkGameLogic = model;
  const LinkGameCellData data = model ? model->GetCellData(index) : LinkGameCellData{};
  const bool box = data.Data == -1;
  GalleryUi::SetActive(transform(), "Root/__NormalGroup", !box);
  GalleryUi::SetActive(transform(), "Root/__SpecialGroup", box);
  auto* icon = GalleryUi::ChildComponent<engine::Image>(transform(), "Root/__NormalGroup/BG/__IconImage");
  if (icon)
    icon->SetSprite(LinkGameModel::kAtlas, box ? LinkGameModel::BoxIconName() : LinkGameModel::CellIconName(data.Data));
  GalleryUi::SetActive(transform(), "Root/__NormalGroup/BG/__IconImage",
                       data.CellState != LinkGameCellData::State::Linked);
}

void GallerySameConnectionCellController::OnLinkClick() {
  auto* logic = _linkGameLogic.Get();
  if (!logic || logic->Pause) return;
  AudioManager::PlaySound("sfx_tile_tap");
  if (logic->GetCellData(Index).CellState == LinkGameCellData::State::Init) Play("down");
  logic->Link(Index);
}

// ---- the window ----

GallerySameConnectionUIController* GallerySameConnectionUIController::Open() {
  return UIManager::Instance()->OpenWindow<GallerySameConnectionUIController>(kPath, UIWindowType::PopupTip);
}

GallerySameConnectionUIController* GallerySameConnectionUIController::Get() {
  if (!UIManager::HasInstance() || !UIManager::Instance()->IsWindowOpen(kPath)) return nullptr;
  return UIManager::Instance()->GetUIWindow<GallerySameConnectionUIController>(kPath);
}

void GallerySameConnectionUIController::PrivateAwake() {
  engine::Ref<GallerySameConnectionUIController> self(this);
  auto wire = [&](const char* path, void (GallerySameConnectionUIController::*handler)()) {
    GalleryUi::OnClick(transform(), path, [self, handler] {
      if (auto* w = self.Get()) (w->*handler)();
    });
  };
  wire("Root/__CloseButton", &GallerySameConnectionUIController::OnCloseClick);
  auto* logic = gameObject()->AddComponent<LinkGameLogic>();
  _linkGameLogic = logic;
  logic->Pause = true;
  LinkGameView& view = logic->View;
  view.playClear = [self](int index) {
    auto* w = self.Get();
    if (auto* c = w ? w->Cell(index) : nullptr) c->Link();
  };
  view.playRaise = [self](int index) {
    auto* w = self.Get();
    if (auto* c = w ? w->Cell(index) : nullptr) c->Up();
  };
  view.refreshBoard = [self](float delay) {
    if (auto* w = self.Get()) w->DelayRefreshContent(delay);
  };
  view.showLevel = [self](int) {
    if (auto* w = self.Get()) w->OnGameEnd();
  };
  view.stopLowTimeSound = [self] {
    if (auto* w = self.Get()) w->TryStopTimeSound();
  };
  view.onReset = [self] {
    if (auto* w = self.Get()) w->OnReset();
  };
  view.holdPause = [self] {
    auto* w = self.Get();
    return w && w->pauseOpen_;
  };
  view.openContinue = [](std::function<void()> revive, std::function<void()> giveUp, int left) {
    if (auto* popup = GallerySameConnectionContinueUIController::Open())
      popup->Init(std::move(revive), std::move(giveUp), left);
    else if (giveUp)
      giveUp();
  };
  GalleryUi::SetText(transform(), std::string(kBuy) + "/__PriceText", std::to_string(Configs()->LinkGamecoinConsume()));
  wire(kBuy, &GallerySameConnectionUIController::OnBuyClick);
  wire(kSuspend, &GallerySameConnectionUIController::OnPauseClick);
  wire("Root/MiddelGroup/HelpButton", &GallerySameConnectionUIController::OnHelpClick);
  wire("Root/MiddelGroup/InfotmationButton", &GallerySameConnectionUIController::OnInformationClick);
  OnReset();
  StartRoutine(EverySecond());
}

engine::Routine GallerySameConnectionUIController::EverySecond() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

GallerySameConnectionCellController* GallerySameConnectionUIController::Cell(int index) const {
  return index >= 0 && index < static_cast<int>(_cells.size()) ? _cells[static_cast<std::size_t>(index)].Get() : nullptr;
}

void GallerySameConnectionUIController::InitContent() {
  auto* logic = Logic();
  if (!logic) return;
  const int n = logic->Dimension();
  const std::string picked = n == 5 ? "__FiveContent" : n == 7 ? "__SevenContent" : "__ThreeContent";
  for (const char* name : {"__ThreeContent", "__FiveContent", "__SevenContent"})
    GalleryUi::SetActive(transform(), std::string(kDisplay) + name, false);
  GalleryUi::SetActive(transform(), std::string(kDisplay) + picked, true);
  engine::GameObject* container = GalleryUi::Child(transform(), std::string(kDisplay) + picked);
  for (const auto& ref : _cells)
    if (auto* c = ref.Get()) c->Recycle();
  _cells.clear();
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      auto* cell = GallerySameConnectionCellController::Create(container ? container->transform() : transform());
      if (cell) {
        cell->Init(j + i * n, logic);
        cell->Appear();
      }
      _cells.emplace_back(cell);
    }
  GalleryUi::SetText(transform(), "Root/MiddelGroup/RewardGroup/BG/__LevelText", std::to_string(logic->LinkGameId() - 1));
  if (auto* box = GalleryUi::ChildComponent<engine::Image>(transform(), kBoxImage))
    box->SetSprite(LinkGameModel::kAtlas, logic->LinkGameId() > 1 ? LinkGameModel::BoxIconName() : "LinkGameCards_Box0");
  if (logic->LinkGameId() > 1) {
    // Replays the chest's effect.
    const std::string effect = "Root/MiddelGroup/RewardGroup/vfx_Click_003";
    GalleryUi::SetActive(transform(), effect, false);
    GalleryUi::SetActive(transform(), effect, true);
  }
}

void GallerySameConnectionUIController::DelayRefreshContent(float delay) {
  // The cells on screen still show the cleared board: its box sits at their centre.
  engine::Transform* from = nullptr;
  if (!_cells.empty())
    if (auto* centre = _cells[(_cells.size() - 1) / 2].Get()) from = centre->transform();
  engine::GameObject* box = GalleryUi::Child(transform(), kBoxImage);
  if (from && box)
    if (auto* fly = FlyBoxController::Open())
      fly->Init(delay - 0.05f, from->Position(), box->transform()->Position());
  AudioManager::PlaySound("sfx_tile_boxfly");
  StartRoutine(RefreshLater(delay));
}

void GallerySameConnectionUIController::CheckGuideBox() {
  auto* logic = Logic();
  if (!logic || WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_LinkGameGuideBox)) return;
  logic->Pause = true;
  engine::Ref<GallerySameConnectionUIController> self(this);
  auto resume = [self] {
    if (auto* w = self.Get()) w->Resume();
  };
  StartRoutine(LinkGameModel::GuideBox(engine::Ref<engine::GameObject>(GalleryUi::Child(transform(), kBoxImage)),
                                       resume, resume));
}

void GallerySameConnectionUIController::Resume() {
  if (auto* logic = Logic()) logic->Pause = false;
}

void GallerySameConnectionUIController::CheckFirstPlayGuide() {
  auto* logic = Logic();
  if (!logic || WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_LinkGameGuide)) return;
  // Tile A is the first cell, tile B the first other cell of its kind.
  const int kind = logic->GetCellData(0).Data;
  int second = -1;
  for (const auto& cell : logic->Cells())
    if (cell.Index != 0 && cell.Data == kind && cell.CellState == LinkGameCellData::State::Init) {
      second = cell.Index;
      break;
    }
  auto* first = Cell(0);
  if (kind < 1 || second < 0 || !first) return;
  logic->Pause = true;
  engine::Ref<GallerySameConnectionUIController> self(this);
  auto resume = [self] {
    if (auto* w = self.Get()) w->Resume();
  };
  StartRoutine(LinkGameModel::GuideCell1(engine::Ref<engine::GameObject>(first->gameObject()),
                                         [self, second] {
                                           auto* w = self.Get();
                                           if (!w || !w->Logic()) return;
                                           w->Resume();
                                           if (auto* a = w->Cell(0)) a->OnLinkClick();
                                           w->Logic()->Pause = true;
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
                                           if (!w || !w->Logic()) return;
                                           w->Resume();
                                           if (auto* b = w->Cell(second)) b->OnLinkClick();
                                           w->Logic()->Pause = true;
                                           w->StartRoutine(LinkGameModel::GuideDes(resume, resume));
                                         },
                                         resume));
}

void GallerySameConnectionUIController::OnHelpClick() { GallerySameConnectionHelpController::Open(); }

void GallerySameConnectionUIController::OnInformationClick() { GallerySameConnectionTipsUIController::Open(); }

engine::Routine GallerySameConnectionUIController::RefreshLater(float delay) {
  co_await engine::WaitForSeconds{delay};
  InitContent();
  AudioManager::PlaySound("sfx_tile_refresh");
}

void GallerySameConnectionUIController::Update() {
  auto* logic = Logic();
  const float full = static_cast<float>(std::max(1, Configs()->LinkGameTime()));
  for (const char* path : {"CountDownGroup/CountDownBGLeft/__CountDownClockImage", "CountDownGroup/CountDownBGRight/__CountDownImage"})
    if (auto* image = GalleryUi::ChildComponent<engine::Image>(transform(), std::string(kDisplay) + path))
      image->SetFillAmount(logic ? logic->Time / full : 0.0f);
}

void GallerySameConnectionUIController::UpdateTime() {
  auto* logic = Logic();
  if (!logic) return;
  const std::string path = std::string(kDisplay) + "CountDownGroup/CountDownBGLeft/__Text";
  GalleryUi::SetText(transform(), path, std::to_string(static_cast<int>(logic->Time)));
  if (auto* text = GalleryUi::ChildComponent<engine::Text>(transform(), path))
    text->color = logic->Time < 10 ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  TryPlayTimeSound();
}

void GallerySameConnectionUIController::TryPlayTimeSound() {
  auto* logic = Logic();
  if (_soundId != -1 || !logic || logic->Time >= 10 || logic->Pause) return;
  _soundId = AudioManager::PlaySound("sfx_tile_10s", true);
}

void GallerySameConnectionUIController::TryStopTimeSound() {
  if (_soundId == -1) return;
  AudioManager::StopSoundById(_soundId);
  _soundId = -1;
}

void GallerySameConnectionUIController::OnGameEnd() {
  if (auto* logic = Logic())
    GalleryUi::SetText(transform(), "Root/MiddelGroup/RewardGroup/BG/__LevelText", std::to_string(logic->LinkGameId() - 1));
  TryStopTimeSound();
}

void GallerySameConnectionUIController::OnReset() {
  GalleryUi::SetActive(transform(), kBuy, true);
  GalleryUi::SetActive(transform(), kSuspend, false);
  TryStopTimeSound();
  InitContent();
}

void GallerySameConnectionUIController::OnBuyClick() {
  auto* logic = Logic();
  if (!logic) return;
  const int price = Configs()->LinkGamecoinConsume();
  auto* coins = CoinModel::Instance();
  if (coins->CoinNumber() < price) {
    NoticeUIData data;
    data.DescString = LocalizationManager::Instance().GetLocalizedString("&key.UI_upgrade_outofcoins_confirm_title");
    data.OKButtonText = LocalizationManager::Instance().GetLocalizedString("&key.UI_fragment_description1");
    data.OKCallback = [] { RestaurantUtils::FindLevelNewest(); };
    NoticeController::OpenCommonConfirmWindow(std::move(data));
    return;
  }
  if (price >= 1) coins->CostCoin(price, RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_LINKGAME_PLAY));
  logic->Pause = false;
  GalleryUi::SetActive(transform(), kBuy, false);
  GalleryUi::SetActive(transform(), kSuspend, true);
  CheckFirstPlayGuide();
}

void GallerySameConnectionUIController::OnPauseClick() {
  auto* logic = Logic();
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
    if (!w || !w->Logic()) return;
    w->pauseOpen_ = false;
    w->Logic()->Pause = false;
    w->TryPlayTimeSound();
  };
  data.CancelCallback = [self] {
    auto* w = self.Get();
    if (!w || !w->Logic()) return;
    w->pauseOpen_ = false;
    w->Logic()->OnGameEnd();
  };
  NoticeController::OpenCommonConfirmWindow(std::move(data));
  TryStopTimeSound();
}

void GallerySameConnectionUIController::OnApplicationFocus(bool focused) {
  auto* logic = Logic();
  if (!focused && logic && !logic->Pause) OnPauseClick();
}

void GallerySameConnectionUIController::OnDestroy() {
  TryStopTimeSound();
  if (ObjectPoolManager::Instance().lowCap()) {
    GallerySameConnectionCellController::Clear();
    if (CorvaneKit::Asset::ResourcesManager::HasInstance())
      CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlasImmediate(LinkGameModel::kAtlas);
  } else {
    for (const auto& ref : _cells)
      if (auto* c = ref.Get()) c->Recycle();
  }
  _cells.clear();
}

}  // namespace Corvane
