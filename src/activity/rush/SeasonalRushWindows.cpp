/*
 * Builds the windows, tips, badges and lobby buttons of three rush events, in which a win streak
 * unlocks staged rewards, and hooks the windows to the events' models. Shared templates hold the
 * common behaviour, while kSeasonalRushEdition<M> supplies what differs between the rushes, from
 * widget fields to waiting times. A main window first draws the progress; in the lobby it then
 * opens the active cards or claims due rewards one after another, locked during a claim. Progress
 * is read from the model singletons. The models open and drive these windows through the hooks
 * that the Install functions set, so those must run first.
 */
#include "activity/rush/SeasonalRushWindows.h"

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "activity/rush/HamburgerRushWindows.h"
#include "activity/rush/RushStageCells.h"
#include "app/EventDispatcher.h"
#include "app/SceneFsm.h"
#include "assets/LoadedAsset.h"
#include "assets/ResourcesManager.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "economy/tips/TipRewardController.h"
#include "economy/tips/TipRewardWhiteController.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "lobby/buttons/MainUIButtonListEvents.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "ui/effects/EffectManager.h"
#include "world/ClientMgr.h"

// The controllers under the names the layouts' windows are opened by.
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushMainUIController, ColorRushMainPanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushFailNoticeController, ColorRushFailNoticePanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushHelpUIController, ColorRushHelpPanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushFailUIController, ColorRushFailPanelController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushTipRewardController, ColorRushTipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushFloatingObjectController, ColorRushFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::ColorRushButtonController, ColorRushButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushMainUIController, DessertRushMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushFailNoticeController, DessertRushFailNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushHelpUIController, DessertRushHelpUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushFailUIController, DessertRushFailUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushTipRewardController, DessertRushTipRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushFloatingObjectController, DessertRushFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::DessertRushButtonController, DessertRushButtonController);

namespace Corvane {
namespace {

using ButtonType = MainUICommonButtonListController::ButtonType;

ColorRushActivityModel* Color() { return ColorRushActivityModel::Instance(); }


// The tolerance is a millionth of the larger magnitude, so 0.5 and 0.5000001 count as equal while
// 0.5 and 0.501 do not. The tiny second term keeps the limit above zero: the test is a strict
// "less than", and without it 0 would not equal 0. The colour rush asks this before it starts a
// bar slide, to avoid sliding to where the bar already stands.
bool ApproximatelyEqual(float a, float b) {
  return std::fabs(a - b) <
         std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8 * std::numeric_limits<float>::denorm_min());
}

using RushStageCells::Goal;
using RushStageCells::StageFraction;
using RushStageCells::StageRewards;

// r: the claimed stages of the current round the streak still covers.
template <class M>
int Covered(M* m) {
  // One below the model's current stage: stage 3 gives 2. The badge and the stage windows use the
  // result as an index into the round's pictures, the colour rush as a count of coloured parts.
  return m->CurrentStage() - 1;
}

// The last stage of the last round pays with the cards, not with rewards.
template <class M>
bool IsLastGift(const RushConfig::Round& round, int i) {
  // The index counts from 0, so with three rewards the last gift is i = 2, because 2 + 1 equals
  // the size. Without an activity config the answer is false and the gift is treated as an
  // ordinary reward.
  const auto* cfg = M::Tables().FirstActivityConfig();
  return cfg && round.Id == cfg->Round && i + 1 == static_cast<int>(round.RewardId.size());
}

// The description's three texts: no win yet, a streak running, no target level on this map.
using DescriptionKeys = std::array<const char*, 3>;
// Description picks these by position, so the order of the three must stay: index 0 for no win
// yet, 1 for a running streak, 2 for a map without a target level.
constexpr DescriptionKeys kColorRushDescription{"&key.UI_colorrush_notice_msg1", "&key.UI_colorrush_notice_msg2",
                                                "&key.UI_colorrush_notice_msg3"};
constexpr DescriptionKeys kDessertRushDescription{"&key.UI_dessertrush_notice_msg1", "&key.UI_dessertrush_notice_msg2",
                                                  "&key.UI_dessertrush_notice_msg3"};

// Chooses the text in two steps. While the levels still hold a target, a streak of 0 gives the
// first key and a streak of 1 or more the second. Otherwise the third key is formatted with the
// name of the map that holds the player's highest level; if that map has no config, the name goes
// in empty.
template <class M>
std::string Description(M* m, const DescriptionKeys& keys) {
  auto& loc = LocalizationManager::Instance();
  if (m->IsHasStarInLevels()) return loc.GetLocalizedString(keys[m->GetWinLevelContinuousAmount() < 1 ? 0 : 1]);
  std::string mapName;
  const int mapId = CommonUtils::GetMapIdByLevelId(ClientMgr::Instance()->MaxLevel());
  if (auto map = WorldConfigManager::Instance()->GetWorldMapConfig(mapId))
    mapName = loc.GetLocalizedString(map->MapName());
  return loc.GetLocalizedStringWithFormat(keys[2], mapName);
}

// The caller asked IsCardsActived first, which dealt the free card.
template <class M>
void OpenCards(RushKind kind) {
  M* m = M::Instance();
  if (m->IsPaidCard()) RushScratchCardPayMainController::Open(kind, false);
  else RushScratchCardNormalMainController::Open(kind);
}

// The exit warnings' tips over a box: the cards' tip on the last one, else its rewards.
template <class M, class Tip>
void OpenGiftTip(Tip* (*openTip)(engine::Transform*), engine::Transform* node, const RushConfig::Round& round, int i) {
  if (IsLastGift<M>(round, i)) {
    openTip(node);
    return;
  }
  if (auto* tip = TipRewardController::Open()) tip->ShowTip(StageRewards(round, i), node);
}

// Opens a tip and moves its prompt over the gift. A null gift is allowed: the tip still opens and
// its prompt stays where the layout has it. The result may be null when no window opened.
template <class TipT>
TipT* OpenTip(const char* path, engine::Transform* gift) {
  auto* w = UIManager::Instance()->OpenWindow<TipT>(path, UIWindowType::PopupTip);
  if (!w || !gift) return w;
  if (engine::Transform* prompt = w->view().TipPrompt.Get()) {
    const engine::Vector3 at = gift->Position();
    // Only x and y follow the gift; the prompt keeps its own z, so its depth within the tip does
    // not change.
    prompt->SetPosition({at.x, at.y, prompt->Position().z});
  }
  return w;
}

// The badge's picture and bar: the win just added moves the bar.
template <class M, class View>
void FillBadge(engine::Behaviour* badge, const View& view, const char* atlas) {
  // With stages at 3, 6 and 10 wins and a streak of 4, the text reads 4/10 and the bar slides from
  // 0.3 to 0.4 in half a second. Without a round or its stages the badge keeps the look of its
  // layout.
  M* m = M::Instance();
  const auto* round = m->GetCurrentRoundConfig();
  if (!round || round->Stage.empty()) return;
  const int claimed = m->GetClaimedState();
  if (claimed >= 0 && claimed < static_cast<int>(round->Image.size()) && view.__IconImageImage)
    view.__IconImageImage->SetSprite(atlas, round->Image[static_cast<size_t>(Covered(m))]);
  const int w = m->GetWinLevelContinuousAmount();
  // The goal is the round's last threshold. The floor of 1 keeps the divisions below from dividing
  // by zero.
  const int goal = std::max(1, round->Stage.back());
  if (engine::Text* text = view.__ProgressTextTextMesh.Get())
    text->SetText(std::to_string(std::min(w, goal)) + "/" + std::to_string(goal));
  engine::Slider* bar = view.ProgressBarSlider.Get();
  if (!bar) return;
  // Past the goal there is no step left to show, so the bar is simply full: a streak of 12 with a
  // goal of 10 gives the text 10/10 and the value 1. A streak of exactly 10 still slides, from 0.9
  // to 1.
  if (w > goal) {
    bar->SetValue(1.f);
    return;
  }
  // The cast comes before the division, so this is a fraction and not an integer quotient. With a
  // streak of 0 it is negative, which is why the value set on the bar is held at 0 or above.
  const float from = static_cast<float>(w - 1) / goal;
  bar->SetValue(std::max(0.f, from));
  badge->StartRoutine(CommonUtils::DoProgressJump(bar, from, static_cast<float>(w) / goal, 0.5f));
}

// Gives null without a parent, outside the open event or when the layout cannot be instantiated,
// so callers must check the result. A badge component already on the layout is reused. The sorting
// order applies just when the root itself carries a canvas.
template <class Badge, class M>
Badge* CreateBadge(engine::Transform* parent, int sortingOrder) {
  if (!parent || !M::Instance()->IsActivityOpened()) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(Badge::kLayout, parent->gameObject());
  if (!go) return nullptr;
  auto* badge = go->GetOrAddComponent<Badge>();
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  return badge;
}

// The button appears while the event is open, and in the reward period as long as cards are active
// or a reward can still be claimed. In the other cases the result is null and no icon display is
// reported. ButtonTime applies the same reward-period rule later, when the button is already in
// the lobby.
template <class Button, class M>
Button* CreateButton(engine::Transform* parent, const char* layout) {
  M* m = M::Instance();
  const bool opened = m->IsActivityOpened();
  const bool inReward = m->IsActivityInReward();
  if (!parent || (!opened && !inReward) || (!opened && !m->IsCardsActived() && !m->IsHaveRewardCanClaim()))
    return nullptr;
  M::BIManager::Instance()->ShowIcon();
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(layout, parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<Button>();
}

// The button's timer; false once it has nothing left to show. With
// `openFirst` an open event shows its time left without asking for the
// reward period.
template <class M>
bool ButtonTime(engine::Text* text, bool openFirst) {
  // If the event is open and in its reward period at once, `openFirst` decides which time is
  // shown. In the reward period the text is written before the check for cards and rewards, so a
  // button with nothing left gets its last time and still returns false. The label may be null;
  // the answer does not depend on it.
  M* m = M::Instance();
  if (m->IsActivityOpened() && (openFirst || !m->IsActivityInReward())) {
    if (text) text->SetText(m->GetActivityLeftTimeString());
    return true;
  }
  if (m->IsActivityInReward()) {
    if (text) text->SetText(m->GetActivityRewardLeftTimeString());
    if (m->IsCardsActived() || m->IsHaveRewardCanClaim()) return true;
  }
  return false;
}

// Asks for the removal by event instead of destroying the button here, so the button's own code
// can call it in the middle of a tick. The type travels as a plain int.
void RemoveButton(ButtonType type) {
  EventDispatcher::Instance()->DispatchEvent(std::make_shared<RemoveButtonFromCommonListEvent>(static_cast<int>(type)));
}

// A text through the localized text component, or as it is.
void SetMainText(const engine::Ref<engine::Text>& text, const std::string& value, bool localized) {
  if (localized) RushWindow::SetLocalizedText(text, value);
  else RushWindow::SetText(text, value);
}

// The play button's label: back to the level, or play now.
void SetPlayLabel(const engine::Ref<engine::Text>& label, bool inLevel, bool localized) {
  const char* key = inLevel ? "&key.UI_button_continue" : "&key.UI_button_playnow";
  SetMainText(label, LocalizationManager::Instance().GetLocalizedString(key), localized);
}

// Places a stage cell along the bar by its threshold, measured from the
// parent's left edge whatever the cell's anchor (its height stays).
void PlaceCell(engine::GameObject* cell, float fraction) {
  // A cell that is missing, or whose own or parent transform is not a RectTransform, is left
  // alone.
  if (!cell) return;
  auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform());
  auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->Parent()) : nullptr;
  if (!rect || !parent) return;
  const float width = parent->Size().x;
  // anchoredPosition counts from the anchor, so the anchor's own offset is taken off again. In a
  // parent 400 wide with fraction 0.75, a cell anchored at the left gets 300 and one anchored in
  // the middle gets 300 - 200 = 100; both end up 300 from the left edge.
  rect->anchoredPosition.x = width * fraction - width * rect->anchorMin.x;
}

constexpr const char* kCakeEffect = "Root/ShowGroup/ProgressGroup/ProgressGroup/LevelGroup/DessertStateGroup/vfx_effects";

// Each rush's edition of the shared windows: its window classes (the openers
// of its main window, rules and tip) and what its layouts and keys name.
template <class MainT, class HelpT, class TipT, class ButtonView, class MainView, class GiftCell>
struct SeasonalRushEditionOf {
  // The first flag goes to the display report, the second selects the play label and, for an
  // edition that opens at once, also keeps the window from claiming rewards or opening cards.
  MainT* (*openMain)(bool isAuto, bool inLevel);
  HelpT* (*openHelp)();
  TipT* (*openTip)(engine::Transform* gift);
  // Start of the lobby button's key; the model's ActivityId is appended to it.
  const char* buttonKey;
  ButtonType button;
  // The views name their widgets differently, so the edition stores pointers to members and the
  // shared code reads them as view.*pointer. This works without a common base class for the views.
  engine::Ref<engine::Button> ButtonView::*buttonTap;
  engine::Ref<engine::Text> MainView::*mainTimer;
  engine::Ref<engine::Text> MainView::*mainPlayText;
  // The exit warning's stage cells: the gift's tap and where its tip points.
  engine::Ref<engine::Button> GiftCell::*warningGiftTap;
  // The main windows' gift taps read this as well. A warning's cells are reached through the same
  // pointer, so their type must be the main window's cell type or derive from it.
  engine::Ref<engine::Transform> GiftCell::*warningGift;
  DescriptionKeys description;
  // The main window's play label, timer, description and stage numbers go
  // through the localized text, and its layout's plain texts are localized.
  bool mainLocalizesTexts = true;
  // The main window gets the in-level flag with the open and fills itself
  // then (else on its first frame, after the label is set).
  bool opensAtOnce = false;
  // The main window stays locked while a card window is open.
  bool cardsLock = false;
  // A gift tap whose cell lacks its gift opens no tip.
  bool tipsNeedGift = false;
  // A main window's stage rewards tip points at this child of the cell (else
  // at the gift), scaled by `giftTipScale` (0: the tip's own size).
  const char* giftTipPoint = nullptr;
  // Read for the stage rewards' tip alone; the last gift's own tip takes no scale.
  float giftTipScale = 0.f;
  // The wait after a claimed stage's reward closes. With
  // `claimBoxesAfterWait` the shown streak is synced before the wait, the
  // gifts show after it and the next check leaves the picture (its parts
  // colour in the meantime).
  float claimWait = 0.5f;
  bool claimBoxesAfterWait = false;
  // The exit warning reports the choice before it closes.
  bool exitReportFirst = false;
  // The badge's and the button's root keep their place.
  bool badgeKeepsPlace = false;
  bool buttonKeepsPlace = false;
  // The badge fills itself as it wakes (else on its first frame).
  bool badgeFillsAtAwake = false;
  // The badge's tap opens the main window.
  bool badgeOpensMain = false;
  // The button ticks with the frames' time, and an open event shows its time left.
  bool buttonTicksInUpdate = false;
  bool buttonOpenFirst = false;
};

// A rush's value; a rush without one does not compile the windows that read it.
template <class M>
constexpr auto kSeasonalRushEdition = nullptr;

using ColorRushEdition = SeasonalRushEditionOf<ColorRushMainUIController, ColorRushHelpUIController,
                                               ColorRushTipRewardController, ColorRushButtonView,
                                               ColorRushMainPanelView, ColorRushMainPanelGiftCellView>;
// Fields not named here keep the struct's defaults, and the named ones have to follow the struct's
// order of declaration. The value is constexpr so that the templates can test it with `if
// constexpr`. The longer wait of 1.5 s leaves room for the trail that colours the newest part
// before the next claim.
template <>
constexpr ColorRushEdition kSeasonalRushEdition<ColorRushActivityModel>{
    .openMain = &ColorRushMainUIController::Open,
    .openHelp = &ColorRushHelpUIController::Open,
    .openTip = &ColorRushTipRewardController::Open,
    .buttonKey = "ColorRush",
    .button = ButtonType::ColorRush,
    .buttonTap = &ColorRushButtonView::ButtonButton,
    .mainTimer = &ColorRushMainPanelView::__TimeTextTextMesh,
    .mainPlayText = &ColorRushMainPanelView::__PlayTextTextMesh,
    .warningGiftTap = &ColorRushMainPanelGiftCellView::GiftPackButtonButton,
    .warningGift = &ColorRushMainPanelGiftCellView::GiftPackButtonTransform,
    .description = kColorRushDescription,
    .giftTipPoint = "GiftPackTipPoint",
    .giftTipScale = 0.6f,
    .claimWait = 1.5f,
    .claimBoxesAfterWait = true,
};

using DessertRushEdition = SeasonalRushEditionOf<DessertRushMainUIController, DessertRushHelpUIController,
                                                 DessertRushTipRewardController, DessertRushButtonView,
                                                 DessertRushMainUIView, DessertRushMainUILevelCellView>;
// Apart from its names and openers this edition changes one default, the badge's tap. So it fills
// its main window and badge on their first frame, waits 0.5 s after a claim and lets its button
// tick in a routine.
template <>
constexpr DessertRushEdition kSeasonalRushEdition<DessertRushActivityModel>{
    .openMain = &DessertRushMainUIController::Open,
    .openHelp = &DessertRushHelpUIController::Open,
    .openTip = &DessertRushTipRewardController::Open,
    .buttonKey = "DessertRush",
    .button = ButtonType::DessertRush,
    .buttonTap = &DessertRushButtonView::__HolidaySaleButtonButton,
    .mainTimer = &DessertRushMainUIView::__TimerTextTextMesh,
    .mainPlayText = &DessertRushMainUIView::__PlayTextTextMesh,
    .warningGiftTap = &DessertRushMainUILevelCellView::GiftCellButton,
    .warningGift = &DessertRushMainUILevelCellView::GiftCellTransform,
    .description = kDessertRushDescription,
    .badgeOpensMain = true,
};

using HamburgerRushEdition = SeasonalRushEditionOf<HamburgerRushMainUIController, HamburgerRushHelpUIController,
                                                   HamburgerRushTipRewardController, HamburgerRushButtonView,
                                                   HamburgerRushMainUIView, HamburgerRushMainUILevelCellView>;
// Differs from the others mainly in timing: its main window and badge fill themselves as they open
// or wake, not on their first frame. With the cards' lock on, closing, help, gift taps and play in
// the lobby are refused until UpdateTime finds both card windows gone.
template <>
constexpr HamburgerRushEdition kSeasonalRushEdition<HamburgerRushActivityModel>{
    .openMain = &HamburgerRushMainUIController::Open,
    .openHelp = &HamburgerRushHelpUIController::Open,
    .openTip = &HamburgerRushTipRewardController::Open,
    .buttonKey = "HamburgerRush",
    .button = ButtonType::HamburgerRush,
    .buttonTap = &HamburgerRushButtonView::__HolidaySaleButtonButton,
    .mainTimer = &HamburgerRushMainUIView::__TimerTextTextMesh,
    .mainPlayText = &HamburgerRushMainUIView::__PlayTextTextMesh,
    .warningGiftTap = &HamburgerRushMainUILevelCellView::GiftCellButton,
    .warningGift = &HamburgerRushMainUILevelCellView::GiftCellTransform,
    .description = {"&key.UI_hamburgerrush_notice_msg1", "&key.UI_hamburgerrush_notice_msg2",
                    "&key.UI_hamburgerrush_notice_msg3"},
    .mainLocalizesTexts = false,
    .opensAtOnce = true,
    .cardsLock = true,
    .tipsNeedGift = true,
    .exitReportFirst = true,
    .badgeKeepsPlace = true,
    .buttonKeepsPlace = true,
    .badgeFillsAtAwake = true,
    .badgeOpensMain = true,
    .buttonTicksInUpdate = true,
    .buttonOpenFirst = true,
};

// The fail notice's and the rules' texts go through the localized text, but
// the hamburger rush's (it shares them and the tip) keep their layouts' texts.
template <class M>
constexpr bool kLocalizesNoticeTexts = !std::is_same_v<M, HamburgerRushActivityModel>;

}  // namespace

// ---- shared ----

template <class View, class Base>
void RushBoundWindow<View, Base>::Bind(bool localizeTexts) {
  // Has to run before a window attaches its taps, because the view's references are filled here.
  view_.FindChildren(this->transform(), true);
  if (localizeTexts) UIRoot::LocalizePlainTexts(this->gameObject());
}

// Slides the window's bar between two fractions and finishes when the slide does, so a routine can
// await it. Without a bar it ends at once, and the steps that follow still run. It holds no lock
// of its own; the caller decides whether taps are refused meanwhile.
engine::Routine SeasonalRushMainBase::Jump(float from, float to, float seconds) {
  engine::Ref<engine::Slider> bar = MainBar();
  if (!bar) co_return;
  co_await CommonUtils::DoProgressJump(bar.Get(), from, to, seconds);
}

// ---- main windows, both rushes ----

template <class Self, class View, class M>
Self* SeasonalRushMainWindow<Self, View, M>::Open(bool isAuto, bool inLevel) {
  // The display is reported before the window is requested. An edition that opens at once gets the
  // in-level flag as an open argument, because it paints itself during the open and would miss a
  // value set afterwards. The others have their label set here and fill themselves on their first
  // frame.
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  M::BIManager::Instance()->ShowMain(isAuto);
  if (edition.opensAtOnce)
    return UIManager::Instance()->OpenWindow<Self>(Self::kPath, UIWindowType::PopupTip, {std::any(inLevel)});
  auto* w = UIManager::Instance()->OpenWindow<Self>(Self::kPath, UIWindowType::PopupTip);
  if (w) SetPlayLabel(w->_view.*edition.mainPlayText, inLevel, edition.mainLocalizesTexts);
  return w;
}

// A window the manager still knows but that is no longer open counts as absent. The hooks rely on
// this: they look the window up on each call and do nothing when the result is null.
template <class Self, class View, class M>
Self* SeasonalRushMainWindow<Self, View, M>::Get() {
  auto* w = UIManager::Instance()->GetUIWindow<Self>(Self::kPath);
  return w && w->mIsOpen ? w : nullptr;
}

// Static, so the model can close the window without holding a pointer to it. With no open window
// it does nothing.
template <class Self, class View, class M>
void SeasonalRushMainWindow<Self, View, M>::Close() {
  if (auto* w = Get()) w->CloseWindowWithinUIMgr(true, false);
}

template <class Self, class View, class M>
float SeasonalRushMainWindow<Self, View, M>::BarValue() const {
  return _view.ProgressBarSlider ? _view.ProgressBarSlider->Value() : 0.f;
}

// The window stays while the event is open, or in the reward period while cards are active or a
// reward can be claimed. Once the last claim of the reward period is done and no cards are active,
// it closes.
template <class Self, class View, class M>
void SeasonalRushMainWindow<Self, View, M>::CheckCloseInReward() {
  auto* m = M::Instance();
  if ((!m->IsActivityOpened() && !m->IsActivityInReward()) ||
      (!m->IsActivityOpened() && !m->IsCardsActived() && !m->IsHaveRewardCanClaim()))
    CloseWindowWithinUIMgr(true, false);
}

// Ticks once a second from the window's waking until it closes, and serves two purposes: it
// releases the cards' lock and it keeps the timer. When the event is neither open nor in its
// reward period, it closes the window and ends.
template <class Self, class View, class M>
engine::Routine SeasonalRushMainWindow<Self, View, M>::UpdateTime() {
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  while (true) {
    // The lock is given back by polling, so it can outlast the card window by up to a second. Both
    // kinds of card window must be gone, since either may have been opened.
    if (cardsLock_ && !RushScratchCardNormalMainController::Get(M::kKind) &&
        !RushScratchCardPayMainController::Get(M::kKind)) {
      cardsLock_ = false;
      _disableOperate = false;
    }
    auto* m = M::Instance();
    const engine::Ref<engine::Text>& timer = _view.*edition.mainTimer;
    if (m->IsActivityOpened()) SetMainText(timer, m->GetActivityLeftTimeString(), edition.mainLocalizesTexts);
    else if (m->IsActivityInReward())
      SetMainText(timer, m->GetActivityRewardLeftTimeString(), edition.mainLocalizesTexts);
    else {
      CloseWindowWithinUIMgr(true, false);
      co_return;
    }
    co_await engine::WaitForSeconds{1.0};
  }
}

template <class Self, class View, class M>
void SeasonalRushMainWindow<Self, View, M>::OnCloseClick() {
  if (!_disableOperate) Close();
}

template <class Self, class View, class M>
void SeasonalRushMainWindow<Self, View, M>::OnHelpClick() {
  if (!_disableOperate) kSeasonalRushEdition<M>.openHelp();
}

// Out of the lobby the window closes, lock or no lock.
template <class Self, class View, class M>
void SeasonalRushMainWindow<Self, View, M>::OnPlayClick() {
  if (!SceneFsm::InWorld()) {
    Close();
    return;
  }
  if (_disableOperate) return;
  // Closing comes first, and the lines after it use the model's singletons and no member of this
  // window, so they still work if the window is gone by then.
  Close();
  M::Instance()->GotoPlay();
  M::BIManager::Instance()->ClickPlayOnMainUi();
}

// Claims one due stage at a time. A started claim locks the window, and closing its pop-up leads
// through OnCloseGetReward and CheckRewardAfterUpdateCake back to this method. With two stages due
// it runs three times: two claims, then a call that finds nothing, refreshes the cells and the bar
// and unlocks. The lock therefore holds over the waits between the claims.
template <class Self, class View, class M>
void SeasonalRushMainWindow<Self, View, M>::CheckStateReward(bool updatePicture) {
  // The reward pop-up may outlive this window (the event's end closes it).
  engine::Ref<Self> self(static_cast<Self*>(this));
  if (M::Instance()->CheckRewardAndClaim([self] {
        if (auto* w = self.Get()) w->OnCloseGetReward();
      })) {
    _disableOperate = true;
    return;
  }
  UpdateRound();
  if (updatePicture) UpdateCakeImage(false);
  _disableOperate = false;
}

// Runs when a reward pop-up closes, with the lock still on from the claim. The new picture shows
// with its effect at once; whether the gifts change now or after the wait is the edition's choice.
template <class Self, class View, class M>
void SeasonalRushMainWindow<Self, View, M>::OnCloseGetReward() {
  UpdateCakeImage(true);
  if (!kSeasonalRushEdition<M>.claimBoxesAfterWait) UpdateBoxState();
  StartRoutine(CheckRewardAfterUpdateCake());
}

// Gives the effect time to play before the next claim can cover it with a pop-up. The gifts are
// updated exactly once per claim, here or in OnCloseGetReward.
template <class Self, class View, class M>
engine::Routine SeasonalRushMainWindow<Self, View, M>::CheckRewardAfterUpdateCake() {
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  if constexpr (edition.claimBoxesAfterWait) M::Instance()->SyncLastShowWinLevelContinuousAmount();
  co_await engine::WaitForSeconds{edition.claimWait};
  if (edition.claimBoxesAfterWait) UpdateBoxState();
  // An edition that updates its gifts after the wait passes false: its newest part was sent off
  // with a trail in OnCloseGetReward, and a picture refresh here would show it at once if the
  // trail were still under way.
  CheckStateReward(!edition.claimBoxesAfterWait);
  // Asked last, because the claim just finished may have been the final one of the reward period.
  // The window may close here even though a new pop-up is open, which is why that pop-up's
  // callback holds a checked reference.
  CheckCloseInReward();
}

// Shows what a stage pays. The final gift of the final round opens the rush's own tip and reports
// nothing. Another gift opens the white reward tip and is reported by its number counted from 1,
// so index 0 reports 1; that report is made even if no tip could open. An index beyond the round's
// rewards is ignored, as are taps under the lock.
template <class Self, class View, class M>
template <class Cell>
void SeasonalRushMainWindow<Self, View, M>::OnGiftTap(const Cell& cell, int i) {
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  const auto* round = M::Instance()->GetCurrentRoundConfig();
  if (_disableOperate || !round || i < 0 || i >= static_cast<int>(round->RewardId.size())) return;
  engine::Transform* gift = (cell.*edition.warningGift).Get();
  engine::Transform* point = gift;
  // An edition that names a tip point uses that child, without falling back to the gift: if the
  // child is missing the point is null, and `tipsNeedGift` decides whether the tip opens anyway.
  if constexpr (edition.giftTipPoint != nullptr)
    point = cell.transform ? cell.transform->Find(edition.giftTipPoint) : nullptr;
  if (IsLastGift<M>(*round, i)) {
    if (gift || !edition.tipsNeedGift) edition.openTip(gift);
    return;
  }
  if (point || !edition.tipsNeedGift) {
    if (auto* tip = TipRewardWhiteController::Open()) {
      if (edition.giftTipScale > 0) tip->ShowTipMsg(StageRewards(*round, i), point, edition.giftTipScale);
      else tip->ShowTipMsg(StageRewards(*round, i), point);
    }
  }
  M::BIManager::Instance()->ViewReward(i + 1);
}

// ---- color rush main window ----

bool ColorRushMainUIController::PartShown(int k) const {
  // Clamps the index, so -1 asks about part 0. Part itself does not check its index and needs one
  // from 0 to kParts - 1.
  return Shown(Part(std::clamp(k, 0, kParts - 1)));
}

engine::Ref<engine::GameObject> ColorRushMainUIController::Part(int k) const {
  return ObjectOf(_ColorStateImage[static_cast<size_t>(k)]);
}

// The view must be filled before the two lists are built from it and before the taps are attached.
// The timer starts here, while the progress waits for Start.
void ColorRushMainUIController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  _ColorStateImage = {_view.__LeftFootTransform, _view.__RightFootTransform, _view.__TailTransform,
                      _view.__LeftHandTransform, _view.__RightHandTransform, _view.__BellyTransform,
                      _view.__LeavesIconTransform, _view.__FaceTransform,    _view.__BGTransform};
  // Same order as the list above: ShowPart uses one index for the part and its animator. It is
  // also the order in which the picture is coloured, since part numbers count the stages through
  // the rounds.
  _partAnimators = {_view.__LeftFootAnimator, _view.__RightFootAnimator, _view.__TailAnimator,
                    _view.__LeftHandAnimator, _view.__RightHandAnimator, _view.__BellyAnimator,
                    _view.__LeavesIconAnimator, _view.__FaceAnimator,    _view.__BGAnimator};
  OnClick(_view.DrawingBoardGroupView.QuitButtonButton, [this] { OnCloseClick(); });
  OnClick(_view.DrawingBoardGroupView.HelpButtonButton, [this] { OnHelpClick(); });
  OnClick(_view.PlayButtonButton, [this] { OnPlayClick(); });
  for (int i = 0; i < 3; ++i)
    OnClick(_cells[static_cast<size_t>(i)]->GiftPackButtonButton, [this, i] { OnStateRewardBoxClick(i); });
  UIRoot::LocalizePlainTexts(gameObject());
  StartRoutine(UpdateTime());
  // The trail's layout is loaded once and copied for each flight. If the load gives null, FlyTrail
  // shows the parts without a flight.
  effectTemplate = CorvaneKit::Asset::ResourcesManager::Instance()->LoadResource<CorvaneKit::Asset::LayoutAsset>(
      kTrail, false, true);
}

void ColorRushMainUIController::Start() { StartRoutine(Opening()); }

// Help gets its chance to pop up before the progress plays. Completion is handed over as a
// callback, so that cards and claims start after the progress has been drawn.
engine::Routine ColorRushMainUIController::Opening() {
  Color()->TryPopHelp();
  co_await InitState([this] { Completion(); });
}

// Adds up the stages of the finished rounds, which is also the index of the current round's first
// part. With two finished rounds of three stages, parts 0 to 5 are coloured and the current round
// starts at part 6. A finished count beyond the configured rounds stops at the last round.
int ColorRushMainUIController::FinishedParts() const {
  const int finished = Color()->ReadRecord().FinishedRound.Get();
  const auto& rounds = ColorRushActivityModel::Tables().RoundList;
  int b = 0;
  for (int i = 0; i < finished && i < static_cast<int>(rounds.size()); ++i) b += static_cast<int>(rounds[i].Stage.size());
  return b;
}

// Zero without a current round, so UpdateCakeImage can add it to FinishedParts directly.
int ColorRushMainUIController::CoveredClaims() const {
  const auto* round = Color()->GetCurrentRoundConfig();
  return round ? Covered(Color()) : 0;
}

// Draws the cells as they stood at a streak of `shown`, not at the present one, so InitState can
// start from the old picture. With stages 3, 6, 10 and one stage claimed, a shown streak of 4
// hides the first cell's gift and icon. A shown streak of 2 hides the gift but leaves the icon,
// which goes when its trail lands.
void ColorRushMainUIController::SetCells(int shown) {
  const auto* round = Color()->GetCurrentRoundConfig();
  if (!round) return;
  const int claimed = Color()->GetClaimedState();
  for (int i = 0; i < 3 && i < static_cast<int>(round->Stage.size()); ++i) {
    const ColorRushMainPanelGiftCellView& cell = *_cells[static_cast<size_t>(i)];
    SetLocalizedText(cell.__NumTextTextMesh, std::to_string(round->Stage[i]));
    Show(ObjectOf(cell.GiftPackButtonTransform), i >= claimed);
    Show(ObjectOf(cell.__IconTransform), i >= claimed || shown < round->Stage[i]);
  }
}

// Shown fully coloured at once: its "appear" set to the end, not played.
void ColorRushMainUIController::ShowPart(int k) {
  // An index outside the parts is ignored, so the callers can loop over stage counts without
  // checking kParts themselves.
  if (k < 0 || k >= kParts) return;
  Show(Part(k), true);
  engine::Animator* animator = _partAnimators[static_cast<size_t>(k)].Get();
  if (animator && animator->HasState("appear")) animator->Play("appear", 1.f);
}

// Sends a trail from a stage's icon to the part it colours. The indices are clamped for the two
// end points, but the landing step tests the raw values, so an index out of range changes nothing
// there. The landing runs either from the flight or directly when none starts.
void ColorRushMainUIController::FlyTrail(int cell, int part, bool hideIcon) {
  engine::GameObject* from = ObjectOf(_cells[static_cast<size_t>(std::clamp(cell, 0, 2))]->__IconTransform).Get();
  engine::GameObject* to = Part(std::clamp(part, 0, kParts - 1)).Get();
  // The flight may land after the window has closed, so the landing step holds a checked reference
  // instead of `this`.
  engine::Ref<ColorRushMainUIController> self(this);
  auto land = [self, part, cell, hideIcon] {
    if (auto* w = self.Get()) {
      if (part >= 0 && part < kParts) w->Show(w->Part(part), true);
      if (hideIcon && cell >= 0 && cell < 3)
        w->Show(ObjectOf(w->_cells[static_cast<size_t>(cell)]->__IconTransform), false);
    }
  };
  if (from && to && effectTemplate) {
    if (engine::GameObject* trail = effectTemplate->Instantiate(gameObject())) {
      const engine::Vector3 a = from->transform()->Position();
      const engine::Vector3 b = to->transform()->Position();
      if (ui::EffectManager::Instance()->FlyObject(trail->transform(), {a.x, a.y}, {b.x, b.y}, 0.8f, land, 0, 0.5f,
                                                   0.5f, 1.5f))
        return;
      // The flight did not start, so nothing else would remove the copy. Control then reaches the
      // direct landing below.
      engine::Destroy(trail);
    }
  }
  land();  // no trail to fly: the part shows at once
}

// Waits, moves the bar to a stage's threshold and then sends the trail. It ends as the trail
// leaves, without waiting for the landing. `max` is a float, so the integers divide to fractions:
// from 3 to 6 with a maximum of 10 slides from 0.3 to 0.6.
engine::Routine ColorRushMainUIController::E_DelayDoJumpProcessAndDrawn(int part, int cell, int to, int from, float max, float delay) {
  co_await engine::WaitForSeconds{delay};
  co_await Jump(from / max, to / max, 0.4f);
  FlyTrail(cell, part, true);
}

// Plays the wins gained since the progress was last shown. It locks the window, draws the old
// state, moves the bar stage by stage with a trail for each newly covered part, then records the
// streak as shown, unlocks and calls `complete`. Finished rounds' parts appear at once.
engine::Routine ColorRushMainUIController::InitState(std::function<void()> complete) {
  _disableOperate = true;
  UpdateI18n();
  auto* m = Color();
  const auto* roundPtr = m->GetCurrentRoundConfig();
  if (!roundPtr) co_return;
  // A copy, because the routine is suspended several times below and has to work with the same
  // round throughout.
  const RushConfig::Round round = *roundPtr;
  const int c = m->GetClaimedState();
  const int n = static_cast<int>(round.Stage.size());
  // The card phase first: a round whose pictures are fewer than its stages still opens its cards.
  if (c >= n) {
    if (complete) complete();
    co_return;
  }
  if (c < 0 || c >= static_cast<int>(round.Image.size())) co_return;
  const int b = FinishedParts();
  for (int p = 0; p < b; ++p) ShowPart(p);
  const float max = Goal(round);
  const int last = m->GetLastShowWinLevelContinuousAmount();
  const int streak = m->GetWinLevelContinuousAmount();
  // Nothing new to show, or the streak has fallen since the last showing: the present state is set
  // without a slide.
  if (last >= streak) {
    SetCells(streak);
    SetBar(_view.ProgressBarSlider, streak / max);
    co_await engine::NextFrame{};
  } else {
    // `top` becomes the highest claimed stage the streak reaches, or -1. With stages 3, 6, 10 and
    // two claimed, a streak of 7 gives 1. A streak of 4 fails the first test, and the loop stops
    // at index 0, because 6 is more than 4.
    int top = -1;
    if (c >= 1 && round.Stage[c - 1] <= streak) top = c - 1;
    else
      for (int i = 0; i < c && round.Stage[i] <= streak; ++i) top = i;
    const int topValue = top >= 0 ? round.Stage[top] : 0;
    SetCells(last);
    SetBar(_view.ProgressBarSlider, last / max);
    // `seen` is the highest stage up to `top` that the last shown streak had already reached. With
    // stages 3, 6, 10, top = 1 and a last showing at 4, it is 0: part b is set at once and part b
    // + 1 is still to be coloured.
    int seen = -1;
    if (top >= 0) {
      for (int i = 0; i <= top && round.Stage[i] <= last; ++i) seen = i;
      for (int p = b; p <= b + seen; ++p) ShowPart(p);
    }
    if (top < 0) {
      int next = -1;
      for (int i = 0; i < n; ++i)
        if (round.Stage[i] <= streak) {
          next = i;
          break;
        }
      // No claimed stage is covered, so no part is due. The bar goes to the first stage the streak
      // reaches, or to the streak itself: with stages 3, 6, 10 and nothing claimed, a streak of 2
      // moves it to 0.2 and a streak of 5 to 0.3. The claim that may follow ends in UpdateRound,
      // which moves it the rest of the way.
      co_await Jump(BarValue(), (next >= 0 ? round.Stage[next] : streak) / max, 0.4f);
    } else if (seen == top) {
      // No new part, so the bar moves on by itself without being waited for. With stages 3, 6, 10,
      // one claimed, a last showing at 4 and a streak of 5, it slides from 0.3 to 0.5. If the last
      // showing stood exactly on the threshold, the slide is left to UpdateRound.
      if (topValue != last) StartRoutine(Jump(topValue / max, streak / max, 0.4f));
    } else {
      // Stages 3, 6, 10 with two claimed, last shown at 2 and a streak of 7: stage 0 slides the
      // bar from 2 to 3 at once, then stage 1 waits 1.5 s and slides it from 3 to 6. The delay
      // keeps the second trail from starting while the first is still on its way. The last win,
      // from 6 to 7, is moved by UpdateRound later.
      int from = last;
      int drawn = 0;
      for (int i = seen + 1; i <= top; ++i) {
        if (i > c) continue;
        if (round.Stage[i] > last) {
          co_await E_DelayDoJumpProcessAndDrawn(b + i, i, round.Stage[i], from, max, 1.5f * drawn);
          ++drawn;
        }
        from = round.Stage[i];
      }
      // Holds the lock until the last trail has had time to land.
      if (drawn > 0) co_await engine::WaitForSeconds{1.5};
      if (topValue != last) co_await Jump(BarValue(), BarValue(), 0.4f);
    }
  }
  // Recorded before `complete`, which may start a claim or open the cards, so that those begin
  // with the present streak already counted as shown.
  m->SyncLastShowWinLevelContinuousAmount();
  _disableOperate = false;
  if (complete) complete();
}

// In a level the window just shows the progress. In the lobby active cards come first, and while
// there are any, no stage reward is claimed from here.
void ColorRushMainUIController::Completion() {
  if (!SceneFsm::InWorld()) return;
  if (Color()->IsCardsActived()) CheckCard(0);
  else CheckStateReward(true);
}

// Called by the model's hook to move the bar to a stage. If the bar has to move, `onEnd` comes
// after 1 s, which is 0.6 s after the 0.4 s slide ends; if it already stands there, after 0.2 s.
// Both routines start together, so the delay counts from the start of the slide.
void ColorRushMainUIController::PlaySliderAnimation(const RushConfig::Round& round, int stage,
                                                    std::function<void()> onEnd) {
  const float t = StageFraction(round, stage);
  float delay = 0.2f;
  if (!ApproximatelyEqual(BarValue(), t)) {
    StartRoutine(Jump(BarValue(), t, 0.4f));
    delay = 1.0f;
  }
  StartRoutine(SliderAnimation(delay, std::move(onEnd)));
}

engine::Routine ColorRushMainUIController::SliderAnimation(float delay, std::function<void()> onEnd) {
  co_await engine::WaitForSeconds{delay};
  if (onEnd) onEnd();
}

// Shows the parts of the finished rounds and of the covered claims. With the effect the newest one
// flies in and the rest are set at once; parts already visible are not touched again.
void ColorRushMainUIController::UpdateCakeImage(bool effect) {
  const auto* round = Color()->GetCurrentRoundConfig();
  const int c = Color()->GetClaimedState();
  if (!round || c < 0 || c >= static_cast<int>(round->Image.size())) return;
  const int r = CoveredClaims();
  const int due = FinishedParts() + r;
  for (int p = 0; p < due; ++p) {
    // The newest part belongs to the cell of the stage just claimed. With 3 finished parts and 2
    // covered claims, 5 are due and part 4 flies from cell 1. With no covered claim the newest
    // part closed the previous round, so it flies from that round's third cell, index 2. The icon
    // stays for UpdateBoxState to hide.
    if (p == due - 1 && effect) FlyTrail(r == 0 ? 2 : r - 1, p, false);
    else if (!PartShown(p)) ShowPart(p);
  }
}

// Brings cells, text and bar to the model's present state. Cells beyond the round's stages are
// hidden. A claimed stage's icon returns when the streak no longer reaches its threshold, though
// its gift stays hidden.
void ColorRushMainUIController::UpdateRound() {
  const auto* round = Color()->GetCurrentRoundConfig();
  if (!round) return;
  const int n = static_cast<int>(round->Stage.size());
  const int c = Color()->GetClaimedState();
  const int w = Color()->GetWinLevelContinuousAmount();
  for (int i = 0; i < 3; ++i) {
    const ColorRushMainPanelGiftCellView& cell = *_cells[static_cast<size_t>(i)];
    Show(ObjectOf(cell.RectTransform), i < n);
    if (i >= n) continue;
    SetLocalizedText(cell.__NumTextTextMesh, std::to_string(round->Stage[i]));
    Show(ObjectOf(cell.GiftPackButtonTransform), i >= c);
    Show(ObjectOf(cell.__IconTransform), i >= c || w < round->Stage[i]);
  }
  UpdateI18n();
  const float t = w / Goal(*round);
  if (ApproximatelyEqual(BarValue(), t)) return;
  // A lost streak drops the bar at once, while a gain slides: from 0.4 to 0 is set, from 0.4 to
  // 0.5 takes 0.4 s.
  if (BarValue() > t) SetBar(_view.ProgressBarSlider, t);
  else StartRoutine(Jump(BarValue(), t, 0.4f));
}

// Looks at the claims alone: unlike UpdateRound it hides a claimed stage's icon whatever the
// streak. Used after a claim's wait, before the next check refreshes everything.
void ColorRushMainUIController::UpdateBoxState() {
  const auto* round = Color()->GetCurrentRoundConfig();
  if (!round) return;
  const int c = Color()->GetClaimedState();
  for (int i = 0; i < 3; ++i) {
    Show(ObjectOf(_cells[static_cast<size_t>(i)]->GiftPackButtonTransform), i >= c);
    Show(ObjectOf(_cells[static_cast<size_t>(i)]->__IconTransform), i >= c);
  }
}

void ColorRushMainUIController::UpdateI18n() {
  SetLocalizedText(_view.DrawingBoardGroupView.__DescriptionTextTextMesh, Description(Color(), kColorRushDescription));
}

// Cards and lobby are checked before the delay, not after it. Completion passes 0; the model's
// hook passes its own delay.
void ColorRushMainUIController::CheckCard(float delay) {
  if (!Color()->IsCardsActived() || !SceneFsm::InWorld()) return;
  StartRoutine(E_DelayOpenScratchCard(delay));
}

engine::Routine ColorRushMainUIController::E_DelayOpenScratchCard(float delay) {
  co_await engine::WaitForSeconds{delay};
  OpenCards<ColorRushActivityModel>(RushKind::Color);
}

// Only the cells' taps call it, with their index.
void ColorRushMainUIController::OnStateRewardBoxClick(int i) {
  if (i >= 0 && i < 3) OnGiftTap(*_cells[static_cast<size_t>(i)], i);
}

// ---- stage windows (dessert and hamburger rush) ----

template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::PrivateAwake() {
  // Comes first because the effect, the taps and the timer below use the references it fills.
  this->_view.FindChildren(this->transform(), true);
  // Assigned only if the path exists, so a layout without it leaves the member as it was. The
  // effect is then hidden until a claim plays it.
  if (engine::Transform* effect = this->transform()->Find(kCakeEffect)) _cakeEffect = effect;
  this->Show(this->ObjectOf(_cakeEffect), false);
  this->OnClick(this->_view.CloseButtonButton, [this] { this->OnCloseClick(); });
  this->OnClick(this->_view.HelpButtonButton, [this] { this->OnHelpClick(); });
  this->OnClick(this->_view.PlayButtonButton, [this] { this->OnPlayClick(); });
  for (int i = 0; i < 3; ++i)
    this->OnClick(_cells[static_cast<size_t>(i)]->GiftCellButton, [this, i] { OnStateRewardBoxClick(i); });
  if (kSeasonalRushEdition<M>.mainLocalizesTexts) UIRoot::LocalizePlainTexts(this->gameObject());
  this->StartRoutine(this->UpdateTime());
}

// The state picture's sprites are set from this atlas, so it is given back when the window goes.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::OnDestroy() {
  CorvaneKit::Asset::ResourcesManager::Instance()->UnloadSpriteAtlas(M::kAtlas);
}

// Runs during the open, for editions that open at once. The argument is checked for presence and
// type before the cast, because any_cast would throw on another type; a missing or different
// argument counts as not in a level.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::OnOpenWindow(const UIWindow::Args& objs) {
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  if (!edition.opensAtOnce) return;
  inLevel_ = !objs.empty() && objs[0].type() == typeid(bool) && std::any_cast<bool>(objs[0]);
  SetPlayLabel(this->_view.*edition.mainPlayText, inLevel_, edition.mainLocalizesTexts);
  Opening();
}

// On the window's first frame, with the lock off.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::Start() {
  // The same edition flag guards this and OnOpenWindow in opposite ways, so an opening window
  // fills itself through one of them and not both.
  if (!kSeasonalRushEdition<M>.opensAtOnce) Opening();
}

// Paints the present state before a claim or the cards can cover it. In a level, or out of the
// lobby, it stops there. With active cards no reward is checked; otherwise the first due claim
// starts and takes the lock.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::Opening() {
  M::Instance()->TryPopHelp();
  UpdateBoxState();
  UpdateI18n();
  UpdateRound();
  UpdateCakeImage(false);
  if (!SceneFsm::InWorld() || inLevel_) return;
  if (M::Instance()->IsCardsActived()) CheckCard();
  else this->CheckStateReward();
}

// Lets the shared cell code draw the cells and the bar, with PlaceCell setting each cell at its
// threshold. The description is refreshed too, because after the claims CheckStateReward calls
// this method and not UpdateI18n.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::UpdateRound() {
  M* m = M::Instance();
  const auto* round = m->GetCurrentRoundConfig();
  if (!round) return;
  RushStageCells::Show(*round, m->GetClaimedState(), m->GetWinLevelContinuousAmount(), _cells,
                       this->_view.ProgressBarSlider,
                       {.resetsGiftState = true,
                        .localizedNumbers = kSeasonalRushEdition<M>.mainLocalizesTexts,
                        .place = &PlaceCell});
  UpdateI18n();
}

// The claimed count alone decides which gifts show; bar, numbers and description are left to
// UpdateRound.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::UpdateBoxState() {
  if (!M::Instance()->GetCurrentRoundConfig()) return;
  RushStageCells::ShowGifts(M::Instance()->GetClaimedState(), _cells);
}

// Two numbers take part: the claimed count must lie within the round's pictures for anything to
// change, but the picture is chosen by the covered claims. At current stage 2 that is picture 1.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::UpdateCakeImage(bool effect) {
  M* m = M::Instance();
  const auto* round = m->GetCurrentRoundConfig();
  const int c = m->GetClaimedState();
  if (!round || c < 0 || c >= static_cast<int>(round->Image.size())) return;
  const int r = Covered(m);
  if (r < static_cast<int>(round->Image.size())) this->SetSprite(this->_view.__DessertStateImageImage, M::kAtlas, round->Image[r]);
  if (effect) {
    // After the first claim the effect object stays active, and showing an active object again
    // changes nothing. Switching it off first makes it start over.
    this->Show(this->ObjectOf(_cakeEffect), false);
    this->Show(this->ObjectOf(_cakeEffect), true);
  }
}

template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::UpdateI18n() {
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  SetMainText(this->_view.__DescriptionTextTextMesh, Description(M::Instance(), edition.description),
              edition.mainLocalizesTexts);
}

template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::PlaySliderAnimation(const RushConfig::Round& round, int stage,
                                                                 std::function<void()> onEnd) {
  const float t = StageFraction(round, stage);
  this->StartRoutine(this->Jump(std::max(0.f, t - 0.2f), t, 0.4f));
  if (stage >= 0 && stage < 3)
    this->PlayState(this->ObjectOf(_cells[static_cast<size_t>(stage)]->GiftCellTransform).Get(), "GiftCell1_Complete");
  this->StartRoutine(SliderAnimation(std::move(onEnd)));
}

template <class Self, class View, class M>
engine::Routine SeasonalRushStageWindow<Self, View, M>::SliderAnimation(std::function<void()> onEnd) {
  co_await engine::WaitForSeconds{1.0};
  if (onEnd) onEnd();
}

// An edition with the cards' lock stays locked under the cards until they end.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::CheckCard() {
  if (!M::Instance()->IsCardsActived() || !SceneFsm::InWorld()) return;
  if (kSeasonalRushEdition<M>.cardsLock) {
    // The lock is set before the cards open, and `cardsLock_` tells UpdateTime that this lock is
    // its to release. A claim's lock does not set it, so the timer leaves that one alone.
    this->_disableOperate = true;
    this->cardsLock_ = true;
  }
  OpenCards<M>(M::kKind);
}

// Only the cells' taps call it, with their index.
template <class Self, class View, class M>
void SeasonalRushStageWindow<Self, View, M>::OnStateRewardBoxClick(int i) {
  if (i >= 0 && i < 3) this->OnGiftTap(*_cells[static_cast<size_t>(i)], i);
}

// ---- fail notices ----

template <class Self, class View, class M>
Self* SeasonalRushFailNotice<Self, View, M>::Open() {
  M::BIManager::Instance()->ShowFail();
  return UIManager::Instance()->OpenWindow<Self>(Self::kPath, UIWindowType::PopupTip);
}

// The close and play buttons do the same here: both just close the notice, and neither starts a
// level.
template <class Self, class View, class M>
void SeasonalRushFailNotice<Self, View, M>::PrivateAwake() {
  this->Bind(kLocalizesNoticeTexts<M>);
  this->OnClick(this->view_.CloseButton, [this] { OnCloseClick(); });
  this->OnClick(this->view_.PlayButton, [this] { OnCloseClick(); });
  // The continue button has no handler.
}

// Destroyed; the lobby pop-up queue is not resumed.
template <class Self, class View, class M>
void SeasonalRushFailNotice<Self, View, M>::OnCloseClick() {
  this->Close();
}

// ---- help ----

template <class Self, class View, class M>
Self* SeasonalRushHelp<Self, View, M>::Open() {
  M::BIManager::Instance()->ShowHelp(false);
  return UIManager::Instance()->OpenWindow<Self>(Self::kPath, UIWindowType::PopupTip);
}

template <class Self, class View, class M>
void SeasonalRushHelp<Self, View, M>::PrivateAwake() {
  this->Bind(kLocalizesNoticeTexts<M>);
  this->OnClick(this->view_.RootButton, [this] { OnCloseClick(); });
}

template <class Self, class View, class M>
void SeasonalRushHelp<Self, View, M>::OnCloseClick() {
  this->Close();
}

// Attaches no tap yet; Unlock does that, so the rules cannot be dismissed by a press in the first
// seconds.
void ColorRushHelpUIController::PrivateAwake() {
  Bind();
  StartRoutine(Unlock());
}

// Adds up the frames' time until 3 s have passed, then attaches the closing tap. If the game is
// paused at the start or during the wait, the loop ends at its next check and the window can be
// closed right away.
engine::Routine ColorRushHelpUIController::Unlock() {
  // 3 s of game time; a paused game (time scale 0) would never get there.
  double waited = 0;
  while (waited < 3.0 && engine::Time::TimeScale() > 0) {
    co_await engine::NextFrame{};
    waited += engine::Time::DeltaTime();
  }
  closable_ = true;
  OnClick(view_.RootButton, [this] { OnCloseClick(); });
}

// ---- exit warnings ----

template <class Self, class View, class Cell, class M>
Self* SeasonalRushFailBase<Self, View, Cell, M>::Open(std::function<void()> actionOpenLastWindow,
                                           std::function<void()> closeWarningCallback, const LevelCollection* lc,
                                           const std::string& failOrQuit) {
  // Gives null when the event is not open or the level does not count for it. Neither callback is
  // run then, so the caller has to go on by itself.
  M* m = M::Instance();
  if (!m->IsActivityOpened() || !m->IsActivedLevel) return nullptr;
  M::BIManager::Instance()->ShowExitLevelWarning();
  auto* w = UIManager::Instance()->OpenWindow<Self>(Self::kPath, UIWindowType::PopupTip);
  if (w) w->Init(std::move(actionOpenLastWindow), std::move(closeWarningCallback), lc, failOrQuit);
  return w;
}

template <class Self, class View, class Cell, class M>
Self* SeasonalRushFailBase<Self, View, Cell, M>::Get() {
  auto* w = UIManager::Instance()->GetUIWindow<Self>(Self::kPath);
  return w && w->mIsOpen ? w : nullptr;
}

// Takes over the callbacks and keeps the level's id, not the level, so the window does not depend
// on the level object staying alive. Without a level the id is 0.
template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::Init(std::function<void()> actionOpenLastWindow,
                                           std::function<void()> closeWarningCallback, const LevelCollection* lc,
                                           const std::string& failOrQuit) {
  ActionOpenLastWindow = std::move(actionOpenLastWindow);
  ActionCloseWarningCallback = std::move(closeWarningCallback);
  LevelId = lc ? lc->LevelId : 0;
  FailOrQuit = failOrQuit;
}

// Call it after Bind, because the cells' references must be filled. The pointers lead into the
// window's own view and are not owned. UpdateRound draws through `_cells`, so it comes after they
// are stored.
template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::BindWarning(std::vector<Cell*> cells) {
  _cells = std::move(cells);
  for (int i = 0; i < static_cast<int>(_cells.size()); ++i)
    this->OnClick(_cells[static_cast<size_t>(i)]->*kSeasonalRushEdition<M>.warningGiftTap, [this, i] { OnStateRewardBoxClick(i); });
  UpdateRound();
}

// Each exit closes first: the actions may open the next window.
template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::OnCloseClick() {
  // Moved out before closing, because the window and its members may be gone once Close returns. A
  // callback that was never set is skipped.
  auto next = std::move(ActionOpenLastWindow);
  this->Close();
  if (next) next();
}

// The player stays: the play button leads here and the action that reopens the previous window
// runs. The edition decides whether the choice is reported before the close or after the action.
template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::OnNoClick() {
  if (kSeasonalRushEdition<M>.exitReportFirst) ExitBI(false, LevelId);
  auto next = std::move(ActionOpenLastWindow);
  // Copied so that the late report does not read a member of a closed window.
  const int level = LevelId;
  this->Close();
  if (next) next();
  if (!kSeasonalRushEdition<M>.exitReportFirst) ExitBI(false, level);
}

// The player leaves: same order as OnNoClick, but with the callback that ends the warning. The
// action that reopens the previous window is not run.
template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::OnYesClick() {
  if (kSeasonalRushEdition<M>.exitReportFirst) ExitBI(true, LevelId);
  auto next = std::move(ActionCloseWarningCallback);
  const int level = LevelId;
  this->Close();
  if (next) next();
  if (!kSeasonalRushEdition<M>.exitReportFirst) ExitBI(true, level);
}

template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::OnStateRewardBoxClick(int index) {
  // The index must fit the round's rewards. With fewer cells than rewards there is no place to
  // point at; the tip then opens where its layout has it, unless the edition needs a gift. Unlike
  // the main window's taps, these are not reported.
  const auto* round = M::Instance()->GetCurrentRoundConfig();
  if (!round || index < 0 || index >= static_cast<int>(round->RewardId.size())) return;
  const auto* cell = index < static_cast<int>(_cells.size()) ? _cells[static_cast<size_t>(index)] : nullptr;
  engine::Transform* at = cell ? (cell->*kSeasonalRushEdition<M>.warningGift).Get() : nullptr;
  if (!at && kSeasonalRushEdition<M>.tipsNeedGift) return;
  OpenGiftTip<M>(kSeasonalRushEdition<M>.openTip, at, *round, index);
}

template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::OnHelpClick() {
  kSeasonalRushEdition<M>.openHelp();
}

template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::CheckCard() {
  if (!M::Instance()->IsCardsActived() || !SceneFsm::InWorld()) return;
  OpenCards<M>(M::kKind);
}

template <class Self, class View, class Cell, class M>
void SeasonalRushFailBase<Self, View, Cell, M>::ExitBI(bool yes, int levelId) {
  if (yes) M::BIManager::Instance()->ExitYes(levelId);
  else M::BIManager::Instance()->ExitNo(levelId);
}

// The play button counts as "no" to leaving and the exit button as "yes". The cells are bound
// last, since that also draws the round.
void ColorRushFailUIController::PrivateAwake() {
  Bind();
  OnClick(view_.DrawingBoardGroupView.QuitButtonButton, [this] { OnCloseClick(); });
  OnClick(view_.DrawingBoardGroupView.HelpButtonButton, [this] { OnHelpClick(); });
  OnClick(view_.PlayButtonButton, [this] { OnNoClick(); });
  OnClick(view_.ExitButtonButton, [this] { OnYesClick(); });
  BindWarning({&view_.xxGiftCell1View, &view_.xxGiftCell2View, &view_.xxGiftCell3View});
}

// Draws the state in one go, with no slide. With stages 3, 6, 10, two claimed and a streak of 0,
// the first two cells show an icon without a gift, the third shows both, and the bar is empty.
void ColorRushFailUIController::UpdateRound() {
  const auto* round = Color()->GetCurrentRoundConfig();
  if (!round) return;
  const int streak = Color()->GetWinLevelContinuousAmount();
  const int claimed = Color()->GetClaimedState();
  const int stages = static_cast<int>(round->Stage.size());
  for (int i = 0; i < static_cast<int>(_cells.size()); ++i) {
    const ColorRushFailPanelGiftCellView& cell = *_cells[static_cast<size_t>(i)];
    Show(cell.gameObject, i < stages);
    if (i >= stages) continue;
    SetText(cell.__NumTextTextMesh, std::to_string(round->Stage[i]));
    Show(ObjectOf(cell.GiftPackButtonTransform), i >= claimed);
    Show(ObjectOf(cell.__IconTransform), i >= claimed || streak < round->Stage[i]);
  }
  SetBar(view_.ProgressBarSlider, streak / Goal(*round));
}

// Used by the two rushes with stage cells. Bind fills the view before the taps and cells use it,
// and the round is drawn before the timer starts.
template <class Self, class View, class M>
void SeasonalRushStageWarning<Self, View, M>::PrivateAwake() {
  auto& view = this->view_;
  this->Bind();
  this->OnClick(view.CloseButtonButton, [this] { this->OnCloseClick(); });
  this->OnClick(view.HelpButtonButton, [this] { this->OnHelpClick(); });
  this->OnClick(view.PlayButtonButton, [this] { this->OnNoClick(); });
  this->OnClick(view.ExitButtonButton, [this] { this->OnYesClick(); });
  this->BindWarning({&view.xxLevelCell0View, &view.xxLevelCell1View, &view.xxLevelCell2View});
  this->StartRoutine(Timer());
}

// Same cell drawing as in the main window, but with the default options: numbers do not go through
// the localized text.
template <class Self, class View, class M>
void SeasonalRushStageWarning<Self, View, M>::UpdateRound() {
  M* m = M::Instance();
  const auto* round = m->GetCurrentRoundConfig();
  if (!round) return;
  RushStageCells::Show(*round, m->GetClaimedState(), m->GetWinLevelContinuousAmount(), this->_cells,
                       this->view_.ProgressBarSlider, {.place = &PlaceCell});
}

template <class Self, class View, class M>
void SeasonalRushStageWarning<Self, View, M>::UpdateTime() {
  this->SetText(this->view_.__TimerTextTextMesh, M::Instance()->GetActivityLeftTimeString());
}

// Writes the time on its first step and then once a second. It has no end of its own and does not
// close the warning when the event ends.
template <class Self, class View, class M>
engine::Routine SeasonalRushStageWarning<Self, View, M>::Timer() {
  while (true) {
    UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

// ---- last-stage tips ----

namespace {

// Without the text back (the bind logged it) no press closes the tip but the
// stage windows stay usable under it.
engine::RectTransform* RectOf(const engine::Ref<engine::Transform>& t) {
  return t ? t->gameObject()->rectTransform() : nullptr;
}

}  // namespace

template <class Self, class View>
Self* SeasonalRushTip<Self, View>::Open(engine::Transform* gift) {
  return OpenTip<Self>(Self::kPath, gift);
}

// Keeps the text back for GetTouchCheckRect, which yields null if the layout has none.
template <class Self, class View>
void SeasonalRushTip<Self, View>::PrivateAwake() {
  this->Bind();
  TextBack = this->view_.TextBack;
}

template <class Self, class View>
engine::RectTransform* SeasonalRushTip<Self, View>::GetTouchCheckRect() {
  return RectOf(TextBack);
}

// ---- badges in the level-completed window ----

template <class Self, class View, class M>
Self* SeasonalRushBadge<Self, View, M>::Create(engine::Transform* parent, int sortingOrder) {
  return CreateBadge<Self, M>(parent, sortingOrder);
}

// The second argument of FindChildren follows the edition's wish to keep the root's place. Filling
// happens here or in Start, depending on one flag, so the badge's win is animated once.
template <class Self, class View, class M>
void SeasonalRushBadge<Self, View, M>::Awake() {
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  _view.FindChildren(transform(), !edition.badgeKeepsPlace);
  if (edition.badgeOpensMain && _view.TipButtonButton) _view.TipButtonButton->onClick.Add([this] { OnClick(); });
  if (edition.badgeFillsAtAwake) FillBadge<M>(this, _view, M::kAtlas);
}

template <class Self, class View, class M>
void SeasonalRushBadge<Self, View, M>::Start() {
  if (!kSeasonalRushEdition<M>.badgeFillsAtAwake) FillBadge<M>(this, _view, M::kAtlas);
}

// Opened by hand and from within a level, so the main window's play button reads "continue".
template <class Self, class View, class M>
void SeasonalRushBadge<Self, View, M>::OnClick() {
  kSeasonalRushEdition<M>.openMain(false, true);
  M::BIManager::Instance()->ClickFloating();
}

// ---- lobby buttons ----

namespace {

// UpdateTime at once, then every second while the button lives.
template <class Button>
engine::Routine TickButton(Button* button) {
  // The routine is started on the button it points to. UpdateTime may ask for the button's
  // removal, and the loop keeps ticking until that has happened.
  while (true) {
    button->UpdateTime();
    co_await engine::WaitForSeconds{1.0};
  }
}

}  // namespace

template <class Self, class View, class M>
Self* SeasonalRushButton<Self, View, M>::Create(engine::Transform* parent) {
  return CreateButton<Self, M>(parent, Self::kLayout);
}

template <class Self, class View, class M>
std::string SeasonalRushButton<Self, View, M>::Key() {
  return kSeasonalRushEdition<M>.buttonKey + M::Instance()->ActivityId;
}

// The first time text is written at waking in both cases; after that either Update or the routine
// repeats it, and the edition's flag keeps the two from running together.
template <class Self, class View, class M>
void SeasonalRushButton<Self, View, M>::Awake() {
  constexpr const auto& edition = kSeasonalRushEdition<M>;
  _view.FindChildren(transform(), !edition.buttonKeepsPlace);
  if (auto& tap = _view.*edition.buttonTap) tap->onClick.Add([this] { OnButtonClick(); });
  if (edition.buttonTicksInUpdate) UpdateTime();
  else StartRoutine(TickButton(this));
}

template <class Self, class View, class M>
void SeasonalRushButton<Self, View, M>::Update() {
  if (!kSeasonalRushEdition<M>.buttonTicksInUpdate) return;
  tick_ += engine::Time::DeltaTime();
  if (tick_ < 1.0f) return;
  // Starts again from zero and drops the overshoot: 0.99 s plus a frame of 0.02 s ticks at 1.01 s
  // and continues from 0, so the ticks come slightly more than a second apart.
  tick_ = 0;
  UpdateTime();
}

template <class Self, class View, class M>
void SeasonalRushButton<Self, View, M>::OnButtonClick() {
  kSeasonalRushEdition<M>.openMain(false, false);
}

// When nothing is left to show, the lobby's list is asked to drop this button. The time text
// itself is optional.
template <class Self, class View, class M>
void SeasonalRushButton<Self, View, M>::UpdateTime() {
  if (!ButtonTime<M>(_view.__TimerTextTextMesh.Get(), kSeasonalRushEdition<M>.buttonOpenFirst)) RemoveButton(kSeasonalRushEdition<M>.button);
}

// Each rush's edition of the shared windows.
template class SeasonalRushMainWindow<ColorRushMainUIController, ColorRushMainPanelView, ColorRushActivityModel>;
// The template bodies stand in this source file, so a combination used elsewhere must be
// instantiated here or it will not link. A new rush needs its lines in this list as well as its
// edition value.
template class SeasonalRushMainWindow<DessertRushMainUIController, DessertRushMainUIView, DessertRushActivityModel>;
// There is no such line for the colour rush: its main window builds on SeasonalRushMainWindow
// directly and draws its parts itself.
template class SeasonalRushStageWindow<DessertRushMainUIController, DessertRushMainUIView, DessertRushActivityModel>;
template class SeasonalRushMainWindow<HamburgerRushMainUIController, HamburgerRushMainUIView,
                                      HamburgerRushActivityModel>;
template class SeasonalRushStageWindow<HamburgerRushMainUIController, HamburgerRushMainUIView,
                                       HamburgerRushActivityModel>;
template class SeasonalRushFailNotice<ColorRushFailNoticeController, ColorRushFailNoticePanelView,
                                      ColorRushActivityModel>;
template class SeasonalRushFailNotice<DessertRushFailNoticeController, DessertRushFailNoticeView,
                                      DessertRushActivityModel>;
template class SeasonalRushHelp<ColorRushHelpUIController, ColorRushHelpPanelView, ColorRushActivityModel>;
template class SeasonalRushHelp<DessertRushHelpUIController, DessertRushHelpUIView, DessertRushActivityModel>;
template class SeasonalRushFailNotice<HamburgerRushFailNoticeController, HamburgerRushFailNoticeView,
                                      HamburgerRushActivityModel>;
template class SeasonalRushHelp<HamburgerRushHelpUIController, HamburgerRushHelpUIView, HamburgerRushActivityModel>;
template class SeasonalRushFailBase<ColorRushFailUIController, ColorRushFailPanelView, ColorRushFailPanelGiftCellView,
                                    ColorRushActivityModel>;
template class SeasonalRushFailBase<DessertRushFailUIController, DessertRushFailUIView,
                                    DessertRushFailUILevelCellView, DessertRushActivityModel>;
template class SeasonalRushStageWarning<DessertRushFailUIController, DessertRushFailUIView, DessertRushActivityModel>;
template class SeasonalRushFailBase<HamburgerRushFailUIController, HamburgerRushFailUIView,
                                    HamburgerRushFailUILevelCellView, HamburgerRushActivityModel>;
template class SeasonalRushStageWarning<HamburgerRushFailUIController, HamburgerRushFailUIView,
                                        HamburgerRushActivityModel>;
template class SeasonalRushTip<ColorRushTipRewardController, ColorRushTipRewardView>;
template class SeasonalRushTip<DessertRushTipRewardController, DessertRushTipRewardView>;
template class SeasonalRushTip<HamburgerRushTipRewardController, HamburgerRushTipRewardView>;
template class SeasonalRushBadge<ColorRushFloatingObjectController, ColorRushFloatingObjectView,
                                 ColorRushActivityModel>;
template class SeasonalRushBadge<DessertRushFloatingObjectController, DessertRushFloatingObjectView,
                                 DessertRushActivityModel>;
template class SeasonalRushBadge<HamburgerRushFloatingObjectController, HamburgerRushFloatingObjectView,
                                 HamburgerRushActivityModel>;
template class SeasonalRushButton<ColorRushButtonController, ColorRushButtonView, ColorRushActivityModel>;
template class SeasonalRushButton<DessertRushButtonController, DessertRushButtonView, DessertRushActivityModel>;
template class SeasonalRushButton<HamburgerRushButtonController, HamburgerRushButtonView, HamburgerRushActivityModel>;

// ---- the models' window hooks ----

namespace {

// Points model M's window hooks at its edition's windows.
template <class M, class Main, class Help, class Notice>
void InstallWindows(void (*openReward)(const RushCardPayout& payout, std::function<void()> onClose)) {
  // The hooks capture no window. They look the main window up on each call, so they may stay
  // installed while windows come and go.
  auto& h = M::Windows();
  h.mainOpen = [] { return Main::Get() != nullptr; };
  h.playSlider = [](const RushConfig::Round& round, int stage, std::function<void()> onEnd) {
    // Without an open main window nothing slides and `onEnd` is not called, so a caller that
    // depends on it should ask `mainOpen` first.
    if (auto* w = Main::Get()) w->PlaySliderAnimation(round, stage, std::move(onEnd));
  };
  // Only the colour rush's card check waits the delay.
  h.checkCard = [](float delay) {
    if (auto* w = Main::Get()) {
      // Chosen at compile time by whether the window's CheckCard takes a delay; the stage windows'
      // version takes none and opens the cards at once.
      if constexpr (requires { w->CheckCard(delay); }) w->CheckCard(delay);
      else w->CheckCard();
    }
  };
  h.openMain = [](bool isAuto, bool inLevel) { Main::Open(isAuto, inLevel); };
  h.closeMain = [] { Main::Close(); };
  h.openHelp = [] { Help::Open(); };
  h.openFailNotice = [] { Notice::Open(); };
  // Passed in because the reward windows differ: two rushes have a class of their own, the
  // hamburger rush uses the common one with its kind.
  h.openReward = openReward;
}

}  // namespace

void InstallSeasonalRushWindows() {
  InstallWindows<ColorRushActivityModel, ColorRushMainUIController, ColorRushHelpUIController,
                 ColorRushFailNoticeController>([](const RushCardPayout& payout, std::function<void()> onClose) {
    ColorRushScratchCardRewardController::Open(payout, std::move(onClose));
  });
  InstallWindows<DessertRushActivityModel, DessertRushMainUIController, DessertRushHelpUIController,
                 DessertRushFailNoticeController>([](const RushCardPayout& payout, std::function<void()> onClose) {
    DessertRushScratchCardRewardController::Open(payout, std::move(onClose));
  });
}

// Puts the hooks back to their default values. Windows that are already open are not closed.
void UninstallSeasonalRushWindows() {
  ColorRushActivityModel::Windows() = {};
  DessertRushActivityModel::Windows() = {};
}

// Kept apart from the other two rushes, so this one can be installed and removed on its own.
void InstallHamburgerRushWindows() {
  InstallWindows<HamburgerRushActivityModel, HamburgerRushMainUIController, HamburgerRushHelpUIController,
                 HamburgerRushFailNoticeController>([](const RushCardPayout& payout, std::function<void()> onClose) {
    RushScratchCardRewardController::Open(RushKind::Hamburger, payout, std::move(onClose));
  });
}

void UninstallHamburgerRushWindows() { HamburgerRushActivityModel::Windows() = {}; }

}  // namespace Corvane
