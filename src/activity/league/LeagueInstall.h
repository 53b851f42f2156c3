#pragma once
// Connects the league to the game: its frame check, the level hooks' join
// test and level role, the play button's start tag, the level-completed
// tag, result widget and leave warning, the lobby's button and pop-up check,
// and its windows. Installing again changes nothing.
namespace Corvane {

void InstallLeague();

}  // namespace Corvane
