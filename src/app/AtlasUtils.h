#pragma once
// Shows a sprite of a named atlas ("Folder/Name") in an image; an empty or
// unknown atlas or sprite leaves the image without a sprite.
#include <string>

namespace engine {
class Image;
}

namespace AtlasUtils {
inline const std::string common = "UICommon/UICommon";
inline const std::string store = "StoreAtlas/StoreAtlas";

void SetAtlas(engine::Image* image, const std::string& atlas, const std::string& sprite, bool useNativeSize = false);
inline void SetCommonAtlas(engine::Image* image, const std::string& sprite, bool useNativeSize = false) {
  SetAtlas(image, common, sprite, useNativeSize);
}
inline void SetStoreAtlas(engine::Image* image, const std::string& sprite, bool useNativeSize = false) {
  SetAtlas(image, store, sprite, useNativeSize);
}
}  // namespace AtlasUtils
