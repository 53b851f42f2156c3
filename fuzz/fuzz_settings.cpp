// Settings objects: the deployment settings and the atlas table, read from
// their JSON resources (or a downloaded copy) over the defaults.
//
// Input: one byte choosing the object (even: deployment settings, odd: atlas
// table), then the JSON text.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "sdk/settings/AtlasConfigController.h"
#include "sdk/settings/ConfigurationController.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzsupport::Quiet();
  if (size < 1) return 0;
  auto json = nlohmann::json::parse(fuzzsupport::Text(data + 1, size - 1), nullptr, false);
  if (json.is_discarded()) return 0;
  if (data[0] % 2 == 0) {
    ConfigurationController settings;
    if (!settings.Apply(json, "fuzz")) return 0;
    // Everything the game reads from it.
    (void)settings.APIServerURL();
    (void)settings.APIServerSecret();
    (void)settings.APIServerTimeout();
    (void)settings.ResServerURL();
    (void)settings.ChatAppId();
    (void)settings.BuildAppBundle();
    (void)settings.RijndaelKey();
    (void)settings.RijndaelIV();
  } else {
    AtlasConfigController atlas;
    if (!atlas.Apply(json, "fuzz")) return 0;
    (void)atlas.GetAtlasPath("UI/Common");
    if (atlas.AtlasPathNodeList && !atlas.AtlasPathNodeList->empty())
      (void)atlas.GetAtlasPath(atlas.AtlasPathNodeList->front().AtlasName);
  }
  return 0;
}
