#pragma once
// The restaurant download listener lives with the download unit.
#include "world/download/RestaurantDownloadingListener.h"
