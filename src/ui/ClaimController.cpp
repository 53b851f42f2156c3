/*
 * Registers the window class with the engine's component registry, nothing more.
 */
#include "ui/ClaimController.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(ClaimController);
