/*
 * Builds the event's map window and keeps its level dots in step with the player's run.
 * EnterRogueLikeScene opens the window; its PrivateAwake fills the three layers, and each loop
 * part makes its own dots on waking and numbers them in Init. Dots work out their state from the
 * model only inside Init, so after progress changes RefreshLevelParts has to run before the map
 * shows it. Dragging the level layer reaches OnLevelScroll, which moves the two layers behind it,
 * while a tap on the current dot goes back to the model through TapPlay.
 */
#include "activity/roguelike/RogueLikeMap.h"

#include <algorithm>
#include <memory>

#include "activity/roguelike/RogueLikeActivityModel.h"
#include "activity/roguelike/RogueLikeConfig.h"
#include "activity/roguelike/RogueLikeGuide.h"
#include "activity/roguelike/RogueLikeSceneBI.h"
#include "activity/roguelike/RogueLikeSceneUi.h"
#include "app/AudioManager.h"
#include "config/WorldConfig.h"
#include "engine/Application.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "guide/world/WorldGuideManager.h"
#include "storage/StorageRogueLikeRecords.h"
#include "ui/UIManager.h"
#include "ui/widgets/ScrollViewScrollToTarget.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeWorldScrollMapController, RogueLikeWorldScrollMapController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeDotController, RogueLikeDotController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeDotInfiniteController, RogueLikeDotInfiniteController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeWorld1PartLoopController, RogueLikeWorld1PartLoopController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeWorld1PartLastController, RogueLikeWorld1PartLastController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::RogueLikeWorld1PartFirstController, RogueLikeWorld1PartFirstController);

namespace Corvane {

namespace ui = roguelike_ui;

namespace {

RogueLikeActivityModel& M() { return *RogueLikeActivityModel::Instance(); }

// Fixed, whatever the number of levels: OnLevelScroll stretches the travel of the layer from end
// to end, so its width need not match the level layer.
constexpr int kBackgroundCopies = 7;
// Also the highest number in the layout names "RogueLikeWorld1Part1Mg" to
// "RogueLikeWorld1Part7Mg", so a larger value needs a layout for each added number.
constexpr int kMiddleParts = 7;

// Screen x of a rectangle's left edge and its on-screen width.
struct ScreenSpan {
  float left = 0, width = 0;
};
ScreenSpan OnScreen(engine::RectTransform* rt) {
  auto [lo, hi] = ui::ScreenRect(rt);
  return {lo.x, hi.x - lo.x};
}

// Shared by both kinds of dot. The event is checked at the moment of the tap, because it can close
// while the map is still on screen.
void TapPlay() {
  if (!M().IsActivityOpened()) return;
  M().TryPopPlay();
}

}  // namespace

// ---- dots -------------------------------------------------------------------------------

RogueLikeDotController* RogueLikeDotController::Create(engine::Transform* parent) {
  engine::GameObject* go = ui::Instantiate(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->GetOrAddComponent<RogueLikeDotController>() : nullptr;
}

RogueLikeDotView::RogueLikeDotView() {
  Bind("", Button);
  Bind("__DotNumber", Number);
  // States[0] is "Dot1", so a picture's index is its DotState value minus one; Init relies on
  // this.
  for (size_t i = 0; i < States.size(); ++i) Bind("Dot" + std::to_string(i + 1), States[i]);
  Bind("Key", Key);
}

RogueLikeDotInfiniteView::RogueLikeDotInfiniteView() {
  Bind("", Button);
  Bind("Dot/__CurPlay", CurPlay);
  Bind("Dot/__CurPlay/__DotNumber", Number);
  Bind("__CurPlayBG", CurPlayBG);
}

RogueLikeWorld1PartLoopView::RogueLikeWorld1PartLoopView() {
  // Anchor order is level order: the loop part creates its dots in this sequence and numbers them
  // by it.
  for (size_t i = 0; i < Anchors.size(); ++i) Bind("RenderNode/Dot" + std::to_string(i + 1), Anchors[i]);
}

void RogueLikeDotController::Awake() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  // The handler holds a Ref and asks it again on each click, so a click that comes after the dot
  // is gone does nothing.
  engine::Ref<RogueLikeDotController> self(this);
  ui::OnClick(view_.Button.Get(), [self] {
    if (auto* dot = self.Get()) dot->OnClick();
  });
}

void RogueLikeDotController::Init(int activityLevelId) {
  const int current = M().GetCurrentActivityLevelId();
  // With current level 12, dot 11 is Pass, dot 12 is CurPlay and dot 13 is Lock.
  dotState_ = activityLevelId == current ? DotState::CurPlay
              : activityLevelId > current ? DotState::Lock
                                          : DotState::Pass;
  activityLevelId_ = activityLevelId;
  ui::SetText(view_.Number.Get(), std::to_string(activityLevelId));
  // Exactly one picture is shown after Init: Lock is 3, so only States[2] is switched on.
  for (size_t i = 0; i < view_.States.size(); ++i)
    ui::Show(view_.States[i].Get(), static_cast<int>(dotState_) == static_cast<int>(i) + 1);
  // A key marks a locked level with a stage reward never finished, also
  // after a restarted run.
  auto record = M().GetStorage();
  const auto& rewards = Config::RogueLike::RogueLikeConfigManager::Instance().RewardsDictByLevelId;
  // Take a reward at level 5 and a current level of 3. With a best of 4 the key shows; with a best
  // of 7 from an earlier run it stays hidden. Without a record there is no key at all.
  const bool key = dotState_ == DotState::Lock && rewards.count(activityLevelId) > 0 && record &&
                   record->MaxFinishedLevel() < activityLevelId;
  ui::Show(view_.Key.Get(), key);
}

void RogueLikeDotController::OnClick() {
  if (dotState_ == DotState::CurPlay) TapPlay();
}

void RogueLikeDotInfiniteController::Awake() {
  view_.FindChildren(transform(), false);  // a missing child is logged with its path
  engine::Ref<RogueLikeDotInfiniteController> self(this);
  ui::OnClick(view_.Button.Get(), [self] {
    if (auto* dot = self.Get()) dot->OnClick();
  });
}

void RogueLikeDotInfiniteController::Init() {
  auto record = M().GetStorage();
  const int last = record ? record->LastFinishedLevel() : 0;
  // The endless dot opens once all finite levels are finished. With 30 levels, a last finished
  // level of 29 gives Lock and 30 gives CurPlay. A missing record counts as level 0.
  dotState_ = last < M().GetActivityLevelCount() ? DotState::Lock : DotState::CurPlay;
  // The number is the level to be played next, 31 after finishing 30. It is set in the locked
  // state too, but its text lies under CurPlay and is hidden with it.
  ui::SetText(view_.Number.Get(), std::to_string(last + 1));
  ui::Show(view_.CurPlay.Get(), dotState_ == DotState::CurPlay);
  ui::Show(view_.CurPlayBG.Get(), dotState_ == DotState::CurPlay);
}

void RogueLikeDotInfiniteController::OnClick() {
  if (dotState_ == DotState::CurPlay) TapPlay();
}

// ---- parts ------------------------------------------------------------------------------

RogueLikeWorld1PartLoopController* RogueLikeWorld1PartLoopController::Create(engine::Transform* parent) {
  engine::GameObject* go = ui::Instantiate(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->GetOrAddComponent<RogueLikeWorld1PartLoopController>() : nullptr;
}

void RogueLikeWorld1PartLoopController::Awake() {
  view_.FindChildren(transform(), false);  // a missing anchor is logged with its path
  // An anchor or dot layout that is missing adds no entry, so dots_ may hold fewer than ten. Init
  // works only on the dots made here and therefore has to come after Awake.
  for (const auto& anchor : view_.Anchors)
    if (RogueLikeDotController* dot = anchor ? RogueLikeDotController::Create(anchor.Get()) : nullptr)
      dots_.emplace_back(dot);
}

void RogueLikeWorld1PartLoopController::Init(int partIndex) {
  partIndex_ = partIndex;
  // Part indexes start at 0 and levels at 1: part 0 holds levels 1 to 10, and the dot at j = 4 of
  // part 2 is level 2 * 10 + 4 + 1 = 25.
  for (std::size_t j = 0; j < dots_.size(); ++j)
    if (auto* dot = dots_[j].Get()) dot->Init(partIndex * LevelNumPerLoop + static_cast<int>(j) + 1);
}

RogueLikeWorld1PartFirstView::RogueLikeWorld1PartFirstView() {
  Bind("", Root);
  Bind("restaurant5", Restaurant);
}

RogueLikeWorld1PartFirstController* RogueLikeWorld1PartFirstController::Create(engine::Transform* parent) {
  engine::GameObject* go = ui::Instantiate(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->GetOrAddComponent<RogueLikeWorld1PartFirstController>() : nullptr;
}

void RogueLikeWorld1PartFirstController::Awake() { view_.FindChildren(transform(), false); }

bool RogueLikeWorld1PartLastView::FindChildren(engine::Transform* root, bool resetPosition) {
  bool ok = BindAll(root, resetPosition);
  // BindAll must come first, since it finds the node that the nested view is bound under. The
  // nested call stands before "&& ok" so that it still runs when an earlier binding failed.
  if (engine::GameObject* dot = EndlessDot.Get()) ok = EndlessDotView.FindChildren(dot->transform(), false) && ok;
  return ok;
}

RogueLikeWorld1PartLastController* RogueLikeWorld1PartLastController::Create(engine::Transform* parent) {
  engine::GameObject* go = ui::Instantiate(kLayout, parent ? parent->gameObject() : nullptr);
  return go ? go->GetOrAddComponent<RogueLikeWorld1PartLastController>() : nullptr;
}

void RogueLikeWorld1PartLastController::Awake() {
  view_.FindChildren(transform(), false);  // a missing endless dot is logged with its path
  engine::GameObject* node = view_.EndlessDot.Get();
  if (!node) return;
  // The endless dot is already a node of this layout, so the controller is attached to it instead
  // of being created from a layout of its own as the level dots are.
  levelDot_ = node->GetOrAddComponent<RogueLikeDotInfiniteController>();
  levelDot_->Init();
}

// ---- the map window ---------------------------------------------------------------------

RogueLikeWorldScrollMapController* RogueLikeWorldScrollMapController::Open() {
  const std::string folder = ui::Folder();
  if (folder.empty()) {
    engine::Debug::LogWarning("RogueLike: no UI folder; the map is not opened");
    return nullptr;
  }
  // Get looks the window up by the same folder and layout path, so the two must be changed
  // together.
  return UIManager::Instance()->OpenWindow<RogueLikeWorldScrollMapController>(folder + kLayout, UIWindowType::Fixed);
}

RogueLikeWorldScrollMapController* RogueLikeWorldScrollMapController::Get() {
  const std::string folder = ui::Folder();
  return folder.empty() ? nullptr
                        : UIManager::Instance()->GetUIWindow<RogueLikeWorldScrollMapController>(folder + kLayout);
}

RogueLikeWorldScrollMapController::View::View() {
  Bind("MapBg/Viewport", BgViewport);
  Bind("MapBg/Viewport/Content", BgContent);
  Bind("MapMg/Viewport", MgViewport);
  Bind("MapMg/Viewport/Content", MgContent);
  Bind("MapLevel", MapLevel);
  Bind("MapLevel/Viewport/Content", LevelContent);
}
bool RogueLikeWorldScrollMapController::View::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

engine::ScrollRect* RogueLikeWorldScrollMapController::LevelScroll() const { return _view.MapLevel.Get(); }

void RogueLikeWorldScrollMapController::PrivateAwake() {
  isPlayDefaultOpenAudio = false;
  isPlayDefaultCloseAudio = false;
  _view.FindChildren(transform(), true);
  bg_ = _view.BgContent;
  mg_ = _view.MgContent;
  level_ = _view.LevelContent;
  if (auto* bg = bg_.Get())
    for (int i = 0; i < kBackgroundCopies; ++i) ui::Instantiate("RogueLikeWorld1Part_BG", bg->gameObject());
  if (auto* mg = mg_.Get())
    for (int i = 1; i <= kMiddleParts; ++i)
      ui::Instantiate("RogueLikeWorld1Part" + std::to_string(i) + "Mg", mg->gameObject());
  // The parts are created in map order: the first part, the loop parts by rising index, then the
  // endless part.
  if (auto* level = level_.Get()) {
    first_ = RogueLikeWorld1PartFirstController::Create(level);
    const int count = std::max(M().GetActivityLevelCount(), 0);
    // Integer division rounded up: 25 levels give 34 / 10 = 3 loop parts, 30 give 39 / 10 = 3, and
    // 0 give none, leaving just the first and last parts.
    const int loops = (count + RogueLikeWorld1PartLoopController::LevelNumPerLoop - 1) /
                      RogueLikeWorld1PartLoopController::LevelNumPerLoop;
    for (int k = 0; k < loops; ++k)
      if (auto* part = RogueLikeWorld1PartLoopController::Create(level)) {
        // Numbers the dots at once; PartIndex then keeps k, which RefreshLevelParts passes back
        // in.
        part->Init(k);
        levelParts_.emplace_back(part);
      }
    last_ = RogueLikeWorld1PartLastController::Create(level);
  }
  if (engine::ScrollRect* scroll = LevelScroll()) {
    // ScrollToLevel looks this component up on the same object and does not scroll without it.
    scroll->gameObject()->GetOrAddComponent<ScrollViewScrollToTargetPosition>();
    engine::Ref<RogueLikeWorldScrollMapController> self(this);
    // The returned id is kept because OnDestroy needs it to take this one listener off again.
    listener_ = scroll->onValueChanged.Add([self](engine::Vector2 v) {
      if (auto* map = self.Get()) map->OnLevelScroll(v.x);
    });
  }
  RogueLikeSceneBI::PopMain();
}

void RogueLikeWorldScrollMapController::OnDestroy() {
  if (engine::ScrollRect* scroll = LevelScroll()) scroll->onValueChanged.Remove(listener_);
}

void RogueLikeWorldScrollMapController::Start() {
  StartRoutine(AutoScroll());
  auto* guide = WorldGuideManager::Instance();
  // The dot's guide step belongs between two points: after the main window's step is finished and
  // until its own is.
  if (guide->IsFinished(GuideStepEnum::E_RogueLikeMainUi) && !guide->IsFinished(GuideStepEnum::E_RogueLikeLevelDot))
    StartRoutine(StartGuide());
}

engine::Routine RogueLikeWorldScrollMapController::AutoScroll() {
  // ScrollToLevel measures rectangles on screen, so it runs after a short wait and not directly in
  // Start.
  co_await engine::WaitForSeconds{0.1};
  // Levels above the cap scroll to the cap's dot: current level 42 goes to dot 30.
  ScrollToLevel(std::min(M().GetCurrentActivityLevelId(), kAutoScrollCap));
}

engine::Routine RogueLikeWorldScrollMapController::StartGuide() {
  // Longer than the wait in AutoScroll, which Start launches first, so the scroll to the level is
  // requested before the guide points at a dot.
  co_await engine::WaitForSeconds{0.2};
  co_await engine::EndOfFrame{};
  engine::GameObject* target = nullptr;
  if (RogueLikeDotController* dot = DotOf(M().GetCurrentActivityLevelId()))
    target = dot->gameObject();
  else if (RogueLikeWorld1PartLastController* last = last_.Get(); last && last->LevelDot())
    target = last->LevelDot()->gameObject();
  // With neither dot available the guide is not started, and the check in Start can try again the
  // next time the map opens.
  if (target) RogueLikeActivityGuideModel::StartGuideLevelDot(target);
}

RogueLikeDotController* RogueLikeWorldScrollMapController::DotOf(int activityLevelId) const {
  // Searches by the id that Init gave each dot instead of computing part and index, so a part that
  // failed to load cannot lead to the wrong dot.
  for (const auto& part : levelParts_)
    if (auto* p = part.Get())
      for (const auto& dot : p->LevelDots())
        if (dot && dot->ActivityLevelId() == activityLevelId) return dot.Get();
  return nullptr;
}

void RogueLikeWorldScrollMapController::RefreshLevelParts() {
  // Each part is initialised again with its own index, which rereads the model for every dot. No
  // parts are added or removed here; their number was settled in PrivateAwake.
  for (const auto& part : levelParts_)
    if (auto* p = part.Get()) p->Init(p->PartIndex());
  if (auto* last = last_.Get(); last && last->LevelDot()) last->LevelDot()->Init();
}

void RogueLikeWorldScrollMapController::ScrollToLevel(int activityLevelId) {
  RogueLikeDotController* dot = DotOf(activityLevelId);
  engine::RectTransform* content = level_.Get();
  engine::ScrollRect* scroll = LevelScroll();
  // A level without a dot among the loop parts leaves the map where it is.
  if (!dot || !content || !scroll) return;
  const ScreenSpan c = OnScreen(content);
  const ScreenSpan d = OnScreen(dot->gameObject()->rectTransform());
  // The width is the divisor below, so a content with no size on screen yet is skipped.
  if (c.width <= 0) return;
  // Turns a distance in screen pixels into content units and adds it to the present position. If
  // the content is 3000 units wide and covers 1500 pixels, one pixel is 2 units. On a screen 1000
  // wide with the dot's left edge at 800, the shift is 2 * (500 - 800) = -600, which brings that
  // edge to the middle of the screen.
  const float x = content->GetRect().width / c.width * (static_cast<float>(engine::Screen::Width()) * 0.5f - d.left) +
                  content->anchoredPosition.x;
  if (auto* mover = scroll->gameObject()->GetComponent<ScrollViewScrollToTargetPosition>())
    mover->ScrollTo({x, content->anchoredPosition.y}, 0);
}

void RogueLikeWorldScrollMapController::OnLevelScroll(float v) {
  engine::RectTransform* bg = bg_.Get();
  engine::RectTransform* mg = mg_.Get();
  if (!bg || !mg) return;
  // The end positions are measured once, on the first scroll event that finds both viewports, and
  // are not updated if widths change later. The flag is set last, so an event without the
  // viewports leaves the measuring to the next one.
  if (!initForBg_) {
    engine::RectTransform* bgView = _view.BgViewport.Get();
    engine::RectTransform* mgView = _view.MgViewport.Get();
    if (!bgView || !mgView) return;
    bgStartPos_ = -bgView->GetRect().width / 2;
    // Start puts the layer's left edge at the viewport's left border, end puts its right edge at
    // the right border. For a viewport of 1000 and a background of 4000 these are -500 and 500 -
    // 4000 = -3500.
    bgEndPos_ = bgView->GetRect().width / 2 - bg->GetRect().width;
    mgStartPos_ = -mgView->GetRect().width / 2;
    mgEndPos_ = mgView->GetRect().width / 2 - mg->GetRect().width;
    initForBg_ = true;
  }
  // A scroll view can report values outside 0 to 1 when it is pulled past its ends; unclamped, the
  // layers behind would be drawn beyond their own edges.
  v = std::clamp(v, 0.f, 1.f);
  // With -500 and -3500, v = 0.5 gives -2000. A middle ground of a different width covers a
  // different distance for the same v, so the layers move at different speeds yet reach their ends
  // together.
  bg->anchoredPosition.x = bgStartPos_ + v * (bgEndPos_ - bgStartPos_);
  mg->anchoredPosition.x = mgStartPos_ + v * (mgEndPos_ - mgStartPos_);
}

void RogueLikeWorldScrollMapController::OnCloseClick() { CloseWindowWithinUIMgr(true, false); }

// ---- the scene --------------------------------------------------------------------------

void EnterRogueLikeScene() {
  // The result is not needed: when the map cannot open, the main window and the music still
  // follow.
  RogueLikeWorldScrollMapController::Open();
  UIManager::Instance()->OpenWindow("Common/MainUI", UIWindowType::Fixed);
  const auto& worlds = RogueLikeLevelConfigManager::Instance().WorldConfigDict();
  auto it = worlds.find(RogueLikeLevelConfigManager::Instance().ActivityWorldId());
  // The world's music name serves as both folder and clip. If the world is not configured or has
  // no music name, whatever is playing is left alone.
  if (it != worlds.end() && it->second && !it->second->WorldBGM().empty())
    AudioManager::PlayMusic(it->second->WorldBGM() + "/" + it->second->WorldBGM(), true);
}

}  // namespace Corvane
