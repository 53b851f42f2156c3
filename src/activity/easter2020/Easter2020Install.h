#pragma once
// Connects the Easter 2020 event to the game: its server type, its level
// role and level source (map 98 of world 99), its album's card analytics,
// the golden coupon's delivery, and the windows and lobby pieces.
namespace Corvane {

void InstallEaster2020();
void UninstallEaster2020();

}  // namespace Corvane
