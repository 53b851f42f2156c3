/*
 * Keeps one replaceable provider for each of two share services and falls back to a built-in
 * default that refuses the share, or does nothing, and reports the unfilled seam. The pointers are
 * read afresh on each request, so an installed provider takes effect from the next one.
 */
#include "account/share/ShareSeams.h"

#include "engine/Seam.h"

namespace Corvane {
namespace {

class NoFacebook final : public IShareFacebook {
 public:
  bool MessangerShare(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&) override {
    Warn();
    return false;
  }
  bool FeedShare(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {
    Warn();
    return false;
  }

 private:
  static void Warn() {
    engine::WarnSeamUnfilled("ShareServices.SetFacebook", "no Messenger or Facebook share; the share sheet is used");
  }
};

class NoAdRules final : public IShareAdRules {
 public:
  void SetSpecialOrder() override {
    engine::WarnSeamUnfilled("ShareServices.SetAdRules", "the next interstitial is not held back");
  }
};

NoFacebook gNoFacebook;
NoAdRules gNoAdRules;
IShareFacebook* gFacebook = nullptr;
IShareAdRules* gAdRules = nullptr;

}  // namespace

// The pointer is borrowed, so an installed provider must be unset with null before it is
// destroyed. A caller that stores the returned reference misses a later change.
IShareFacebook& ShareServices::Facebook() { return gFacebook ? *gFacebook : gNoFacebook; }
IShareAdRules& ShareServices::AdRules() { return gAdRules ? *gAdRules : gNoAdRules; }
void ShareServices::SetFacebook(IShareFacebook* facebook) { gFacebook = facebook; }
void ShareServices::SetAdRules(IShareAdRules* adRules) { gAdRules = adRules; }

}  // namespace Corvane
