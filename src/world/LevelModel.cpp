/*
 * Works out which of a level's three rows the player stands at and how the level and its key look,
 * from the saved results and the state of its round. The three-row constructor checks the rows and
 * computes this once; the values then stay until UpdateFromStorage runs again. ClientMgr's
 * CurrLevelId takes part, so it has to be up to date before a refresh. Key amounts are not kept
 * here but looked up through the current world model on each call.
 */
#include "world/LevelModel.h"

#include <string>
#include <utility>

#include "config/MapTables.h"
#include "engine/Log.h"
#include "world/ClientMgr.h"
#include "world/ProgressRecords.h"
#include "world/RoundModel.h"
#include "world/WorldModel.h"

namespace Corvane {
namespace {

using ProgressRecords::LevelResult;

bool Won(const LevelModel::Row& row) { return ProgressRecords::ResultOf(row->LevelId()) == LevelResult::Won; }

std::shared_ptr<RoundModel> RoundOfIdx(int idx) {
  ClientMgr* mgr = ClientMgr::Instance();
  auto world = mgr ? mgr->WorldModel() : nullptr;
  return world ? world->GetRoundModelByLevelIdx(idx) : nullptr;
}

}  // namespace

LevelModel::LevelModel(std::vector<Row> subLevels, int idx, int firstLevelIdInThisRound, RoundState roundState)
    : SubLevels(std::move(subLevels)), FirstLevelIdInThisRound(firstLevelIdInThisRound), Idx(idx) {
  // After this check SubLevels holds either three non-null rows or nothing, which is why the other
  // methods dereference its rows without a null test.
  bool complete = SubLevels.size() == 3;
  for (const Row& row : SubLevels) complete = complete && row;
  if (!complete) {
    engine::Debug::LogError("[world] level " + std::to_string(idx) + " needs three level rows; left empty");
    SubLevels.clear();
    return;
  }
  UpdateFromStorage(roundState);
}

LevelModel::LevelModel(int nextWorldId) : NextWorldId(nextWorldId) {}

LevelModel::Row LevelModel::GetSublevelConfig(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(SubLevels.size())) return nullptr;
  return SubLevels[static_cast<size_t>(idx)];
}

bool LevelModel::IsTargetLevelModel(int targetLevelId) const {
  if (StaticData && StaticData->LevelId() == targetLevelId) return true;
  for (const Row& row : SubLevels)
    if (row->LevelId() == targetLevelId) return true;
  return false;
}

int LevelModel::KeysCost() const {
  auto round = RoundOfIdx(Idx);
  return round ? round->KeysCost() : 0;
}

int LevelModel::AllKeysRecord() const {
  auto round = RoundOfIdx(Idx);
  return round ? round->AllKeysRecord : 0;
}

void LevelModel::UpdateFromStorage(RoundState roundState) {
  if (SubLevels.size() != 3) return;  // the next-world placeholder has no state
  const Row& first = SubLevels[0];
  const Row& second = SubLevels[1];
  const Row& third = SubLevels[2];
  // The first row is the default for all round states, so StaticData is set even for a hidden
  // level; just the won branch below moves it on.
  StaticData = first;
  switch (roundState) {
    case RoundState::Unlock: {
      const LevelResult firstResult = ProgressRecords::ResultOf(first->LevelId());
      if (firstResult == LevelResult::None) {
        // Among levels without a result, the one at CurrLevelId is playable and the rest stay
        // locked.
        const bool current = ClientMgr::Instance() && first->LevelId() == ClientMgr::Instance()->CurrLevelId;
        LevelState = current ? Corvane::LevelState::Normal : Corvane::LevelState::Locked;
        KeyState = current ? Corvane::KeyState::Normal : Corvane::KeyState::Hide;
      } else if (firstResult == LevelResult::Lost) {
        LevelState = Corvane::LevelState::Normal;
        KeyState = Corvane::KeyState::Normal;
      } else {
        // With the first row won, the key reads as collected if that row or a won second row gives
        // fragments. A lost second row counts as not won, so the level stays at Star1 with the
        // second row next.
        KeyState = first->UnlockFragment() > 0 ? Corvane::KeyState::Get : Corvane::KeyState::Normal;
        if (!Won(second)) {
          LevelState = Corvane::LevelState::Star1;
          StaticData = second;
        } else {
          if (second->UnlockFragment() > 0) KeyState = Corvane::KeyState::Get;
          StaticData = third;
          if (Won(third)) {
            LevelState = Corvane::LevelState::Star3;
            KeyState = Corvane::KeyState::Get;
          } else {
            LevelState = Corvane::LevelState::Star2;
          }
        }
      }
      break;
    }
    case RoundState::NextUnlock:
      LevelState =
          first->LevelId() == FirstLevelIdInThisRound ? Corvane::LevelState::KeyBox : Corvane::LevelState::Hide;
      KeyState = Corvane::KeyState::Hide;
      break;
    case RoundState::Locked:
      LevelState = Corvane::LevelState::Hide;
      KeyState = Corvane::KeyState::Hide;
      break;
  }
  // Runs last because it tests the row chosen above and overrides the state of the round, even a
  // hidden one.
  if (ProgressRecords::IsReunlockLevel(StaticData->LevelId())) {
    LevelState = Corvane::LevelState::Reunlock;
    KeyState = Corvane::KeyState::Get;
  }
}

}  // namespace Corvane
