#pragma once
// The extension helpers in one include.
#include "app/ExtensionsCollections.h"
#include "app/ExtensionsNodes.h"
#include "app/ExtensionsText.h"
