#pragma once
// The table of badge keys, built in code (there is no configuration file).
#include <memory>

#include "app/RedPointConfig.h"
#include "engine/Singleton.h"

namespace Corvane {

class RedPointCfgModel : public Manager<RedPointCfgModel> {
 public:
  // Fills Cfg afresh with every badge key, each a summing leaf, parents before
  // their children.
  void Init();

  std::shared_ptr<RedPointDictionary> Cfg;
};

}  // namespace Corvane
