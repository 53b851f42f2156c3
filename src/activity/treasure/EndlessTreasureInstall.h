#pragma once

namespace Corvane {

// Connects the endless treasure: its receiver (type 49), the delivery of its
// bought chests (product type 23), the lobby's daily opening and its button.
void InstallEndlessTreasure();
void UninstallEndlessTreasure();

}  // namespace Corvane
