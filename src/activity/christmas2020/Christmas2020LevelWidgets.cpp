/*
 * Puts the event's leaf counter, streak badge, notices and win-streak windows on screen, with the
 * event model holding the state they share. The model's window hooks, filled by Install, open the
 * notices and the win-streak window. After a level that window plays a chain: old tree, box
 * window, growing clip, digit roll and, at a full streak, the claim of the gifts. Each link starts
 * the next through a completion callback, so a step that cannot play must still call its callback,
 * or the window stays locked against closing. Callbacks that may outlive their window hold an
 * engine::Ref and test it before touching members.
 */
#include "activity/christmas2020/Christmas2020LevelWidgets.h"

#include <algorithm>
#include <any>
#include <utility>

#include "activity/album/GalleryActivityModel.h"
#include "activity/christmas2020/Christmas2020ActivityBI.h"
#include "activity/christmas2020/Christmas2020ActivityModel.h"
#include "activity/christmas2020/Christmas2020LevelWindows.h"
#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/seasonal/SeasonalHubHelpWindowSteps.h"
#include "activity/seasonal/SeasonalHubNoticeSteps.h"
#include "activity/seasonal/SeasonalLevelCollect.h"
#include "activity/ui/ActivityUiSupport.h"
#include "activity/ui/LayoutUnder.h"
#include "app/AudioManager.h"
#include "app/EColor.h"
#include "app/EventDispatcher.h"
#include "app/GameEvents.h"
#include "assets/LoadedAsset.h"
#include "assets/SafeNames.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LocalizedText.h"
#include "config/WorldConfig.h"
#include "config/gallery/GalleryConfigManager.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/LevelUiSeams.h"
#include "economy/store/PurchaseExtra.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Seam.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "level/core/LevelCollection.h"
#include "sdk/Utils.h"
#include "ui/CommonGetRewardController.h"
#include "ui/UIManager.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020GameUIController, Christmas2020GameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020FloatingObjectController, Christmas2020FloatingObjectController);
// The three notices are registered under the names of their layouts (Christmas2020Notice,
// Christmas2020DoubleRewardNotice, Christmas2020ShowtimeNotice), not under their C++ class names,
// so renaming a class must leave the second argument alone.
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020StartNoticeController, Christmas2020NoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020ChaseNoticeController, Christmas2020DoubleRewardNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020EndNoticeController, Christmas2020ShowtimeNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020WinStreaksBoxGetRewardController,
                             Christmas2020WinStreaksBoxGetRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020WinStreaksTipRewardsController,
                             Christmas2020WinStreaksTipRewardsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020WinStreaksHelpController, Christmas2020WinStreaksHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::Christmas2020WinStreaksController, Christmas2020WinStreaksController);

namespace Corvane {

namespace {

using namespace easter2020ui;

Christmas2020ActivityModel& M() { return *Christmas2020ActivityModel::Instance(); }

// The clip choice, the claim test and the tip anchors below use the literals 4 and 5 for the last
// steps of the streak, so changing the model's constant alone does not change them.
constexpr int kStreakLength = Christmas2020ActivityModel::MAX_CONSTANT_WINS_IN_ONE_DAY;
constexpr const char* kNoticeTimer = "ROOT/TimerGroup/UIBG/__TimerText";

// Undoes the win-streak window's own music when that window closes. Folder and clip share one
// name, so a world music "abc" plays "abc/abc"; a name that fails IsBareName leaves the current
// music running.
void PlayWorldMusic() {
  auto world = WorldConfigManager::Instance()->GetWorldConfig(ClientMgr::Instance()->CurrWorldId);
  const std::string bgm = world ? world->WorldBGM() : std::string();
  if (!CorvaneKit::Asset::IsBareName(bgm)) return;
  AudioManager::PlayMusic(bgm + "/" + bgm, true);
}

}  // namespace

void Christmas2020LevelWidgets::Install() {
  auto& windows = Christmas2020Windows::Instance();
  // The result tells the model whether a window really opened. Kinds other than 0, 2 and 3,
  // including 1, report false without opening anything.
  windows.openNotice = [](int kind) -> bool {
    switch (kind) {
      case 0: return Christmas2020StartNoticeController::Open(0) != nullptr;
      case 2: return Christmas2020ChaseNoticeController::Open(UIWindowType::PopupTip) != nullptr;
      case 3: return Christmas2020EndNoticeController::OpenPlain() != nullptr;
      default: return false;
    }
  };
  // `isAuto` becomes the window's `fromLevel`, so the tree's change from `from` to `to` is
  // animated only for an automatic opening; otherwise the window shows the state for `to` at once.
  windows.openWinStreak = [](int from, int to, bool isAuto) {
    Christmas2020WinStreaksController::Open(isAuto, from, to, false, {});
  };
}

// Empty functions replace the hooks, so anything that calls them must test them first; calling an
// empty std::function throws std::bad_function_call.
void Christmas2020LevelWidgets::Uninstall() {
  auto& windows = Christmas2020Windows::Instance();
  windows.openNotice = {};
  windows.openWinStreak = {};
}

// ---- leaf counter ----------------------------------------------------------------------------

EventCollectFlight Christmas2020GameUIController::ChristmasFlight() {
  EventCollectFlight flight;
  flight.typeName = Christmas2020ActivityModel::kTypeName;
  flight.activityType = Christmas2020ActivityModel::kTypeNumber;
  flight.sound = "sfx_get_sugar";
  return flight;
}

Christmas2020GameUIController* Christmas2020GameUIController::Create(LevelCollection* lc, engine::GameObject* parent) {
  if (!parent || !seasonal::CollectsIn(lc, M())) return nullptr;
  // The parent is activated only after the level has passed the test, so a level that does not
  // collect leaves it untouched. It stays active even if the layout then fails to load.
  parent->SetActive(true);
  return CreateForHud("UI/" + M().GetResFolder() + "/Christmas2020GameUI", parent);
}

Christmas2020GameUIController* Christmas2020GameUIController::CreateForHud(const std::string& path,
                                                                         engine::GameObject* parent) {
  if (!parent) return nullptr;
  auto* counter = activityui::MakeUnder<Christmas2020GameUIController>(
      parent, path, "Christmas2020GameUI: the counter layout " + path + " does not load");
  if (!counter) return nullptr;
  // Create also ends here, so counters made either way get the same flight data.
  counter->SetFlight(ChristmasFlight());
  return counter;
}

Christmas2020GameUIView::Christmas2020GameUIView() {
  Bind("__Leaf", __LeafTransform, __LeafRectTransform, __LeafImage);
  Bind("__QuantityText", __QuantityTextTransform, __QuantityTextRectTransform, __QuantityTextTextMesh);
}

void Christmas2020GameUIController::Awake() {
  _view.FindChildren(transform(), false);
  if (engine::Text* text = CounterText()) text->SetText("0");
  const std::string path = "UI/" + M().GetResFolder() + "/Christmas2020FlyMapleleaves";
  auto leaves = activityui::LoadLayout(path);
  // The layout is loaded once and kept, so MakeFlyer can build one leaf after another without
  // loading again. If the load fails, the counter still works as a display and MakeFlyer returns
  // null.
  flyMapleleaves_ = leaves ? leaves->layout : nullptr;
  if (!flyMapleleaves_) engine::Debug::LogError("Christmas2020GameUI: the leaf layout " + path + " does not load");
}

engine::Transform* Christmas2020GameUIController::FlightTarget() {
  // Without the leaf icon the leaves fly to the counter's own node, so a flight still has a
  // target.
  if (engine::Transform* leaf = _view.__LeafTransform.Get()) return leaf;
  return transform();
}

engine::GameObject* Christmas2020GameUIController::MakeFlyer() {
  return flyMapleleaves_ ? engine::Layout::Build(*flyMapleleaves_, gameObject()) : nullptr;
}

// ---- floating object -------------------------------------------------------------------------

Christmas2020FloatingObjectController* Christmas2020FloatingObjectController::Create(engine::GameObject* parent) {
  return MakeUnder<Christmas2020FloatingObjectController>(parent, kLayout, "Christmas2020FloatingObject");
}

// The result may sit on a new copy under `node` rather than on `node` itself. If the copy cannot
// be made, the component goes on `node` even though the children are absent, and the lookups in
// Awake then find nothing.
Christmas2020FloatingObjectController* Christmas2020FloatingObjectController::Attach(engine::GameObject* node) {
  if (!node) return nullptr;
  // A node without the object's children gets them from the layout.
  if (!node->Find(kQuantityText)) {
    if (auto* copy = activityui::MakeUnder<Christmas2020FloatingObjectController>(node, kLayout, {})) return copy;
  }
  return node->GetOrAddComponent<Christmas2020FloatingObjectController>();
}

void Christmas2020FloatingObjectController::Awake() {
  _view.FindChildren(transform(), true);
  if (engine::Transform* iconNode = _view.__IconImageTransform.Get()) {
    // An icon whose layout has no button gets one here, so the tap works in both cases.
    auto* button = iconNode->gameObject()->GetOrAddComponent<engine::Button>();
    engine::Ref<Christmas2020FloatingObjectController> self = this;
    button->onClick.Add([self] {
      if (self) self->OnClick();
    });
  }
  // This must come before UpdateTime: Countdown returns null until the group is found, which
  // leaves the refresh without a text to write to.
  quantityGroup = gameObject()->Find(kQuantityGroup);
  UpdateTime();
}

engine::Text* Christmas2020FloatingObjectController::Countdown() const {
  return quantityGroup ? _view.__QuantityTextTextMesh.Get() : nullptr;
}

std::string Christmas2020FloatingObjectController::BadgeText() const {
  auto& m = M();
  // The count shows while the streak is open and today's gifts are unclaimed: two wins with a
  // length of 5 give "2/5". Once claimed or closed, the badge falls back to the event's time left.
  if (!m.IsClaimedTodayConstantWins() && m.IsOpenConstantWins())
    return std::to_string(m.GetConstantWins()) + "/" + std::to_string(kStreakLength);
  return m.GetActivityLeftTimeString();
}

// ---- notices ---------------------------------------------------------------------------------

void Christmas2020NoticeHub::OpenMain() { Christmas2020LevelWindows::OpenMain(false, false); }

// Explicit instantiation generates the members of these notice bases in this unit, so units that
// see only the declarations can link against them.
template class SeasonalHubNotice<Christmas2020NoticeHub, Christmas2020StartNoticeController, LevelEventStartNoticeView>;
template class SeasonalHubNotice<Christmas2020NoticeHub, Christmas2020ChaseNoticeController,
                                 Christmas2020ChaseNoticeView>;
template class SeasonalHubNotice<Christmas2020NoticeHub, Christmas2020EndNoticeController, SeasonalShowtimeNoticeView>;

Christmas2020ChaseNoticeView::Christmas2020ChaseNoticeView() {
  Bind("ROOT", ROOT);
  Bind("ROOT/TopGroup/__close", closeButton);
  Bind(kNoticeTimer, TimerText);
  Bind("ROOT/BottomGroup/PlayButton", PlayButton);
}

// ---- box window ------------------------------------------------------------------------------

Christmas2020WinStreaksBoxGetRewardController* Christmas2020WinStreaksBoxGetRewardController::Open() {
  return UIManager::Instance()->OpenWindow<Christmas2020WinStreaksBoxGetRewardController>(kLayout,
                                                                                          UIWindowType::PopupTip);
}

Christmas2020WinStreaksBoxGetRewardView::Christmas2020WinStreaksBoxGetRewardView() {
  Bind("ROOT", ROOTTransform, ROOTRectTransform);
}

Christmas2020WinStreaksBoxGetRewardController::Parts::Parts() {
  Bind(kIconImage, iconImage);
  Bind(kNumText, numTxt);
}

void Christmas2020WinStreaksBoxGetRewardController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  parts_.FindChildren(transform(), false);
}

void Christmas2020WinStreaksBoxGetRewardController::Init(int type, std::function<void()> onCompleteCallback) {
  // Any other type returns without calling the callback, so a caller that waits for it must pass 1
  // or 2.
  if (type != 1 && type != 2) return;
  if (type == 1) {
    auto& m = M();
    const int id = m.lastConstantWinsRewardID;
    const int count = m.lastConstantWinsRewardCount;
    auto row = GameConfigManager::Instance()->GetRewardConfig(id);
    // Without a reward row the icon keeps the picture from the layout, and the count text is still
    // set.
    if (engine::Image* icon = parts_.iconImage.Get(); icon && row) {
      icon->SetSprite("UICommon/UICommon", row->Image());
      icon->SetNativeSize();
    }
    SetText(parts_.numTxt.Get(), Config::RewardsConfig::ParseRewardNumText(row.get(), count));
    AudioManager::PlaySound("sfx_christmas_putgift");
  } else {
    AudioManager::PlaySound("sfx_christmas_getgift");
  }
  engine::Ref<Christmas2020WinStreaksBoxGetRewardController> self = this;
  // The order matters. The callback runs first and does not depend on the window still existing,
  // then the window closes, and the last win's reward is cleared at the end, so the callback can
  // still read it from the model. Type 2 leaves those two fields as they are.
  auto done = [self, type, then = std::move(onCompleteCallback)] {
    if (then) then();
    if (self) self->CloseWindowWithinUIMgr(true, false);
    if (type == 1) {
      M().lastConstantWinsRewardID = 0;
      M().lastConstantWinsRewardCount = 0;
    }
  };
  engine::Animator* animator = _view.Animator.Get();
  // With no animator nothing would ever report the end, so the completion runs at once. The
  // win-streak window depends on this, because it keeps itself locked until its callback arrives.
  if (!animator) {
    done();
    return;
  }
  StartRoutine(CommonUtils::PlayAnimation(animator, type == 1 ? "appear1" : "appear2", "", std::move(done)));
}

// ---- gift tip --------------------------------------------------------------------------------

Christmas2020WinStreaksTipRewardsController* Christmas2020WinStreaksTipRewardsController::Create(
    engine::Transform* parent, const std::map<int, int>& rewards) {
  auto* tip = UIActivityComponent::Create(parent, false, true);  // running or paying out
  // Both statics hold the latest tip and its parent; a further Create replaces them. Start reads
  // `m_root`, so it has to run after these assignments.
  m_current = tip;
  m_root = parent;
  if (tip) tip->UpdateRewards(rewards);
  return tip;
}

void Christmas2020WinStreaksTipRewardsController::Awake() {
  if (engine::GameObject* button = gameObject()->Find("Button")) m_button = button->transform();
  m_content = gameObject()->Find("ContentGroup/PropsGroup");
  m_rewardTemplate = gameObject()->Find("ContentGroup/PropsGroup/IconGroup");
}

void Christmas2020WinStreaksTipRewardsController::Start() {
  engine::Ref<Christmas2020WinStreaksTipRewardsController> self = this;
  // The shield is made here rather than in Awake because it needs `m_root`, which Create sets once
  // the tip exists. A tap that closes the tip comes back through ShowHide, which also removes the
  // shield.
  m_blocker = activityui::ShieldTip(rectTransform(), m_root.Get(), m_button.Get(), [self] {
    if (self) self->ShowHide(false, true);
  });
  ShowHide(true, true);
}

void Christmas2020WinStreaksTipRewardsController::ShowHide(bool show, bool sound) {
  // The shield goes as soon as hiding begins; left in place, it would go on holding taps across
  // the screen after the tip is gone.
  if (!show && m_blocker) engine::Destroy(m_blocker.Get());
  UIActivityComponent::ShowHide(show, sound);
}

// Makes one copy of the template cell for each gift, in rising order of item id as the map gives
// them. Cells from an earlier call are not removed, so a second call on the same tip would append
// to them.
void Christmas2020WinStreaksTipRewardsController::UpdateRewards(const std::map<int, int>& rewards) {
  engine::GameObject* content = m_content.Get();
  engine::GameObject* templ = m_rewardTemplate.Get();
  if (!content || !templ) return;
  size_t index = 0;
  for (const auto& [itemId, count] : rewards) {
    ++index;
    engine::GameObject* cell = engine::Instantiate(templ, content);
    // A copy takes over the template's active state, so it is switched on here in case the
    // template is kept hidden.
    cell->SetActive(true);
    cell->SetName("Reward" + std::to_string(itemId));
    auto* icon = ImageAt(cell, "PropsIcon");
    auto* text = cell->Find("PropsIcon/QuantityText");
    CommonUtils::SetRewardIconAndCountAuto(icon, itemId, count, text ? text->GetComponent<LocalizeText>() : nullptr,
                                           true);
    if (icon) icon->SetNativeSize();
    // `index` is already raised, so it counts from 1. With three gifts, cells 1 and 2 get a plus
    // sign (1 < 3, 2 < 3) and cell 3 does not; a single gift has none.
    const bool plus = index < rewards.size();
    SetActive(cell, "PlusImage", plus);
    // The last cell gives up the width of its hidden plus sign, so the row does not end in an
    // empty gap.
    if (!plus)
      if (auto* rect = dynamic_cast<engine::RectTransform*>(cell->transform()))
        if (engine::GameObject* image = cell->Find("PlusImage"))
          if (auto* plusRect = dynamic_cast<engine::RectTransform*>(image->transform()))
            rect->sizeDelta.x -= plusRect->sizeDelta.x;
  }
}

int Christmas2020WinStreaksTipRewardsController::ShownCount() const {
  const engine::GameObject* content = m_content.Get();
  if (!content) return 0;
  int n = 0;
  // Counting by ActiveSelf leaves out a hidden template cell, which lies under the same node as
  // its copies.
  for (int i = 0; i < content->transform()->ChildCount(); ++i)
    if (content->transform()->GetChild(i)->gameObject()->ActiveSelf()) ++n;
  return n;
}

// ---- help ------------------------------------------------------------------------------------

template class SeasonalHubHelpWindow<Christmas2020NoticeWindow<Christmas2020WinStreaksHelpController>,
                                    Christmas2020WinStreaksHelpController, Christmas2020WinStreaksHelpParts>;

Christmas2020WinStreaksHelpParts::Christmas2020WinStreaksHelpParts() {
  Bind(Christmas2020WinStreaksHelpController::kTapToContinue, m_tapToContinue);
  Bind(Christmas2020WinStreaksHelpController::kDesc1, m_desc1);
}

engine::GameObject* Christmas2020WinStreaksHelpParts::TapToContinue() const {
  return m_tapToContinue ? m_tapToContinue->gameObject() : nullptr;
}

Christmas2020WinStreaksHelpController* Christmas2020WinStreaksHelpController::Open(std::function<void()> onClose) {
  auto* window = Base::Open(UIWindowType::PopupTip);
  // If the window does not open, the callback is dropped without being called, so no step the
  // caller relies on may hang on it alone.
  if (window) window->onClose = std::move(onClose);
  return window;
}

void Christmas2020WinStreaksHelpController::Opened() {
  SetText(_view.m_desc1.Get(), Format("&key.UI_Christmas_winstreaks_help_hint1", kStreakLength));
  Christmas2020ActivityBI::ShowHelp(false);
}

// ---- win-streak window -----------------------------------------------------------------------

Christmas2020WinStreaksController* Christmas2020WinStreaksController::Open(bool fromLevel, int oldConstantWins,
                                                                         int newConstantWins, bool autoOpenHelp,
                                                                         std::function<void()> closeAction) {
  auto* window = UIManager::Instance()->OpenWindow<Christmas2020WinStreaksController>(kLayout, UIWindowType::Normal);
  // A failed opening returns before `closeAction` is stored, so it is never called then; the
  // caller has to handle the null result.
  if (!window) return nullptr;
  window->Init(fromLevel, oldConstantWins, newConstantWins, autoOpenHelp);
  window->onCloseAction = std::move(closeAction);
  Christmas2020ActivityBI::ShowWinStreak(fromLevel);
  return window;
}

Christmas2020WinStreaksView::Christmas2020WinStreaksView() {
  Bind("ROOT", ROOTTransform, ROOTRectTransform);
  const std::string buttons = "ROOT/TitleGroup/BottonGroup/";
  Bind(buttons + "HelpButton", HelpButtonTransform, HelpButtonButton);
  Bind(buttons + "CloseButton", CloseButtonTransform, CloseButtonButton);
  const std::string tree = "ROOT/MiddleGroup/TreeGroup/";
  Bind(tree + "GetButton", GetButtonTransform, GetButtonButton);
  const std::string strip = tree + "TreeScheduleGroup/BG/NumScroll";
  Bind(strip, NumScrollTransform, NumScrollScrollRect);
  Bind(strip + "/Viewport", NumScrollScrollRectViewport);
  Bind(strip + "/Viewport/Content", NumScrollScrollRectContent);
  Bind("ROOT/MiddleGroup/btnTree", btnTreeTransform, btnTreeButton);
  BindNested(kBoxGetReward, Christmas2020WinStreaksBoxGetRewardTransform, Christmas2020WinStreaksBoxGetRewardView);
}

Christmas2020WinStreaksController::Parts::Parts() {
  const std::string tree = "ROOT/MiddleGroup/TreeGroup/";
  const std::string schedule = tree + "TreeScheduleGroup";
  Bind(tree + "Tree", treeAnimator);
  Bind(schedule, treeScheduleGroup);
  Bind(schedule + "/BG/NumText", numTextTSF);
  Bind(schedule + "/BG/CountDownText", countDownText);
  Bind(tree + "vfx_level1_4", vfx_level_1_4);
  Bind(tree + "vfx_level5", vfx_level_5);
  Bind("ROOT/TitleGroup/DescribeText", descTxt);
  // The anchors are one for each win count from 0 to 5, and OnTreeClick uses the count directly as
  // the index. kMarks must stay one above the top of the clamp there.
  for (int i = 0; i < kMarks; ++i) Bind("ROOT/MiddleGroup/Mark" + std::to_string(i), tipRewardsMarkList[i]);
  Bind("BgButton", bgButton);
  Bind("ROOT/BoxGetRewardGroup", boxGetRewardGroup);
}

engine::SkeletonFigure* Christmas2020WinStreaksController::Tree() const {
  engine::SkeletonFigure* figure = parts_.treeAnimator.Get();
  // A figure without tracks counts as no tree, so PlayTreeClip has a single null test to make
  // before it starts a clip.
  return figure && figure->Tracks() ? figure : nullptr;
}

void Christmas2020WinStreaksController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  parts_.FindChildren(transform(), false);
  engine::Ref<Christmas2020WinStreaksController> self = this;
  // Binds a button to a member function through a weak reference, so a tap that arrives after the
  // window is gone does nothing.
  auto wire = [self](engine::Button* button, void (Christmas2020WinStreaksController::*fn)()) {
    WireButton(button, [self, fn] {
      if (auto* w = self.Get()) (w->*fn)();
    });
  };
  wire(_view.CloseButtonButton.Get(), &Christmas2020WinStreaksController::OnCloseClick);
  wire(_view.HelpButtonButton.Get(), &Christmas2020WinStreaksController::OnHelpClick);
  wire(_view.btnTreeButton.Get(), &Christmas2020WinStreaksController::OnTreeClick);
  // A tap on the background closes the window just like the close button, and so obeys the same
  // lock.
  wire(parts_.bgButton.Get(), &Christmas2020WinStreaksController::OnCloseClick);
  // Both effects start hidden; the growth step switches on the one that suits the new win count.
  SetActive(parts_.vfx_level_1_4.Get(), false);
  SetActive(parts_.vfx_level_5.Get(), false);
}

void Christmas2020WinStreaksController::OnOpenWindow(const Args& args) {
  UIWindow::OnOpenWindow(args);
  SetActive(parts_.boxGetRewardGroup.Get(), true);
  SetActive(_view.GetButtonTransform ? _view.GetButtonTransform->gameObject() : nullptr, false);
  TweenIn(_view.ROOTTransform.Get());
  const int wins = std::min(M().GetConstantWins(), kStreakLength);
  // Five wins or more choose the completed text, fewer the ordinary one. Both take the streak
  // length as their parameter.
  SetText(parts_.descTxt.Get(),
          Format(wins > 4 ? "&key.UI_Christmas_winstreaks_completeddesc" : "&key.UI_Christmas_winstreaks_desc",
                 kStreakLength));
  // This replaces the world's music until CloseSelf brings it back.
  AudioManager::PlayMusic("bgm_map96/christmas_tree", true);
}

void Christmas2020WinStreaksController::OnCloseWindow(bool destroy) {
  UIWindow::OnCloseWindow(destroy);
  // The action is taken out and the member cleared before the call, so it runs at most once, even
  // if it leads to this window being closed again. The explicit null is needed because a
  // moved-from std::function has no specified content.
  if (auto action = std::move(onCloseAction)) {
    onCloseAction = nullptr;
    action();
  }
}

// The help opens first, so with `autoHelp` the tree's animation begins behind it. `fromLevel` is
// kept for OnCloseClick, which decides by it whether the main window offers play.
void Christmas2020WinStreaksController::Init(bool fromLevelArg, int oldWins, int newWins, bool autoHelp) {
  autoOpenHelp = autoHelp;
  if (autoOpenHelp) OnHelpClick();
  fromLevel = fromLevelArg;
  StartRoutine(StartAnimatino(fromLevelArg, oldWins, newWins));
}

// Runs `then` after a real-time wait, unless the window has gone by that time. Zero or negative
// seconds skip the wait altogether. The parameters are taken by value because the coroutine
// outlives the call that started it.
engine::Routine Christmas2020WinStreaksController::After(float seconds, std::function<void()> then) {
  engine::Ref<Christmas2020WinStreaksController> self = this;
  if (seconds > 0) co_await engine::WaitForSecondsRealtime{seconds};
  if (self && then) then();
}

// Chooses between three courses. From a level with more wins than before (2 to 3) the tree grows;
// with fewer (4 to 0) it withers; an unchanged count, or an opening from elsewhere, goes straight
// to the final state. The two animated courses set `ignoreClose` and must clear it in their last
// callback.
engine::Routine Christmas2020WinStreaksController::StartAnimatino(bool fromLevelArg, int oldWins, int newWins) {
  engine::Ref<Christmas2020WinStreaksController> self = this;
  // The digit strip is placed at the old count without a tween, so the later roll starts from
  // there. This call can show the progress group, so it has to come before
  // SetPlayTreeAnimationState(true) hides it.
  UpdateBottomMiddle(oldWins, false);
  if (fromLevelArg && oldWins < newWins) {
    ignoreClose = true;
    SetPlayTreeAnimationState(true);
    // The old tree is seen for a second before it changes, so the player can tell what the level
    // did to it.
    PlayTreeAnimation(false, oldWins, nullptr);
    co_await engine::WaitForSeconds{1.0};
    // The window may have been destroyed during the wait, so nothing of it may be touched before
    // this test.
    if (!self) co_return;
    // The last link of the growth chain. `ignoreClose` is cleared before CheckClaimed because that
    // call sets it again at a full streak; in the other order the window could be closed while the
    // gifts are being claimed.
    auto settled = [self, newWins] {
      if (!self) return;
      self->SetPlayTreeAnimationState(false);
      self->PlayTreeAnimation(false, newWins, nullptr);
      self->UpdateBottomMiddle(newWins, true);
      AudioManager::PlaySound("sfx_christmas_winstreak_numincrease");
      self->ignoreClose = false;
      self->CheckClaimed();
    };
    // Runs when the box window has finished. For 2 to 3 it plays the growth sound for that step
    // and "christmasLV_3_Appear", whose end leads to `settled`, and shows the effect for levels 1
    // to 4; a fifth win shows the other effect.
    auto grown = [self, oldWins, newWins, settled] {
      if (!self) return;
      AudioManager::PlaySound(TreeGrowSound(oldWins, newWins));
      self->PlayTreeAnimation(true, newWins, settled);
      SetActive(newWins < 5 ? self->parts_.vfx_level_1_4.Get() : self->parts_.vfx_level_5.Get(), true);
    };
    // If the box window does not open, the growth starts directly; otherwise the chain would break
    // here and the window would stay locked.
    if (auto* box = Christmas2020WinStreaksBoxGetRewardController::Open()) box->Init(2, grown);
    else grown();
    Christmas2020ActivityBI::ShowWinStreak(oldWins);
    co_return;
  }
  if (fromLevelArg && oldWins > newWins) {
    ignoreClose = true;
    SetPlayTreeAnimationState(true);
    PlayTreeAnimation(false, oldWins, nullptr);
    co_await engine::WaitForSeconds{1.0};
    if (!self) co_return;
    // The new count is passed as 0 because the withering clip runs down to the bare tree; for an
    // old count of 4 it is "christmasLV_4_0".
    AudioManager::PlaySound(TreeGrowSound(oldWins, 0));
    PlayReverseTreeAnimation(oldWins, [self, newWins] {
      if (!self) return;
      self->SetPlayTreeAnimationState(false);
      self->PlayTreeAnimation(false, newWins, nullptr);
      self->UpdateBottomMiddle(newWins, true);
      self->ignoreClose = false;
    });
    // Runs while the clip is still playing: it can show the progress group again, so the digits
    // roll down along with the withering tree. The completion repeats the call for the final
    // state.
    UpdateBottomMiddle(newWins, true);
    Christmas2020ActivityBI::ShowWinStreak(oldWins);
    co_return;
  }
  SetPlayTreeAnimationState(false);
  PlayTreeAnimation(false, newWins, nullptr);
  UpdateBottomMiddle(newWins, false);
}

// Hides the buttons, the progress group and the tree's tap area during an animation and brings
// them back afterwards. Bringing back shows the progress group whatever the streak's state, so
// callers follow it with UpdateBottomMiddle, which hides the group again when there is no streak
// to show.
void Christmas2020WinStreaksController::SetPlayTreeAnimationState(bool isPlay) {
  auto node = [](engine::Transform* t) { return t ? t->gameObject() : nullptr; };
  for (engine::GameObject* go : {node(_view.HelpButtonTransform.Get()), node(_view.CloseButtonTransform.Get()),
                                 parts_.treeScheduleGroup.Get(), node(_view.btnTreeTransform.Get())})
    SetActive(go, !isPlay);
}

void Christmas2020WinStreaksController::PlayTreeAnimation(bool isAppear, int constantWins,
                                                         std::function<void()> onComplete) {
  // Three wins give "christmasLV_3_Appear" or "christmasLV_3_Loop"; zero gives plain
  // "christmasLV_0". The idle form loops, so its completion comes at once and not at the end of
  // the clip.
  const std::string suffix = constantWins < 1 ? "" : (isAppear ? "_Appear" : "_Loop");
  PlayTreeClip("christmasLV_" + std::to_string(constantWins) + suffix, !isAppear, std::move(onComplete));
}

void Christmas2020WinStreaksController::PlayReverseTreeAnimation(int oldWins, std::function<void()> onComplete) {
  PlayTreeClip("christmasLV_" + std::to_string(oldWins) + "_0", false, std::move(onComplete));
}

void Christmas2020WinStreaksController::PlayTreeClip(const std::string& clip, bool loop,
                                                    std::function<void()> onComplete) {
  engine::SkeletonFigure* tree = Tree();
  // Without the tree's skeleton the clip cannot play: its completion runs at
  // once, so the window never stays locked.
  if (!tree) {
    engine::Debug::LogWarning("Christmas2020WinStreaks: the tree has no skeleton; \"" + clip + "\" does not play");
    if (onComplete) onComplete();
    return;
  }
  // Recorded only when a skeleton exists, so TreeClip keeps the previous name when a clip could
  // not play.
  treeClip_ = clip;
  auto run = tree->Tracks()->Start(0, clip, loop);
  if (loop) {
    if (onComplete) onComplete();
    return;
  }
  // A track that did not start counts as zero seconds, so the completion still comes, without a
  // wait.
  StartRoutine(After(run ? run->Duration() : 0.f, std::move(onComplete)));
}

// Builds the sound's name from the two counts: 4 to 0 gives "sfx_christmas_winstreak_lose40", and
// 2 to 3 gives "sfx_christmas_winstreak_growthree23". Any change that is neither a loss to zero
// nor a single step up from 0 to 4 gives an empty name.
std::string Christmas2020WinStreaksController::TreeGrowSound(int oldWins, int newWins) {
  if (newWins == 0 && oldWins > 0) return "sfx_christmas_winstreak_lose" + std::to_string(oldWins) + "0";
  if (newWins == oldWins + 1 && oldWins >= 0 && oldWins <= 4)
    return "sfx_christmas_winstreak_growthree" + std::to_string(oldWins) + std::to_string(newWins);
  return {};
}

// Sets the progress group under the tree. The model picks the form and `curr` supplies only the
// digit, so during an animation the old count can be shown while the model already holds the new
// one. The tests run from the most final state to the least: streak days all completed, today's
// gifts claimed, streak closed, streak running.
void Christmas2020WinStreaksController::UpdateBottomMiddle(int curr, bool isTween) {
  auto node = [](engine::Component* c) { return c ? c->gameObject() : nullptr; };
  engine::GameObject* group = parts_.treeScheduleGroup.Get();
  engine::GameObject* strip = node(_view.NumScrollTransform.Get());
  engine::GameObject* numText = node(parts_.numTextTSF.Get());
  engine::GameObject* countDown = node(parts_.countDownText.Get());
  if (curr <= 4) {
    PlayNumScrollAnimation(curr, isTween);
    SetText(parts_.numTextTSF.Get(), "/" + std::to_string(kStreakLength));
  }
  auto& m = M();
  auto countDownForm = [&] {
    SetActive(group, true);
    SetActive(strip, false);
    SetActive(numText, false);
    SetActive(countDown, true);
  };
  if (m.IsCompletedAllConstantWinsAndFullConstantWinsDay()) {
    countDownForm();
    SetText(parts_.countDownText.Get(), Localized("&key.UI_worldselect_complete_text"));
  } else if (m.GetConstantWins() > 4 && m.IsClaimedTodayConstantWins()) {
    countDownForm();
    // Raising the run number makes an earlier count-down stop at its next tick, so two of them
    // never keep writing to the same text.
    ++countDownRun_;
    // The routine copies the run number as it starts, so the increment above has to come first.
    StartRoutine(CountDown(static_cast<int>(m.GetRefreshTime())));
  } else if (!m.IsOpenConstantWins() && !m.IsJustFinishedConstantWins()) {
    // A streak that has just finished does not come here, so its last digits stay visible although
    // it is no longer open.
    SetActive(group, false);
  } else {
    SetActive(group, true);
    SetActive(strip, true);
    SetActive(numText, true);
    SetActive(countDown, false);
    PlayNumScrollAnimation(curr, isTween);
    SetText(parts_.numTextTSF.Get(), "/" + std::to_string(kStreakLength));
  }
}

void Christmas2020WinStreaksController::PlayNumScrollAnimation(int num, bool isTween) {
  engine::RectTransform* rect = _view.NumScrollScrollRectContent.Get();
  if (!rect) return;
  // Each digit is kDigitStep high and the strip starts at an offset of 15: a count of 0 gives 15,
  // and 3 gives 3 * 31.84 + 15 = 110.52.
  const float goal = static_cast<float>(num) * kDigitStep + 15.f;
  if (!isTween) {
    rect->anchoredPosition.y = goal;
    return;
  }
  engine::Ref<engine::RectTransform> target = rect;
  engine::TweenTo<float>(
      rect, [target] { return target ? target->anchoredPosition.y : 0.f; },
      [target](const float& y) {
        if (target) target->anchoredPosition.y = y;
      },
      goal, 1.0f);
}

// Shows the time to the next refresh and, at zero, clears the streak state in the model and
// redraws the group. Zero or fewer seconds at the start skip the waiting and clear at once.
engine::Routine Christmas2020WinStreaksController::CountDown(int diffSec) {
  engine::Ref<Christmas2020WinStreaksController> self = this;
  const int run = countDownRun_;
  while (diffSec > 0) {
    SetText(parts_.countDownText.Get(), CorvaneKit::Utils::GetTimeString("%hh:%mm:%ss", diffSec));
    co_await engine::WaitForSeconds{1.0};
    // A newer count-down or a closing window raises `countDownRun_`, and this one then ends
    // without clearing the model.
    if (!self || run != countDownRun_) co_return;
    --diffSec;
  }
  M().ForceClearAllState();
  UpdateBottomMiddle(M().GetConstantWins(), false);
}

void Christmas2020WinStreaksController::CheckClaimed() {
  auto& m = M();
  // Goes on only with a full streak whose gifts are unclaimed today, so calling it after each win
  // is harmless.
  if (m.GetConstantWins() <= 4 || m.IsClaimedTodayConstantWins()) return;
  ignoreClose = true;
  AudioManager::PlaySound("sfx_christmas_winstreak_getreward");
  // The model adds the gifts before the reward window opens, and the claimed flag is set below
  // without waiting for that window to close. A further call then returns at the first test.
  m.AddAllConstantWinsRewards();
  const std::map<int, int> rewards = m.GetAllConstantWinsRewards();
  engine::Ref<Christmas2020WinStreaksController> self = this;
  auto then = [self] {
    if (!self) return;
    self->UpdateBottomMiddle(M().GetConstantWins(), false);
    self->ignoreClose = false;
  };
  // With no gifts to show, or no window to show them in, the continuation is called directly,
  // since it is what releases the close lock.
  if (rewards.empty() || !CommonGetRewardController::Open(rewards, then)) then();
  m.SetClaimedTodayConstantWins(true);
  Christmas2020ActivityBI::ClaimRewardsWinStreak(0);
}

void Christmas2020WinStreaksController::OnTreeClick() {
  // Removing the previous tip first keeps repeated taps from stacking several of them.
  DestroyTipRewards();
  const std::map<int, int> gifts = M().GetAllConstantWinsRewards();
  if (!gifts.empty()) {
    // The clamp keeps the index inside the six anchors: 7 wins use Mark5 and a negative count uses
    // Mark0.
    const int index = std::clamp(M().GetConstantWins(), 0, 5);
    engine::Transform* mark = parts_.tipRewardsMarkList[index].Get();
    auto* tip = mark ? Christmas2020WinStreaksTipRewardsController::Create(mark, gifts) : nullptr;
    tipRewards = tip ? tip->gameObject() : nullptr;
  }
  Christmas2020ActivityBI::ViewRewardWinStreak(0);
}

void Christmas2020WinStreaksController::DestroyTipRewards() {
  if (tipRewards) engine::Destroy(tipRewards.Get());
  tipRewards = nullptr;
}

void Christmas2020WinStreaksController::OnHelpClick() {
  DestroyTipRewards();
  Christmas2020WinStreaksHelpController::Open();
}

void Christmas2020WinStreaksController::OnCloseClick() {
  // While the tree animates or the gifts are being claimed a tap on close is swallowed, as closing
  // would cut off the callbacks still to come.
  if (ignoreClose) return;
  // Read before CloseSelf, because the window's members should not be relied on once it has been
  // closed.
  const bool showPlay = fromLevel && M().autoShowPlay;
  CloseSelf();
  Christmas2020LevelWindows::OpenMain(false, showPlay);
}

void Christmas2020WinStreaksController::CloseSelf() {
  auto& m = M();
  // Both requests to open this window are dropped, so the model does not still hold one for a
  // change the player has already seen.
  m.needOpenWinStreakUIDown = false;
  m.needOpenWinStreakUIUp = false;
  // Ends a running count-down at its next tick, so it cannot clear the model's state on behalf of
  // a closed window.
  ++countDownRun_;
  CloseWindowWithinUIMgr(true, false);
  PlayWorldMusic();
}

}  // namespace Corvane
