#include "support/engine/WorldTest.h"
