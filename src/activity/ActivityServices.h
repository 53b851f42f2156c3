#pragma once
// Connects the event list to the services that call on it before it exists:
// the finished-download check of the SDK event handler (the events recheck
// their bundles) and the opening-condition test of the level's continue
// bundles. Install once at start-up; installing again changes nothing.
namespace Corvane {

struct ActivityServices {
  static void Install();
};

}  // namespace Corvane
