/*
 * Drives the streak's windows, lobby button and in-level pieces from one shared activity model and
 * its config tables. The windows bind their view and hook their buttons in PrivateAwake, the lobby
 * button in Awake, and the filling that follows relies on those bound fields. A tap on the lobby
 * button opens the main window, whose tier buttons open the tip at the tapped tier. The intro and
 * the pendants instead come from static creators that instantiate a layout, attach the controller
 * and fill children by path. The intro's timer also decides when the boosts begin.
 */
#include "activity/streak/TimeBuffWindows.h"

#include <algorithm>
#include <array>
#include <utility>

#include "activity/streak/StreakBI.h"
#include "activity/streak/StreakUi.h"
#include "activity/streak/WinStreakTimeBuffActivityModel.h"
#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsLevels.h"
#include "config/CommonUtilsTime.h"
#include "config/LocalizationManager.h"
#include "config/WorldConfig.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "level/robot/BoostBuffModel.h"
#include "lobby/buttons/MainUICommonButtonListController.h"
#include "lobby/main/MainUIController.h"
#include "sdk/Utils.h"
#include "storage/StorageStreakPassRecords.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"
#include "world/ClientMgr.h"

// The second argument is the name a controller is registered under, without the namespace, so a
// class rename doesn't change it by itself.
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakTimeBuffMainUIController, WinStreakTimeBuffMainUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakHelpController, WinStreakHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakTimeBuffTipsController, WinStreakTimeBuffTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakMainTipsController, WinStreakMainTipsController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakConfirmExitController, WinStreakConfirmExitController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakTimeBuffConfirmExitUIController, WinStreakTimeBuffConfirmExitUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakTimeBuffButtonController, WinStreakTimeBuffButtonController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakTimeBuffGameUIController, WinStreakTimeBuffGameUIController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakTimeBuffFloatingObjectController, WinStreakTimeBuffFloatingObjectController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::WinStreakTimeBuffLevelRertyUIController, WinStreakTimeBuffLevelRertyUIController);

namespace Corvane {
namespace {

using BI = CorvaneKit::Network::API::Protocol::BiEventRM9;
namespace ui = StreakUi;

// Callers use the result without a null test, so the model must exist before any of these windows
// or the button is created.
WinStreakTimeBuffActivityModel* Model() { return WinStreakTimeBuffActivityModel::Instance(); }

void Send(int action, bool isAuto, const std::string& data1 = {}) {
  StreakBI::Send(Model()->ActivityId, BI::OPS_EVENT_TYPE_WIN_STREAK, action, isAuto, data1);
}

// A bound button's taps (none when the bind missed it).
void Hook(const engine::Ref<engine::Button>& button, std::function<void()> fn) {
  if (button) button->onClick.Add(std::move(fn));
}

// A text the bind missed is skipped, so one absent child doesn't stop the rest of a window from
// being filled.
void SetLabel(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Shows up to two boosts of a rewards row in two bound icons, hiding the unused one.
void ShowRewardIcons(const std::array<engine::Ref<engine::Image>, 2>& icons,
                     const Config::WinStreakTimeBuffRewardsConfig* row) {
  for (size_t n = 0; n < icons.size(); ++n) {
    engine::Image* icon = icons[n].Get();
    if (!icon) continue;
    // A null row hides both icons. The same flag guards the ItemType()[n] read below, which would
    // otherwise run past a row with a single boost.
    const bool shown = row && n < row->ItemType().size();
    icon->gameObject()->SetActive(shown);
    const std::string sprite = shown ? WinStreakTimeBuffActivityModel::BoostIconName(row->ItemType()[n]) : "";
    // Without a sprite name the icon keeps the sprite it already has.
    if (!sprite.empty()) icon->SetSprite(WinStreakTimeBuffActivityModel::GetAtlas(), sprite);
  }
}

// The same on the icons at `prefix`1 and `prefix`2 below `root`.
void ShowRewardIcons(engine::Transform* root, const std::string& prefix,
                     const Config::WinStreakTimeBuffRewardsConfig* row) {
  // A child that is absent, or has no Image, becomes a null ref, which the overload above passes
  // over.
  std::array<engine::Ref<engine::Image>, 2> icons;
  for (size_t n = 0; n < icons.size(); ++n) {
    engine::GameObject* icon = ui::Child(root, prefix + std::to_string(n + 1));
    icons[n] = engine::Ref<engine::Image>(icon ? icon->GetComponent<engine::Image>() : nullptr);
  }
  ShowRewardIcons(icons, row);
}

}  // namespace

// ---- main window ----

WinStreakTimeBuffMainUIController* WinStreakTimeBuffMainUIController::Open() {
  return UIManager::Instance()->OpenWindow<WinStreakTimeBuffMainUIController>(kPath, UIWindowType::PopupTip);
}

void WinStreakTimeBuffMainUIController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  Hook(view_.CloseButton, [this] { TweenCloseThen(view_.Root.Get()); });
  Hook(view_.HelpButton, [] { WinStreakHelpController::Open(); });
  for (size_t i = 0; i < view_.Tiers.size(); ++i) {
    const auto& tier = view_.Tiers[i];
    // The node is copied into the callback, but the time is read from tierTimes_ at the tap, so
    // the tip tells what the last RefreshTiers stored.
    Hook(tier.Button, [this, i, node = tier.Node] {
      if (node) OnShowTips(node.Get(), tierTimes_[i]);
    });
  }
  // The event is sent even when no lobby window is found; in that case the tap does nothing more.
  Hook(view_.PlayButton, [] {
    Send(BI::OPS_EVENT_ACTION_POP_LEVEL_PLAY, false);
    if (MainUIController* lobby = MainUIController::GetUIWindow()) lobby->OnPlayClick();
  });
}

void WinStreakTimeBuffMainUIController::OnOpenWindow(const Args&) {
  if (engine::GameObject* root = view_.Root.Get()) CommonUtils::TweenOpen(root->transform());
  // Filled here as well as in Update, whose first refresh comes only after its timer has run up to
  // a second.
  SetLabel(view_.TimerText, Model()->GetActivityLeftTimeString());
  RefreshTiers();
  RefreshDescribe();
  Send(BI::OPS_EVENT_ACTION_POP_MAIN, false, std::to_string(Model()->GetWinLevelContinuousAmount()));
  AudioManager::PlaySound("sfx_winstreaktimebuff_main_getreward");
}

// On the early return the description keeps the text it already has.
void WinStreakTimeBuffMainUIController::RefreshDescribe() {
  // With every level at three stars only the highest map counts: its name is told.
  if (Model()->IsHasStarInLevels() || !view_.DescribeText) return;
  auto& loc = LocalizationManager::Instance();
  // Stays empty when the map has no config, and the message is then formatted with an empty name.
  std::string mapName;
  const int mapId = CommonUtils::GetMapIdByLevelId(ClientMgr::Instance()->MaxLevel());
  if (auto map = WorldConfigManager::Instance()->GetWorldMapConfig(mapId)) mapName = loc.GetLocalizedString(map->MapName());
  view_.DescribeText->SetText(loc.GetLocalizedStringWithFormat("&key.UI_dessertrush_notice_msg3", mapName));
}

// Fills tiers, marks and bar from one config row, matched by index. With thresholds 3, 6 and 10
// and a streak of 7, the first two marks are checked, the third is not, and the bar stands at 7 /
// 10 = 0.7; a streak of 12 is held at 1. Without a row the window is left as it is.
void WinStreakTimeBuffMainUIController::RefreshTiers() {
  const auto* row = WinStreakTimeBuffActivityModel::Tables().GetConfig();
  if (!row) return;
  const auto& thresholds = row->MinWinLevelAmout();
  const int64_t c = Model()->GetWinLevelContinuousAmount();
  for (int i = 0; i < 3; ++i) {
    const auto& mark = view_.Marks[static_cast<size_t>(i)];
    const auto& tier = view_.Tiers[static_cast<size_t>(i)];
    const bool has = i < static_cast<int>(thresholds.size());
    const int t = has ? thresholds[i] : 0;
    SetLabel(mark.NotCheckedText, std::to_string(t));
    SetLabel(mark.CheckedText, std::to_string(t));
    // A tier without a threshold has t = 0, so at a streak of 0 or more this image is hidden, and
    // the has test below hides the checked one too.
    if (mark.NotChecked) mark.NotChecked->SetActive(c < t);
    if (mark.Checked) mark.Checked->SetActive(has && c >= t);
    const int rewardId = i < static_cast<int>(row->BuffReward().size()) ? row->BuffReward()[i] : -1;
    const auto* reward = WinStreakTimeBuffActivityModel::Tables().GetRewardsConfig(rewardId);
    // Stored for the tip as well as shown: an ItemTime of 30 gives "30s". A null reward gives an
    // empty text here and hides the tier's icons below.
    tierTimes_[static_cast<size_t>(i)] = reward ? std::to_string(reward->ItemTime()) + "s" : std::string();
    SetLabel(tier.TimeText, tierTimes_[static_cast<size_t>(i)]);
    ShowRewardIcons(tier.Icons, reward);
  }
  SetLabel(view_.PlayerIntegralNum, std::to_string(c));
  // The full bar is the third threshold, or the last one when there are fewer. A top of 0 gives an
  // empty bar instead of a division by zero.
  const int top = thresholds.size() >= 3 ? thresholds[2] : (thresholds.empty() ? 0 : thresholds.back());
  if (view_.Scrollbar)
    view_.Scrollbar->SetSize(top > 0 ? std::min(1.f, static_cast<float>(c) / static_cast<float>(top)) : 0.f);
}

void WinStreakTimeBuffMainUIController::Update() {
  time_ += engine::Time::DeltaTime();
  if (time_ < 1.f) return;
  // The part above one second is dropped, so ticks drift slightly late. The shown time doesn't
  // drift with them, because it is read from the model and not counted here.
  time_ = 0;
  SetLabel(view_.TimerText, Model()->GetActivityLeftTimeString());
  // An activity that ends while the window is up hides it at the next tick; it is deactivated
  // here, not closed.
  if (!Model()->IsActivityOpened()) gameObject()->SetActive(false);
}

void WinStreakTimeBuffMainUIController::OnShowTips(engine::Transform* boostTr, const std::string& time) {
  auto* tips = UIManager::Instance()->OpenWindow<WinStreakTimeBuffTipsController>(WinStreakTimeBuffTipsController::kPath,
                                                                                   UIWindowType::PopupTip);
  // The offset puts the box 50 units up the tier's own y axis.
  if (tips) tips->ShowTipMsg(ui::Format("&key.UI_newlevelrush_tips", time), boostTr, 0, 50);
}

// ---- tier tip ----

void WinStreakTimeBuffTipsController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  // ShowTipMsg and the raycast test work on these three refs, so they have to be set before either
  // runs.
  Back = view_.Back;
  TextBack = view_.TextBack;
  MsgText = view_.MsgText;
}

void WinStreakTimeBuffTipsController::ShowTipMsg(const std::string& msg, engine::Transform* node, float offsetX,
                                                 float offsetY) {
  // Cleared so that a tip shown again after a dismissal can be dismissed again.
  StartRemove = false;
  if (engine::Text* text = MsgText.Get()) text->SetText(msg);
  engine::Transform* back = Back.Get();
  // Without a node the text is already changed, but the box stays where it was.
  if (!back || !node) return;
  engine::Transform* parent = back->Parent();
  back->SetLocalScale({0, 0, 0});
  // The box is a child of the node just long enough to be placed in the node's coordinates. It
  // then goes back to its old parent with its world position kept, so it belongs to the tip window
  // again.
  back->SetParent(node, true);
  back->SetLocalPosition({offsetX, offsetY, 0});
  back->SetLocalScale({1, 1, 1});
  back->SetParent(parent, true);
  // Keeping the world pose across parents can change the local scale: a box sized under a node
  // scaled to 0.5 would return to an unscaled parent at 0.5. Setting it to 1 again undoes that.
  back->SetLocalScale({1, 1, 1});
}

// Acts as a raycast filter that also dismisses the tip. A point in the box hits the tip; any other
// returns false, so the pointer can reach what lies beneath, and a press there starts the removal
// as a side effect.
bool WinStreakTimeBuffTipsController::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera*) {
  if (engine::RectTransform* box = TextBack.Get()) {
    const engine::Rect r = box->GetRect();
    // Two opposite corners are enough as long as the box isn't rotated on screen. The low edges
    // count as inside and the high ones don't: a box from 100 to 300 takes x = 100 but not x =
    // 300.
    const engine::Vector2 lo = engine::LocalToScreenPoint(box, {r.xMin(), r.yMin()});
    const engine::Vector2 hi = engine::LocalToScreenPoint(box, {r.xMax(), r.yMax()});
    if (sp.x >= lo.x && sp.x < hi.x && sp.y >= lo.y && sp.y < hi.y) return true;
  }
  // The filter may be asked several times in the frame of one press; the flag lets just the first
  // call start the routine.
  if (!StartRemove && engine::Input::GetMouseButtonDown(0)) {
    StartRemove = true;
    StartRoutine(RemoveAtEndOfFrame());
  }
  return false;
}

engine::Routine WinStreakTimeBuffTipsController::RemoveAtEndOfFrame() {
  // Closing at once would take the window down in the middle of the raycast that asked about it.
  co_await engine::EndOfFrame{};
  Close();
}

// ---- help ----

WinStreakHelpController* WinStreakHelpController::Open() {
  Send(BI::OPS_EVENT_ACTION_POP_HELP, false);
  return UIManager::Instance()->OpenWindow<WinStreakHelpController>(kPath, UIWindowType::PopupTip);
}

void WinStreakHelpController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  Hook(view_.RootButton, [this] {
    // Taps in the first 1.5 s are ignored, so the help is read.
    if (openTime_ >= 1.5f) TweenCloseThen(view_.Root.Get());
  });
}

// Feeds the 1.5 s test in the root's tap handler.
void WinStreakHelpController::Update() { openTime_ += engine::Time::DeltaTime(); }

// ---- warning ----

WinStreakTimeBuffConfirmExitUIController* WinStreakTimeBuffConfirmExitUIController::Open(std::function<void()> stay,
                                                                                         std::function<void()> leave) {
  auto* w = UIManager::Instance()->OpenWindow<WinStreakTimeBuffConfirmExitUIController>(kPath, UIWindowType::Normal);
  // On null both callbacks are dropped unrun, so a caller that waits for an answer has to handle
  // this result itself.
  if (!w) return nullptr;
  w->stay_ = std::move(stay);
  w->leave_ = std::move(leave);
  return w;
}

void WinStreakTimeBuffConfirmExitUIController::PrivateAwake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  Hook(view_.WarningButton, [this] {
    // The callback is moved to a local before Close, so it runs with the window already closed and
    // doesn't depend on the window's members still being there. The leave handler below keeps the
    // same order.
    auto stay = std::move(stay_);
    Close();
    if (stay) stay();
  });
  Hook(view_.CloseButton, [this] {
    auto leave = std::move(leave_);
    Close();
    if (leave) leave();
  });
}

void WinStreakTimeBuffConfirmExitUIController::OnOpenWindow(const Args&) {
  AudioManager::PlaySound("sfx_winstreaktimebuff_lose");
  const auto* row = WinStreakTimeBuffActivityModel::Tables().GetConfig();
  // The third threshold is the bar's full scale, so with fewer than three the bar and marks stay
  // as laid out.
  if (!row || row->MinWinLevelAmout().size() < 3) return;
  const auto& t = row->MinWinLevelAmout();
  // At least 1, because both the bar and the mark positions divide by it.
  const float top = static_cast<float>(std::max(1, t[2]));
  const float c = static_cast<float>(Model()->GetWinLevelContinuousAmount());
  if (view_.Scrollbar) view_.Scrollbar->SetSize(std::min(1.f, c / top));
  const float width = view_.SlidingArea ? view_.SlidingArea->Size().x : 0.f;
  // Marks and bar share one scale, so the bar's end meets a mark when the streak equals its
  // threshold. With a width of 400 and thresholds 3, 6 and 10 the marks land at x = 120, 240 and
  // 400; without a sliding area they land at 0.
  for (int i = 1; i <= 3; ++i) {
    SetLabel(view_.LevelTexts[static_cast<size_t>(i - 1)], std::to_string(t[i - 1]));
    if (engine::RectTransform* rect = view_.Levels[static_cast<size_t>(i - 1)].Get())
      rect->anchoredPosition.x = width / top * static_cast<float>(t[i - 1]);
  }
}

// ---- lobby button ----

bool WinStreakTimeBuffButtonController::ShowsReminder(uint64_t clickMs, int64_t nowMs) {
  // Both times come in milliseconds and are cut to whole seconds for the day comparison. A click
  // time of 0 falls on the epoch's day, so with a present-day clock the reminder shows.
  return !CorvaneKit::Utils::IsSameDay(static_cast<int64_t>(clickMs / 1000), nowMs / 1000);
}

WinStreakTimeBuffButtonController* WinStreakTimeBuffButtonController::Create(engine::Transform* parent) {
  // Null means no button: there is no parent, the activity isn't open or, further down, the layout
  // couldn't be made. The first two cases send no icon event.
  if (!parent || !Model()->IsActivityOpened()) return nullptr;
  Send(BI::OPS_EVENT_ACTION_SHOW_ICON, false, Model()->ActivityId);
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent->gameObject());
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  return go->GetOrAddComponent<WinStreakTimeBuffButtonController>();
}

std::string WinStreakTimeBuffButtonController::Key() { return Model()->ActivityId; }

void WinStreakTimeBuffButtonController::Awake() {
  view_.FindChildren(transform(), true);  // a missing child is logged with its path
  Hook(view_.Root, [this] {
    ShowReminder(false);
    WinStreakTimeBuffMainUIController::Open();
    Model()->SetActivityButtonTime();
  });
  // Decided once, when the button awakes. A button that stays up past midnight doesn't bring the
  // reminder back by itself.
  ShowReminder(ShowsReminder(Model()->ReadRecord().ClickButtonTime.Get(), CommonUtils::GetTimeStamp()));
}

void WinStreakTimeBuffButtonController::ShowReminder(bool shown) {
  if (engine::GameObject* reminder = view_.ReminderGroup.Get()) reminder->SetActive(shown);
}

void WinStreakTimeBuffButtonController::Start() { SetLabel(view_.TimeText, Model()->GetActivityLeftTimeString()); }

void WinStreakTimeBuffButtonController::Update() {
  // The label is renewed just on the calls where the tick helper returns true, not on every frame.
  if (ui::ListButtonTick(gameObject(), Model()->IsActivityOpened(),
                         static_cast<int>(MainUICommonButtonListController::ButtonType::WinStreakTimeBuff), tick_))
    SetLabel(view_.TimeText, Model()->GetActivityLeftTimeString());
}

// ---- intro ----

engine::GameObject* WinStreakTimeBuffGameUIController::Create(engine::GameObject* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  go->GetOrAddComponent<WinStreakTimeBuffGameUIController>();
  AudioManager::PlaySound("sfx_winstreaktimebuff_level_buffappear");
  const char* slots[] = {"BuffGroup/Buff_1WinStreak1", "BuffGroup/Buff_2WinStreak2", "BuffGroup/Buff_3WinStreak3",
                         "BuffGroup/Buff_4WinStreak4"};
  // Hidden first, so a slot is seen only when a buff claims it: two buffs fill the first two slots
  // and leave the others hidden.
  for (const char* slot : slots) ui::Show(go->transform(), slot, false);
  size_t next = 0;
  for (const auto& [id, buff] : BoostBuffModel::Instance()->Buffs()) {
    // Buffs beyond the fourth get no slot, though they remain in the model.
    if (next >= std::size(slots)) break;
    const std::string slot = slots[next++];
    ui::Show(go->transform(), slot, true);
    ui::SetSprite(go->transform(), slot + "/Image", WinStreakTimeBuffActivityModel::GetAtlas(),
                  WinStreakTimeBuffActivityModel::BoostIconName(id));
    // The cast drops the fraction, so a timer of 29.9 reads "29s".
    ui::SetText(go->transform(), slot + "/TimeText", std::to_string(static_cast<int>(buff.timer)) + "s");
  }
  return go;
}

void WinStreakTimeBuffGameUIController::Update() {
  // A negative time marks the intro as done, so the boosts can't be started a second time by a
  // later Update.
  if (time_ < 0) return;
  time_ += engine::Time::DeltaTime();
  if (time_ <= 1.9f) return;
  time_ = -1;
  gameObject()->SetActive(false);
  // The boosts begin here, once the intro has been up for more than 1.9 s, and not when Create
  // shows them. Removing or disabling this object earlier would keep this call from being made.
  BoostBuffModel::Instance()->BuffsBeginning();
}

// ---- pendants ----

engine::GameObject* WinStreakTimeBuffFloatingObjectController::Open(engine::GameObject* parent, int sortingOrder) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, parent);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  go->GetOrAddComponent<WinStreakTimeBuffFloatingObjectController>();
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  AudioManager::PlaySound("sfx_winstreaktimebuff_level_getreward");
  const auto* reward = Model()->GetNextRreward();
  // With no next reward the caller still gets the object, but inactive; null is kept for a layout
  // that couldn't be made.
  if (!reward) {
    go->SetActive(false);
    return go;
  }
  ShowRewardIcons(go->transform(), "ROOT/BgImage/RewardIconGroup/__RewardIconImage", reward);
  return go;
}

engine::GameObject* WinStreakTimeBuffLevelRertyUIController::Open(engine::GameObject* group, int /*levelId*/,
                                                                 bool /*isLevelComplete*/, int sortingOrder) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(kLayout, group);
  if (!go) return nullptr;
  UIRoot::LocalizePlainTexts(go);
  go->GetOrAddComponent<WinStreakTimeBuffLevelRertyUIController>();
  if (auto* canvas = go->GetComponent<engine::Canvas>()) canvas->sortingOrder = sortingOrder;
  // Set once here so the time is right before the first tick in Update, which writes to the same
  // path.
  ui::SetText(go->transform(), "Root/BgImage/TimeBG/TimeText", Model()->GetActivityLeftTimeString());
  return go;
}

void WinStreakTimeBuffLevelRertyUIController::Update() {
  time_ += engine::Time::DeltaTime();
  if (time_ < 1.f) return;
  // Starts the next second. The text comes from the model each time, so a late tick delays the
  // display but doesn't falsify it.
  time_ = 0;
  ui::SetText(transform(), "Root/BgImage/TimeBG/TimeText", Model()->GetActivityLeftTimeString());
}

}  // namespace Corvane
