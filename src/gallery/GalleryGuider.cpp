/*
 * Drives the step-by-step tutorials of the card gallery. A window calls a StartGuider or TryShow
 * method when it opens; most of these start a coroutine on that window, which checks the step's
 * conditions, claims the step with Mark, waits a frame or longer and then sends one sub-step
 * through Request. Progress lives in WorldGuideManager's finished steps, so each sub-step checks
 * the conditions afresh. The achievement guide also relies on hasAchievementCard and _controllers,
 * which OnGalleryUIClosed clears. Follow-ups started from touch callbacks mostly run on the guider
 * itself, so they survive the closing of a window.
 */
#include "gallery/GalleryGuider.h"

#include <string>
#include <utility>

#include "account/social/FBLikeController.h"
#include "account/social/FBModel.h"
#include "analytics/RMBI.h"
#include "app/ExtensionsNodes.h"
#include "economy/WorldGuideData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Selectable.h"
#include "gallery/GalleryModelManager.h"
#include "gallery/ui/GalleryCardCellController.h"
#include "guide/widgets/GuideNpcSay.h"
#include "guide/widgets/GuideTouchAnywhere.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"
#include "lobby/support/RateUsModel.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"

namespace Corvane {

namespace {

using BiEventRM9 = CorvaneKit::Network::API::Protocol::BiEventRM9;
using Action = GalleryGuides::Action;
using GORef = engine::Ref<engine::GameObject>;

// WorldGuideManager and WorldGuideData take step numbers as plain ints.
constexpr int S(GuideStepEnum step) { return static_cast<int>(step); }
constexpr int kLottery = S(GuideStepEnum::E_Gallery);
constexpr int kAfterLottery = S(GuideStepEnum::E_GalleryAfterLottery);
constexpr int kRepeated = S(GuideStepEnum::E_Gallery1stRepeatedCard);
constexpr int kAchievement = S(GuideStepEnum::E_GalleryAchievementCard);
constexpr int kNextAchievement = S(GuideStepEnum::E_GalleryNextAchievementCard);
constexpr int kSwitchPackage = S(GuideStepEnum::E_GallerySwitchCardPackage);
constexpr int kSpin = S(GuideStepEnum::E_GallerySpin);
constexpr int kBingoIcon = S(GuideStepEnum::E_GallleryBingoMainUIIcon);
constexpr int kBingoShop = S(GuideStepEnum::E_GalleryBingoShopCell);
constexpr int kBingoHelp = S(GuideStepEnum::E_GalleryBingoHelp);
constexpr int kBellAlbum = S(GuideStepEnum::E_XmasBellActivityGallery);
constexpr int kWorld2 = S(GuideStepEnum::E_GalleryWorld2Guide);
constexpr int kWorld2Pack = S(GuideStepEnum::E_GalleryWorld2CardPackageGuide);
constexpr const char* kPackageImage = "cardPackageImage";

void Bi(BiEventRM9::GameEventType type, const std::string& data1 = {}) { RMBI::SendGameEvent(type, data1); }

GalleryModelManager* Model() { return GalleryModelManager::Instance(); }
int MaxLevel() { return ClientMgr::Instance()->MaxLevel(); }

// One sub-step; options not named keep the step guide's defaults.
struct Sub {
  // Together with `sub` this names one screen of a guide; `step` is also the key under which the
  // guide is remembered as finished.
  int step = 0;
  int sub = 0;
  // A raw pointer, so it should be filled in after the last wait, from a Ref, and not kept across
  // a suspension.
  engine::GameObject* target = nullptr;
  // Id of the text to show; sub-steps without a text leave it at -1.
  int text = -1;
  // Set on the closing sub-step of a guide. Earlier ones leave it false, so a guide broken off
  // halfway starts again.
  bool save = false;
  bool mask = true;
  bool arrow = true;
  bool circle = false;
  float radius = 0.5f;
  bool transparent = false;
  // For a sub-step that just shows text and has no target to touch.
  bool anywhere = false;
  // Callbacks for a touch on the target, a touch beside it, and one handed over as postCallback.
  // They run after the coroutine has moved on, so they must capture by value.
  Action inside{};
  Action outside{};
  Action post{};
};

// Copies the options into the manager's own record. The result tells whether the manager took the
// request; the callers here do not use it.
bool Request(const Sub& s) {
  WorldGuideData data;
  data.step = s.step;
  data.subStep = s.sub;
  data.target = s.target;
  data.tutorialId = s.text;
  data.isSave = s.save;
  data.showMask = s.mask;
  data.showArrow = s.arrow;
  data.hasCircle = s.circle;
  data.radiusScale = s.radius;
  data.isTransparent = s.transparent;
  data.canTouchAnywhere2FinishCurrentSubStep = s.anywhere;
  data.callbackInside = s.inside;
  data.callbackOutside = s.outside;
  data.postCallback = s.post;
  return WorldGuideManager::Instance()->TryShowGuide(data, false);
}

// Highlights the picture inside the button instead of the whole button; null once the button is
// gone.
engine::GameObject* PackageImage(const GORef& button) {
  engine::GameObject* go = button.Get();
  return go ? NodeVisitor::FindChild(go, kPackageImage) : nullptr;
}

// Starts `routine` on the guider, whose object lives across scenes.
void OnGuider(engine::Routine routine) { GalleryGuider::Instance()->StartRoutine(std::move(routine)); }

// Turns a component into a reference to its object that can be held across a wait; a null
// component gives an empty reference.
GORef Of(engine::Component* c) { return c ? GORef(c->gameObject()) : GORef(); }

// Starts with no callbacks set, which keeps the bell guide off until SetBellAlbum has supplied
// them.
GalleryBellAlbum& BellAlbum() {
  static GalleryBellAlbum album;
  return album;
}

// Switches the toggle of `toggle` on.
void SwitchOn(const GORef& toggle) {
  if (auto* go = toggle.Get())
    if (auto* t = go->GetComponent<engine::Toggle>()) t->SetIsOn(true);
}

}  // namespace

// Replaces the whole set at once; callbacks absent from the new set are cleared.
void GalleryGuider::SetBellAlbum(GalleryBellAlbum album) { BellAlbum() = std::move(album); }

WorldGuideManager* GalleryGuider::Wgm() const { return WorldGuideManager::Instance(); }
bool GalleryGuider::Finished(int step) const { return Wgm()->IsFinished(step); }
// Claims the step before the coroutine waits, so that checks of CurrentStep made in the meantime,
// such as the one in CheckXmasActivityGuider, see it as taken. It does not mark the step as
// finished.
void GalleryGuider::Mark(int step) const { Wgm()->CurrentStep = step; }

// ---- conditions ----

bool GalleryGuider::CanStartLottery() const {
  // Both achievement guides must be finished first, so the order is achievement, next achievement,
  // lottery, after-lottery. The player must not have drawn a newbie lottery yet.
  return Model()->ShouldShowIcon() && Model()->NewbieLotteryCount() == 0 && !Finished(kLottery) &&
         Finished(kAchievement) && Finished(kNextAchievement);
}

// Holds for exactly one draw: with a count of 2 the guide is no longer offered, even if it was
// never finished.
bool GalleryGuider::IsAfterLottery() {
  return Model()->ShouldShowIcon() && Model()->NewbieLotteryCount() == 1 && Finished(kLottery) &&
         !Finished(kAfterLottery);
}

// This and the next check exclude each other: finishing kAchievement turns this one off and makes
// the other possible.
bool GalleryGuider::IsStartAchievementRecordAvailable() const {
  return Model()->ShouldShowIcon() && !Finished(kAchievement);
}

bool GalleryGuider::IsStartNextAchievementRecordAvailable() const {
  return Model()->ShouldShowIcon() && Finished(kAchievement) && !Finished(kNextAchievement);
}

// Finishing kWorld2 turns this off for good, which in turn opens the card shop guide of
// kWorld2Pack.
bool GalleryGuider::IsShouldShowGalleryWorld2Guider() {
  return !Finished(kWorld2) && MaxLevel() >= kWorld2Level && Model()->GetGuideCardBagConfigList().empty();
}

bool GalleryGuider::CheckXmasActivityGuider() const {
  const GalleryBellAlbum& bell = BellAlbum();
  // These two callbacks are required; puzzleType and finalRewardBi are tested where they are used.
  if (!bell.openOrInReward || !bell.allStagesClaimed) return false;
  const int current = Wgm()->CurrentStep;
  // The step may be free (0) or already held by this guide, which lets its later sub-steps pass
  // while another guide's step blocks it. The stored conditions are tested before the callbacks
  // are called.
  return !Finished(kBellAlbum) && (current == 0 || current == kBellAlbum) && bell.openOrInReward() &&
         bell.allStagesClaimed();
}

// ---- lottery guide ----

void GalleryGuider::StartGuiderOnMainUIIcon(engine::Behaviour& owner, engine::GameObject* icon, Action onTouch) {
  // The icon is wrapped in a Ref before the coroutine starts, because it may be destroyed during
  // the waits. The other starters that hand an object to a coroutine do the same.
  owner.StartRoutine(OnMainUIIcon(GORef(icon), std::move(onTouch)));
}

// The lottery guide has priority: the bell album's guide gets its chance just when CanStartLottery
// fails.
engine::Routine GalleryGuider::OnMainUIIcon(GORef icon, Action onTouch) {
  if (!CanStartLottery()) {
    // The bell album's guide takes the icon instead, unless a pop-up covers the lobby.
    if (CheckXmasActivityGuider() && !UIManager::Instance()->HasAnyPopupWindow())
      co_await XmasActivityOnMainUIIcon(icon, std::move(onTouch));
    co_return;
  }
  // Remembered until the gallery closes, where OnGalleryUIClosed uses it to decide about the like
  // and rating pop-ups.
  _isDoingLotteryGuide = true;
  Mark(kLottery);
  co_await engine::WaitForSeconds{0.5};
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_LOBBY_START);
  // The Ref is resolved here, after the wait, so an icon destroyed in the meantime gives null and
  // not a dangling pointer.
  Request({.step = kLottery, .sub = 1, .target = icon.Get(), .text = 10015, .circle = true, .radius = 0.75f,
           .inside = onTouch});
}

void GalleryGuider::StartGuiderSayHow2Play(engine::Behaviour& owner, engine::GameObject* packageBtn, Action onTouch) {
  owner.StartRoutine(SayHow2Play(&owner, GORef(packageBtn), std::move(onTouch)));
}

engine::Routine GalleryGuider::SayHow2Play(engine::Behaviour* ownerPtr, GORef packageBtn, Action onTouch) {
  if (!CanStartLottery()) co_return;
  // The touch callback runs long after this coroutine has ended, so it holds the window as a Ref
  // and not as the raw pointer.
  engine::Ref<engine::Behaviour> owner(ownerPtr);
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_LOBBY_TAP_BUTTON);
  Mark(kLottery);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAIN_START);
  Sub s{.step = kLottery, .sub = 2, .text = 10006, .mask = false, .arrow = false, .anywhere = true};
  // The next sub-step starts on the same window; if that is gone by the time of the touch, the
  // chain ends here.
  s.inside = [this, owner, packageBtn, onTouch] {
    if (auto* host = owner.Get()) host->StartRoutine(OnPackageBtn(packageBtn, onTouch));
  };
  s.post = [this] {
    // The text stays until the next sub-step replaces it.
    if (CanStartLottery())
      if (auto* say = Wgm()->GuideNpcSayComponent.Get()) say->Show();
  };
  Request(s);
}

engine::Routine GalleryGuider::OnPackageBtn(GORef packageBtn, Action onTouch) {
  // Checked again because the state may have changed since the previous sub-step was shown.
  if (!CanStartLottery()) co_return;
  co_await engine::EndOfFrame{};
  Mark(kLottery);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAIN_HIGHLIGHT_PACK);
  Request({.step = kLottery, .sub = 3, .target = PackageImage(packageBtn), .text = 10007, .arrow = false,
           .circle = true, .radius = 0.75f, .inside = onTouch});
}

void GalleryGuider::StartGuiderOnLotteryWindow(engine::Behaviour& owner, engine::GameObject* tab, Action onTouch) {
  owner.StartRoutine(OnLotteryWindow(GORef(tab), std::move(onTouch)));
}

engine::Routine GalleryGuider::OnLotteryWindow(GORef tab, Action onTouch) {
  if (!CanStartLottery()) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAIN_TAP_PACK);
  Mark(kLottery);
  co_await engine::EndOfFrame{};
  // Both kinds of touch lead on to onTouch, so the player can't get stuck here; a touch beside the
  // tab hides the guide first.
  Request({.step = kLottery, .sub = 4, .target = tab.Get(), .text = 10008, .arrow = false, .inside = onTouch,
           .outside = [this, onTouch] {
             Wgm()->HideGuide();
             if (onTouch) onTouch();
           }});
}

void GalleryGuider::StartGuiderOnLotteryBtn(engine::Behaviour& owner, engine::GameObject* openButton, Action onTouch) {
  owner.StartRoutine(OnLotteryBtn(GORef(openButton), std::move(onTouch)));
}

// Closes the lottery guide. Its number follows 4 directly with 6, and it carries the save flag,
// after which CanStartLottery turns false.
engine::Routine GalleryGuider::OnLotteryBtn(GORef button, Action onTouch) {
  if (!CanStartLottery()) co_return;
  Mark(kLottery);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_PACK_HIGHLIGHT_BUY);
  Request({.step = kLottery, .sub = 6, .target = button.Get(), .text = 10021, .save = true, .arrow = false,
           .inside = [onTouch] {
             // The window's action runs before the purchase tap is logged.
             if (onTouch) onTouch();
             Bi(BiEventRM9::GAME_EVENT_FTE_CARD_PACK_TAP_BUY);
           }});
}

// ---- after-lottery guide ----

void GalleryGuider::StartGuiderOn1stRestaurant(engine::Behaviour& owner, engine::GameObject* cell, Action onTouch) {
  owner.StartRoutine(On1stRestaurant(GORef(cell), std::move(onTouch)));
}

// The first of four after-lottery sub-steps; it has no text, just the arrow on the restaurant
// cell.
engine::Routine GalleryGuider::On1stRestaurant(GORef cell, Action onTouch) {
  if (!IsAfterLottery()) co_return;
  Mark(kAfterLottery);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAIN_HIGHLIGHT_MAP);
  Request({.step = kAfterLottery, .sub = 1, .target = cell.Get(), .inside = onTouch});
}

void GalleryGuider::StartGuiderOnNewCard(engine::Behaviour& owner, engine::GameObject* newFlag, engine::Button* lastBox,
                                         engine::Button* packageBtn, Action openShop) {
  // The box and the button are not used by this sub-step itself; they are passed along the chain
  // to the two that follow.
  owner.StartRoutine(OnNewCard(GORef(newFlag), Of(lastBox), Of(packageBtn), std::move(openShop)));
}

engine::Routine GalleryGuider::OnNewCard(GORef flag, GORef box, GORef packageBtn, Action openShop) {
  if (!IsAfterLottery()) co_return;
  Mark(kAfterLottery);
  co_await engine::EndOfFrame{};
  // Runs on the guider, so the chain goes on even if the window that started it closes.
  auto next = [this, box, packageBtn, openShop] { OnGuider(RestaurantIntroduce(box, packageBtn, openShop)); };
  // A touch anywhere leads to the next sub-step, but one beside the target has to hide the current
  // guide first.
  Request({.step = kAfterLottery, .sub = 2, .target = flag.Get(), .text = 10011, .arrow = false, .circle = true,
           .radius = 1.0f, .transparent = true, .inside = next, .outside = [this, next] {
             Wgm()->HideGuide();
             next();
           }});
}

engine::Routine GalleryGuider::RestaurantIntroduce(GORef box, GORef packageBtn, Action openShop) {
  if (!IsAfterLottery()) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAIN_TAP_MAP);
  Mark(kAfterLottery);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAP_NEW);
  // Prepared here so that both callbacks end the same way, with the card-pack sub-step.
  auto end = [this, packageBtn, openShop] { OnGuider(EndGuiderGalleryAfterLottery(packageBtn, openShop)); };
  Request({.step = kAfterLottery, .sub = 3, .target = box.Get(), .text = 10009, .arrow = false, .circle = true,
           .radius = 1.0f,
           .inside = [box, end] {
             // The box's own tap: its reward tip.
             if (auto* go = box.Get())
               if (auto* button = go->GetComponent<engine::Button>()) button->onClick.Invoke();
             end();
           },
           .outside = [this, end] {
             Wgm()->HideGuide();
             end();
           }});
}

// The last after-lottery sub-step, which points back to the card pack.
engine::Routine GalleryGuider::EndGuiderGalleryAfterLottery(GORef packageBtn, Action openShop) {
  if (!IsAfterLottery()) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAP_COLLECTION_REWARD);
  Mark(kAfterLottery);
  co_await engine::EndOfFrame{};
  Request({.step = kAfterLottery, .sub = 4, .target = PackageImage(packageBtn), .text = 10016, .save = true,
           .arrow = false, .circle = true, .radius = 0.75f, .transparent = true,
           .inside = [openShop] {
             if (openShop) openShop();
             Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAP_FREE_PACK);
           },
           .outside = [this] {
             // This path must save by itself: were the step left unfinished, IsAfterLottery would
             // stay true and the guide would come back. The shop is not opened here, unlike after
             // a touch on the picture.
             Wgm()->SaveStep(kAfterLottery);
             Bi(BiEventRM9::GAME_EVENT_FTE_CARD_MAP_FREE_PACK);
             Wgm()->HideGuide();
           }});
}

// ---- first repeated card ----

void GalleryGuider::StartGuider1stRepeatedCard(engine::Behaviour& owner, engine::GameObject* repeatMark) {
  owner.StartRoutine(RepeatedCard(GORef(repeatMark)));
}

engine::Routine GalleryGuider::RepeatedCard(GORef mark) {
  // Never interrupts a guide that is already running; the step stays unfinished, so a later
  // repeated card can still show it.
  if (Wgm()->IsRunning || Finished(kRepeated)) co_return;
  Mark(kRepeated);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_FRAGEMENT);
  // A touch inside leaves the step unfinished: the next repeated card shows it again.
  Request({.step = kRepeated, .sub = 1, .target = mark.Get(), .text = 10010, .arrow = false, .inside = [] {},
           .outside = [this] {
             Wgm()->SaveStep(kRepeated);
             Wgm()->HideGuide();
           }});
}

// ---- achievement guides ----

void GalleryGuider::StartGuiderAchievement(engine::Behaviour& owner) { owner.StartRoutine(Achievement()); }

engine::Routine GalleryGuider::Achievement() {
  if (!IsStartAchievementRecordAvailable()) co_return;
  // Opens the way for the later achievement sub-steps, each of which demands this flag. Since
  // closing the gallery clears it, they can't start halfway without this first one.
  hasAchievementCard = true;
  Mark(kAchievement);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_START);
  // There is no window element to point at, so the target is that of the touch-anywhere widget, or
  // null if the widget is gone.
  auto* anywhere = Wgm()->GuideTouchAnywhere.Get();
  auto* target = anywhere ? anywhere->Target.Get() : nullptr;
  // Neither touch saves the step; it stays open until sub-step 7 closes it.
  Request({.step = kAchievement, .sub = 1, .target = target ? target->gameObject() : nullptr, .text = 10012,
           .arrow = false, .transparent = true, .inside = [] {}, .outside = [this] { Wgm()->HideGuide(); }});
}

void GalleryGuider::StartGuiderAchievementClickGalleryIcon(engine::Behaviour& owner, engine::GameObject* button,
                                                           Action onTouch) {
  owner.StartRoutine(AchievementClickGalleryIcon(GORef(button), std::move(onTouch)));
}

engine::Routine GalleryGuider::AchievementClickGalleryIcon(GORef button, Action onTouch) {
  // The record alone is not enough: the flag shows that the opening sub-step ran and the gallery
  // has not been closed since.
  if (!IsStartAchievementRecordAvailable() || !hasAchievementCard) co_return;
  Mark(kAchievement);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_LOBBY_HIGHLIGHT_BUTTON);
  Request({.step = kAchievement, .sub = 2, .target = button.Get(), .circle = true, .radius = 0.75f, .inside = onTouch});
}

void GalleryGuider::StartGuiderAchievementClickTab(engine::Behaviour& owner, engine::Toggle* toggle) {
  owner.StartRoutine(AchievementClickTab(Of(toggle)));
}

engine::Routine GalleryGuider::AchievementClickTab(GORef toggle) {
  if (!IsStartAchievementRecordAvailable() || !hasAchievementCard) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_LOBBY_TAP_BUTTON);
  Mark(kAchievement);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_HIGHLIGHT_TAB);
  Request({.step = kAchievement, .sub = 3, .target = toggle.Get(), .circle = true, .radius = 0.75f,
           .inside = [toggle] {
             // Looked up again at the moment of the touch, since the tab may have gone while the
             // guide was showing.
             if (auto* go = toggle.Get())
               if (auto* t = go->GetComponent<engine::Toggle>()) t->SetIsOn(true);
           }});
}

void GalleryGuider::StartGuiderOn1stSubAchievement(engine::Behaviour& owner, engine::GameObject* cell, Action onTouch) {
  owner.StartRoutine(On1stSubAchievement(GORef(cell), std::move(onTouch)));
}

// Points at the first sub-achievement with the arrow alone and leaves the touch to the window's
// own action.
engine::Routine GalleryGuider::On1stSubAchievement(GORef cell, Action onTouch) {
  if (!IsStartAchievementRecordAvailable() || !hasAchievementCard) co_return;
  Mark(kAchievement);
  co_await engine::EndOfFrame{};
  Request({.step = kAchievement, .sub = 4, .target = cell.Get(), .inside = onTouch});
}

void GalleryGuider::StartGuiderAchievementClick1stCard(engine::Behaviour& owner,
                                                       std::vector<engine::Ref<GalleryCardCellController>> cells) {
  owner.StartRoutine(AchievementClick1stCard(std::move(cells)));
}

engine::Routine GalleryGuider::AchievementClick1stCard(std::vector<engine::Ref<GalleryCardCellController>> cells) {
  // An empty list would leave nothing to point at, and front() below needs at least one cell.
  if (!IsStartAchievementRecordAvailable() || !hasAchievementCard || cells.empty()) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_TAP_TAB);
  Mark(kAchievement);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_HIGHLIGHT_CARD_1);
  // Kept beyond this sub-step because NextAchievementCard later points at the second cell of the
  // same list.
  _controllers = cells;
  engine::Ref<GalleryCardCellController> first = cells.front();
  Request({.step = kAchievement, .sub = 5, .target = first.Get() ? first->gameObject() : nullptr,
           .inside = [first] {
             // Opens the card's information as a tap on the cell would, which is where
             // AchievementCard takes over.
             if (auto* cell = first.Get()) cell->OnClickInfo();
           }});
}

void GalleryGuider::StartGuiderAchievementCard(engine::Behaviour& owner, engine::GameObject* target,
                                               engine::GameObject* closeButton, Action closeAction) {
  owner.StartRoutine(AchievementCard(GORef(target), GORef(closeButton), std::move(closeAction)));
}

engine::Routine GalleryGuider::AchievementCard(GORef target, GORef close, Action closeAction) {
  if (!IsStartAchievementRecordAvailable() || !hasAchievementCard) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_TAP_CARD_1);
  Mark(kAchievement);
  co_await engine::EndOfFrame{};
  // Closing the information window is explained whichever way the player touches; the close button
  // and its action travel along in the capture.
  auto next = [this, close, closeAction] { OnGuider(AchievementCloseInfo(close, closeAction)); };
  Request({.step = kAchievement, .sub = 6, .target = target.Get(), .text = 10013, .arrow = false, .circle = true,
           .transparent = true, .inside = next, .outside = [this, next] {
             Wgm()->HideGuide();
             next();
           }});
}

engine::Routine GalleryGuider::AchievementCloseInfo(GORef close, Action closeAction) {
  if (!IsStartAchievementRecordAvailable() || !hasAchievementCard) co_return;
  Mark(kAchievement);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_CARD_1);
  // Carries the save flag, which ends kAchievement. No outside callback is given, so moving on
  // depends on the close button.
  Request({.step = kAchievement, .sub = 7, .target = close.Get(), .save = true, .transparent = true,
           .inside = [this, closeAction] {
             if (closeAction) closeAction();
             // NextAchievementCard goes on only if kAchievement counts as finished when it starts;
             // otherwise its first check ends it.
             OnGuider(NextAchievementCard());
           }});
}

engine::Routine GalleryGuider::NextAchievementCard() {
  // _controllers is filled by AchievementClick1stCard, so an empty list means that sub-step did
  // not run or the gallery has been closed since.
  if (!IsStartNextAchievementRecordAvailable() || !hasAchievementCard || _controllers.empty()) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_CLOSE_CARD_1);
  Mark(kNextAchievement);
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_HIGHLIGHT_CARD_2);
  // The second card is the target, so a list of one ends the guide here. Index 1 below relies on
  // this check.
  if (_controllers.size() < 2) co_return;
  engine::Ref<GalleryCardCellController> second = _controllers[1];
  Request({.step = kNextAchievement, .sub = 1, .target = second.Get() ? second->gameObject() : nullptr,
           .inside = [second] {
             if (auto* cell = second.Get()) cell->OnClickInfo();
           }});
}

void GalleryGuider::StartGuiderNextAchievement(engine::Behaviour& owner, engine::GameObject* costButton,
                                               Action findLevel) {
  owner.StartRoutine(NextAchievementLevel(GORef(costButton), std::move(findLevel)));
}

// Last achievement sub-step: points at the button that leads to a level and carries the save flag.
engine::Routine GalleryGuider::NextAchievementLevel(GORef costButton, Action findLevel) {
  if (!IsStartNextAchievementRecordAvailable() || !hasAchievementCard || _controllers.empty()) co_return;
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_TAP_CARD_2);
  Mark(kNextAchievement);
  co_await engine::EndOfFrame{};
  Bi(BiEventRM9::GAME_EVENT_FTE_ACHIEVEMENT_CARD_2);
  Request({.step = kNextAchievement, .sub = 2, .target = costButton.Get(), .save = true, .inside = findLevel});
  // The guide's session ends as soon as the request is sent, without waiting for the touch. The
  // callback holds its own copy of findLevel, so clearing the cells does not affect it.
  hasAchievementCard = false;
  _controllers.clear();
}

// ---- card packs, spin wheel, bingo ----

void GalleryGuider::StartGuideSwitchCardPackage(engine::GameObject* nextButton, Action onTouch) {
  // Runs without a coroutine and so without waits, which is why the raw pointer can be used
  // directly.
  if (Wgm()->IsRunning || Finished(kSwitchPackage)) return;
  Mark(kSwitchPackage);
  Request({.step = kSwitchPackage, .sub = 1, .target = nextButton, .text = 10022, .save = true, .circle = true,
           .radius = 0.75f, .transparent = true, .inside = std::move(onTouch)});
}

void GalleryGuider::StartGuiderOnSpin(engine::Behaviour& owner, engine::GameObject* tab, Action onTouch) {
  owner.StartRoutine(OnSpin(GORef(tab), std::move(onTouch)));
}

engine::Routine GalleryGuider::OnSpin(GORef tab, Action onTouch) {
  // The card-pack, spin and bingo guides form a chain: the spin guide needs the switch guide
  // finished, and the bingo guides need the spin guide or a later one.
  if (Finished(kSpin) || !Finished(kSwitchPackage)) co_return;
  Mark(kSpin);
  co_await engine::EndOfFrame{};
  Request({.step = kSpin, .sub = 1, .target = tab.Get(), .text = 10020, .save = true, .arrow = false,
           .inside = onTouch, .outside = [this, onTouch] {
             // A touch beside the tab counts as done too: it saves the step itself and still
             // performs the window's action.
             Wgm()->SaveStep(kSpin);
             Wgm()->HideGuide();
             if (onTouch) onTouch();
           }});
}

void GalleryGuider::StartGuiderOnBingoMainUIIcon(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) {
  owner.StartRoutine(OnBingoMainUIIcon(GORef(button), std::move(onTouch)));
}

engine::Routine GalleryGuider::OnBingoMainUIIcon(GORef button, Action onTouch) {
  // Also skipped once the shop guide is finished, because a player who has found the bingo shop
  // needs no pointer to its icon.
  if (MaxLevel() < kBingoIconLevel || Finished(kBingoIcon) || Finished(kBingoShop) || !Finished(kSpin)) co_return;
  Mark(kBingoIcon);
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.5};
  Request({.step = kBingoIcon, .sub = 0, .target = button.Get(), .text = 10023, .save = true, .inside = onTouch});
}

void GalleryGuider::StartGuiderOnBingoShpCell(engine::Behaviour& owner, TargetOf target, Action onTouch,
                                              Action scrollToTarget) {
  owner.StartRoutine(OnBingoShopCell(std::move(target), std::move(onTouch), std::move(scrollToTarget)));
}

// Takes a function in place of an object, because the target cell is determined after scrolling.
engine::Routine GalleryGuider::OnBingoShopCell(TargetOf target, Action onTouch, Action scrollToTarget) {
  if (MaxLevel() < kBingoShopLevel || Finished(kBingoShop) || !Finished(kSpin)) co_return;
  Mark(kBingoShop);
  // Scrolling comes before the wait and the lookup after it, so the list has had a frame to settle
  // when the cell is asked for.
  if (scrollToTarget) scrollToTarget();
  co_await engine::EndOfFrame{};
  constexpr int kBingoShopType = 3;
  // A missing lookup function gives a null target; the request is sent all the same.
  Request({.step = kBingoShop, .sub = 0, .target = target ? target(kBingoShopType) : nullptr, .text = 10024,
           .save = true, .inside = onTouch, .outside = [this, onTouch] {
             Wgm()->SaveStep(kBingoShop);
             Wgm()->HideGuide();
             if (onTouch) onTouch();
           }});
}

// The first of two help sub-steps. It does not save, so both share one condition, and the step
// ends with the second.
engine::Routine GalleryGuider::OnBingoHelp1(GORef button, Action onTouch) {
  if (Finished(kBingoHelp) || !Finished(kBingoShop)) co_return;
  Mark(kBingoHelp);
  co_await engine::EndOfFrame{};
  co_await engine::WaitForSeconds{0.5};
  Request({.step = kBingoHelp, .sub = 1, .target = button.Get(), .inside = onTouch});
}

void GalleryGuider::StartGuiderOnBingoHelp1(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) {
  owner.StartRoutine(OnBingoHelp1(GORef(button), std::move(onTouch)));
}

engine::Routine GalleryGuider::OnBingoHelp2(GORef button, Action onTouch) {
  if (Finished(kBingoHelp) || !Finished(kBingoShop)) co_return;
  Mark(kBingoHelp);
  co_await engine::EndOfFrame{};
  Request({.step = kBingoHelp, .sub = 2, .target = button.Get(), .save = true, .inside = onTouch,
           .outside = [this, onTouch] {
             // Saved here as well, so ignoring the highlighted button does not bring the help back
             // next time.
             Wgm()->SaveStep(kBingoHelp);
             Wgm()->HideGuide();
             if (onTouch) onTouch();
           }});
}

void GalleryGuider::StartGuiderOnBingoHelp2(engine::Behaviour& owner, engine::GameObject* button, Action onTouch) {
  owner.StartRoutine(OnBingoHelp2(GORef(button), std::move(onTouch)));
}

// ---- the Christmas bell album ----

engine::Routine GalleryGuider::XmasActivityOnMainUIIcon(GORef icon, Action onTouch) {
  if (!CheckXmasActivityGuider()) co_return;
  // Once claimed, CurrentStep equals kBellAlbum, a value CheckXmasActivityGuider accepts, so the
  // tab and cell sub-steps can follow.
  Mark(kBellAlbum);
  co_await engine::WaitForSeconds{0.5};
  // An optional callback, called once the delay is over and just before the sub-step is shown.
  if (BellAlbum().finalRewardBi) BellAlbum().finalRewardBi();
  Request({.step = kBellAlbum, .sub = 1, .target = icon.Get(), .text = 40007, .circle = true, .radius = 0.75f,
           .inside = onTouch});
}

void GalleryGuider::StartGuiderActivityClickTab(engine::Behaviour& owner, engine::Toggle* toggle) {
  owner.StartRoutine(ActivityClickTab(Of(toggle)));
}

engine::Routine GalleryGuider::ActivityClickTab(GORef toggle) {
  // Asks the bell callbacks again, so the guide stops if the event has ended since the icon was
  // touched.
  if (!CheckXmasActivityGuider()) co_return;
  Mark(kBellAlbum);
  co_await engine::EndOfFrame{};
  Request({.step = kBellAlbum, .sub = 2, .target = toggle.Get(), .circle = true, .radius = 0.75f,
           .inside = [toggle] { SwitchOn(toggle); }});
}

void GalleryGuider::StartGuiderOnGalleryActivityCell(engine::Behaviour& owner, engine::GameObject* cell, int albumType,
                                                     Action onTouch) {
  owner.StartRoutine(OnGalleryActivityCell(GORef(cell), albumType, std::move(onTouch)));
}

engine::Routine GalleryGuider::OnGalleryActivityCell(GORef cell, int albumType, Action onTouch) {
  // Only the cell of the bell event's own album.
  const int bellType = BellAlbum().puzzleType ? BellAlbum().puzzleType() : -1;
  // Without a puzzleType callback the type is -1, and the explicit test below zero keeps that from
  // matching an album that is also numbered -1.
  if (!CheckXmasActivityGuider() || bellType < 0 || albumType != bellType) co_return;
  Mark(kBellAlbum);
  co_await engine::EndOfFrame{};
  // The last bell sub-step, with the save flag: once finished, CheckXmasActivityGuider stays
  // false.
  Request({.step = kBellAlbum, .sub = 3, .target = cell.Get(), .save = true, .circle = true, .radius = 0.75f,
           .inside = onTouch});
}

// ---- second world ----

namespace {

// The target travels as a Ref beside the sub-step, whose own pointer is raw, and is filled in
// after the wait. The parameters are taken by value, so the coroutine keeps its own copies while
// suspended.
engine::Routine DelayedRequest(double seconds, Sub sub, GORef target, std::string levelText) {
  co_await engine::WaitForSeconds{seconds};
  sub.target = target.Get();
  Request(sub);
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_CARDBAG_START, levelText);
}

}  // namespace

// True means that the guide's conditions held and a request was scheduled 0.2 seconds ahead, not
// that the manager has already shown it.
bool GalleryGuider::TryShowGalleryWorld2MainButtonGuide(engine::GameObject* button, Action onTouch) {
  if (!IsShouldShowGalleryWorld2Guider()) return false;
  Sub s{.step = kWorld2, .sub = 1, .text = 20003, .circle = true, .radius = 0.75f};
  s.inside = [onTouch] {
    if (onTouch) onTouch();
    Bi(BiEventRM9::GAME_EVENT_FTE_CARD_CARDBAG_TAP_BUTTON);
  };
  // The delayed request runs on the UI root, which outlives every window.
  engine::Routine request =
      DelayedRequest(0.2, std::move(s), GORef(button), std::to_string(ClientMgr::Instance()->CurrLevelId));
  // The guider is the fallback host when there is no UI root.
  if (UIRoot::HasInstance())
    UIRoot::Instance()->StartRoutine(std::move(request));
  else
    OnGuider(std::move(request));
  return true;
}

// Sends its request at once, so the target can stay a raw pointer; the result again reports the
// conditions, not the manager's answer.
bool GalleryGuider::TryShowGalleryWorld2SelectWorldGuide(engine::GameObject* target, Action onTouch) {
  if (!IsShouldShowGalleryWorld2Guider()) return false;
  Request({.step = kWorld2, .sub = 2, .target = target, .text = 20004, .circle = true, .radius = 0.75f,
           .inside = [onTouch] {
             if (onTouch) onTouch();
             Bi(BiEventRM9::GAME_EVENT_FTE_CARD_WORLD_SORT_TAP_BUTTON);
           }});
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_WORLD_SORT_START);
  return true;
}

// Closes the kWorld2 guide through the save flag, which is what the card shop guides below wait
// for.
bool GalleryGuider::TryShowGalleryWorld2CardPackageGuide(engine::GameObject* target, Action onTouch) {
  if (!IsShouldShowGalleryWorld2Guider()) return false;
  // The caller hands the card-pack button's "cardPackageImage" itself.
  Request({.step = kWorld2, .sub = 3, .target = target, .save = true, .circle = true,
           .radius = 0.75f, .inside = [onTouch] {
             if (onTouch) onTouch();
             Bi(BiEventRM9::GAME_EVENT_FTE_CARD_CARDBAG_TAP_SHOP_BUTTON);
           }});
  return true;
}

// The first of three card shop sub-steps. They apply after kWorld2 is finished and until
// kWorld2Pack is; this one reports nothing back to its caller.
void GalleryGuider::TryShowGalleryWorld2CardShopSelectWorldBefore(engine::GameObject* tab, Action onTouch) {
  if (!Finished(kWorld2) || Finished(kWorld2Pack)) return;
  Request({.step = kWorld2Pack, .sub = 1, .target = tab, .circle = true, .radius = 0.75f, .inside = std::move(onTouch)});
}

bool GalleryGuider::TryShowGalleryWorld2CardShopSelectWorld(engine::GameObject* foldButton, Action onTouch) {
  // The opposite of IsShouldShowGalleryWorld2Guider as far as kWorld2 goes, so the two guides
  // never compete.
  if (!Finished(kWorld2) || Finished(kWorld2Pack)) return false;
  Request({.step = kWorld2Pack, .sub = 2, .target = foldButton, .text = 20005, .circle = true, .radius = 0.75f,
           .inside = [onTouch] {
             if (onTouch) onTouch();
             Bi(BiEventRM9::GAME_EVENT_FTE_CARD_CARDBAG_HIGHLIGHT_TAP_BUTTON);
           }});
  Bi(BiEventRM9::GAME_EVENT_FTE_CARD_CARDBAG_HIGHLIGHT_START);
  return true;
}

// The last card shop sub-step: its save flag ends kWorld2Pack and with it the three methods'
// shared condition.
bool GalleryGuider::TryShowGalleryWorld2CardShopInfo(engine::GameObject* infoButton, Action onTouch) {
  if (!Finished(kWorld2) || Finished(kWorld2Pack)) return false;
  Request({.step = kWorld2Pack, .sub = 3, .target = infoButton, .text = 20006, .save = true, .circle = true,
           .radius = 0.75f, .inside = [onTouch] {
             if (onTouch) onTouch();
             Bi(BiEventRM9::GAME_EVENT_FTE_CARD_CARDBAG_TAP_INFORMATION);
           }});
  return true;
}

// ---- closing the gallery ----

void GalleryGuider::OnGalleryUIClosed() {
  // Drops the achievement guide's session, so its remaining sub-steps can't start against cells of
  // a closed window.
  hasAchievementCard = false;
  _controllers.clear();
  // Read before the flag is reset and handed over by value, because the coroutine looks at it two
  // frames later.
  const bool fromLobbyIcon = _isDoingLotteryGuide;
  _isDoingLotteryGuide = false;
  OnGuider(AfterGalleryClosed(fromLobbyIcon));
}

engine::Routine GalleryGuider::AfterGalleryClosed(bool fromLobbyIcon) {
  co_await engine::EndOfFrame{};
  co_await engine::EndOfFrame{};
  // Without a lottery guide begun from the lobby icon, no pop-up follows the closing.
  if (!fromLobbyIcon) co_return;
  // The like pop-up goes first, and the rating pop-up is considered only when the like one is not
  // due; at most one of them is asked to open.
  if (FBModel::Instance()->ShouldPopUpFBLikeUs()) {
    // The day is recorded only if the window really opened, so a failed attempt does not use it
    // up.
    if (FBLikeController::Open()) FBModel::Instance()->RecordLikeUsPopToday();
  } else if (RateUsModel::Instance().ShouldPopUpRateUs()) {
    RateUsModel::Instance().PopUpRateUs();
  }
}

}  // namespace Corvane
