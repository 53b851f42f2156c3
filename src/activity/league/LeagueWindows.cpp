/*
 * Implements the league's windows: the notices, the help page, the reward tip, the lobby button
 * and the main window with its list of leagues. InstallLeagueWindows hands the openers to the game
 * controller. The main window builds its cells once, then runs chained routines that scroll to the
 * player, update the rank, hand out a league reward and move the player up a league. The model is
 * changed before the matching animation, the input block is up during the scripted scrolls, and
 * cells are held by Ref because they can vanish during a wait.
 */
#include "activity/league/LeagueWindows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "activity/league/LeaderBoardActivityBI.h"
#include "activity/league/LeagueCells.h"
#include "activity/league/LeagueTaskPage.h"
#include "activity/league/LeaderBoardModel.h"
#include "app/AtlasUtils.h"
#include "app/GameEvents.h"
#include "app/SceneFsm.h"
#include "assets/ResourcesManager.h"
#include "config/GameConfig.h"
#include "config/GameTables.h"
#include "config/LeaderBoardConfig.h"
#include "economy/CommonUtilsRewards.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/input/Input.h"
#include "gallery/GalleryUtils.h"
#include "ui/CommonGetRewardController.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"
#include "world/ClientMgr.h"
#include "world/RestaurantModel.h"
#include "world/map/RestaurantController.h"
#include "world/map/WorldController.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardNoticeController, LeaderboardNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardHelpController, LeaderboardHelpController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardPromotionNoticeController, LeaderboardPromotionNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardChampionNoticeController, LeaderboardChampionNoticeController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardMainUIIconController, LeaderboardMainUIIconController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::LeaderboardTipsRewardController, LeaderboardTipsRewardController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::UILeaderboardMainController, UILeaderboardMainController);

namespace Corvane {

namespace {

// Used both to add and to remove the lobby button's listener; the two must agree or the listener
// stays behind.
constexpr const char* kTaskRewardStateChange = "LEADERBOARD_TASK_REWARDSTATE_CHANGE";

LeadBoardGameController& League() { return LeadBoardGameController::Instance(); }
LeaderBoardConfigManager& Tables() { return *LeaderBoardConfigManager::Instance(); }

// Localizes the key, then fills the first placeholder only. A text without a placeholder comes
// back unchanged.
std::string Format(const std::string& key, const std::string& value) {
  std::string text = UIRoot::LocalizePlainText(key);
  if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

// Like OnClick below, accepts null so that a layout lacking the node loses only that text or
// button.
void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

void OnClick(engine::Button* button, std::function<void()> action) {
  if (button) button->onClick.Add(std::move(action));
}

}  // namespace

void LeagueOpenLastRestaurantEntry() {
  // World nodes exist only in the world scene; called from elsewhere, this does nothing.
  if (!SceneFsm::mInstance || SceneFsm::mInstance->GetCurrSceneType() != SceneType::World) return;
  WorldController* world = ClientMgr::Instance()->WorldController;
  if (!world) return;
  const auto& nodes = world->RestaurantControllers;
  // Walks from the back and opens the first node that is not locked. With three nodes of which the
  // third is locked, the second opens; if all are locked, none does.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    RestaurantController* node = it->Get();
    if (!node || !node->restaurantModel || node->restaurantModel->RestauState == RestaurantState::Locked) continue;
    node->OnBtnOpenRestaurant("lobby");
    return;
  }
}

// Fills the game controller's table of openers, so that code can show these windows through the
// table without knowing their classes. It has to run before the controller first uses an opener.
void InstallLeagueWindows() {
  auto& w = LeadBoardGameController::GetWindows();
  w.openNotice = [] {
    UIManager::Instance()->OpenWindow<LeaderboardNoticeController>(LeagueWindowPaths::kNotice, UIWindowType::PopupTip,
                                                                   UIWindow::Args{true});
  };
  w.openPromotion = [](std::function<void()> close) { LeaderboardPromotionNoticeController::Open(std::move(close)); };
  w.openChampion = [](std::function<void()> close) { LeaderboardChampionNoticeController::Open(std::move(close)); };
  w.openMain = [] {
    UIManager::Instance()->OpenWindow<UILeaderboardMainController>(LeagueWindowPaths::kMain, UIWindowType::Normal);
  };
}

// ---- notices ----------------------------------------------------------------------------

void LeaderboardNoticeController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.CloseButtonButton.Get(), [this] { CloseWindowWithinUIMgr(true); });
  OnClick(view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  OnClick(view.HelpButtonButton.Get(), [this] { OnHelpClick(); });
  // The help page itself records that it was shown, in its own PrivateAwake, so opening it by hand
  // counts as well.
  if (LeaderBoardModel::Instance()->CanAutoShowHelp()) StartRoutine(AutoHelp());
  LeaderBoardActivityBI::ShowNotice();
}

engine::Routine LeaderboardNoticeController::AutoHelp() {
  // Gives the notice half a second on screen before the help page covers it.
  co_await engine::WaitForSeconds{0.5};
  UIManager::Instance()->OpenWindow<LeaderboardHelpController>(LeagueWindowPaths::kHelp, UIWindowType::PopupTip);
}

void LeaderboardNoticeController::OnHelpClick() {
  UIManager::Instance()->OpenWindow<LeaderboardHelpController>(LeagueWindowPaths::kHelp, UIWindowType::PopupTip);
}

void LeaderboardNoticeController::OnPlayClick() {
  // The notice closes before the next window is chosen and opened, so the two do not overlap.
  CloseWindowWithinUIMgr(true);
  League().OpenChosenNotice();
  // The argument tells the two play buttons apart in the report: 1 from this notice, 0 from the
  // main window.
  LeaderBoardActivityBI::ClickPlayButtonOnNotice(1);
}

void LeaderboardHelpController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.Button.Get(), [this] { CloseWindowWithinUIMgr(true); });
  LeaderBoardModel::Instance()->SetHasShowHelp();
}

LeaderboardPromotionNoticeController* LeaderboardPromotionNoticeController::Open(std::function<void()> closeAction) {
  auto* window = UIManager::Instance()->OpenWindow<LeaderboardPromotionNoticeController>(LeagueWindowPaths::kPromotion,
                                                                                         UIWindowType::PopupTip);
  // PrivateAwake has no access to the action, because it is stored only after the window was
  // opened. If no window comes back, the action is dropped and the caller gets null.
  if (window) window->CloseAction = std::move(closeAction);
  return window;
}

void LeaderboardPromotionNoticeController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  // The icon and the reward lines are both taken from this one league id, so they cannot disagree.
  const int target = League().CalcualMaxPhaseID();
  SetLeagueIcon(target);
  ShowReward(target);
}

void LeaderboardPromotionNoticeController::SetLeagueIcon(int maxPhaseID) {
  auto row = Tables().GetListConfig(maxPhaseID);
  // A league without a config row keeps the icon and the text of the layout.
  if (!row) return;
  if (auto* icon = view.PromotionIconImage.Get(); icon && !row->Bg6().empty())
    AtlasUtils::SetAtlas(icon, LeadBoardDefine::LEADERBOARD_ATLAS, row->Bg6());
  SetText(view.Text1TextMesh.Get(), UIRoot::LocalizePlainText(row->Text()));
}

void LeaderboardPromotionNoticeController::ShowReward(int maxPhaseID) {
  // Adds to what is already there and clears nothing, so it is meant to run once per window.
  for (const LeaderboardRewardVO& line : LeaderBoardModel::GetRankingTipsRewardList(maxPhaseID)) {
    engine::GameObject* cell = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
        LeagueWindowPaths::kRewardCell,
        view.RewardsGroupTransform ? view.RewardsGroupTransform->gameObject() : nullptr);
    if (!cell) continue;
    auto controller = std::make_unique<UILeaderboardRewardCellController>();
    controller->Init(cell, line);
    // The cell controllers are plain objects and not components. The window owns them through this
    // list, while the cell objects belong to the layout.
    RewardCells.push_back(std::move(controller));
  }
}

// Closing and playing are the same step here: either way the stored action must run so that its
// caller can go on.
void LeaderboardPromotionNoticeController::OnCloseClick() { OnPlayClick(); }

void LeaderboardPromotionNoticeController::OnPlayClick() {
  // Taken out of the window before it closes, because the close may destroy the member. The reset
  // matters too: a moved-from std::function has an unspecified value, and a second call must find
  // it empty.
  auto action = std::move(CloseAction);
  CloseAction = nullptr;
  CloseWindowWithinUIMgr(true);
  if (action) action();
}

LeaderboardChampionNoticeController* LeaderboardChampionNoticeController::Open(std::function<void()> closeAction) {
  auto* window = UIManager::Instance()->OpenWindow<LeaderboardChampionNoticeController>(LeagueWindowPaths::kChampion,
                                                                                        UIWindowType::PopupTip);
  if (window) window->CloseAction = std::move(closeAction);
  return window;
}

void LeaderboardChampionNoticeController::PrivateAwake() {
  view.FindChildren(transform());
  OnClick(view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  // The player's own score is put into the text when the window opens and does not follow later
  // changes.
  SetText(view.Text1TextMesh.Get(), Format(LeadBoardDefine::KEY_LACK_CHAMPION_SERVICECUSTOMER, std::to_string(League().Score())));
}

void LeaderboardChampionNoticeController::OnCloseClick() { OnPlayClick(); }

void LeaderboardChampionNoticeController::OnPlayClick() {
  // Same order as in the promotion notice: take the action, empty the member, close, and only then
  // run it, at most once.
  auto action = std::move(CloseAction);
  CloseAction = nullptr;
  CloseWindowWithinUIMgr(true);
  if (action) action();
}

void FillLeagueRewardCell(LocalizeText* text, engine::Image* icon, const LeaderboardRewardVO& item) {
  // Only general rewards have a row in the rewards table to look up. Other types leave the
  // layout's text and icon untouched.
  if (item.m_RewardType != static_cast<int>(LeadBoardRewardType::General)) return;
  auto row = GameConfigManager::Instance()->GetRewardConfig(item.m_RewardId);
  if (!row) return;  // the layout's look stays
  if (text) text->SetText(Config::RewardsConfig::ParseRewardNumText(row.get(), item.m_RewardAmount));
  if (icon && !row->Image().empty()) AtlasUtils::SetAtlas(icon, row->AtlasPath(), row->Image());
}

void UILeaderboardRewardCellController::Init(engine::GameObject* obj, const LeaderboardRewardVO& item) {
  // With a null object the view is not bound here. The fill below accepts null for the text and
  // the icon.
  if (obj) _view.FindChildren(obj->transform(), false);
  _rewardVO = item;
  FillLeagueRewardCell(_view.TextTextMesh.Get(), _view.IconImage.Get(), item);
}

void LeaderboardRankingTipsCellController::Init(engine::GameObject* obj, const LeaderboardRewardVO& item) {
  if (obj) view.FindChildren(obj->transform(), false);
  rewardVO = item;
  FillLeagueRewardCell(view.TextTextMesh.Get(), view.IconImage.Get(), item);
}

// ---- lobby button -----------------------------------------------------------------------

void LeaderboardMainUIIconController::Start() {
  btn = gameObject()->GetComponent<engine::Button>();
  if (auto* button = btn.Get()) button->onClick.Add([this] { OnClickLeaderBoardBtn(); });
  reminder = gameObject()->Find("Reminder");
  // The timer is optional: without this node the button still works and still checks for the
  // league's end.
  if (engine::GameObject* t = gameObject()->Find("TimerGroup/TimerText")) timer = t->GetComponent<engine::Text>();
  if (timer) timer->SetText(League().GetActivityLeftTimeString());
  // The red point belongs to the task feature. Without tasks nobody listens and the mark is hidden
  // for good.
  if (League().UseTask()) {
    listening_ = true;
    token_ = EventDispatcher::Instance()->AddEventListener(
        kTaskRewardStateChange, std::function<void(BaseEvent&)>([this](BaseEvent&) { RefreshRedPoint(); }));
    // Called once by hand, since a reward that was open before the button existed raises no new
    // event.
    RefreshRedPoint();
  } else if (reminder) {
    reminder->SetActive(false);
  }
  LeaderBoardActivityBI::ShowButton();
}

void LeaderboardMainUIIconController::Update() {
  // Unscaled time keeps the countdown going while the game's time scale is stopped.
  total += engine::Time::UnscaledDeltaTime();
  if (total < 1) return;
  // Starts again from 0 and drops the rest: a frame that brings the sum to 1.3 loses 0.3. That is
  // fine for a display that reads the left time afresh.
  total = 0;
  if (League().CheckOver() == 1) {
    // Hides the button's parent, and so the whole slot, once the league is over. The timer text is
    // no longer updated then.
    if (engine::Transform* parent = transform()->Parent()) parent->gameObject()->SetActive(false);
    return;
  }
  if (timer) timer->SetText(League().GetActivityLeftTimeString());
}

void LeaderboardMainUIIconController::OnClickLeaderBoardBtn() { League().OpenChosenNotice(); }

void LeaderboardMainUIIconController::OnDestroy() {
  // Asks for the instance first, because the dispatcher may already be gone when the game shuts
  // down. The flag limits the removal to buttons that did add a listener.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance()->RemoveEventListener(kTaskRewardStateChange, token_);
  listening_ = false;
}

void LeaderboardMainUIIconController::RefreshRedPoint() {
  if (reminder) reminder->SetActive(League().HasAnyTaskReward());
}

// ---- reward tips ------------------------------------------------------------------------

LeaderboardTipsRewardController* LeaderboardTipsRewardController::Open(int phaseIDorIndex, int type,
                                                                       engine::Transform* node, float offsetX,
                                                                       float offsetY) {
  // Both arguments must be plain ints, since OnOpenWindow reads them with an exact type match.
  // Type 0 makes the number a league id, type 1 a stage gift index.
  auto* window = UIManager::Instance()->OpenWindow<LeaderboardTipsRewardController>(
      LeagueWindowPaths::kTips, UIWindowType::PopupTip, UIWindow::Args{phaseIDorIndex, type});
  if (window) window->SetPos(node, offsetX, offsetY);
  return window;
}

void LeaderboardTipsRewardController::PrivateAwake() {
  view.FindChildren(transform());
  // The part that is moved and the part that is filled are the same node, so the cells travel with
  // the tip.
  Back = view.RewardGroupTransform.Get();
  _RewardsContent = view.RewardGroupTransform.Get();
}

void LeaderboardTipsRewardController::SetPos(engine::Transform* node, float offsetX, float offsetY) {
  engine::Transform* back = Back.Get();
  if (!back || !node) return;
  engine::Transform* parent = back->Parent();
  // Borrows the node as parent to place the tip relative to it, then returns to the old parent
  // while keeping the world position. An offset of 0 and 10 puts the tip 10 units above the node's
  // origin, in the node's own space.
  back->SetParent(node, false);
  back->SetLocalPosition({offsetX, offsetY, 0});
  back->SetParent(parent, true);
  // Keeping the world transform across parents of different scale changes the local scale, so it
  // is set back to 1.
  back->SetLocalScale({1, 1, 1});
}

void LeaderboardTipsRewardController::ClearCells(bool keepArrow) {
  // The controllers go before the objects their views are bound to.
  _cellList.clear();
  engine::Transform* group = _RewardsContent.Get();
  if (!group) return;
  // Runs backwards because each immediate destroy shortens the child list; forwards, every second
  // child would be skipped.
  for (int i = group->ChildCount() - 1; i >= 0; --i) {
    engine::GameObject* child = group->GetChild(i)->gameObject();
    // The background always stays. The arrow stays only when the tip is about to be filled again.
    if (child->Name() == "BG" || (keepArrow && child->Name() == "DialogImageArrow")) continue;
    engine::DestroyImmediate(child);
  }
}

void LeaderboardTipsRewardController::OnOpenWindow(const Args& objs) {
  // Removes cells the layout or an earlier opening left behind, so that only the new lines are
  // shown.
  ClearCells(true);
  // Missing arguments or ones of another type leave -1 here. No list matches that, and the tip
  // opens without lines.
  int index = -1, type = -1;
  if (objs.size() >= 2) {
    if (const int* v = std::any_cast<int>(&objs[0])) index = *v;
    if (const int* v = std::any_cast<int>(&objs[1])) type = *v;
  }
  std::vector<LeaderboardRewardVO> lines;
  if (type == 1)
    lines = LeaderBoardModel::GetProccessRewardTipsRewardList(index);
  else if (type == 0)
    lines = LeaderBoardModel::GetRankingTipsRewardList(index);
  for (const LeaderboardRewardVO& line : lines) {
    engine::GameObject* cell = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(
        LeagueWindowPaths::kTipRewardCell, _RewardsContent ? _RewardsContent->gameObject() : nullptr);
    if (!cell) continue;
    auto controller = std::make_unique<LeaderboardRankingTipsCellController>();
    controller->Init(cell, line);
    _cellList.push_back(std::move(controller));
  }
}

// May run after DeleyTimeAction has already cleared the group; the second pass then finds nothing
// left to remove.
void LeaderboardTipsRewardController::OnCloseWindow(bool) { ClearCells(false); }

void LeaderboardTipsRewardController::Update() {
  // A press anywhere closes the tip. The flag keeps the routine to a single start, because the
  // raycast test below can see the same press.
  if (closing_ || !engine::Input::GetMouseButtonDown(0)) return;
  closing_ = true;
  StartRoutine(DeleyTimeAction());
}

bool LeaderboardTipsRewardController::IsRaycastLocationValid(engine::Vector2 sp, engine::Camera*) {
  // The tip blocks input only in the frame of the press; at other times the pointer passes through
  // to what lies beneath.
  if (!engine::Input::GetMouseButtonDown(0)) return false;
  // The raycast test can run before Update in a frame, so whichever sees the press first starts
  // the closing.
  if (!closing_) {
    closing_ = true;
    StartRoutine(DeleyTimeAction());
  }
  auto* rect = view.RewardGroupRectTransform.Get();
  if (!rect) return false;
  const engine::Vector2 local = CommonUtils::ScreenToCanvasPos(rect, {sp.x, sp.y, 0});
  // A press inside the tip's area is taken by the tip, while one outside also reaches the control
  // below it.
  return TakesPress(local.x, local.y);
}

engine::Routine LeaderboardTipsRewardController::DeleyTimeAction() {
  // The destroy waits for the end of the frame, as the raycast and the click of this press may
  // still be using the cells.
  co_await engine::EndOfFrame{};
  ClearCells(false);
  CloseWindowWithinUIMgr(true);
}

bool LeaderboardTipsRewardController::TakesPress(float x, float y) const {
  auto* rect = view.RewardGroupRectTransform.Get();
  if (!rect) return false;
  const float width = rect->sizeDelta.x, height = rect->sizeDelta.y;
  // Turns the size and the pivot into the rectangle's lower left corner. A size of 200 by 100 with
  // a centred pivot starts at -100 and -50.
  const float xMin = -rect->pivot.x * width, yMin = -rect->pivot.y * height;
  // The height is widened by 40 at both ends, the width is not. For 200 by 100 with a centred
  // pivot, x runs from -100 up to but not including 100, and y from -90 up to but not including
  // 90.
  return xMin <= x && x < xMin + width && yMin - 40 <= y && y < yMin - 40 + height + 80;
}

// ---- main window ------------------------------------------------------------------------

bool LeagueScrollGeometry::CheckPositionInRange(float y) const {
  // The position is the content's point at the viewport's centre, counted down from the content's
  // top. With half 400 and position 1000 the visible range is 600 plus the top margin up to 1400,
  // both ends included.
  return position - half + kTopMargin <= y && y <= position + half;
}

float LeagueScrollGeometry::CaluclateScrollPosition(float y) const {
  // Accepts the content's negative y values and folds them into distances from the top.
  y = std::fabs(y);
  float target = y;
  if (y <= half)
    target = half + kTopMargin;
  else if (y >= height - half)
    target = height - half;
  // Returns a distance to scroll and not a position. With half 400, height 3000 and position 1000,
  // a y of 1500 gives 500, while 2900 is held at 2600 and gives 1600.
  return target - position;
}

bool LeagueScrollGeometry::ScrollTarget(float posY, bool isPlayerCell, float& target) const {
  // Near the top the centre cannot follow the row any higher, so the target is fixed. Scrolling is
  // wanted only if the list currently stands further down.
  if (posY <= half) {
    target = half + kTopMargin;
    return position > target;
  }
  if (posY >= height - half) {
    target = height - half;
    // The mirror case at the bottom. With half 400 and height 3000, a row at 2900 has the target
    // 2600, and a list already at 2600 returns false and stays put.
    return position < target;
  }
  // Between the two ends the answer is true even if the list already stands there. The player's
  // row gets an extra shift of its own.
  target = posY - kTopMargin - (isPlayerCell ? kPlayerRowExtra : 0);
  return true;
}

LeagueScrollGeometry UILeaderboardMainController::Geometry() const {
  // Measured anew on each call, because cells open and close and so change the content's height.
  LeagueScrollGeometry g;
  if (engine::GameObject* view = scroll_ ? scroll_->gameObject() : nullptr)
    if (auto* rect = view->rectTransform()) g.half = rect->Size().y / 2;
  if (auto* content = content_ ? content_->gameObject()->rectTransform() : nullptr) {
    g.height = content->Size().y;
    // The content hangs from the viewport's top: its position relative to the
    // viewport's centre is half the view above its anchored position.
    g.position = content->anchoredPosition.y + g.half;
  }
  return g;
}

void UILeaderboardMainController::SetScrollPosition(float c) {
  // The inverse of Geometry: with half 400, position 1000 becomes an anchored y of 600. Both must
  // use the same half, or each scroll would start with a jump.
  if (auto* content = content_ ? content_->gameObject()->rectTransform() : nullptr)
    content->anchoredPosition.y = c - Geometry().half;
}

// Moves by a distance and does not limit the result; the limits are already in the value from
// CaluclateScrollPosition. The wait is as long as the tween, so the caller goes on when the list
// has arrived.
engine::Routine UILeaderboardMainController::ScrollToPos(float vdy, float useTime) {
  const float from = Geometry().position;
  engine::TweenFromTo<float>(content_.Get(), from, from + vdy, useTime, [this](const float& c) { SetScrollPosition(c); });
  co_await engine::WaitForSeconds{useTime};
}

engine::Routine UILeaderboardMainController::TryScollToPos(float posY, bool isPlayerCell, float useTime) {
  float target = 0;
  if (content_ && Geometry().ScrollTarget(posY, isPlayerCell, target)) {
    // A duration of practically zero is set directly, with no tween to divide by it.
    if (useTime <= 1e-5f)
      SetScrollPosition(target);
    else
      engine::TweenFromTo<float>(content_.Get(), Geometry().position, target, useTime,
                                 [this](const float& c) { SetScrollPosition(c); });
  }
  // Waits even if nothing had to scroll, so the steps that follow keep the same timing in both
  // cases.
  co_await engine::WaitForSeconds{useTime};
}

void UILeaderboardMainController::SetFitter(bool on) {
  if (!content_) return;
  engine::GameObject* content = content_->gameObject();
  // While the layout groups and fitters are on they place the cells themselves and would undo
  // positions set by a tween. They must be off during a slide.
  for (auto* group : content->GetComponents<engine::LayoutGroup>()) group->SetEnabled(on);
  for (auto* fitter : content->GetComponents<engine::ContentSizeFitter>()) fitter->SetEnabled(on);
  // Rebuilt at once, so sizes and positions can be read right after switching on.
  if (on) engine::LayoutRebuilder::Rebuild(content->rectTransform());
}

// Returns the living cells in the order of the league table, which is the reverse of their order
// on screen. The pointers are good for the current step only and must not be kept over a wait.
std::vector<UILeaderboardLeagueCellController*> UILeaderboardMainController::Cells() const {
  std::vector<UILeaderboardLeagueCellController*> out;
  for (const auto& cell : _list)
    if (cell) out.push_back(cell.Get());
  return out;
}

UILeaderboardLeagueCellController* UILeaderboardMainController::GetLeagueCCbyPhaseID(int phaseID) const {
  for (UILeaderboardLeagueCellController* cell : Cells())
    if (cell->Id() == phaseID) return cell;
  return nullptr;
}

// A larger sibling index means further down. For leagues 1, 2 and 3 the screen shows 3, 2, 1, so
// asking for league 2 returns the cell of league 1.
std::vector<UILeaderboardLeagueCellController*> UILeaderboardMainController::GetAfterLeaguesBySubliingIndex(
    const UILeaderboardLeagueCellController* checkLeague) const {
  std::vector<UILeaderboardLeagueCellController*> out;
  if (!checkLeague) return out;
  const int index = checkLeague->transform()->GetSiblingIndex();
  for (UILeaderboardLeagueCellController* cell : Cells())
    if (cell->transform()->GetSiblingIndex() > index) out.push_back(cell);
  return out;
}

// Null if no cell is marked as the player's; callers then skip the scroll and the rank check.
UILeaderboardLeagueCellController* UILeaderboardMainController::CurrentCell() const {
  for (UILeaderboardLeagueCellController* cell : Cells())
    if (cell->IsCurrentLeauge) return cell;
  return nullptr;
}

int UILeaderboardMainController::ShownPhase() const {
  for (UILeaderboardLeagueCellController* cell : Cells())
    if (cell->lppcc) return cell->Id();
  // Zero means that no cell has its lppcc set.
  return 0;
}

std::vector<LeadBoardGameController::LeaderPlayer> UILeaderboardMainController::ShownPlayers() const {
  std::vector<LeadBoardGameController::LeaderPlayer> out;
  for (UILeaderboardLeagueCellController* cell : Cells())
    if (cell->lppcc) {
      // Copies the entries, so the result stays valid after the cell drops its players. Only the
      // first cell that has them is read.
      for (const auto& p : cell->players) out.push_back(*p);
      break;
    }
  return out;
}

void UILeaderboardMainController::PrivateAwake() {
  _view.FindChildren(transform(), true);
  League().HasTopTaskReward = true;
  content_ = _view.ScrollViewScrollRectContent;
  taskContent_ = _view.TaskScrollViewScrollRectContent;
  scroll_ = _view.ScrollViewScrollRect;
  timer_ = _view.TimerTextTextMesh;
  animator_ = _view.Animator;
  OnClick(_view.CloseButtonButton.Get(), [this] { OnCloseClick(); });
  OnClick(_view.PlayButtonButton.Get(), [this] { OnPlayClick(); });
  OnClick(_view.HelpButtonButton.Get(), [this] { OnHelpClick(); });
  playerTr = _view.PlayerPoint;
  block_ = _view.InteractableBlock;
  if (timer_) timer_->SetText(League().GetActivityLeftTimeString());
  // Without tasks the window plays the state that takes the task part out of the layout's look.
  if (!League().UseTask() && animator_) animator_->Play(LeadBoardDefine::ANI_TASK_DISABLE);
  // The list has to exist before CurrentCell is asked below, since that searches the cells built
  // here.
  BuildList();
  RefreshTask();
  BuildGiftBoxes();
  if (UILeaderboardLeagueCellController* mine = CurrentCell()) {
    StartRoutine(AdjustMinLeaguePos(mine));
  } else {
    // Without a cell for the player no routine starts that would lower the block, so it is lowered
    // here or the window would stay locked.
    LowerBlock();
  }
}

void UILeaderboardMainController::Update() {
  total_ += engine::Time::UnscaledDeltaTime();
  if (total_ < 1) return;
  total_ = 0;
  if (timer_) timer_->SetText(League().GetActivityLeftTimeString());
}

void UILeaderboardMainController::BuildList() {
  if (!content_ || !Tables().ListConfigs) return;
  UILeaderboardLeagueCellController* previous = nullptr;
  // Each league becomes the first sibling: the last league ends on top.
  for (const auto& row : *Tables().ListConfigs) {
    engine::GameObject* cell =
        CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(LeagueWindowPaths::kLeagueCell, content_->gameObject());
    if (!cell) continue;
    cell->SetName("league_" + std::to_string(row->Id()));
    cell->transform()->SetSiblingIndex(0);
    auto* controller = cell->AddComponent<UILeaderboardLeagueCellController>();
    // Each cell is given the one of the league before it in the table. A cell that could not be
    // created is skipped, and the next one gets the last that was.
    controller->Init(row, previous);
    _list.emplace_back(controller);
    previous = controller;
  }
}

void UILeaderboardMainController::RefreshTask() {
  if (!taskContent_) return;
  while (taskContent_->ChildCount() > 0) {
    engine::GameObject* old = taskContent_->GetChild(taskContent_->ChildCount() - 1)->gameObject();
    // Detached first so that the child count drops in each round; the loop's end depends on it.
    old->transform()->SetParent(nullptr, false);
    engine::DestroyImmediate(old);
  }
  // Tested after the clearing, so a page without tasks ends up empty and does not show leftovers
  // of the layout.
  if (!League().UseTask()) return;
  for (LeaderBoardTask* task : League().SortedTasks()) {
    engine::GameObject* cell =
        CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(LeagueWindowPaths::kTaskCell, taskContent_->gameObject());
    if (!cell) continue;
    cell->SetName("task_" + std::to_string(task->TaskId));
    cell->AddComponent<UILeaderboardTaskCellController>()->Init(task, this);
  }
}

void UILeaderboardMainController::OnTasksDicRefresh() {
  // A rebuild destroys the task cells, and one of them may be running a claim or a flight while
  // the block is up. A refresh that arrives then is passed over, not stored.
  if (!InputBlocked()) RefreshTask();
}

void UILeaderboardMainController::BuildGiftBoxes() {
  engine::GameObject* group = _view.GiftBagGroup.Get();
  if (!group) return;
  // The loop below indexes the view's arrays and the boxes with one counter, so both sizes have to
  // match.
  static_assert(UILeaderboardMainView::kGifts == UILeaderboardTaskProccessRewardController::kBoxes);
  std::array<UILeaderboardTaskProccessRewardController::Box, UILeaderboardTaskProccessRewardController::kBoxes> boxes;
  for (int i = 0; i < UILeaderboardTaskProccessRewardController::kBoxes; ++i) {
    const auto at = static_cast<size_t>(i);
    engine::Button* button = _view.GiftButton[at].Get();
    // Leaves an empty box and keeps the numbering, so the next gift still goes with its own reward
    // row.
    if (!button) continue;
    auto& box = boxes[at];
    box.gift = button->gameObject();
    box.button = button;
    box.open = _view.GiftOpenIcon[at] ? _view.GiftOpenIcon[at]->gameObject() : nullptr;
    box.close = _view.GiftCloseIcon[at];
    box.text = _view.GiftText[at];
  }
  auto* boxesController = group->AddComponent<UILeaderboardTaskProccessRewardController>();
  // Task cells reach the boxes through this field when a task becomes claimable.
  TaskProccessRewardController = boxesController;
  boxesController->Init(this, boxes, _view.SliderSlider.Get());
}

engine::Routine UILeaderboardMainController::TryScorllToMinePos(std::function<void(engine::Transform*)> completeCB) {
  ++running_;
  RaiseBlock();
  engine::Ref<UILeaderboardLeagueCellController> mine = CurrentCell();
  if (mine) {
    const float y = std::fabs(mine->GetMinePositionY());
    // The player's row is brought into view before the callback starts the points. If it is
    // visible already, 0.02 seconds are enough; otherwise the scroll takes 0.6.
    co_await TryScollToPos(y, true, CheckPositionInRange(y) ? 0.02f : 0.6f);
  }
  // Called in every case, with null if the player has no cell, since a claim waits for it to play
  // its finish animation.
  if (completeCB) completeCB(mine ? mine->GetPlayerCustomIcon() : nullptr);
  if (mine)
    co_await AdjustMinLeaguePos(mine.Get());
  else
    LowerBlock();
  --running_;
}

bool UILeaderboardMainController::InputBlocked() const { return block_ && block_->ActiveSelf(); }

// Does nothing if the block is already up. Raises are not counted, so the first LowerBlock ends
// the block however many routines asked for it.
void UILeaderboardMainController::RaiseBlock() {
  if (!block_ || block_->ActiveSelf()) return;
  block_->SetActive(true);
  // Without elasticity the scroll view does not spring back against the scripted scroll.
  // LowerBlock restores it, so the two must stay a pair.
  if (scroll_) scroll_->elasticity = 0;
}

void UILeaderboardMainController::LowerBlock() {
  if (!block_ || !block_->ActiveSelf()) return;
  if (scroll_) scroll_->elasticity = kRestoredElasticity;
  block_->SetActive(false);
}

engine::Routine UILeaderboardMainController::ScrollToLeaguePos(UILeaderboardLeagueCellController* cell) {
  engine::Ref<UILeaderboardLeagueCellController> ref = cell;
  // Two frames let the layout settle before the cell's position is read. The cell may be gone by
  // then, hence the Ref.
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (ref) co_await TryScollToPos(std::fabs(ref->GetPositionY()), false, 0.6f);
}

engine::Routine UILeaderboardMainController::ScrollToPlayerInLeaguePos(UILeaderboardLeagueCellController* cell,
                                                                       float useTime) {
  engine::Ref<UILeaderboardLeagueCellController> ref = cell;
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Aims at the player's row inside the cell, which in a tall league can lie far below the cell's
  // own position.
  if (ref) co_await TryScollToPos(std::fabs(ref->GetMinePositionY()), true, useTime);
}

engine::Routine UILeaderboardMainController::AdjustMinLeaguePos(UILeaderboardLeagueCellController* mine) {
  ++running_;
  // Taken before the first wait, because the raw pointer may no longer be valid after it.
  engine::Ref<UILeaderboardLeagueCellController> ref = mine;
  // Set directly and not through RaiseBlock, which would return early if the block is already
  // active and leave the elasticity as it was.
  if (block_) block_->SetActive(true);
  if (scroll_) scroll_->elasticity = 0;
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  if (ref) co_await TryScollToPos(std::fabs(ref->GetMinePositionY()), true, 0.6f);
  // The score and rank are brought up to date before the reward check, which may move the player
  // out of this league. Each step tests the cell again, as each one waits.
  if (ref) co_await CheckRank(ref.Get());
  if (ref) co_await CheckReward(ref.Get());
  co_await engine::NextFrame{};
  LowerBlock();
  --running_;
}

engine::Routine UILeaderboardMainController::CheckRank(UILeaderboardLeagueCellController* mine) {
  engine::Ref<UILeaderboardLeagueCellController> ref = mine;
  if (UILeaderboardLeagueCellController* current = CurrentCell()) co_await current->UpdateMineScoreInLeague(this);
  if (!ref) co_return;
  const int next = League().GetNextPhaseID(ref->Id());
  // No league follows, so there is no progress bar to move.
  if (next <= 0) co_return;
  if (UILeaderboardLeagueCellController* cell = GetLeagueCCbyPhaseID(next)) {
    cell->UpdateProccess();
    // Leaves time for the next league's progress to be seen before a reward or promotion starts.
    co_await engine::WaitForSeconds{0.6};
  }
}

engine::Routine UILeaderboardMainController::CheckReward(UILeaderboardLeagueCellController* mine) {
  RaiseBlock();
  engine::Ref<UILeaderboardLeagueCellController> ref = mine;
  // The id is read before any wait. A result below 1 means that no league reward is open.
  const int rewardPhase = League().GetRewardPhaseID(mine->Id());
  UILeaderboardLeagueCellController* rewardCell = rewardPhase >= 1 ? GetLeagueCCbyPhaseID(rewardPhase) : nullptr;
  if (rewardCell) {
    std::map<int, int> rewards;
    if (auto row = Tables().GetListConfig(rewardPhase)) {
      const auto& ids = row->RewardIdList();
      const auto& counts = row->RewardCountList();
      for (std::size_t i = 0; i < ids.size(); ++i) {
        // A count list shorter than the id list is padded with 0: ids 101 and 102 with the single
        // count 5 give 101 five times, while 102 is listed with 0 and grants nothing.
        const int count = i < counts.size() ? counts[i] : 0;
        rewards[ids[i]] = count;
        if (count > 0)
          CommonUtils::AddRewardById(
              ids[i], static_cast<uint32_t>(count),
              RMBI::ItemChangeReasonArgs(RMBI::BiEventRM9::ITEM_CHANGE_REASON_CLAIM_EVENT_REWARD), nullptr, true,
              GetWay::Free);
      }
    }
    // The rewards are granted and marked with no wait in between. Closing the window during the
    // animations below neither loses the reward nor gives it twice.
    League().SetGotPhaseReward(rewardPhase);
    const int next = League().GetNextPhaseID(rewardPhase);
    // A negative id means that the rewarded league was the last one.
    if (next < 0) LeaderBoardActivityBI::AllLeagueDone();
    co_await ScrollToLeaguePos(rewardCell);
    engine::Ref<UILeaderboardMainController> self = this;
    // The promotion goes on from this callback, not from here. Meanwhile this routine ends and
    // lowers the block, which GetRewardFinished raises again.
    CommonGetRewardController::Open(rewards, gameObject()->GetComponent<engine::Canvas>(), [self, ref, next] {
      if (self && ref) self->StartRoutine(self->GetRewardFinished(ref.Get(), next));
    });
    LeaderBoardActivityBI::ShowReward(rewardPhase);
  } else if (ref) {
    const int next = League().GetNextPhaseID(ref->Id());
    // Only the player's own league promotes: a league the model already left
    // (its next league had no cell) would promote again and again.
    if (next > 0 && League().IsInLeaderBoardLeauge(ref->Id()) && League().CanUnlockPhase(next))
      co_await CreateNextLeaguePlayes(ref.Get(), next);
  }
  co_await engine::NextFrame{};
  LowerBlock();
}

engine::Routine UILeaderboardMainController::GetRewardFinished(UILeaderboardLeagueCellController* current,
                                                               int nextPhaseID) {
  ++running_;
  RaiseBlock();
  engine::Ref<UILeaderboardLeagueCellController> ref = current;
  // The cell shows its reward as taken before the promotion changes the list around it.
  if (ref) co_await ref->PlayGotRewardFinished();
  // The conditions are asked again at this point, because the model may have changed while the
  // reward window was open.
  if (ref && nextPhaseID > 0 && League().IsInLeaderBoardLeauge(ref->Id()) && League().CanUnlockPhase(nextPhaseID))
    co_await CreateNextLeaguePlayes(ref.Get(), nextPhaseID);
  else
    co_await engine::NextFrame{};
  LowerBlock();
  --running_;
}

engine::Routine UILeaderboardMainController::CreateNextLeaguePlayes(UILeaderboardLeagueCellController* current,
                                                                    int nextPhaseID) {
  engine::Ref<UILeaderboardLeagueCellController> old = current;
  // The cell for the reward check at the end: the new league's if it has one, otherwise the old
  // one.
  engine::Ref<UILeaderboardLeagueCellController> check = current;
  engine::Ref<UILeaderboardLeagueCellController> fresh;
  constexpr float kSlide = 0.6f;
  if (nextPhaseID > 0) {
    // The model is moved on completely before the first wait, in this order: old league finished,
    // player in the new one, its players created. If the window closes during the animation, the
    // promotion is already done.
    League().SetFinishedPhase(current->Id());
    League().SetMinePhaseID(nextPhaseID);
    League().CreatePhasePlayers(nextPhaseID);
    fresh = GetLeagueCCbyPhaseID(nextPhaseID);
  }
  if (fresh) {
    check = fresh;
    // Started without waiting for it; the fixed 0.6 seconds below run alongside.
    fresh->StartRoutine(fresh->PlayChangeStateToUnlock());
    co_await engine::WaitForSeconds{0.6};
    SwitchFitterOffOn();
    co_await engine::NextFrame{};

    // The new league's rows open its cell; the cells below slide down to make room.
    const float before = fresh ? fresh->transform()->gameObject()->rectTransform()->Size().y : 0;
    // The content's layout goes off before the cell grows, or the cells below would jump to their
    // new places instead of sliding.
    SetFitter(false);
    if (fresh) fresh->RefreshLogic();
    co_await engine::NextFrame{};
    if (fresh) {
      // Read a frame later, when the new rows have changed the size. A cell that grows from 200 to
      // 900 gives 700, and a cell below at -1000 slides to -1700.
      const float growth = fresh->gameObject()->rectTransform()->Size().y - before;
      for (UILeaderboardLeagueCellController* below : GetAfterLeaguesBySubliingIndex(fresh.Get()))
        engine::MoveYTo(below->transform(), below->transform()->LocalPosition().y - growth, kSlide,
                        engine::Space::Local);
    }
    co_await engine::WaitForSeconds{kSlide};
    SwitchFitterOffOn();
    co_await engine::NextFrame{};
    // The player's row still sits in the old league, so the view goes there for the start of its
    // move.
    if (old) co_await ScrollToPlayerInLeaguePos(old.Get(), 0.6f);
    co_await engine::NextFrame{};
    SetFitter(true);
    co_await engine::NextFrame{};

    // The player's row leaves its slot in the old league for a closed slot in the new one.
    if (fresh) fresh->AddEmptyToMinePoistion(this);
    if (old) old->SwapEmptyAndMinePoistion(this);
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{0.6};
    // The row takes the number of its new slot before it moves. A number of 0 or less is not
    // applied.
    if (fresh && old && fresh->GetMineLineNumber() > 0) old->UpdateMineLineNumber(fresh->GetMineLineNumber());
    co_await engine::WaitForSeconds{0.6};
    // The old gap closes while the new one opens. The slot's position is read only after the wait
    // below, as both changes shift it.
    if (old && old->eppcc) old->eppcc->ScaleToNoneSize();
    if (fresh && fresh->eppcc) fresh->eppcc->ScaleToRealSize();
    co_await engine::NextFrame{};
    co_await engine::WaitForSeconds{1};

    SwitchFitterOffOn();
    if (fresh && old) {
      const float slot = fresh->GetMinePositionY();
      // The way from the row to its new slot, less a fixed 36. A slot at -500 and a row at -1300
      // give 800 less 36, so the row moves up by 764.
      const float deltaY = slot - old->GetMinePositionY() - 36;
      if (CheckPositionInRange(std::fabs(slot))) {
        old->MineMoveTo(deltaY, 0.6f);
        co_await engine::WaitForSeconds{0.6};
      } else {
        // The slot is out of view, so the list scrolls first. The slot shifts on screen by the
        // same distance, which is why it is added to the row's way: 764 with a scroll of -300
        // leaves 464.
        const float vdy = CaluclateScrollPosition(std::fabs(slot));
        co_await ScrollToPos(vdy, 0.6f);
        if (old && std::fabs(vdy) > 1e-5f) old->MineMoveTo(deltaY + vdy, 0.6f);
        co_await engine::WaitForSeconds{0.6};
      }
    }

    // The row lands; the old league drops its rows and shows finished.
    SetFitter(false);
    float oldHeight = 0;
    if (old) {
      // Must be measured before the rows are released, as the difference tells the cells below how
      // far to move up.
      oldHeight = old->gameObject()->rectTransform()->Size().y;
      old->ReleaseAllPlayer();
      old->StartRoutine(old->PlayChangeStateToFinished());
    }
    if (fresh) fresh->ShowMyself();
    co_await engine::NextFrame{};
    if (old) {
      // The reverse of the opening slide: a cell that shrinks from 900 to 200 gives 700, and a
      // cell below at -1700 returns to -1000.
      const float shrink = oldHeight - old->gameObject()->rectTransform()->Size().y;
      for (UILeaderboardLeagueCellController* below : GetAfterLeaguesBySubliingIndex(old.Get()))
        engine::MoveYTo(below->transform(), below->transform()->LocalPosition().y + shrink, kSlide,
                        engine::Space::Local);
    }
    // Longer than the 0.6 second slide, so the layout takes over only once the cells stand still.
    co_await engine::WaitForSeconds{1};
    SetFitter(true);
    if (fresh) {
      // The league after the new one now becomes the next goal and changes its look; after the
      // last league there is none.
      const int after = League().GetNextPhaseID(fresh->Id());
      if (UILeaderboardLeagueCellController* following = after > 0 ? GetLeagueCCbyPhaseID(after) : nullptr)
        following->StartRoutine(following->PlayChangeStateToCloseOpen());
    }
  }
  // Checks the league just reached, which may hand out a reward or promote again. A score that is
  // enough for several leagues so climbs them one at a time, until the model refuses the next.
  if (check) co_await CheckReward(check.Get());
}

void UILeaderboardMainController::OnCloseClick() { CloseWindowWithinUIMgr(true); }

void UILeaderboardMainController::OnPlayClick() {
  // The restaurant is opened while this window still exists, and the close comes after it. The
  // reverse order is used in the notice, which opens another league window.
  LeagueOpenLastRestaurantEntry();
  CloseWindowWithinUIMgr(true);
  LeaderBoardActivityBI::ClickPlayButtonOnNotice(0);
}

void UILeaderboardMainController::OnHelpClick() {
  UIManager::Instance()->OpenWindow<LeaderboardHelpController>(LeagueWindowPaths::kHelp, UIWindowType::PopupTip);
}

}  // namespace Corvane
