#pragma once
// The switch of the automatic small food in levels: the customer manager's
// automatic step does nothing while it is off; guide steps turn it off and on.
class SmallFoodHelper {
 public:
  static inline bool AutomaticGetSmallFoodSwitch = true;
};
