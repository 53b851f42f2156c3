/*
 * Registers the built-in patch points, then makes the config loader's hot-patch hook start the
 * patch loader.
 */
#include "assets/AssetServices.h"

#include "assets/PatchLoader.h"
#include "assets/PatchPoints.h"
#include "config/ConfigLoader.h"

namespace CorvaneKit::Asset {

void InstallAssetServices() {
  PatchPoints::RegisterBuiltInPoints();
  Corvane::ConfigLoader::GetHooks().hotPatchList = [] { PatchLoader::Init(); };
}

}  // namespace CorvaneKit::Asset
