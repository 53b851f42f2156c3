#pragma once
// The controllers of the level-end windows as the level driver asks them: it
// opens "Common/Moreguest" and "Common/LevelFailedUI" by path and hands the
// level to the window found under that path; the completed window is opened
// here. A window that is not open when handed its level is logged.
#include "level/LevelDriverSeams.h"

namespace Corvane {

class LevelEndWindows final : public ILevelEndWindows {
 public:
  void MoreguestInit(LevelCollection* levelCollection) override;
  void LevelFailedInit(LevelCollection* levelCollection) override;
  void LevelCompletedOpen(LevelCollection* levelCollection, int chest) override;
};

}  // namespace Corvane
