#pragma once
// Second-chance and retry state carried from one level screen to the next;
// the buy-energy window and the start panel read the retry flag too.
#include "engine/Singleton.h"

namespace Corvane {

class GameStaticMemberManager : public Manager<GameStaticMemberManager> {
 public:
  // Second-chance offers shown since the level was entered (reset when a
  // level analytics record starts).
  int SecondChanceBoostTime = 0;
  // Set by the failed windows when the player picks retry.
  bool IsRetryUINow = false;
};

}  // namespace Corvane
