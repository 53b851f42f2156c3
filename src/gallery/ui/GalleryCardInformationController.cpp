#include "gallery/ui/GalleryCardInformationController.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "account/share/ShareModel.h"
#include "analytics/RMBI.h"
#include "config/CardConfig.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizationManager.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/currency/DebrisModel.h"
#include "engine/EveryReset.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryAchievementReward.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CardType = Config::Gallery::GalleryCardType;

constexpr const char* kBg = "GalleryCardInformation/BGUI/";
std::string P(const char* rest) { return std::string(kBg) + rest; }
const std::string kTitle = P("__TitleText");
const std::string kCloseBtn = P("__CloseButton");
const std::string kPlaceholder = P("TargetShowGroup/__placeholderGalleryCardCell");
const std::string kStateAchievement = P("__StateAchievement");
const std::string kTitle1 = P("__StateAchievement/TargetInforGroup/Background/__TitleText1");
const std::string kDescription1 = P("__StateAchievement/TargetInforGroup/Background/__DescriptionText1");
const std::string kSlider = P("__StateAchievement/TargetInforGroup/CurrentScheduleGroup/__Slider");
const std::string kSchedule = P("__StateAchievement/TargetInforGroup/CurrentScheduleGroup/__ScheduleText");
const std::string kCost1 = P("__StateAchievement/__Button1/__CostButton1");
const std::string kState2 = P("__State2");
const std::string kCost2 = P("__State2/__Button2/__CostButton2");
const std::string kNumber = P("__State2/__Button2/__CostButton2/__NumberText");
const std::string kState3 = P("__State3");
const std::string kShare = P("__State3/__Button3/__ShareButton");
constexpr const char* kPrevious = "__PreviousButton";
constexpr const char* kNext = "__NextButton";
constexpr const char* kCardSchedule = "__CardScheduleText";

int DebrisBalance(const Config::CardConfig& card) {
  return DebrisModel::Instance()->GetValue(static_cast<DebrisModel::GalleryDebrisType>(card.GalleryDebrisType()));
}

engine::RectTransform* RectAt(engine::Transform* root, const std::string& path) {
  engine::GameObject* go = GalleryUi::Child(root, path);
  return go ? go->GetComponent<engine::RectTransform>() : nullptr;
}

GalleryAchievementProgressSource& ProgressSource() {
  static GalleryAchievementProgressSource source;
  return source;
}

}  // namespace

void SetGalleryAchievementProgressSource(GalleryAchievementProgressSource source) {
  static const bool hooked [[maybe_unused]] =
      (engine::AddEveryResetHook([] { ProgressSource() = nullptr; }), true);
  ProgressSource() = std::move(source);
}

std::map<std::string, int> GalleryAchievementProgress(const std::string& dataId) {
  if (const auto& source = ProgressSource()) return source(dataId);
  engine::WarnSeamUnfilled("SetGalleryAchievementProgressSource", "achievement cards show no progress");
  return {};
}

GalleryCardInformationController* GalleryCardInformationController::Open(std::shared_ptr<Config::CardConfig> cfg,
                                                                         GalleryCardCellController::Cells controllers,
                                                                         int indexAtControllers) {
  if (!cfg) return nullptr;
  const char* path = cfg->GalleryCardType() == CardType::ACHIEVEMENT ? kAchievementPath : kPath;
  GalleryCardInformationParm parm{std::move(cfg), std::move(controllers), indexAtControllers};
  return dynamic_cast<GalleryCardInformationController*>(
      UIManager::Instance()->OpenWindow(path, UIWindowType::PopupTip, {std::any(std::move(parm))}));
}

void GalleryCardInformationController::PrivateAwake() {
  engine::Transform* root = transform();
  root->SetLocalPosition({0, 0, 0});
  // Texts set here must not be localized again.
  for (const std::string& path : {kTitle, kDescription1, kSchedule, kNumber}) GalleryUi::SetText(root, path, "");
  engine::Ref<GalleryCardInformationController> self(this);
  auto bind = [&](const std::string& path, void (GalleryCardInformationController::*op)()) {
    GalleryUi::OnClick(root, path, [self, op] {
      if (auto* w = self.Get()) (w->*op)();
    });
  };
  bind(kCost1, &GalleryCardInformationController::OnClickAchievementCostButton);
  bind(kCost2, &GalleryCardInformationController::OnClickCostButton);
  bind(kShare, &GalleryCardInformationController::OnClickShare);
  bind(kCloseBtn, &GalleryCardInformationController::OnBtnClose);
  bind(kPrevious, &GalleryCardInformationController::OnClickPreCard);
  bind(kNext, &GalleryCardInformationController::OnClickNextCard);
  if (engine::GameObject* place = GalleryUi::Child(root, kPlaceholder))
    if (engine::GameObject* cell = engine::Resources::InstantiateLayout(GalleryCardCellController::kCellPath, place)) {
      UIRoot::LocalizePlainTexts(cell);
      _cell = cell->GetOrAddComponent<GalleryCardCellController>();
    }
}

void GalleryCardInformationController::Update() {
  if (!firstFrame_) return;
  firstFrame_ = false;
  GalleryTopUIController::CheckSortingOrder(transform());
}

void GalleryCardInformationController::OnOpenWindow(const Args& objs) {
  const auto* parm = objs.empty() ? nullptr : std::any_cast<GalleryCardInformationParm>(&objs.front());
  if (!parm || !parm->cfg) {
    engine::Debug::LogWarning("card information: opened without a card");
    CloseWindowWithinUIMgr(true, true);
    return;
  }
  Refresh(*parm);
  const bool hasList = !_parm.controllers.empty();
  GalleryUi::SetActive(transform(), kPrevious, hasList);
  GalleryUi::SetActive(transform(), kNext, hasList);
  engine::Ref<GalleryCardInformationController> self(this);
  GalleryGuides& guides = GalleryGuides::Get();
  guides.StartGuiderAchievementCard(*this, GalleryUi::Child(transform(), kDescription1),
                                    GalleryUi::Child(transform(), kCloseBtn), [self] {
                                      if (auto* w = self.Get()) w->OnBtnClose();
                                    });
  guides.StartGuiderNextAchievement(*this, GalleryUi::Child(transform(), kCost1), [self] {
    if (auto* w = self.Get()) w->OnClickAchievementCostButton();
  });
}

void GalleryCardInformationController::Refresh(const GalleryCardInformationParm& cc) {
  if (&cc != &_parm) _parm = cc;
  const auto& card = _parm.cfg;
  if (!card) return;
  engine::Transform* root = transform();
  if (auto* cell = _cell.Get()) cell->Init(card, GalleryCardCellController::DisplayType::Info, {}, -1, true, true);
  const bool ach = card->GalleryCardType() == CardType::ACHIEVEMENT;
  GalleryUi::SetText(root, kTitle,
                     ach ? GalleryUi::Text(card->CardName())
                         : GalleryConfigManager::Instance()->GetCardTypeLocalizedName(card->GalleryCardType()));
  const bool owned = GalleryModelManager::Instance()->IsMyCard(card->CardId());
  GalleryUi::SetActive(root, kStateAchievement, ach);
  GalleryUi::SetActive(root, kState2, !owned && !ach);
  GalleryUi::SetActive(root, kState3, owned);
  if (ach) {
    auto* slider = GalleryUi::ChildComponent<engine::Slider>(root, kSlider);
    if (slider) slider->SetValue(0);
    const std::string id = std::to_string(card->AchievementId());
    const auto& dic = AchievementConfigTable::Instance()->AchievementConfigDic;
    const auto found = dic.find(id);
    const auto info = GalleryAchievementProgress(id);
    const auto read = [&info](const char* key) {
      const auto it = info.find(key);
      return it == info.end() ? 0 : it->second;
    };
    const int progress = read("progress");
    int needNum = read("needNum");
    if (found != dic.end() && found->second) {
      const auto& a = *found->second;
      const std::vector<int>& targets = a.Targets();
      const int cards[] = {a.CardId1(), a.CardId2(), a.CardId3()};
      for (std::size_t k = 0; k < 3; ++k)
        if (cards[k] == card->CardId() && k < targets.size()) needNum = targets[k];
    }
    GalleryUi::SetText(root, kSchedule, std::to_string(progress) + "/" + std::to_string(needNum));
    GalleryUi::SetText(root, kDescription1,
                       LocalizationManager::Instance().GetLocalizedStringWithFormat(card->CardDes(),
                                                                                    std::to_string(needNum)));
    // A zero target counts as reached rather than dividing by it.
    const float ratio = needNum > 0 ? std::min(static_cast<float>(progress) / static_cast<float>(needNum), 1.0f)
                                    : (progress > 0 ? 1.0f : 0.0f);
    if (slider) slider->SetValue(ratio);
  } else if (!owned) {
    GalleryUi::SetText(root, kNumber, std::to_string(card->CardChip()));
  }
  GalleryUi::SetText(root, kCardSchedule,
                     std::to_string(_parm.indexAtControllers + 1) + "/" + std::to_string(_parm.controllers.size()));
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD, std::to_string(card->CardId()), owned ? "own" : "miss",
                      DebrisBalance(*card) < card->CardChip() ? "no" : "yes");
  if (refresh_.IsRunning()) StopRoutine(refresh_);
}

bool GalleryCardInformationController::IsAvailable() const {
  if (!_parm.cfg) return false;
  if (GalleryUtils::IsRestaurantUnlocked(_parm.cfg->GalleryMapRoom(), false)) return true;
  NoticeUIData data;
  data.DescString = GalleryUi::Text("&key.CardchangeUnlock");
  NoticeController::OpenCommonConfirmWindow(std::move(data));
  return false;
}

void GalleryCardInformationController::OnClickCostButton() {
  const auto card = _parm.cfg;
  if (!card || exchange_.IsRunning()) return;
  const int balance = DebrisBalance(*card);
  const int price = card->CardChip();
  // The lock is checked first: a locked restaurant always shows its notice.
  if (!IsAvailable()) return;
  if (balance < price) {
    const int room = card->GalleryMapRoom();
    const int world = room >= 1 ? room / 100 : -1;
    engine::Ref<GalleryCardInformationController> self(this);
    GalleryUtils::TryOpenGalleryFunctionsListPanel(
        static_cast<int>(card->GalleryType()),
        [self] {
          if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
        },
        world);
    return;
  }
  if (auto* cell = _cell.Get()) cell->ShowExchangeEffect();
  GalleryUi::SetActive(transform(), kState2, false);
  SetPagingEnabled(false);
  exchange_ = StartRoutine(DelayExchange());
}

void GalleryCardInformationController::SetPagingEnabled(bool enabled) {
  for (const char* path : {kPrevious, kNext})
    if (auto* b = GalleryUi::ChildComponent<engine::Button>(transform(), path)) b->interactable = enabled;
  if (auto* b = GalleryUi::ChildComponent<engine::Button>(transform(), kCloseBtn)) b->interactable = enabled;
}

engine::Routine GalleryCardInformationController::DelayExchange() {
  co_await engine::WaitForSeconds{kSaveDelay};
  // The balance is read again: it may have changed during the effect. A short
  // balance buys nothing (the card is not given for free).
  if (_parm.cfg && !GalleryModelManager::Instance()->ExchangeCardByDebris(_parm.cfg->CardId()))
    engine::Debug::LogWarning("card information: the redeem of card " + std::to_string(_parm.cfg->CardId()) +
                              " was refused");
  SetPagingEnabled(true);
  refresh_ = StartRoutine(DelayRefresh());
}

engine::Routine GalleryCardInformationController::DelayRefresh() {
  co_await engine::WaitForSeconds{kRedrawDelay};
  Refresh(_parm);
}

void GalleryCardInformationController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
  GalleryModelManager::Instance()->CheckCanAcceptReward();
}

void GalleryCardInformationController::OnClickShare() {
  const auto card = _parm.cfg;
  OnBtnClose();
  if (!card) return;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SHARE_CARD, std::to_string(card->CardId()), "album");
  ShareModel::Instance()->ShareGalleryCard(card->CardId());
}

void GalleryCardInformationController::OnClickAchievementCostButton() {
  const auto card = _parm.cfg;
  if (!card) return;
  if (!GalleryUtils::IsRestaurantUnlocked(card->GalleryMapRoom(), true)) return;
  RestaurantUtils::FindLevel(*card);
}

void GalleryCardInformationController::OnClickPreCard() {
  const auto& cells = _parm.controllers;
  if (cells.empty()) return;
  int index = _parm.indexAtControllers - 1;
  if (index < 0) index = static_cast<int>(cells.size()) - 1;
  auto* cell = cells[static_cast<std::size_t>(index)].Get();
  if (!cell || !cell->Config()) return;
  _parm.indexAtControllers = index;
  _parm.cfg = cell->Config();
  Refresh(_parm);
}

void GalleryCardInformationController::OnClickNextCard() {
  const auto& cells = _parm.controllers;
  if (cells.empty()) return;
  int index = _parm.indexAtControllers + 1;
  if (index >= static_cast<int>(cells.size())) index = 0;
  auto* cell = cells[static_cast<std::size_t>(index)].Get();
  if (!cell || !cell->Config()) return;
  _parm.indexAtControllers = index;
  _parm.cfg = cell->Config();
  Refresh(_parm);
}

// ---- card-pack information panel ----

void GalleryCardInformationPanelController::PrivateAwake() {
  transform()->SetLocalPosition({0, 0, 0});
  GalleryUi::SetText(transform(), "Root/BackgroundImage/InformationText", "");
  engine::Ref<GalleryCardInformationPanelController> self(this);
  GalleryUi::OnClick(transform(), "Root/CloseButton", [self] {
    if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
  });
}

void GalleryCardInformationPanelController::OnOpenWindow(const Args& objs) {
  if (objs.empty()) return;
  const auto* pack = std::any_cast<std::shared_ptr<Config::CardBagConfig>>(&objs.front());
  if (!pack || !*pack) return;
  GalleryUi::SetText(transform(), "Root/BackgroundImage/InformationText", GalleryUi::Text((*pack)->DesString()));
}

bool GalleryCardInformationPanelController::OnBoard(engine::Vector2 screen) const {
  const auto* board = RectAt(transform(), "Root/BackgroundImage");
  if (!board) return false;
  const engine::Vector2 p = ::CommonUtils::ScreenToCanvasPos(board, {screen.x, screen.y, 0});
  const engine::Rect r = board->GetRect();
  return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

void GalleryCardInformationPanelController::OnPointerDown(engine::PointerEventData& e) {
  if (!OnBoard(e.position)) CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
