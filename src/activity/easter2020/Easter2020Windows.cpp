#include "activity/easter2020/Easter2020Windows.h"

#include <algorithm>
#include <any>
#include <memory>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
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
#include "analytics/GameBIManager.h"
#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/LevelUiSeams.h"
#include "economy/currency/DiamondModel.h"
#include "economy/currency/EnergyModel.h"
#include "economy/store/PurchaseExtra.h"
#include "economy/store/StoreUIModel.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/AnimationClip.h"
#include "engine/ui/Graphic.h"
#include "guide/world/WorldGuideManager.h"
#include "protocol/Protocol.h"
#include "storage/StorageLevelEventRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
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

Easter2020ActivityModel& M() { return *Easter2020ActivityModel::Instance(); }
State Now() { return Easter2020ActivityModelHelper::CurrentState(); }
std::string Path(const char* layout) { return std::string(Easter2020ActivityModel::kFolder) + "/" + layout; }

template <class W>
W* Popup(const char* layout) {
  return UIManager::Instance()->OpenWindow<W>(Path(layout), UIWindowType::PopupTip);
}

std::string RewardText(const std::vector<int>& types, const std::vector<int>& counts) {
  std::string out;
  for (size_t i = 0; i < types.size() && i < counts.size(); ++i) {
    auto row = GameConfigManager::Instance()->GetRewardConfig(types[i]);
    if (!row) continue;
    if (!out.empty()) out += "  ";
    out += Localized(row->Name()) + " x" + std::to_string(counts[i]);
  }
  return out;
}

// A card's shown name: its album row's name in the player's language; the
// number only for a card no album row names.
std::string CardName(int cardId) {
  const auto& index = GalleryConfigManager::Instance()->ActivityCardConfigsDict;
  const auto it = index.find(cardId);
  if (it == index.end() || !it->second || it->second->CardName().empty()) return std::to_string(cardId);
  return Localized(it->second->CardName());
}

// One guide step on `target` after 0.3 s: saved when done, a circle around
// the target, `action` on a tap inside. A finished step or a target gone
// meanwhile shows nothing.
engine::Routine ShowGuideLater(int step, engine::Ref<engine::GameObject> target, std::function<void()> action,
                               float radiusScale = 0) {
  co_await engine::WaitForSeconds{0.3};
  if (!target) co_return;
  WorldGuideData data;
  data.isSave = true;
  data.step = step;
  data.tutorialId = step;
  data.hasCircle = true;
  data.target = target.Get();
  data.callbackInside = std::move(action);
  if (radiusScale > 0) data.radiusScale = radiusScale;
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}


}  // namespace

// ---- main window ------------------------------------------------------------------------------

Easter2020MainUIController* Easter2020MainUIController::Open(const std::string& source) {
  Easter2020ActivityBI::ShowMain(false, source);
  return UIManager::Instance()->OpenWindow<Easter2020MainUIController>(kPath, UIWindowType::PopupTip);
}

Easter2020MainUIController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/TopGroup/__CloseButton", CloseButton);
  Bind("ROOT/TimerGroup/__TimerText", TimerText);
  Bind("ROOT/CurrencyGroup", CurrencyGroup);
  Bind("ROOT/CurrencyGroup/Easter2020Currency", Easter2020Currency);
  Bind("ROOT/CurrencyGroup/Easter2020Currency/__QuantityText", QuantityText);
  Bind("ROOT/CurrencyGroup/Easter2020Currency/__DoubleGroup", DoubleGroup);
  Bind("ROOT/CurrencyGroup/Easter2020Currency/__DoubleGroup/__DoubleText", DoubleText);
  Bind("ROOT/BackgroundImage/LevelProgressRewardGroup/LevelProgressGroup", LevelProgressGroup);
  Bind("ROOT/BackgroundImage/LevelProgressRewardGroup/LevelProgressGroup/__LevelProgressText", LevelProgressText);
  Bind("ROOT/BackgroundImage/LevelProgressRewardGroup/__HintText", HintText);
  Bind("ROOT/BackgroundImage/TextureGroup/InformationButton", InformationButton);
  Bind("ROOT/BackgroundImage/TextureGroup/ReadingGlassButton", ReadingGlassButton);
  using easter2020::CellChild;
  auto bind = [this](const std::string& path, auto& field) { Bind(path, field); };
  easter2020::BindCells("ROOT/StageGroup/GiftCell", bind, CellChild{"", GiftCell},
                        CellChild{"/Box", GiftBox}, CellChild{"/Ready", GiftReady},
                        CellChild{"/__NeedText", GiftNeedText}, CellChild{"/__Tip", GiftTip},
                        CellChild{"/__Tip/Text", GiftTipText});
  Bind("ROOT/AlbumGroup/__ProgressBar", ProgressBar);
  Bind("ROOT/AlbumGroup/__ProgressText", ProgressText);
  Bind("ROOT/CardList/Viewport/Content", CardListContent);
  Bind("ROOT/BottomGroup/__GoldenCouponButton", GoldenCouponButton);
  Bind("ROOT/BottomGroup/__GoldenCouponActiveButton", GoldenCouponActiveButton);
  Bind("ROOT/BottomGroup/__PlayButton", PlayButton);
}
bool Easter2020MainUIController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020MainUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
  WireButton(_view.PlayButton.Get(), [this] { OnClickPlay(); });
  WireButton(_view.GoldenCouponButton.Get(), [] { Easter2020GoldenCouponActiveNoticeController::Open(); });
  WireButton(_view.GoldenCouponActiveButton.Get(), [] { Easter2020GoldenCouponActiveNoticeController::Open(); });
  for (int i = 0; i < kStages; ++i) WireButton(_view.GiftCell[i].Get(), [this, i] { OnClickStage(i); });
  WireButton(_view.InformationButton.Get(), [this] { OnClickHelp(); });
  WireButton(_view.ReadingGlassButton.Get(), [this] { OnClickWhole(); });
}

void Easter2020MainUIController::OnClickHelp() { Easter2020HelpController::Open(); }

void Easter2020MainUIController::OnClickWhole() { Easter2020CompleteShowController::Open(); }

void Easter2020MainUIController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  TweenIn(_view.ROOT.Get());
  auto* bus = EventDispatcher::Instance();
  bus->AddEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", this, &Easter2020MainUIController::OnGotNewCard);
  bus->AddEventListener("ACTIVITY_STAGE_COMPLETED", this, &Easter2020MainUIController::OnStageCompleted);
  for (const char* name : {"LEVELPASSBONUS_REFRESH_ACTIVITY_MAIN_UI", "BUY_GOLDENCOUPON_REFRESH_ACTIVITY_UI",
                           "GET_GOLDENCOUPON_REWARD_REFRESH_ACTIVITY_UI"})
    bus->AddEventListener(name, this, &Easter2020MainUIController::OnRefresh);
  WorldGuideManager::Instance()->SaveStep(Easter2020Guides::kEnter);
  InitCards();
  Refresh();
  StartCheckStages(true, 2);
}

void Easter2020MainUIController::OnCloseWindow(bool destroy) {
  auto* bus = EventDispatcher::Instance();
  bus->RemoveEventListener("GALLERY_REFRESH_ACTIVITY_MAIN_UI", this, &Easter2020MainUIController::OnGotNewCard);
  bus->RemoveEventListener("ACTIVITY_STAGE_COMPLETED", this, &Easter2020MainUIController::OnStageCompleted);
  for (const char* name : {"LEVELPASSBONUS_REFRESH_ACTIVITY_MAIN_UI", "BUY_GOLDENCOUPON_REFRESH_ACTIVITY_UI",
                           "GET_GOLDENCOUPON_REWARD_REFRESH_ACTIVITY_UI"})
    bus->RemoveEventListener(name, this, &Easter2020MainUIController::OnRefresh);
  UIWindow::OnCloseWindow(destroy);
}

void Easter2020MainUIController::InitCards() {
  std::vector<std::shared_ptr<ActivityCardConfig>> rows;
  for (const auto& row : M().Config().Cards())
    if (row && row->ShowOrder() >= 0) rows.push_back(row);
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->ShowOrder() < b->ShowOrder(); });
  // Cards whose golden reward is claimed go last.
  std::stable_partition(rows.begin(), rows.end(), [](const auto& row) { return M().GetGoldenCoupoRewardState(row->CardID()) != 3; });
  cardOrder_.clear();
  for (const auto& row : rows) cardOrder_.push_back(row->CardID());

  engine::GameObject* content = _view.CardListContent.Get();
  if (!content) return;
  for (auto& cell : cells_)
    if (cell) engine::Destroy(cell.Get());
  cells_.clear();
  for (int cardId : cardOrder_) {
    engine::GameObject* cell =
        engine::Resources::InstantiateLayout("UI/" + M().GetResFolder() + "/Easter2020MainUICell", content);
    cells_.emplace_back(cell);
    if (!cell) continue;
    // Each cell answers to its card's id (the layout's name plus "_<id>").
    cell->SetName(std::string("Easter2020MainUICell_") + std::to_string(cardId));
    UIRoot::LocalizePlainTexts(cell);
    WireButton(cell, "CardButton", [cardId] {
      const int state = M().GetGoldenCoupoRewardState(cardId);
      if (state == 0) Easter2020PuzzleBuyController::Open(cardId);
      else if (state == 2 && M().ClaimGoldenReward(cardId)) Easter2020GoldenPropsRewardController::Open(cardId);
    });
  }
  RefreshCells();
}

void Easter2020MainUIController::RefreshCells() {
  for (size_t i = 0; i < cardOrder_.size() && i < cells_.size(); ++i) {
    const int cardId = cardOrder_[i];
    engine::GameObject* cell = cells_[i].Get();
    if (!cell) continue;
    const int state = M().GetGoldenCoupoRewardState(cardId);
    auto row = M().Config().GetCardConfig(cardId);
    SetText(cell, "CardButton/__CardIdText", CardName(cardId));
    SetActive(cell, "CardButton/NOTCARD", state == 0);
    SetText(cell, "CardButton/NOTCARD/__PriceText", std::to_string(row ? row->RedeemPrice() : 0));
    SetActive(cell, "CardButton/GoldenState", state == 2);
    SetActive(cell, "CardButton/Claimed", state == 3);
  }
}

void Easter2020MainUIController::Refresh() {
  auto& m = M();
  const bool live = m.IsActivityOpened() || m.IsActivityInReward();
  const View& v = _view;
  SetActive(v.CurrencyGroup.Get(), live);
  SetText(v.QuantityText.Get(), std::to_string(m.Bell()));
  const bool multiplied = m.IsMultiSnowStarted() && m.GetMultiSnow() > 1;
  SetActive(v.DoubleGroup.Get(), multiplied);
  SetText(v.DoubleText.Get(), "x" + std::to_string(m.GetMultiSnow()));
  SetActive(Go(v.PlayButton), m.IsActivityOpened() && !m.IsActivityInReward() && !m.AllLevelsCompleted());
  SetText(v.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
  auto album = m.GetGalleryActivityModel();
  const int total = album ? static_cast<int>(album->Cards().size()) : 0;
  if (v.ProgressBar)
    v.ProgressBar->SetFillAmount(total > 0 ? static_cast<float>(m.MyCardsCount()) / static_cast<float>(total) : 0.0f);
  SetText(v.ProgressText.Get(), std::to_string(m.MyCardsCount()) + "/" + std::to_string(total));
  const auto& stages = m.Config().Stages();
  for (int i = 0; i < kStages; ++i) {
    const bool has = i < static_cast<int>(stages.size()) && stages[i];
    SetActive(v.GiftBox[i].Get(), has && !m.IsStageClaimed(stages[i]->Id()));
    SetActive(v.GiftReady[i].Get(), has && m.CanStageBeClaimed(stages[i]->Id()));
    // A cell without a stage shows nothing.
    SetActive(Go(v.GiftNeedText[i]), has);
    if (has) SetText(v.GiftNeedText[i].Get(), std::to_string(stages[i]->NeedCard()));
  }
  // Level progress and the hint of the next egg.
  SetText(v.LevelProgressText.Get(),
          std::to_string(m.GetLevelCompletedCount()) + "/" + std::to_string(m.GetMaxLevelCount()));
  const auto& eggs = m.Config().LevelPassBonusConfigs();
  const bool allEggs = m.IsFinishAllLevelPassBonus();
  SetActive(Go(v.HintText), !allEggs);
  if (!allEggs) {
    auto r = m.GetStorage();
    const int claimed = r ? r->FinishLevelPassBound() : 0;
    const int n = std::min(claimed + 1, static_cast<int>(eggs.size()));
    auto egg = m.GetLevelPassBonusConfig(n);
    std::string hint;
    if (egg && m.GetLevelCompletedCount() < egg->UnlockActivityLevelId())
      hint = Format("&key.UI_Easter_2020_album_text1", egg->UnlockActivityLevelId());
    else
      hint = Localized(claimed + 1 < static_cast<int>(eggs.size()) ? "&key.UI_Easter_2020_album_text2"
                                                                   : "&key.UI_Easter_2020_album_text3");
    SetText(v.HintText.Get(), hint);
  }
  auto r = m.GetStorage();
  const bool coupon = r && r->GoldenCouponState();
  SetActive(Go(v.GoldenCouponButton), !coupon);
  SetActive(Go(v.GoldenCouponActiveButton), coupon);
  RefreshCells();
  if (const int step = GuideStepNow()) ShowGuide(step);
}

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

void Easter2020MainUIController::ShowGuide(int step) {
  engine::Ref<Easter2020MainUIController> self = this;
  engine::GameObject* firstCell = cells_.empty() ? nullptr : cells_.front().Get();
  const int firstCard = cardOrder_.empty() ? 0 : cardOrder_.front();
  switch (step) {
    case Easter2020Guides::kBells:
      StartRoutine(ShowGuideLater(step, _view.Easter2020Currency.Get(), [self] {
        if (self) self->ShowGuide(Easter2020Guides::kFirstCard);
      }));
      break;
    case Easter2020Guides::kFirstCard:
      StartRoutine(ShowGuideLater(step, firstCell ? firstCell->Find("CardButton") : nullptr, [firstCard] {
        if (firstCard && M().GetGoldenCoupoRewardState(firstCard) == 0) Easter2020PuzzleBuyController::Open(firstCard);
      }));
      break;
    case Easter2020Guides::kPrice:
      StartRoutine(ShowGuideLater(step, firstCell ? firstCell->Find("CardButton/NOTCARD") : nullptr, [self] {
        if (self) self->ShowGuide(Easter2020Guides::kCoupon);
      }));
      break;
    case Easter2020Guides::kCoupon:
      StartRoutine(ShowGuideLater(step, Go(_view.GoldenCouponButton),
                                  [] { Easter2020GoldenCouponActiveNoticeController::Open(); }));
      break;
    case Easter2020Guides::kPlay:
      StartRoutine(ShowGuideLater(step, Go(_view.PlayButton), [self] {
        if (self) self->OnClickPlay();
      }));
      break;
    case Easter2020Guides::kProgress:
      StartRoutine(ShowGuideLater(
          step, _view.LevelProgressGroup.Get(), {}, 0.7f));
      break;
    default: break;
  }
}

void Easter2020MainUIController::Update() {
  timer_ -= engine::Time::UnscaledDeltaTime();
  if (timer_ > 0) return;
  timer_ = 1;
  SetText(_view.TimerText.Get(), Easter2020ActivityModelHelper::GetLeftTimeStr(State::None));
  if (Now() != State::Open || M().AllLevelsCompleted()) SetActive(Go(_view.PlayButton), false);
}

void Easter2020MainUIController::StartCheckStages(bool openReward, int framesFirst) {
  engine::Ref<Easter2020MainUIController> self = this;
  StartRoutine([](engine::Ref<Easter2020MainUIController> me, bool open, int frames) -> engine::Routine {
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    if (!me || !open) co_return;
    for (const auto& stage : M().Config().Stages()) {
      if (!stage || !M().CanStageBeClaimed(stage->Id())) continue;
      co_await engine::NextFrame{};
      if (me) Easter2020GiftRewardController::Open(stage->Id());
      co_return;
    }
    // No stage to claim: a reached egg is offered next.
    auto r = M().GetStorage();
    if (!r || M().IsFinishAllLevelPassBonus()) co_return;
    auto egg = M().GetLevelPassBonusConfig(r->FinishLevelPassBound() + 1);
    if (egg && M().GetLevelCompletedCount() >= egg->UnlockActivityLevelId())
      Easter2020EggLevelRewardController::Open(egg->Id());
  }(self, openReward, framesFirst));
}

void Easter2020MainUIController::OnGotNewCard(BaseEvent& e) {
  auto* event = dynamic_cast<GalleryRefreshMainUIEvent*>(&e);
  const bool bought = !(event && event->SpecialValue);
  if (bought && Now() == State::Open && !WorldGuideManager::Instance()->IsFinished(Easter2020Guides::kPrice) &&
      M().MyCardsCount() == 1)
    ShowGuide(Easter2020Guides::kPrice);
  Refresh();
  StartCheckStages(!(event && event->SpecialValue), 0);
}

void Easter2020MainUIController::OnStageCompleted(BaseEvent& e) {
  auto* event = dynamic_cast<ActivityStageCompletedEvent*>(&e);
  if (event && static_cast<int>(event->ActivityType) == static_cast<int>(M().ActivityType)) Refresh();
}

void Easter2020MainUIController::OnRefresh(BaseEvent&) { Refresh(); }

void Easter2020MainUIController::OnClickPlay() {
  Easter2020ActivityBI::ClickNoticePlay("main");
  Easter2020StartUIController::Open(false);
}

void Easter2020MainUIController::OnCloseClick() { TweenCloseThen(this, _view.ROOT.Get()); }

void Easter2020MainUIController::OnClickStage(int index) {
  const auto& stages = M().Config().Stages();
  if (index < 0 || index >= static_cast<int>(stages.size()) || !stages[index]) return;
  const int id = stages[index]->Id();
  if (M().IsStageClaimed(id)) return;
  Easter2020ActivityBI::ShowStageRewardsTip(id);
  if (M().CanStageBeClaimed(id)) {
    Easter2020GiftRewardController::Open(id);
    return;
  }
  if (index >= kStages) return;
  SetText(_view.GiftTipText[index].Get(), RewardText(stages[index]->RewardType(), stages[index]->RewardCount()));
  if (engine::GameObject* node = _view.GiftTip[index].Get()) node->SetActive(!node->ActiveSelf());
}

// ---- card purchase and shortage -------------------------------------------------------------------

Easter2020PuzzleBuyController* Easter2020PuzzleBuyController::Open(int cardId) {
  auto* window = Popup<Easter2020PuzzleBuyController>("Easter2020PuzzleBuy");
  if (window) window->Init(cardId);
  return window;
}

Easter2020PuzzleBuyController::View::View() {
  Bind("ROOT", ROOT);
  Bind("ROOT/__CloseButton", CloseButton);
  Bind("ROOT/__CardIdText", CardIdText);
  Bind("ROOT/Easter2020Currency/__QuantityText", QuantityText);
  Bind("ROOT/__BuyButton", BuyButton);
  Bind("ROOT/__BuyButton/__PriceText", PriceText);
}
bool Easter2020PuzzleBuyController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020PuzzleBuyController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.BuyButton.Get(), [this] { OnBuyClick(); });
  WireButton(_view.CloseButton.Get(), [this] { OnCloseClick(); });
}

void Easter2020PuzzleBuyController::Init(int cardId) {
  cardId_ = cardId;
  auto row = M().Config().GetCardConfig(cardId);
  const int price = row ? row->RedeemPrice() : 0;
  SetText(_view.CardIdText.Get(), CardName(cardId));
  SetText(_view.PriceText.Get(), std::to_string(price));
  SetText(_view.QuantityText.Get(), std::to_string(M().Bell()));
  Easter2020ActivityBI::ShowBuy(cardId, M().Bell() >= price);
  if (M().MyCardsCount() == 0) {
    engine::Ref<Easter2020PuzzleBuyController> self = this;
    StartRoutine(ShowGuideLater(Easter2020Guides::kBuy, Go(_view.BuyButton), [self] {
      if (self) self->OnBuyClick();
    }));
  }
}

void Easter2020PuzzleBuyController::OnBuyClick() {
  if (GalleryActivityModelManager::Instance()->IsMyCard(cardId_)) return;
  if (M().RedeemCard(cardId_)) {
    OnCloseClick();
    return;
  }
  Easter2020LackOfResourcesController::Open(cardId_);
}

void Easter2020PuzzleBuyController::OnCloseClick() {
  const int cardId = cardId_;
  TweenCloseThen(this, _view.ROOT.Get(), [cardId] {
    if (GalleryActivityModelManager::Instance()->IsMyCard(cardId))
      EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, false));
  });
}

Easter2020LackOfResourcesController* Easter2020LackOfResourcesController::Open(int cardId) {
  Easter2020ActivityBI::ShowShortage(cardId);
  return UIManager::Instance()->OpenWindow<Easter2020LackOfResourcesController>(Path("Easter2020LackOfResources"),
                                                                                UIWindowType::PopupTip,
                                                                                {std::any(cardId)});
}

Easter2020LackOfResourcesController::Easter2020LackOfResourcesController()
    : _view(std::make_unique<Easter2020LackOfResourcesView>()) {}

Easter2020LackOfResourcesController::~Easter2020LackOfResourcesController() = default;

void Easter2020LackOfResourcesController::PrivateAwake() {
  auto& v = *_view;
  if (!v.FindChildren(transform())) engine::Debug::LogError("Easter2020LackOfResources: the layout does not bind");
  engine::Ref<Easter2020LackOfResourcesController> self = this;
  if (v.closeButton) v.closeButton->onClick.Add([self] {
      if (self) self->OnCloseClick();
    });
  if (v.ButtonBuyButton) v.ButtonBuyButton->onClick.Add([self] {
      if (self) self->OnClickBuy();
    });
  if (v.ButtonLevelButton) v.ButtonLevelButton->onClick.Add([self] {
      if (self) self->OnClickPlay();
    });
  // The texts show what the window writes, never their layout terms.
  for (LocalizeText* text : {v.QuantityText1TextMesh.Get(), v.QuantityText2TextMesh.Get(),
                             v.QuantityText3TextMesh.Get(), v.TitleTextMesh.Get()})
    if (text) text->SetTerm("");
  if (v.ToLevelGameObject) v.ToLevelGameObject->SetActive(M().IsActivityOpened() && M().GetLevel() != nullptr);
  if (v.Canvas) v.Canvas->sortingOrder += 1;
}

void Easter2020LackOfResourcesController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  buying_ = false;
  TweenIn(_view->ROOTTransform.Get());
  const int* id = args.empty() ? nullptr : std::any_cast<int>(&args.front());
  Init(id ? *id : 0);
}

void Easter2020LackOfResourcesController::Init(int cardId) {
  auto& v = *_view;
  cardId_ = cardId;
  auto card = M().Config().GetCardConfig(cardId);
  std::shared_ptr<Config::GalleryActivityCardConfig> album;
  for (const auto& row : GalleryConfigManager::Instance()->ActivityCardConfigs)
    if (row && row->CardId() == cardId) {
      album = row;
      break;
    }
  if (!card || !album) engine::Debug::LogError("Easter2020LackOfResources: no card " + std::to_string(cardId));
  if (v.cardImage && album && M().GalleryActivityConfig)
    v.cardImage->SetSprite(M().GalleryActivityConfig->Atlas(), album->ImageName());
  const int owned = M().Bell();
  price_ = card ? card->RedeemPrice() : 0;
  const int diamonds = M().GetDiamond(std::max(0, price_ - owned));
  constexpr ::Color kShort = EColor::NOT_HAS_COINS;
  const engine::Color shortColour{kShort.r, kShort.g, kShort.b, kShort.a};
  if (v.QuantityText1TextMesh) v.QuantityText1TextMesh->SetText(std::to_string(price_));
  if (v.QuantityText2TextMesh) v.QuantityText2TextMesh->SetText(std::to_string(owned));
  if (v.QuantityText3TextMesh) v.QuantityText3TextMesh->SetText(std::to_string(diamonds));
  if (v.QuantityText1Text && owned < price_) v.QuantityText1Text->color = shortColour;
  if (v.QuantityText3Text && DiamondModel::Instance()->DiamondNumber() < diamonds)
    v.QuantityText3Text->color = shortColour;
  if (v.TitleTextMesh) v.TitleTextMesh->SetText(album ? Localized(album->CardName()) : std::string());
}

void Easter2020LackOfResourcesController::OnClickBuy() {
  if (buying_) return;
  buying_ = true;
  if (_view->ButtonBuyButton) _view->ButtonBuyButton->interactable = false;
  const int cardId = cardId_;
  const int price = price_;
  TweenCloseThen(this, _view->ROOTTransform.Get(), [cardId, price] {
    auto& m = M();
    const int owned = std::max(0, m.Bell());
    const int shortfall = std::max(0, price - owned);
    const int cost = m.GetDiamond(shortfall);
    // Without an exchange rate the shortfall has no price: nothing is sold.
    if (shortfall > 0 && cost < 1) {
      engine::Debug::LogError("Easter2020LackOfResources: no exchange rate; card " + std::to_string(cardId) +
                              " is not sold");
      return;
    }
    if (DiamondModel::Instance()->DiamondNumber() < cost) {
      BIIAPExtra extra;
      extra.placement = static_cast<decltype(extra.placement)>(9);
      extra.data1 = Easter2020ActivityModel::kTypeName;
      extra.data2 = std::to_string(cardId);
      LevelUiServices::Store().OpenStore(ILevelUiStore::Tab::Purchase, true, extra, ILevelUiStore::Position::lobby, -1,
                                         BoostTypeEnum::E_None);
      return;
    }
    if (GalleryActivityModelManager::Instance()->IsMyCard(cardId)) return;
    const RMBI::ItemChangeReasonArgs reason = Easter2020ActivityBI::RedeemCardItemChangeReason(cardId);
    if (cost >= 1 && !DiamondModel::Instance()->CostDiamond(cost, reason, true)) return;
    // A balance that grew past the price while the window was open pays the price only.
    if (owned > 0) m.ChangeBell(-std::min(owned, price), reason);
    GalleryActivityModelManager::Instance()->SaveCard(cardId, false);
    AudioManager::PlaySound("sfx_snow_use");
    EventDispatcher::Instance()->DispatchEvent(std::make_shared<GalleryRefreshMainUIEvent>(cardId, true));
  });
}

void Easter2020LackOfResourcesController::OnClickPlay() {
  Easter2020StartUIController::Open(false);
  Easter2020ActivityBI::ClickNoticePlay("buy");
}

void Easter2020LackOfResourcesController::OnCloseClick() { TweenCloseThen(this, _view->ROOTTransform.Get()); }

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
  auto album = AlbumModel();
  TweenCloseThen(this, _view.ROOT.Get(), [album] {
    UIManager::Instance()->CloseAllWindows(true);
    if (album) OpenAlbumWindow(*album);
  });
}

Easter2020HelpController* Easter2020HelpController::Open() {
  Easter2020ActivityBI::ShowHelp();
  return Popup<Easter2020HelpController>("Easter2020Help");
}

Easter2020HelpController::View::View() {
  Bind("", Button);
  Bind("ROOT", ROOT);
}
bool Easter2020HelpController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void Easter2020HelpController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  WireButton(_view.Button.Get(), [this] { OnCloseClick(); });
  SetInteractable(_view.Button.Get(), false);
}

void Easter2020HelpController::OnAnimationFinished() { SetInteractable(_view.Button.Get(), true); }

void Easter2020HelpController::OnCloseClick() { TweenCloseThen(this, _view.ROOT.Get()); }

void InstallEaster2020Windows() {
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
}

}  // namespace Corvane
