/*
 * Runs the tile-matching game: it builds the boards, judges taps, counts down the clock and pays
 * the chest at the end of a run. Link marks equal tiles as linked, and CheckRefresh moves to the
 * next level once no tile is left. Update counts Time down while Pause is off and offers a revive
 * or ends the run when it is used up. OnGameEnd pays through CliamReward, and ResetGame then
 * starts again at level 1. The guide coroutines at the model's side only wait and then hand a step
 * to the guide manager.
 */
#include "gallery/games/link/LinkGameLogic.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "analytics/RMBI.h"
#include "app/AudioManager.h"
#include "app/CommonUtilsCollections.h"
#include "assets/ResourcesManager.h"
#include "config/CommonUtilsTime.h"
#include "config/gallery/GalleryConfigManager.h"
#include "config/gallery/GalleryConfigRecords.h"
#include "economy/CommonUtilsRewards.h"
#include "economy/WorldGuideData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "gallery/games/link/LinkGamePopups.h"
#include "gallery/games/link/LinkGameWindow.h"
#include "guide/world/GuideStepEnum.h"
#include "guide/world/WorldGuideManager.h"

namespace Corvane {

namespace {

GalleryConfigManager* Configs() { return GalleryConfigManager::Instance(); }

}  // namespace

// ---- the model ----

const std::vector<int> LinkGameModel::SourceData = [] {
  std::vector<int> kinds;
  for (int k = 1; k <= kKinds; ++k) kinds.push_back(k);
  return kinds;
}();

// Returns the board row by row as tile kinds, with -1 for the box. Each kind is added two at a
// time, so every tile has a partner and the board can be cleared.
std::vector<int> LinkGameModel::GanerateLinkGameDatas(int dimension) {
  if (dimension < 1) return {};
  const int cells = dimension * dimension;
  const int pairs = (cells - 1) / 2;
  // Small boards may give each pair its own kind, larger ones use kKinds; neither may exceed
  // SourceData. A side of 5 has 25 cells and 12 pairs, so at most 12 kinds; a side of 7 has 48
  // tiles and takes the kKinds branch.
  const int kinds = std::min(cells - 1 > 41 ? kKinds : pairs, static_cast<int>(SourceData.size()));
  // A fresh random key per kind; the first `kinds` of that order are used.
  std::vector<std::pair<float, int>> keyed;
  for (const int kind : SourceData) keyed.emplace_back(engine::Random::Value(), kind);
  std::sort(keyed.begin(), keyed.end());
  std::vector<int> tiles;
  // The modulo deals the chosen kinds in turn, so once they run out the first ones come round
  // again and the pairs spread evenly.
  for (int i = 0; i < pairs && kinds > 0; ++i) {
    const int kind = keyed[static_cast<std::size_t>(i % kinds)].second;
    tiles.push_back(kind);
    tiles.push_back(kind);
  }
  CommonUtils::Shuffle(tiles);
  // The box goes in after the shuffle so that it keeps its place: with 12 pairs it lands at index
  // 12, the centre of a 5x5 board.
  tiles.insert(tiles.begin() + std::min<std::size_t>(static_cast<std::size_t>(pairs), tiles.size()), -1);
  return tiles;
}

std::string LinkGameModel::CellIconName(int data) {
  char name[32];
  std::snprintf(name, sizeof name, "LinkGameCards_Fruit%02d", data);
  return name;
}

std::shared_ptr<engine::Sprite> LinkGameModel::GetCellIcon(int data) {
  return CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kAtlas, CellIconName(data));
}

std::shared_ptr<engine::Sprite> LinkGameModel::GetBoxIcon() {
  return CorvaneKit::Asset::ResourcesManager::Instance()->GetSprite(kAtlas, BoxIconName());
}

std::shared_ptr<Config::LinkGameControlConfig> LinkGameModel::Row(int id) {
  for (const auto& row : Configs()->LinkGameControlConfigs)
    if (row && row->Id() == id) return row;
  return nullptr;
}

// Pays the chest of the level before maxId, the last one cleared: a run that ends on level 4 pays
// row 3. Returns false when there is no such row or nothing was drawn; action has not been used
// then, and the caller must go on by itself.
bool LinkGameModel::CliamReward(int maxId, std::function<void()> action, int reviveCount, int leftCellNum) {
  std::shared_ptr<Config::LinkGameControlConfig> row;
  for (const auto& r : Configs()->LinkGameControlConfigs)
    if (r && r->Id() + 1 == maxId) {
      row = r;
      break;
    }
  if (!row) return false;
  std::vector<int> ids = row->ChestReawrd();
  std::vector<int> nums = row->ChestReawrdNumber();
  std::vector<int> weights = row->ChestReawrdProbability();
  // The three lists are read in parallel, so they are cut to the shortest and one index is valid
  // in all of them.
  const std::size_t n = std::min({ids.size(), nums.size(), weights.size()});
  ids.resize(n);
  nums.resize(n);
  weights.resize(n);
  RMBI::ItemChangeReasonArgs args(RMBI::BiEventRM9::ITEM_CHANGE_REASON_LINKGAME_WIN);
  args.data1 = std::to_string(reviveCount);
  args.data2 = std::to_string(leftCellNum);
  std::vector<int> rewards;
  for (int k = 0; k < row->ChestReawrdCount(); ++k) {
    const int pick = CommonUtils::RandomSelectIndex(weights);
    // A count beyond the positive entries stops when none is left.
    if (pick < 0) break;
    const auto p = static_cast<std::size_t>(pick);
    const int id = std::clamp(ids[p], 0, 0xFFFF);
    const int amount = std::clamp(nums[p], 0, 0xFFFF);
    // Id and amount share one int, 16 bits each, hence the clamps above: id 5 with amount 3
    // becomes 5 * 65536 + 3 = 327683.
    rewards.push_back(static_cast<int>((static_cast<std::uint32_t>(id) << 16) | static_cast<std::uint32_t>(amount)));
    CommonUtils::AddRewardById(id, static_cast<std::uint32_t>(amount), args, nullptr, false, GetWay::Free);
    // A drawn entry leaves all three lists, so it cannot be drawn twice and the indexes still
    // match.
    ids.erase(ids.begin() + pick);
    nums.erase(nums.begin() + pick);
    weights.erase(weights.begin() + pick);
  }
  if (rewards.empty()) return false;
  if (!GallerySameConnectionRewardController::Open(rewards, row->Id(), action)) {
    // The rewards are granted; without their window the game goes on at once.
    engine::Debug::LogError("link game: the reward window did not open");
    if (action) action();
  }
  return true;
}

// ---- the guides ----

namespace {

// Callers fill this with designated initializers, which must follow the declaration order of the
// fields.
struct GuideAsk {
  GuideStepEnum step = GuideStepEnum::E_None;
  int sub = 0;
  bool save = false;
  int text = -1;
  bool anywhere = false;
  bool thenWait = false;  // 0.1 s after the frame's end
};

// Takes its arguments by value because they must outlive the waits below. The target is resolved
// only after those waits, and without a guide manager neither callback is run.
engine::Routine Guide(GuideAsk ask, LinkGameModel::Target rt, LinkGameModel::Action callback,
                      LinkGameModel::Action timeOut) {
  co_await engine::EndOfFrame{};
  if (ask.thenWait) co_await engine::WaitForSeconds{0.1};
  if (!WorldGuideManager::HasInstance()) co_return;
  WorldGuideData data;
  data.step = StepId(ask.step);
  data.subStep = ask.sub;
  data.isSave = ask.save;
  data.target = rt.Get();
  data.tutorialId = ask.text;
  data.maxWaitTime = LinkGameModel::kGuideWait;
  data.callbackInside = std::move(callback);
  data.timeoutCallback = std::move(timeOut);
  if (ask.anywhere) {
    data.showArrow = false;
    data.canTouchAnywhere2FinishCurrentSubStep = true;
  }
  WorldGuideManager::Instance()->TryShowGuide(data, false);
}

}  // namespace

engine::Routine LinkGameModel::GuideCell1(Target rt, Action callback, Action timeOut) {
  return Guide({.step = GuideStepEnum::E_LinkGameGuide, .sub = 1, .thenWait = true}, std::move(rt),
               std::move(callback), std::move(timeOut));
}

engine::Routine LinkGameModel::GuideCell2(Target rt, Action callback, Action timeOut) {
  return Guide({.step = GuideStepEnum::E_LinkGameGuide, .sub = 2, .thenWait = true}, std::move(rt),
               std::move(callback), std::move(timeOut));
}

// Third sub-step after the two cell guides and the only one of the three that sets save. It has no
// target, so a touch anywhere finishes it.
engine::Routine LinkGameModel::GuideDes(Action callback, Action timeOut) {
  return Guide({.step = GuideStepEnum::E_LinkGameGuide, .sub = 3, .save = true, .text = 10030, .anywhere = true,
                .thenWait = true},
               {}, std::move(callback), std::move(timeOut));
}

engine::Routine LinkGameModel::GuideBox(Target rt, Action callback, Action timeOut) {
  return Guide({.step = GuideStepEnum::E_LinkGameGuideBox, .save = true, .text = 10031}, std::move(rt),
               std::move(callback), std::move(timeOut));
}

engine::Routine LinkGameModel::GuideRevive(Target rt, Action callback, Action timeOut) {
  return Guide({.step = GuideStepEnum::E_LinkGameGuideRevive, .save = true, .text = 10032}, std::move(rt),
               std::move(callback), std::move(timeOut));
}

// ---- the logic ----

void LinkGameLogic::Awake() {
  // Only a new run fills the clock, here and in ResetGame; the levels of a run share what is left
  // of it.
  Time = static_cast<float>(Configs()->LinkGameTime()) + kExtraSecond;
  InitLinkGame();
}

LinkGameCellData LinkGameLogic::GetCellData(int index) const {
  if (index < 0 || index >= static_cast<int>(_datas.size())) return {};
  return _datas[static_cast<std::size_t>(index)];
}

// Advances to the next level and lays its board. Returns true when no further level was laid, so
// the caller must not schedule a refresh for one.
bool LinkGameLogic::InitLinkGame() {
  ++_linkGameId;
  auto row = LinkGameModel::Row(_linkGameId);
  // Ending the game here could loop: with no chest to pay, OnGameEnd calls ResetGame, which comes
  // straight back to level 1.
  if (!row && _linkGameId == 1) {
    // Without a first level there is no game to end (and no chest): it stays paused.
    engine::Debug::LogError("link game: no level 1 row; the game cannot start");
    _datas.clear();
    _dimension = 0;
    return true;
  }
  if (!row) {
    // Past the last level the id is one above the last row, so with 10 levels it is 11 and
    // CliamReward pays row 10.
    OnGameEnd();
    return true;
  }
  LinkGameControlConfig = row;
  _dimension = row->SideLength();
  _datas.clear();
  const std::vector<int> kinds = LinkGameModel::GanerateLinkGameDatas(_dimension);
  for (std::size_t k = 0; k < kinds.size(); ++k) {
    LinkGameCellData cell;
    cell.Data = kinds[k];
    cell.CellState = kinds[k] == -1 ? LinkGameCellData::State::Box : LinkGameCellData::State::Init;
    cell.Index = static_cast<int>(k);
    _datas.push_back(cell);
  }
  return false;
}

// Handles one tap: the first selects a tile, a second on an equal tile removes both, and one on a
// different tile moves the selection there. Only the kind is compared, not the path between the
// tiles. Box and linked cells are ignored.
void LinkGameLogic::Link(int index) {
  if (Pause || index < 0 || index >= static_cast<int>(_datas.size())) return;
  LinkGameCellData& tapped = _datas[static_cast<std::size_t>(index)];
  if (tapped.CellState != LinkGameCellData::State::Init) return;
  if (LastTouchIndex == -1) {
    LastTouchIndex = index;
    return;
  }
  if (LastTouchIndex == index) return;
  LinkGameCellData& selected = _datas[static_cast<std::size_t>(LastTouchIndex)];
  if (tapped.Data == selected.Data) {
    tapped.CellState = LinkGameCellData::State::Linked;
    selected.CellState = LinkGameCellData::State::Linked;
    if (auto* window = Window()) {
      window->Link(index);
      window->Link(LastTouchIndex);
    }
    // Cleared only after the window has used it, and before CheckRefresh, which may replace the
    // board the index and both references point into.
    LastTouchIndex = -1;
    AudioManager::PlaySound("sfx_tile_remove");
    CheckRefresh();
    return;
  }
  if (auto* window = Window()) window->Up(LastTouchIndex);
  LastTouchIndex = index;
}

// Lays the next level once every tile is linked; the box has Data -1 and does not count. The pause
// stops taps and the clock until ResumeLater.
void LinkGameLogic::CheckRefresh() {
  for (const auto& cell : _datas)
    if (cell.Data >= 1 && cell.CellState == LinkGameCellData::State::Init) return;
  if (InitLinkGame()) return;
  if (auto* window = Window()) window->DelayRefreshContent(kRefreshDelay);
  Pause = true;
  StartRoutine(ResumeLater());
}

engine::Routine LinkGameLogic::ResumeLater() {
  co_await engine::WaitForSeconds{kResumeDelay};
  // A guide, an open pause window or a lost focus keep the pause; they resume the game themselves.
  const bool guided = WorldGuideManager::HasInstance() && WorldGuideManager::Instance()->IsRunning;
  auto* window = Window();
  const bool held = window && window->PauseWindowOpen();
  if (!guided && !held) Pause = false;
}

void LinkGameLogic::Update() {
  if (Pause) return;
  Time -= engine::Time::DeltaTime();
  if (Time >= 0) return;
  // Zeroed so that a revive grants its full time, and paused so that the next frame does not time
  // out again.
  Time = 0;
  Pause = true;
  const int most = Configs()->LinkGameReviveTimes();
  if (ReviveTimes >= most) {
    OnGameEnd();
    return;
  }
  // Until the revive guide is finished a run gets one revive: the count is put at the limit now,
  // so the next time-out ends the game.
  if (!WorldGuideManager::Instance()->IsFinished(GuideStepEnum::E_LinkGameGuideRevive)) ReviveTimes = most;
  auto* popup = GallerySameConnectionContinueUIController::Open();
  if (!popup) {
    engine::Debug::LogError("link game: the continue window did not open; the time-out ends the game");
    OnGameEnd();
    return;
  }
  // The popup's callbacks run later, so they hold a Ref and check it instead of capturing this.
  engine::Ref<LinkGameLogic> self(this);
  popup->Init(
      [self] {
        if (auto* l = self.Get()) l->Revive();
      },
      [self] {
        if (auto* l = self.Get()) l->OnGameEnd();
      },
      GetLeftInitedCellsNum());
  if (auto* window = Window()) window->TryStopTimeSound();
}

// Continues on the same board, with the tiles already linked and the current selection kept.
void LinkGameLogic::Revive() {
  Pause = false;
  Time += static_cast<float>(Configs()->LinkGameReviveTime()) + kExtraSecond;
  ReviveTimes += 1;
}

// Ends the run by time-out or after the last level. ResetGame comes from the reward's action or,
// when nothing was paid, directly below, so the board is kept until then.
void LinkGameLogic::OnGameEnd() {
  Pause = true;
  if (auto* window = Window()) window->OnGameEnd();
  engine::Ref<LinkGameLogic> self(this);
  if (!LinkGameModel::Instance()->CliamReward(_linkGameId, [self] {
        if (auto* l = self.Get()) l->ResetGame();
      }, ReviveTimes, GetLeftInitedCellsNum()))
    ResetGame();
}

void LinkGameLogic::ResetGame() {
  // InitLinkGame increments the id first, so 0 leads to level 1. The data must be rebuilt before
  // the window draws its content from it. Pause is not cleared in this method.
  _linkGameId = 0;
  Time = static_cast<float>(Configs()->LinkGameTime()) + kExtraSecond;
  ReviveTimes = 0;
  LastTouchIndex = -1;
  InitLinkGame();
  if (auto* window = Window()) {
    window->InitContent();
    window->OnReset();
  }
}

// Gives the open window only if it shows this logic, else null; callers check for that, so the
// game state also advances without a window.
GallerySameConnectionUIController* LinkGameLogic::Window() const {
  auto* window = GallerySameConnectionUIController::Get();
  return window && window->LinkGameLogic() == this ? window : nullptr;
}

// Counts the tiles still to be matched, without the box: 24 on a fresh 5x5 board, 22 after one
// match.
int LinkGameLogic::GetLeftInitedCellsNum() const {
  return static_cast<int>(std::count_if(_datas.begin(), _datas.end(), [](const LinkGameCellData& c) {
    return c.CellState == LinkGameCellData::State::Init;
  }));
}

}  // namespace Corvane
