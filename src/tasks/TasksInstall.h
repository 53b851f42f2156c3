#pragma once

namespace Corvane {

// Connects the daily tasks and the achievements: their windows, the lobby's
// task entry rule, its progress notifier and its achievement entry, the lobby
// checks (the daily task pop-up, the achievement cards) and the rebuild of the
// listeners after the server replaced the save. Runs once per process, from
// the boot.
void InstallTasks();

}  // namespace Corvane
