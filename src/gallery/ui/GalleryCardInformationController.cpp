/*
 * Runs the detail window of a card and a small panel that describes a card pack. Open packs the
 * card, the neighbouring shelf cells and an index into one parameter; OnOpenWindow unpacks it and
 * Refresh draws from the stored copy. Paging replaces the card and index in that copy and
 * refreshes again. A purchase is a chain of two routines: DelayExchange pays after the effect has
 * begun, then DelayRefresh redraws, with paging and closing locked until the payment has been
 * tried. Achievement progress comes from a source that must be installed from outside.
 */
#include "gallery/ui/GalleryCardInformationController.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "account/share/ShareModel.h"
#include "analytics/RMBI.h"
#include "assets/ResourcesManager.h"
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
#include "engine/Seam.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryAchievementReward.h"
#include "gallery/GalleryGuides.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/GalleryUtils.h"
#include "gallery/ui/GalleryTopUIController.h"
#include "gallery/ui/GalleryUiParts.h"
#include "app/CommonUtilsUiRoot.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/NoticeController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/map/RestaurantUtils.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using CardType = Config::Gallery::GalleryCardType;

// Each card names its own kind of fragment, so the balance is comparable only with the price of
// that same card.
int DebrisBalance(const Config::CardConfig& card) {
  return DebrisModel::Instance()->GetValue(static_cast<DebrisModel::GalleryDebrisType>(card.GalleryDebrisType()));
}

template <class C>
void Show(const engine::Ref<C>& part, bool shown) {
  if (auto* c = part.Get()) c->gameObject()->SetActive(shown);
}

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (auto* t = text.Get()) t->SetText(value);
}

// Ties a button to a method of the window. The listener holds a Ref, so a click after the window
// is gone is dropped; a button that was not found is skipped.
template <class W>
void Wire(const engine::Ref<engine::Button>& button, W* window, void (W::*op)()) {
  auto* b = button.Get();
  if (!b) return;
  engine::Ref<W> self(window);
  ::CommonUtils::AddClickListener(b, [self, op] {
    if (auto* w = self.Get()) (w->*op)();
  });
}

// Returns a reference to one static object, so the setter, the reader and the reset hook all work
// on the same source. It is created on first use and does not depend on the initialisation order
// of other globals.
GalleryAchievementProgressSource& ProgressSource() {
  static GalleryAchievementProgressSource source;
  return source;
}

}  // namespace

// As in the cell view, fields are filled only by FindChildren. The three state groups under the
// background are separate branches that Refresh switches on and off.
GalleryCardInformationView::GalleryCardInformationView() {
  const std::string bg = "GalleryCardInformation/BGUI/";
  const std::string ach = bg + "__StateAchievement";
  const std::string target = ach + "/TargetInforGroup/";
  const std::string redeem = bg + "__State2";
  const std::string share = bg + "__State3";
  Bind("", _img, _anim);
  Bind(bg + "__TitleText", tf_TitleText, _txt_TitleText);
  Bind(bg + "__CloseButton", tf_CloseButton, _btn_CloseButton);
  Bind(bg + "TargetShowGroup/__placeholderGalleryCardCell", tf_placeholderGalleryCardCell);
  Bind(ach, tf_StateAchievement);
  Bind(target + "Background/__TitleText1", tf_TitleText1, _txt_TitleText1);
  Bind(target + "Background/__DescriptionText1", tf_DescriptionText1, _txt_DescriptionText1);
  Bind(target + "CurrentScheduleGroup/__Slider", tf_sld, _sld_sld);
  Bind(target + "CurrentScheduleGroup/__ScheduleText", tf_ScheduleText, _txt_ScheduleText);
  Bind(ach + "/__Button1", tf_btn1);
  Bind(ach + "/__Button1/__CostButton1", tf_CostButton1, _btn_CostButton1, _img_CostButton1);
  Bind(redeem, tf_State2);
  Bind(redeem + "/__Button2", tf_btn2);
  Bind(redeem + "/__Button2/__CostButton2", tf_CostButton2, _btn_CostButton2, _img_CostButton2);
  Bind(redeem + "/__Button2/__CostButton2/__NumberText", tf_NumberText, _txt_NumberText);
  Bind(share, tf_State3);
  Bind(share + "/__Button3", tf_btn3);
  Bind(share + "/__Button3/__ShareButton", tf_ShareButton, _btn_ShareButton, _img_ShareButton);
  Bind("__PreviousButton", tf_PreviousButton, _btn_PreviousButton, _img_PreviousButton);
  Bind("__NextButton", tf_NextButton, _btn_NextButton, _img_NextButton);
  Bind("__CardScheduleText", tf_CardScheduleText, _txt_CardScheduleText);
}

GalleryCardInformationPanelView::GalleryCardInformationPanelView() {
  BindAt("", RectTransform, Image, Canvas);
  BindAt("Root/CloseButton", CloseButtonTransform, CloseButtonButton);
}

void SetGalleryAchievementProgressSource(GalleryAchievementProgressSource source) {
  // The static initialiser runs once, so the hook is registered on the first call however often
  // the source is replaced. After a reset the source is empty and has to be installed again.
  static const bool hooked [[maybe_unused]] =
      (engine::AddEveryResetHook([] { ProgressSource() = nullptr; }), true);
  ProgressSource() = std::move(source);
}

// With no source it warns and returns an empty map. Refresh reads a missing key as 0, so the
// window still opens.
std::map<std::string, int> GalleryAchievementProgress(const std::string& dataId) {
  if (const auto& source = ProgressSource()) return source(dataId);
  engine::WarnSeamUnfilled("SetGalleryAchievementProgressSource", "achievement cards show no progress");
  return {};
}

GalleryCardInformationController* GalleryCardInformationController::Open(std::shared_ptr<Config::CardConfig> cfg,
                                                                         GalleryCardCellController::Cells controllers,
                                                                         int indexAtControllers) {
  if (!cfg) return nullptr;
  // The path has to be chosen before cfg is moved into the parameter on the next line; afterwards
  // the pointer is empty.
  const char* path = cfg->GalleryCardType() == CardType::ACHIEVEMENT ? kAchievementPath : kPath;
  // OnOpenWindow finds the argument by its exact type, so what goes into the std::any must stay a
  // GalleryCardInformationParm.
  GalleryCardInformationParm parm{std::move(cfg), std::move(controllers), indexAtControllers};
  return dynamic_cast<GalleryCardInformationController*>(
      UIManager::Instance()->OpenWindow(path, UIWindowType::PopupTip, {std::any(std::move(parm))}));
}

void GalleryCardInformationController::PrivateAwake() {
  view.FindChildren(transform());
  // Texts set here must not be localized again.
  for (const auto* text : {&view._txt_TitleText, &view._txt_DescriptionText1, &view._txt_ScheduleText,
                           &view._txt_NumberText})
    Write(*text, "");
  using W = GalleryCardInformationController;
  Wire(view._btn_CostButton1, this, &W::OnClickAchievementCostButton);
  Wire(view._btn_CostButton2, this, &W::OnClickCostButton);
  Wire(view._btn_ShareButton, this, &W::OnClickShare);
  Wire(view._btn_CloseButton, this, &W::OnBtnClose);
  Wire(view._btn_PreviousButton, this, &W::OnClickPreCard);
  Wire(view._btn_NextButton, this, &W::OnClickNextCard);
  // The large card is an ordinary card cell placed inside the placeholder. It is created outside
  // the pool, and if the placeholder or layout is not available _cell stays empty and Refresh
  // skips it.
  if (engine::Transform* place = view.tf_placeholderGalleryCardCell.Get())
    if (engine::GameObject* cell =
            CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(GalleryCardCellController::kCellPath, place->gameObject())) {
      UIRoot::LocalizePlainTexts(cell);
      _cell = cell->GetOrAddComponent<GalleryCardCellController>();
    }
}

// The sorting check runs once, in the first Update, and not while the window is being opened.
void GalleryCardInformationController::Update() {
  if (!firstFrame_) return;
  firstFrame_ = false;
  GalleryTopUIController::CheckSortingOrder(transform());
}

void GalleryCardInformationController::OnOpenWindow(const Args& objs) {
  // The pointer form of any_cast gives null for a wrong type instead of throwing, so a bad
  // argument ends in the warning and the close below.
  const auto* parm = objs.empty() ? nullptr : std::any_cast<GalleryCardInformationParm>(&objs.front());
  if (!parm || !parm->cfg) {
    engine::Debug::LogWarning("card information: opened without a card");
    CloseWindowWithinUIMgr(true, true);
    return;
  }
  // Fills _parm, which the next lines read, and sets up the state groups before the guides receive
  // objects inside them.
  Refresh(*parm);
  // A card opened on its own has nothing to page through, so both arrows are hidden.
  const bool hasList = !_parm.controllers.empty();
  Show(view.tf_PreviousButton, hasList);
  Show(view.tf_NextButton, hasList);
  engine::Ref<GalleryCardInformationController> self(this);
  GalleryGuides& guides = GalleryGuides::Get();
  const auto object = [](const engine::Ref<engine::Transform>& t) -> engine::GameObject* {
    return t.Get() ? t->gameObject() : nullptr;
  };
  // The guides get the same handlers as the buttons, so a guided step has the same effect as a
  // tap. A part that was not found is passed as null.
  guides.StartGuiderAchievementCard(*this, object(view.tf_DescriptionText1), object(view.tf_CloseButton), [self] {
    if (auto* w = self.Get()) w->OnBtnClose();
  });
  guides.StartGuiderNextAchievement(*this, object(view.tf_CostButton1), [self] {
    if (auto* w = self.Get()) w->OnClickAchievementCostButton();
  });
}

void GalleryCardInformationController::Refresh(const GalleryCardInformationParm& cc) {
  // Page and DelayRefresh pass _parm itself; the test avoids assigning it to itself.
  if (&cc != &_parm) _parm = cc;
  const auto& card = _parm.cfg;
  if (!card) return;
  // The large cell gets no neighbours and index -1, and is drawn at once at 0.8 scale.
  if (auto* cell = _cell.Get()) cell->Init(card, GalleryCardCellController::DisplayType::Info, {}, -1, true, true);
  const bool ach = card->GalleryCardType() == CardType::ACHIEVEMENT;
  Write(view._txt_TitleText, ach ? GalleryUi::Text(card->CardName())
                                 : GalleryConfigManager::Instance()->GetCardTypeLocalizedName(card->GalleryCardType()));
  const bool owned = GalleryModelManager::Instance()->IsMyCard(card->CardId());
  // A missing ordinary card shows the purchase group and an owned card the share group. An
  // achievement card shows its progress group in either case, together with the share group once
  // owned.
  Show(view.tf_StateAchievement, ach);
  Show(view.tf_State2, !owned && !ach);
  Show(view.tf_State3, owned);
  if (ach) {
    auto* slider = view._sld_sld.Get();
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
    // The source's target is only the fallback. If the card is one of the achievement's three, the
    // target at the same position wins: with targets 10, 50, 100 the second card needs 50, so a
    // progress of 30 reads 30/50 and fills 0.6 of the bar. A target list too short for that
    // position leaves the fallback in place.
    int needNum = read("needNum");
    if (found != dic.end() && found->second) {
      const auto& a = *found->second;
      const std::vector<int>& targets = a.Targets();
      const int cards[] = {a.CardId1(), a.CardId2(), a.CardId3()};
      for (std::size_t k = 0; k < 3; ++k)
        if (cards[k] == card->CardId() && k < targets.size()) needNum = targets[k];
    }
    Write(view._txt_ScheduleText, std::to_string(progress) + "/" + std::to_string(needNum));
    Write(view._txt_DescriptionText1,
          LocalizationManager::Instance().GetLocalizedStringWithFormat(card->CardDes(), std::to_string(needNum)));
    // A zero target counts as reached rather than dividing by it.
    const float ratio = needNum > 0 ? std::min(static_cast<float>(progress) / static_cast<float>(needNum), 1.0f)
                                    : (progress > 0 ? 1.0f : 0.0f);
    // The ratio is capped at 1, so 70 of 50 fills the bar exactly. With a target of 0 the bar is
    // full once there is some progress and empty before.
    if (slider) slider->SetValue(ratio);
  } else if (!owned) {
    Write(view._txt_NumberText, std::to_string(card->CardChip()));
  }
  // The index counts from 0 and the text from 1: index 4 of 12 cells reads 5/12. A card opened
  // with index -1 and no list reads 0/0.
  Write(view._txt_CardScheduleText,
        std::to_string(_parm.indexAtControllers + 1) + "/" + std::to_string(_parm.controllers.size()));
  // Sent on each redraw with a card, so paging and the redraw after an exchange are reported too.
  // The last value says whether the fragments cover the price; an equal balance counts as yes.
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_ALBUM_VIEW_CARD, std::to_string(card->CardId()), owned ? "own" : "miss",
                      DebrisBalance(*card) < card->CardChip() ? "no" : "yes");
  // If the player pages while the redraw after an exchange is still waiting, this drops it, since
  // the window has just been drawn.
  if (refresh_.IsRunning()) StopRoutine(refresh_);
}

// Besides answering, it opens the notice when the restaurant is locked, so call it only in reply
// to a player's action.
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
  // While an exchange is running a further tap is ignored, so one purchase cannot be started
  // twice.
  if (!card || exchange_.IsRunning()) return;
  const int balance = DebrisBalance(*card);
  const int price = card->CardChip();
  // The lock is checked first: a locked restaurant always shows its notice.
  if (!IsAvailable()) return;
  // Too few fragments lead to the functions list instead of a purchase. This window closes only
  // when that panel calls back.
  if (balance < price) {
    const int room = card->GalleryMapRoom();
    // Room 203 gives world 2 by integer division; a room below 1 gives -1.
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
  Show(view.tf_State2, false);
  // DelayExchange reads the card from _parm after its wait. Paging in between would make it buy a
  // different card from the one tapped, so the arrows stay locked, and the close button with them.
  SetPagingEnabled(false);
  exchange_ = StartRoutine(DelayExchange());
}

void GalleryCardInformationController::SetPagingEnabled(bool enabled) {
  for (const auto* button : {&view._btn_PreviousButton, &view._btn_NextButton, &view._btn_CloseButton})
    if (auto* b = button->Get()) b->interactable = enabled;
}

engine::Routine GalleryCardInformationController::DelayExchange() {
  // Lets the effect start before the card changes hands.
  co_await engine::WaitForSeconds{kSaveDelay};
  // The balance is read again: it may have changed during the effect. A short
  // balance buys nothing (the card is not given for free).
  if (_parm.cfg && !GalleryModelManager::Instance()->ExchangeCardByDebris(_parm.cfg->CardId()))
    engine::Debug::LogWarning("card information: the redeem of card " + std::to_string(_parm.cfg->CardId()) +
                              " was refused");
  // Unlocks after a refusal as well, otherwise the window could no longer be closed by its button.
  SetPagingEnabled(true);
  // Redraws in a second routine, so the new state appears a little after the payment. After a
  // refusal this redraw also brings back the purchase group that the tap had hidden.
  refresh_ = StartRoutine(DelayRefresh());
}

engine::Routine GalleryCardInformationController::DelayRefresh() {
  co_await engine::WaitForSeconds{kRedrawDelay};
  // Keep this the last step: Refresh stops refresh_ if it still counts as running, and that may be
  // this routine. The card is unchanged, so the cell's effect goes on through the redraw.
  Refresh(_parm);
}

void GalleryCardInformationController::OnBtnClose() {
  GalleryUi::PlaySound("sfx_button_s");
  CloseWindowWithinUIMgr(true, false);
  // The reward check follows the close request, so what it may open does not come before this
  // window is told to go.
  GalleryModelManager::Instance()->CheckCanAcceptReward();
}

void GalleryCardInformationController::OnClickShare() {
  // The local copy keeps the config alive after OnBtnClose, and nothing below touches the window's
  // own members.
  const auto card = _parm.cfg;
  OnBtnClose();
  if (!card) return;
  RMBI::SendGameEvent(BiEventRM9::GAME_EVENT_SHARE_CARD, std::to_string(card->CardId()), "album");
  ShareModel::Instance()->ShareGalleryCard(card->CardId());
}

void GalleryCardInformationController::OnClickAchievementCostButton() {
  const auto card = _parm.cfg;
  if (!card) return;
  // A locked restaurant ends the tap here, before the level search.
  if (!GalleryUtils::IsRestaurantUnlocked(card->GalleryMapRoom(), true)) return;
  RestaurantUtils::FindLevel(*card);
}

void GalleryCardInformationController::OnClickPreCard() { Page(-1); }

void GalleryCardInformationController::OnClickNextCard() { Page(1); }

// Wraps at both ends: with 12 cells, a step on from 11 gives 0 and a step back from 0 gives 11. It
// is written for steps of one, as a larger step past an end would land on the opposite end and not
// on the remainder.
void GalleryCardInformationController::Page(int step) {
  const auto& cells = _parm.controllers;
  if (cells.empty()) return;
  const int count = static_cast<int>(cells.size());
  int index = _parm.indexAtControllers + step;
  if (index < 0) index = count - 1;
  if (index >= count) index = 0;
  auto* cell = cells[static_cast<std::size_t>(index)].Get();
  // A cell that is gone or has no card stops the page turn. The index is not stored yet, so the
  // window stays on its present card.
  if (!cell || !cell->Config()) return;
  _parm.indexAtControllers = index;
  _parm.cfg = cell->Config();
  Refresh(_parm);
}

// ---- card-pack information panel ----

void GalleryCardInformationPanelController::PrivateAwake() {
  m_View.FindChildren(transform());
  // The board's rectangle is kept because OnBoard tests presses against it.
  if (engine::GameObject* board = GalleryUi::Child(transform(), "Root/BackgroundImage"))
    board_ = board->rectTransform();
  information_ = GalleryUi::ChildComponent<engine::Text>(transform(), "Root/BackgroundImage/InformationText");
  Write(information_, "");
  engine::Ref<GalleryCardInformationPanelController> self(this);
  if (auto* close = m_View.CloseButtonButton.Get())
    ::CommonUtils::AddClickListener(close, [self] {
      if (auto* w = self.Get()) w->CloseWindowWithinUIMgr(true, false);
    });
}

void GalleryCardInformationPanelController::OnOpenWindow(const Args& objs) {
  // Without a usable pack the panel stays open with the empty text set in PrivateAwake.
  if (objs.empty()) return;
  const auto* pack = std::any_cast<std::shared_ptr<Config::CardBagConfig>>(&objs.front());
  if (!pack || !*pack) return;
  Write(information_, GalleryUi::Text((*pack)->DesString()));
}

bool GalleryCardInformationPanelController::OnBoard(engine::Vector2 screen) const {
  const auto* board = board_.Get();
  // With no board every press counts as outside, so the panel can still be closed by a press.
  if (!board) return false;
  const engine::Vector2 p = ::CommonUtils::ScreenToCanvasPos(board, {screen.x, screen.y, 0});
  const engine::Rect r = board->GetRect();
  // The left and lower edges belong to the board and the far edges do not: with x = -300 and width
  // 600, -300 is inside and 300 is outside.
  return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// A press on the board is ignored, so reading the text does not close the panel.
void GalleryCardInformationPanelController::OnPointerDown(engine::PointerEventData& e) {
  if (!OnBoard(e.position)) CloseWindowWithinUIMgr(true, false);
}

}  // namespace Corvane
