#pragma once
// One ad unit as the ads manager and the mediation provider exchange it. A
// unit is shared by handle (AdsUnitPtr): the provider, the manager's ready
// lists and the dispatcher's subscribers all see the same object, so the
// flags set on it (m_Need_Reward) travel with it. A null handle is "no unit".
#include <functional>
#include <memory>
#include <string>

#include "plugins/adaptra/AdTypes.h"

namespace Adaptra::PluginStructs {

class AdsUnitDefine {
 public:
  AdsUnitDefine() = default;
  AdsUnitDefine(std::string pluginParam, std::string pluginName, AD_Type type)
      : m_PluginParam(std::move(pluginParam)), m_PluginName(std::move(pluginName)), m_Type(type) {}

  // "<m_PluginParam>@<m_PluginName>", computed on the first call and kept
  // from then on, even when the fields change afterwards.
  const std::string& GetKey();

  std::string ToString() const;

  std::string m_PluginParam;
  std::string m_PluginName;
  std::string m_Placement;
  AD_Type m_Type = AD_Type::Unknown;
  // Single-use: the unit leaves the ready list once played.
  bool m_DestorySelf = true;
  float m_EcpmFloor = 0.0f;
  int m_Weight = 0;
  // Set on a finished rewarded video: the reward was earned.
  bool m_Need_Reward = false;
  // Offer wall only.
  std::function<void(bool)> show_pre_callback;
  std::function<void(bool)> show_post_callback;
  int m_wait_request_millisecond = 0;

 private:
  std::string _key;
};

using AdsUnitPtr = std::shared_ptr<AdsUnitDefine>;

}  // namespace Adaptra::PluginStructs

namespace Adaptra {
using PluginStructs::AdsUnitDefine;
using PluginStructs::AdsUnitPtr;
}  // namespace Adaptra
