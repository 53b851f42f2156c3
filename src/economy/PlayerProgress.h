#pragma once
// The player's progress as the store and its windows read it: the save's
// highest level won and last level played, which the world progress keeps
// (ClientMgr's MaxLevel and LastFightLevelId are views on the same fields).
// Both read 0 without a save. Main thread only.
namespace Corvane::Economy {

int MaxLevel();
int LastFightLevelId();

}  // namespace Corvane::Economy
