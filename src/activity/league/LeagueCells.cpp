/*
 * Fills and animates the cells of a league leaderboard. A league cell binds its nodes, picks its
 * look from the league's state, and for the current league creates one row per player. Rows and
 * the cell's player list share the same player records, so renumbering the list is enough before
 * rows redraw their rank. A locked cell shows progress using the score held by the cell before it,
 * so cells must be initialised in list order. When the own score changes rank, the row leaves the
 * cell while one placeholder row opens at the new place and another closes at the old one.
 */
#include "activity/league/LeagueCells.h"

#include <algorithm>
#include <cmath>

#include "activity/league/LeadBoardDefine.h"
#include "activity/league/LeagueWindows.h"
#include "app/AtlasUtils.h"
#include "assets/ResourcesManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "ui/CommonUtilsLayout.h"
#include "ui/UIRoot.h"
#include "ui/effects/CommonUtilsMotion.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::UILeaderboardLeagueCellController, UILeaderboardLeagueCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::UILeaderboardPlayerCellController, UILeaderboardPlayerCellController);
ENGINE_REGISTER_COMPONENT_AS(Corvane::UILeaderboardPlayerEmptyCellController, UILeaderboardPlayerEmptyCellController);

namespace Corvane {

namespace {

// The two looks of a league cell, as paths from the cell's root. SetState shows one and hides the
// other, and the view binds its nodes below both, so a node renamed in the layout has to be
// renamed here too.
constexpr const char* kLock = "Root/StateGroup/__LockState";
constexpr const char* kNormal = "Root/StateGroup/__NormalState";

LeadBoardGameController& League() { return LeadBoardGameController::Instance(); }

// Returns null when the root or the path is missing, which SetSprite accepts, so a layout without
// one of these images is simply left alone.
engine::Image* ImageAt(engine::Transform* root, const std::string& path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void SetSprite(engine::Image* image, const std::string& sprite) {
  // An empty sprite name keeps the picture the image already has.
  if (image && !sprite.empty()) AtlasUtils::SetAtlas(image, LeadBoardDefine::LEADERBOARD_ATLAS, sprite);
}

void SetText(LocalizeText* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Takes a node out of its parent at once (so it leaves the layout and the
// sibling order now), then destroys it.
void DetachAndDestroy(engine::GameObject* go) {
  if (!go) return;
  go->SetActive(false);
  go->SetParent(nullptr, true);
  engine::Destroy(go);
}

}  // namespace

// ---- binding ----------------------------------------------------------------------------

UILeaderboardLeagueCellView::UILeaderboardLeagueCellView() {
  // No root exists yet at this point, so the paths are only registered here. The members can be
  // used once FindChildren has resolved them against a cell's transform.
  const std::string lock = kLock, normal = kNormal;
  Bind("", RectTransform, Animator);
  Bind(lock, LockStateTransform, LockStateRectTransform);
  Bind(lock + "/CompleteGroup/ProgressGroup/__ProgressBar", ProgressBarTransform, ProgressBarRectTransform,
       ProgressBarSlider);
  Bind(lock + "/CompleteGroup/ProgressGroup/__TitleText", ProgressTitleTextTransform, ProgressTitleTextRectTransform,
       ProgressTitleTextTextMesh);
  Bind(lock + "/TopGroup/TitleGroup/__TitleText", LockTitleTextTransform, LockTitleTextRectTransform,
       LockTitleTextTextMesh);
  Bind(normal, NormalStateTransform, NormalStateRectTransform);
  Bind(normal + "/CompleteGroup/RewardGroup/BoxButtonGroup", BoxButtonGroupTransform, BoxButtonGroupButton);
  Bind(normal + "/TopGroup/TitleGroup/__TitleText", NormalTitleTextTransform, NormalTitleTextRectTransform,
       NormalTitleTextTextMesh);
}

bool UILeaderboardLeagueCellView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

// ---- ranking row ------------------------------------------------------------------------

void UILeaderboardPlayerCellController::Init(Player leaderPlayer) {
  _view.FindChildren(transform(), false);
  _animator = gameObject()->GetComponent<engine::Animator>();
  // The row keeps a shared pointer to the record in the league cell's list, not a copy. A changed
  // ListNumber or Score therefore reaches the row without a new Init, but the text changes only
  // when an update method runs.
  _leaderPlayer = std::move(leaderPlayer);
  RefreshUI();
}

void UILeaderboardPlayerCellController::RefreshUI() {
  if (!_leaderPlayer) return;
  UpdateRankNumber();
  if (auto* name = _view.PlayerNameTextText.Get()) name->SetText(_leaderPlayer->Name);
  SetText(_view.IntegralTextTextMesh.Get(), std::to_string(_leaderPlayer->Score));
  if (auto* self = _view.BGSelfImage.Get()) self->gameObject()->SetActive(_leaderPlayer->IsMySelf);
}

// Redraws only the rank text. The league cell renumbers its records first and calls this
// afterwards, so the moment at which new numbers appear can be chosen.
void UILeaderboardPlayerCellController::UpdateRankNumber() {
  if (_leaderPlayer) SetText(_view.ListTextTextMesh.Get(), std::to_string(_leaderPlayer->ListNumber));
}

// Writes the score into the shared record as well as the text, so the league cell's list and the
// next cell's progress bar see the same value.
void UILeaderboardPlayerCellController::UpdateScore(int score) {
  if (!_leaderPlayer) return;
  _leaderPlayer->Score = score;
  SetText(_view.IntegralTextTextMesh.Get(), std::to_string(score));
}

// Hands out the transform of the score text, not of an image.
engine::Transform* UILeaderboardPlayerCellController::GetCustomIcon() const { return _view.IntegralTextTransform.Get(); }

// ---- empty row --------------------------------------------------------------------------

void UILeaderboardPlayerEmptyCellController::Awake() {
  rectTr = gameObject()->rectTransform();
  _animator = gameObject()->GetComponent<engine::Animator>();
}

void UILeaderboardPlayerEmptyCellController::SetHeight(float h) {
  // Fetched on demand, so the height can be set even before Awake has run.
  if (!rectTr) rectTr = gameObject()->rectTransform();
  if (engine::RectTransform* r = rectTr.Get()) r->SetSizeWithCurrentAnchors(false, h);
}

float UILeaderboardPlayerEmptyCellController::Height() const {
  const engine::RectTransform* r = rectTr ? rectTr.Get() : gameObject()->rectTransform();
  return r ? r->Size().y : 0;
}

// Starts a height change that lasts as long as the named animator clip. Update carries it on from
// here, and the rate 0 call sets the starting height at once: 0 when opening, kFullHeight when
// closing. Without that call the row would show its previous height until the next Update.
void UILeaderboardPlayerEmptyCellController::Drive(const char* state, bool opening) {
  if (!_animator) _animator = gameObject()->GetComponent<engine::Animator>();
  if (_animator && _animator->HasState(state)) _animator->Play(state, 0.f);
  length_ = CommonUtils::GetAnimTime(_animator.Get(), state);
  elapsed_ = 0;
  motion_ = opening ? Motion::Opening : Motion::Closing;
  if (opening)
    ScaleToRealSize(0.f);
  else
    ScaleToNoneSize(0.f);
}

// The overloads without an argument start a timed motion, while those taking a rate set the height
// for that moment and leave motion_ alone.
void UILeaderboardPlayerEmptyCellController::ScaleToRealSize() { Drive("switchover_2", true); }
void UILeaderboardPlayerEmptyCellController::ScaleToNoneSize() { Drive("switchover_1", false); }

// Jumps to the closed end: the motion is stopped first so that Update cannot change the height
// again, then the clip is put at its end and the height becomes 0.
void UILeaderboardPlayerEmptyCellController::ScaleToNoneSizeEnd() {
  motion_ = Motion::None;
  if (_animator && _animator->HasState("switchover_1")) _animator->Play("switchover_1", 1.f);
  ScaleToNoneSize(1.f);
}

// Like ScaleToNoneSizeEnd, but leaves the animator in whatever state it is in.
void UILeaderboardPlayerEmptyCellController::Hide() {
  motion_ = Motion::None;
  SetHeight(0);
}

void UILeaderboardPlayerEmptyCellController::ScaleToRealSize(float rate) {
  // The clamp matters because the last step of a motion usually overshoots: 0.55 s elapsed of a
  // 0.5 s clip gives rate 1.1, which must still end at exactly kFullHeight.
  SetHeight(kFullHeight * std::clamp(rate, 0.f, 1.f));
}

void UILeaderboardPlayerEmptyCellController::ScaleToNoneSize(float rate) {
  SetHeight(kFullHeight - kFullHeight * std::clamp(rate, 0.f, 1.f));
}

void UILeaderboardPlayerEmptyCellController::Update() {
  if (motion_ == Motion::None) return;
  elapsed_ += engine::Time::DeltaTime();
  // A clip of length 0 counts as finished, so the row takes its final height on the next Update
  // and nothing is divided by zero. With a 0.5 s clip, 0.25 s elapsed gives rate 0.5 and half the
  // height in either direction.
  const float rate = length_ > 0 ? elapsed_ / length_ : 1.f;
  if (motion_ == Motion::Opening)
    ScaleToRealSize(rate);
  else
    ScaleToNoneSize(rate);
  if (rate >= 1) motion_ = Motion::None;
}

// ---- league cell ------------------------------------------------------------------------

void UILeaderboardLeagueCellController::Init(std::shared_ptr<Config::LeaderBoardListConfig> config,
                                             UILeaderboardLeagueCellController* preLBLCellController) {
  // Call this once per cell: each call adds another click handler and, for the current league,
  // another set of rows. The view must be bound before the animator and button are read, and
  // StateGourp must be set before RefreshUI because AddPlayers hangs the rows under it.
  LeaderBoardConfig = std::move(config);
  _preLBLCellController = preLBLCellController;
  _view.FindChildren(transform(), false);
  // This is the cell's own transform, not the StateGroup node in the paths above. Player rows
  // become its direct children, next to Root.
  StateGourp = transform();
  _animator = _view.Animator;
  if (auto* box = _view.BoxButtonGroupButton.Get()) box->onClick.Add([this] { OnCilckRewardBox(); });
  RefreshUI();
}

void UILeaderboardLeagueCellController::RefreshUI() {
  if (!LeaderBoardConfig) return;
  engine::Transform* root = transform();
  const std::string lock = kLock, normal = kNormal;
  SetSprite(ImageAt(root, normal + "/TopGroup/TitleGroup/Image"), LeaderBoardConfig->Bg1());
  SetSprite(ImageAt(root, lock + "/TopGroup/TitleGroup/Image"), kLockSprite);
  SetSprite(ImageAt(root, normal + "/BG"), LeaderBoardConfig->Bg2());
  SetSprite(ImageAt(root, lock + "/BG"), LeaderBoardConfig->Bg2());
  const std::string& key = LeaderBoardConfig->ListName();
  // An empty key gives an empty title and skips the localisation lookup.
  const std::string name = key.empty() ? std::string() : UIRoot::LocalizePlainText(key);
  SetText(_view.NormalTitleTextTextMesh.Get(), name);
  SetText(_view.LockTitleTextTextMesh.Get(), name);
  IsFinished = League().IsFinishedLeauge(Id());
  IsCurrentLeauge = League().IsInLeaderBoardLeauge(Id());
  if (IsCurrentLeauge) AddPlayer();
  SetState();
}

void UILeaderboardLeagueCellController::Jump(const std::string& state) {
  state_ = state;
  // Starting at normalised time 1 shows the clip's end pose at once. The routines further down
  // call Play directly when the change should be seen.
  if (_animator) _animator->Play(state, 1.f);
}

// The order of the cases decides: current wins over finished, and only the league right after the
// current one shows progress. With league 1 finished and 2 current, 1 gets "finish", 2 gets
// "normal" or "open" depending on whether its reward was taken, 3 gets "open_unlock", and 4 gets
// "Notunlock".
void UILeaderboardLeagueCellController::SetState() {
  const bool open = IsCurrentLeauge || IsFinished;
  if (IsCurrentLeauge)
    Jump(League().HasGotReward(Id()) ? "normal" : "open");
  else if (IsFinished)
    Jump("finish");
  else if (_preLBLCellController && _preLBLCellController->IsCurrentLeauge) {
    Jump("open_unlock");
    SetProcess(false);
  } else {
    Jump("Notunlock");
  }
  CommonUtils::SetVisible(_view.NormalStateTransform.Get(), open);
  CommonUtils::SetVisible(_view.LockStateTransform.Get(), !open);
}

// Measures the own score, taken from the previous cell's row, against this league's Schedule. A
// score of 30 with a Schedule of 120 shows "30/120" and a bar value of 0.25. Nothing changes when
// the previous cell has no own row, which is the case unless it has created player rows.
void UILeaderboardLeagueCellController::SetProcess(bool playAnimatiion) {
  if (!_preLBLCellController || !_preLBLCellController->lppcc || !LeaderBoardConfig) return;
  const auto& mine = _preLBLCellController->lppcc->LeaderPlayer();
  if (!mine) return;
  const int s = mine->Score, n = LeaderBoardConfig->Schedule();
  SetText(_view.ProgressTitleTextTextMesh.Get(), std::to_string(s) + "/" + std::to_string(n));
  // A league that unlocks at 0 is reached at once: a full bar, never a division by zero.
  const float value = n > 0 ? static_cast<float>(s) / static_cast<float>(n) : 1.f;
  engine::Slider* bar = _view.ProgressBarSlider.Get();
  if (!bar) return;
  // The jump runs as a routine of this component, so an inactive cell gets the value directly.
  if (playAnimatiion && IsActiveAndEnabled())
    StartRoutine(CommonUtils::DoProgressJump(bar, bar->Value(), value, 0.6f));
  else
    bar->SetValueWithoutNotify(value);
}

void UILeaderboardLeagueCellController::ResetState() {
  IsFinished = League().IsFinishedLeauge(Id());
  IsCurrentLeauge = League().IsInLeaderBoardLeauge(Id());
  SetState();
}

// Rereads the flags and builds the rows but does not call SetState, so the cell keeps its old look
// until ResetState or one of the routines changes it.
void UILeaderboardLeagueCellController::RefreshLogic() {
  IsFinished = League().IsFinishedLeauge(Id());
  IsCurrentLeauge = League().IsInLeaderBoardLeauge(Id());
  if (IsCurrentLeauge) AddPlayerExcludeMe();
}

void UILeaderboardLeagueCellController::AddPlayer() { AddPlayers(false); }
void UILeaderboardLeagueCellController::AddPlayerExcludeMe() { AddPlayers(true); }

// Rebuilds the rows from the current phase's players, numbering them from 1 in the order received.
// The two clears only drop references and destroy no rows, so ReleaseAllPlayer has to run first if
// rows exist.
void UILeaderboardLeagueCellController::AddPlayers(bool excludeMe) {
  lpcc.clear();
  players.clear();
  // Each record is a copy of the controller's player, so the renumbering and score changes made
  // here stay within this cell and its rows.
  for (const auto& p : League().CurrentPhasePlayers())
    players.push_back(std::make_shared<LeadBoardGameController::LeaderPlayer>(p));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const Player& player = players[i];
    player->ListNumber = static_cast<int>(i) + 1;
    engine::GameObject* row = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(LeagueWindowPaths::kPlayerCell);
    // The player stays in the list without a row, so players and lpcc can differ in length. Match
    // them by record, not by index.
    if (!row) continue;
    row->SetName("player_" + std::to_string(player->ListNumber));
    auto* cell = row->AddComponent<UILeaderboardPlayerCellController>();
    cell->Init(player);
    if (player->IsMySelf) lppcc = cell;
    lpcc.emplace_back(cell);
    // The own row waits, hidden, at the end of the cell (out of the layout)
    // until ShowMyself puts it in its place.
    if (excludeMe && player->IsMySelf) row->SetActive(false);
    CommonUtils::AddChild(StateGourp.Get(), row->transform());
  }
}

// The own row is in lpcc as well, so it is destroyed even while it sits under the window's
// playerTr. The players list is kept until the next AddPlayers.
void UILeaderboardLeagueCellController::ReleaseAllPlayer() {
  for (auto& row : lpcc)
    if (row) DetachAndDestroy(row->gameObject());
  if (eppcc) DetachAndDestroy(eppcc->gameObject());
  lpcc.clear();
  lppcc = nullptr;
  eppcc = nullptr;
}

void UILeaderboardLeagueCellController::ShowMyself() {
  // The placeholder has to leave the sibling order before the row is placed, or it would take up
  // one of the positions counted below.
  if (eppcc) DetachAndDestroy(eppcc->gameObject());
  eppcc = nullptr;
  if (!lppcc || !lppcc->LeaderPlayer()) return;
  engine::GameObject* row = lppcc->gameObject();
  row->SetActive(true);
  row->SetParent(StateGourp->gameObject(), false);
  // Ranks start at 1 and Root is a child of the cell too, so with Root at index 0 the rank is also
  // the sibling index: rank 3 goes to index 3.
  row->transform()->SetSiblingIndex(lppcc->LeaderPlayer()->ListNumber);
}

// Converts a node's position into the space of the cell's parent. Rows can hang under the cell or
// under the window's playerTr, and their local positions could not be compared directly.
float UILeaderboardLeagueCellController::ContentY(const engine::Transform* node) const {
  const engine::Transform* content = transform()->Parent();
  if (!node) return 0;
  return content ? content->InverseTransformPoint(node->Position()).y : node->LocalPosition().y;
}

float UILeaderboardLeagueCellController::GetPositionY() const { return ContentY(transform()); }

float UILeaderboardLeagueCellController::GetMinePositionY() const {
  // The placeholder is asked first, since it marks the place in the list while the own row is
  // hidden or moving elsewhere. Without either, the position of the cell itself stands in.
  if (eppcc) return ContentY(eppcc->transform());
  if (lppcc && lppcc->gameObject()->ActiveSelf()) return ContentY(lppcc->transform());
  return GetPositionY();
}

// Gives -1 when this cell has no own row; real ranks start at 1.
int UILeaderboardLeagueCellController::GetMineLineNumber() const {
  return lppcc && lppcc->LeaderPlayer() ? lppcc->LeaderPlayer()->ListNumber : -1;
}

// Changes the own number only and leaves the other records and the list order as they are.
// AddEmptyToMinePoistion later restores numbers that match the list.
void UILeaderboardLeagueCellController::UpdateMineLineNumber(int linenumber) {
  if (!lppcc || !lppcc->LeaderPlayer()) return;
  lppcc->LeaderPlayer()->ListNumber = linenumber;
  lppcc->UpdateRankNumber();
}

engine::Transform* UILeaderboardLeagueCellController::GetPlayerCustomIcon() const {
  return lppcc ? lppcc->GetCustomIcon() : nullptr;
}

UILeaderboardPlayerEmptyCellController* UILeaderboardLeagueCellController::MakeEmpty(const char* name,
                                                                                     int siblingIndex) {
  engine::GameObject* go = CorvaneKit::Asset::ResourcesManager::Instance()->InstantiateLayout(LeagueWindowPaths::kEmptyPlayerCell);
  if (!go) return nullptr;
  go->SetName(name);
  auto* empty = go->AddComponent<UILeaderboardPlayerEmptyCellController>();
  CommonUtils::AddChild(StateGourp.Get(), go->transform());
  go->transform()->SetSiblingIndex(siblingIndex);
  return empty;
}

// Lifts the own row out of the list. A full-height placeholder takes over its sibling index before
// the row moves under playerTr, so the rows below keep their places. Returns null if there is no
// own row or the placeholder could not be created.
UILeaderboardPlayerEmptyCellController* UILeaderboardLeagueCellController::SwapEmptyAndMinePoistion(
    UILeaderboardMainController* mainController) {
  if (!lppcc || !lppcc->LeaderPlayer() || !lppcc->LeaderPlayer()->IsMySelf) return nullptr;
  UILeaderboardPlayerEmptyCellController* empty = MakeEmpty("new_lp", lppcc->transform()->GetSiblingIndex());
  if (!empty) return nullptr;
  empty->ScaleToRealSize(1.f);
  eppcc = empty;
  if (mainController && mainController->playerTr) lppcc->gameObject()->SetParent(mainController->playerTr->gameObject(), true);
  return empty;
}

UILeaderboardPlayerEmptyCellController* UILeaderboardLeagueCellController::AddEmptyToMinePoistion(
    UILeaderboardMainController* /*mainController*/) {
  if (!lppcc || !lppcc->LeaderPlayer() || !lppcc->LeaderPlayer()->IsMySelf) return nullptr;
  // Renumbers by list order, which overrides a number set through UpdateMineLineNumber, so the
  // placeholder below lands at the real rank.
  for (std::size_t i = 0; i < players.size(); ++i) players[i]->ListNumber = static_cast<int>(i) + 1;
  UILeaderboardPlayerEmptyCellController* empty = MakeEmpty("new_lp", lppcc->LeaderPlayer()->ListNumber);
  if (!empty) return nullptr;
  // Starts closed, at height 0, so adding it does not push the other rows down until it is opened.
  empty->ScaleToNoneSizeEnd();
  eppcc = empty;
  return empty;
}

void UILeaderboardLeagueCellController::MineMoveTo(float deltaH, float moveTime) {
  if (!lppcc || !lppcc->gameObject()->ActiveSelf()) return;
  engine::Transform* t = lppcc->transform();
  // deltaH is added to the position at the time of the call, so a call made during an earlier move
  // starts from wherever the row is then.
  engine::MoveYTo(t, t->LocalPosition().y + deltaH, moveTime, engine::Space::Local);
}

void UILeaderboardLeagueCellController::OnCilckRewardBox() {
  LeaderboardTipsRewardController::Open(Id(), 0, _view.BoxButtonGroupTransform.Get(), 0, 0);
}

float UILeaderboardLeagueCellController::ProgressValue() const {
  return _view.ProgressBarSlider ? _view.ProgressBarSlider->Value() : 0;
}

std::string UILeaderboardLeagueCellController::ProgressText() const {
  return _view.ProgressTitleTextTextMesh ? _view.ProgressTitleTextTextMesh->GetText() : std::string();
}

bool UILeaderboardLeagueCellController::LockLookShown() const {
  return _view.LockStateTransform && _view.LockStateTransform->gameObject()->ActiveSelf();
}

// ---- cell routines ----------------------------------------------------------------------

engine::Routine UILeaderboardLeagueCellController::PlayGotRewardFinished() {
  state_ = "close";
  if (_animator) _animator->Play("close");
  co_await engine::WaitForSeconds{CommonUtils::GetAnimTime(_animator.Get(), "close")};
  state_ = "normal";
  if (_animator) _animator->Play("normal");
  co_await engine::WaitForSeconds{CommonUtils::GetAnimTime(_animator.Get(), "normal")};
}

engine::Routine UILeaderboardLeagueCellController::PlayChangeStateToUnlock() {
  state_ = "unlock";
  if (_animator) _animator->Play("unlock", 0.f);
  co_await engine::WaitForSeconds{CommonUtils::GetAnimTime(_animator.Get(), "unlock")};
  // Runs after the clip because SetState swaps the lock and normal nodes and jumps to an end pose,
  // which would cut the animation short.
  ResetState();
}

engine::Routine UILeaderboardLeagueCellController::PlayChangeStateToFinished() {
  Jump("finish");
  co_await engine::WaitForSeconds{0.5};
  ResetState();
}

engine::Routine UILeaderboardLeagueCellController::PlayChangeStateToCloseOpen() {
  state_ = "open_unlock";
  if (_animator) _animator->Play("open_unlock");
  co_await engine::WaitForSeconds{CommonUtils::GetAnimTime(_animator.Get(), "open_unlock")};
  SetProcess(false);
  ResetState();
}

// Shows a new score and, if it changes the rank, moves the own row to its new place. The list and
// numbers are updated first, then the row travels while the placeholders open and close, and
// finally it returns to the cell. It ends early when there is no new score, no own row or no
// change of place.
engine::Routine UILeaderboardLeagueCellController::UpdateMineScoreInLeague(UILeaderboardMainController* window) {
  int score = 0;
  if (!League().CheckNewScore(score)) co_return;
  if (!lppcc || !lppcc->LeaderPlayer()) co_return;
  lppcc->UpdateScore(score);
  co_await engine::WaitForSeconds{0.6};
  // The rows may have been released during the wait, so the own row is checked again before use.
  if (!lppcc) co_return;
  const Player mine = lppcc->LeaderPlayer();

  // The new place: the first other player scoring below the new score (a tie stays above).
  int rank = 0;
  Player target;
  // The own record is skipped, so rank counts places among the others. With scores 90, 70, 50 and
  // the own row fourth, a new score of 75 stops at 70 with rank 2. If nobody scores lower, target
  // stays empty and the row does not move.
  for (const Player& p : players) {
    if (p == mine) continue;
    ++rank;
    if (p->Score < score) {
      target = p;
      break;
    }
  }
  if (!target || rank == mine->ListNumber) co_return;
  UILeaderboardPlayerCellController* targetRow = nullptr;
  // Compares record pointers, since lpcc keeps the order of creation and is not resorted when
  // players changes.
  for (auto& row : lpcc)
    if (row && row->LeaderPlayer() == target) targetRow = row.Get();
  if (!targetRow) co_return;

  auto at = std::find(players.begin(), players.end(), mine);
  if (at != players.end()) players.erase(at);
  // The own record has already been taken out, so rank 2 means index 1, giving 90, 75, 70, 50. The
  // min keeps the position within the shortened list.
  players.insert(players.begin() + std::min<std::ptrdiff_t>(rank - 1, static_cast<std::ptrdiff_t>(players.size())),
                 mine);
  for (std::size_t i = 0; i < players.size(); ++i) players[i]->ListNumber = static_cast<int>(i) + 1;

  engine::Transform* own = lppcc->transform();
  // Indices and distance are read before the placeholders go in, as these shift the siblings.
  // Moving from rank 4 to 2 gives s = 4 and t = 2: old_lp goes in at 5, behind the own row, which
  // leaves index 2 valid for new_lp.
  const int s = own->GetSiblingIndex();
  const int t = targetRow->transform()->GetSiblingIndex();
  float deltaY = targetRow->transform()->LocalPosition().y - own->LocalPosition().y;
  engine::Ref<UILeaderboardPlayerEmptyCellController> oldLp = MakeEmpty("old_lp", s + 1);
  engine::Ref<UILeaderboardPlayerEmptyCellController> newLp = MakeEmpty("new_lp", t);
  if (newLp) {
    newLp->Hide();
    newLp->ScaleToNoneSizeEnd();
  }
  if (window && window->playerTr) own->gameObject()->SetParent(window->playerTr->gameObject(), true);
  // Gives the layout a frame to settle after the change of children before positions are read
  // again.
  co_await engine::NextFrame{};

  for (auto& row : lpcc)
    if (row) row->UpdateRankNumber();
  if (window) window->SwitchFitterOffOn();
  // Distance of the target row from the content's origin, row offset plus cell offset: -300 within
  // a cell at -1200 gives 1500. The window uses it to decide whether that place is in view.
  const float d = std::fabs(targetRow->transform()->LocalPosition().y) + std::fabs(GetPositionY());
  // The waits below can outlive the row, so own is touched only while ownRef still holds.
  engine::Ref<engine::Transform> ownRef = own;
  if (!window || window->CheckPositionInRange(d)) {
    engine::MoveYTo(own, own->LocalPosition().y + deltaY, 1.f, engine::Space::Local);
    if (newLp) newLp->ScaleToRealSize();
    if (oldLp) oldLp->ScaleToNoneSize();
    co_await engine::WaitForSeconds{1};
  } else {
    // The target place is out of view, so the placeholders change size first, then the list
    // scrolls, and only then does the row move. The window is known to exist here because a null
    // one takes the other branch.
    const float vd = window->CaluclateScrollPosition(d);
    if (newLp) newLp->ScaleToRealSize();
    if (oldLp) oldLp->ScaleToNoneSize();
    co_await engine::WaitForSeconds{1};
    co_await window->ScrollToPos(vd, 0.6f);
    co_await engine::NextFrame{};
    window->SwitchFitterOffOn();
    if (newLp && oldLp)
      deltaY = std::fabs(ContentY(newLp->transform()) - ContentY(oldLp->transform())) - std::fabs(vd);
    if (ownRef) engine::MoveYTo(own, own->LocalPosition().y + deltaY - 36, 1.f, engine::Space::Local);
    co_await engine::WaitForSeconds{1};
  }

  if (ownRef) {
    own->gameObject()->SetParent(StateGourp->gameObject(), false);
  }
  // Both placeholders must be gone before the index is set, because t counts real rows only. In
  // the example the own row rejoins the cell and then moves to index 2, ahead of the row it
  // overtook.
  if (oldLp) DetachAndDestroy(oldLp->gameObject());
  if (newLp) DetachAndDestroy(newLp->gameObject());
  if (ownRef) own->SetSiblingIndex(t);
  co_await engine::WaitForSeconds{1};
}

}  // namespace Corvane
