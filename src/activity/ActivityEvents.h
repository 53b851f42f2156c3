#pragma once
// Bus events of the event list: "ACTIVITY_UPDATE" (`ActivityUpdateEvent`) is
// one of the game's events, declared with the others.
#include "app/GameEvents.h"
