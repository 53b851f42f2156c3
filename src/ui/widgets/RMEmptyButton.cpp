/*
 * Registers the invisible touch components, whose behavior is defined inline in the header.
 */
#include "ui/widgets/RMEmptyButton.h"

#include "engine/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(RMEmptyRaycast);
ENGINE_REGISTER_COMPONENT(RMEmptyButton);
