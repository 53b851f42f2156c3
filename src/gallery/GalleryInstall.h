#pragma once

namespace Corvane {

// Connects the card gallery: its windows, the lobby's gallery buttons and
// their rule, the lobby reward check, the card-pack idle hint and the refresh
// after the server replaced the save. Runs once per process, from the boot.
void InstallGallery();

}  // namespace Corvane
