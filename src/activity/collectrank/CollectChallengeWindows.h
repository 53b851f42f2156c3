#pragma once
// Opening the collect challenge windows by their paths (the model's pop-ups).
#include <functional>

namespace Corvane {
class LevelCollection;
}

namespace Corvane::CollectChallengeWindows {

// "CollectChallenge/CollectChallengeLeaderboard" (Normal); `nextCheck` is kept
// by the window and not run.
void OpenLeaderboard(std::function<void()> nextCheck);
// "CollectChallenge/CollectChallengeNotice": from the lobby as a Normal window,
// as help a pop-up that only closes.
void OpenNotice(bool help);
// "CollectChallenge/CollectChallengeLead" (Normal) with the final rank.
void OpenLead(int rank);
// "CollectChallenge/CollectChallengeWarning" (pop-up) for a level with smiles;
// false when it cannot open.
bool OpenWarning(LevelCollection* level, bool fromPause);

}  // namespace Corvane::CollectChallengeWindows
