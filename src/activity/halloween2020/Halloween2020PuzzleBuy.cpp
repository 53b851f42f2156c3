/*
 * Adapts the shared puzzle window to this event's album cards. The kPuzzle table supplies the card
 * lookup, the share and shortage actions and the option switches, Open passes its arguments by
 * position to InitFromArgs, and a card that was just got is revealed by a delayed routine. The
 * share controller at the end picks the matching season settings.
 */
#include "activity/halloween2020/Halloween2020PuzzleBuy.h"

#include <any>

#include "activity/easter2020/Easter2020UiCommon.h"
#include "activity/halloween2020/Halloween2020ActivityBI.h"
#include "activity/halloween2020/Halloween2020ActivityModel.h"
#include "activity/halloween2020/Halloween2020RewardWindows.h"
#include "activity/halloween2020/Halloween2020UiCommon.h"
#include "activity/seasonal/SeasonalHubPuzzleWindowSteps.h"
#include "activity/seasonal/SeasonalHubWindowSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Routine.h"

ENGINE_REGISTER_COMPONENT_AS(Corvane::Halloween2020PuzzleBuyController, Halloween2020PuzzleBuyController);

namespace Corvane {

namespace {

constexpr double kRevealSeconds = 1.5;

Halloween2020ActivityModel& M() { return *Halloween2020ActivityModel::Instance(); }

}  // namespace

template class SeasonalHubPuzzleWindow<Halloween2020PuzzleBuyController, GalleryThanksgivingCell,
                                       Halloween2020ActivityModel, Halloween2020ActivityBI, Halloween2020PuzzleBuyView>;

// The lambdas call M() only when they are invoked, so building this table does not need the model
// to exist.
const SeasonalHubPuzzleEdition Halloween2020PuzzleBuyController::kPuzzle{
    .card = [](int cardId) { return M().Sheets().GetCardConfig(cardId); },
    .reportShare = [] { Halloween2020ActivityBI::ClickShare(); },
    .shareName = "ShareHalloween2020",
    .shortage = [](int cardId) { Halloween2020LackOfResourcesController::Open(cardId); },
    .closeRewardEvent = Halloween2020ActivityModel::EVENT_CLOSE_REWARD_UI,
    .levelArg = 2,
    .missingPieceLog = "Halloween2020PuzzleBuy",
    .piecesUpToCardCount = true,
    .refreshCells = true,
    .showAllPieces = true,
    .hideCostWithoutCard = true,
    .gotNeedsOwned = true,
    .specialFreeLevelOne = true,
};

Halloween2020PuzzleBuyController* Halloween2020PuzzleBuyController::Open(int cardId, bool showGet, int level,
                                                                         bool gold) {
  // The order is a contract: 0 is the card, 1 showGet, 2 the level, matching levelArg above, and 3
  // the gold flag. std::any keeps the exact type, so a reader must ask for the same one.
  return OpenWith({std::any(cardId), std::any(showGet), std::any(level), std::any(gold)});
}

Halloween2020PuzzleBuyView::Halloween2020PuzzleBuyView() { BindPuzzle(Halloween2020PuzzleBuyController::kPaths); }

void Halloween2020PuzzleBuyController::InitFromArgs(const Args& args) {
  Init(seasonalhub::Arg<int>(args, 0, 0), seasonalhub::Arg<bool>(args, 1, false));
}

void Halloween2020PuzzleBuyController::Init(int cardId, bool showGet) {
  // Runs first, so that hiding the cost button below has the last word.
  SeasonalHubPuzzleWindow::Init(cardId);
  // A card granted by the track has no price.
  if (showGet) halloween2020ui::Show(easter2020ui::Go(_view.CostButton), false);
}

void Halloween2020PuzzleBuyController::AfterGotCard(GalleryThanksgivingCell* cell) {
  if (cell) StartRoutine(RevealLater(cell));
}

// The cell is taken as a Ref by value, so the coroutine keeps its own copy across the 1.5 second
// wait. The cell can be destroyed meanwhile, hence the test after resuming.
engine::Routine Halloween2020PuzzleBuyController::RevealLater(engine::Ref<GalleryThanksgivingCell> cell) {
  co_await engine::WaitForSeconds{kRevealSeconds};
  if (!cell) co_return;
  halloween2020ui::Show(cell->normalState.Get(), true);
  halloween2020ui::Show(cell->disabledState.Get(), false);
}

const AlbumShareSeason& Halloween2020ShareController::Season() const {
  // Looked up once, on the first call, and kept even if null, so the season must be findable by
  // then or the fallback serves every later call. Both objects are static, which keeps the
  // returned reference valid.
  static const AlbumShareSeason* season = FindAlbumShareSeason("ShareHalloween2020");
  static const AlbumShareSeason fallback{"GalleryHalloween2020ShareController", "ShareHalloween2020",
                                         "GallerySpringFestivalShare", 20, true};
  return season ? *season : fallback;
}

}  // namespace Corvane
