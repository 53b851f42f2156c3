#include "gallery/ui/GalleryMainViews.h"

#include <string>

namespace Corvane {

GalleryTopUIView::GalleryTopUIView() {
  const std::string coin = "TopUILayout/__Coin";
  const std::string debris = "TopUILayout/__Debris";
  const std::string red = "TopUILayout/__PuzzleDebris";
  const std::string gems = "TopUILayout/__Diamonds";
  Bind("", RectTransform);
  Bind("", Canvas);
  Bind(coin, __CoinTransform);
  Bind(coin, __CoinRectTransform);
  Bind(coin, __CoinAnimator);
  Bind(coin + "/__CoinIcon", __CoinIconTransform);
  Bind(coin + "/__CoinIcon", __CoinIconRectTransform);
  Bind(coin + "/__CoinIcon", __CoinIconImage);
  Bind(coin + "/__CoinText", __CoinTextTransform);
  Bind(coin + "/__CoinText", __CoinTextRectTransform);
  Bind(coin + "/__CoinText", __CoinTextTextMesh);
  Bind(debris, __DebrisTransform);
  Bind(debris, __DebrisRectTransform);
  Bind(debris, __DebrisAnimator);
  Bind(debris + "/__DebrisText", __DebrisTextTransform);
  Bind(debris + "/__DebrisText", __DebrisTextRectTransform);
  Bind(debris + "/__DebrisText", __DebrisTextTextMesh);
  Bind(debris + "/InformationButton", InformationButtonTransform);
  Bind(debris + "/InformationButton", InformationButtonButton);
  Bind(red, __PuzzleDebrisTransform);
  Bind(red, __PuzzleDebrisRectTransform);
  Bind(red, __PuzzleDebrisAnimator);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextTransform);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextRectTransform);
  Bind(red + "/__PuzzleDebrisText", __PuzzleDebrisTextTextMesh);
  Bind(red + "/InformationButton", InformationButtonTransform1);
  Bind(red + "/InformationButton", InformationButtonButton1);
  Bind(gems, __DiamondsTransform);
  Bind(gems, __DiamondsRectTransform);
  Bind(gems, __DiamondsAnimator);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconTransform);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconRectTransform);
  Bind(gems + "/__DiamondsIcon", __DiamondsIconImage);
  Bind(gems + "/__DiamondText", __DiamondTextTransform);
  Bind(gems + "/__DiamondText", __DiamondTextRectTransform);
  Bind(gems + "/__DiamondText", __DiamondTextTextMesh);
  Bind(gems + "/InformationButton", InformationButtonTransform2);
  Bind(gems + "/InformationButton", InformationButtonButton2);
}

bool GalleryTopUIView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

void GalleryUIWorldSelectToggleView::BindGroup(const std::string& path, Group& g) {
  Bind(path, g.Transform);
  Bind(path, g.RectTransform);
  Bind(path, g.Image);
  Bind(path, g.Animator);
  Bind(path + "/__TitleText", g.__TitleTextTransform);
  Bind(path + "/__TitleText", g.__TitleTextRectTransform);
  Bind(path + "/__TitleText", g.__TitleTextTextMesh);
}

GalleryUIWorldSelectToggleView::GalleryUIWorldSelectToggleView() {
  Bind("", RectTransform);
  Bind("", Image);
  Bind("Root", RootTransform);
  Bind("Root", RootButton);
  BindGroup("Root/__NormalIconGroup", __NormalIconGroup);
  BindGroup("Root/__SelectIconGroup", __SelectIconGroup);
  BindGroup("Root/__DisableIconGroup", __DisableIconGroup);
  BindGroup("Root/__DisableSeletIconGroup", __DisableSeletIconGroup);
  Bind("Root/__RedPoint", __RedPointTransform);
  Bind("Root/__RedPoint", __RedPointRectTransform);
}

bool GalleryUIWorldSelectToggleView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

World1SelectToggleView::World1SelectToggleView() {
  Bind("", RectTransform);
  Bind("", Toggle);
}

bool World1SelectToggleView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

WorldCommingSoonView::WorldCommingSoonView() {
  Bind("", RectTransform);
  Bind("", Toggle);
}

bool WorldCommingSoonView::FindChildren(engine::Transform* root, bool resetPosition) {
  return BindAll(root, resetPosition);
}

class GalleryTipRewardView::Lookups : public CodeGenView {
 public:
  using CodeGenView::Bind;
  bool FindChildren(engine::Transform* root, bool resetPosition) override { return BindAll(root, resetPosition); }
};

GalleryTipRewardView::GalleryTipRewardView() : lookups_(std::make_unique<Lookups>()) {
  lookups_->Bind("GalleryTipReward/Root/__rewards", tf_rewards);
  lookups_->Bind("GalleryTipReward/Root/__rewards", _img_rewards);
}

GalleryTipRewardView::~GalleryTipRewardView() = default;

bool GalleryTipRewardView::FindChildren(engine::Transform* root) { return lookups_->FindChildren(root, true); }

const std::vector<std::string>& GalleryTipRewardView::MissingPaths() const { return lookups_->MissingPaths(); }

}  // namespace Corvane

namespace Corvane {

void GalleryUIView::BindList(const std::string& path, List& list) {
  Bind(path, list.Transform);
  Bind(path, list.RectTransform);
  Bind(path, list.ScrollRect);
  Bind(path + "/Viewport", list.ScrollRectViewport);
  Bind(path + "/Viewport/Content", list.ScrollRectContent);
}

void GalleryUIView::BindTab(const std::string& path, const std::string& redPoint, bool backgroundIcon, Tab& tab) {
  Bind(path, tab.Transform);
  Bind(path, tab.RectTransform);
  Bind(path, tab.Toggle);
  Bind(path + "/Checkmark/__IconImage", tab.CheckmarkIconTransform);
  Bind(path + "/Checkmark/__IconImage", tab.CheckmarkIconRectTransform);
  Bind(path + "/Checkmark/__IconImage", tab.CheckmarkIconImage);
  if (backgroundIcon) {
    Bind(path + "/Background/__IconImage", tab.BackgroundIconTransform);
    Bind(path + "/Background/__IconImage", tab.BackgroundIconRectTransform);
    Bind(path + "/Background/__IconImage", tab.BackgroundIconImage);
  }
  Bind(path + "/" + redPoint, tab.RedPointTransform);
  Bind(path + "/" + redPoint, tab.RedPointRectTransform);
}

GalleryUIView::GalleryUIView() {
  const std::string tabs = "ROOT/ToggleGroup/";
  const std::string strip = "ROOT/__WorldSelectToggleGroup";
  Bind("", RectTransform);
  Bind("", Image);
  Bind("", Canvas);
  Bind("ROOT", ROOTTransform);
  Bind("ROOT", ROOTRectTransform);
  BindList("ROOT/__ScrollViewRestaurants", __ScrollViewRestaurants);
  BindList("ROOT/__ScrollViewNPC", __ScrollViewNPC);
  BindList("ROOT/__ScrollViewPuzzle", __ScrollViewPuzzle);
  BindList("ROOT/__ScrollViewAchievement", __ScrollViewAchievement);
  BindList("ROOT/__ScrollViewHoliday", __ScrollViewHoliday);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnTransform);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnRectTransform);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnButton);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnImage);
  Bind("ROOT/__cardPackageBtn", __cardPackageBtnAnimator);
  BindTab(tabs + "__ToggleRestaurants", "__RedPointRestaurants", true, __ToggleRestaurants);
  BindTab(tabs + "__ToggleNPC", "__RedPointNPC", false, __ToggleNPC);
  BindTab(tabs + "__TogglePuzzle", "__RedPointPuzzle", true, __TogglePuzzle);
  BindTab(tabs + "__ToggleAchievement", "__RedPointAchievement", true, __ToggleAchievement);
  BindTab(tabs + "__ToggleHoliday", "__RedPointHoliday", true, __ToggleHoliday);
  Bind(strip, __WorldSelectToggleGroupTransform);
  Bind(strip, __WorldSelectToggleGroupRectTransform);
  Bind(strip + "/ScrollView", ScrollViewTransform);
  Bind(strip + "/ScrollView", ScrollViewScrollRect);
  Bind(strip + "/ScrollView/Viewport", ScrollViewScrollRectViewport);
  Bind(strip + "/ScrollView/Viewport/Content", ScrollViewScrollRectContent);
  Bind(strip + "/LeftButton", LeftButtonButton);
  Bind(strip + "/RightButton", RightButtonButton);
  Bind("ROOT/__closeBtn", __closeBtnTransform);
  Bind("ROOT/__closeBtn", __closeBtnRectTransform);
  Bind("ROOT/__closeBtn", __closeBtnButton);
  Bind("ROOT/__closeBtn", __closeBtnImage);
  Bind("__GalleryTopUI", __GalleryTopUITransform);
  Bind("__GalleryTopUI", __GalleryTopUIRectTransform);
  Bind("__GalleryTopUI", __GalleryTopUICanvas);
  const std::string bar = "__GalleryTopUI/TopUILayout/";
  Bind(bar + "__Coin", __CoinTransform);
  Bind(bar + "__Coin/__CoinIcon", __CoinIconTransform);
  Bind(bar + "__Coin/__CoinText", __CoinTextTransform);
  Bind(bar + "__Debris", __DebrisTransform);
  Bind(bar + "__Debris/__DebrisText", __DebrisTextTransform);
  Bind(bar + "__Debris/InformationButton", InformationButtonTransform);
  Bind(bar + "__PuzzleDebris", __PuzzleDebrisTransform);
  Bind(bar + "__PuzzleDebris/__PuzzleDebrisText", __PuzzleDebrisTextTransform);
  Bind(bar + "__PuzzleDebris/InformationButton", InformationButtonTransform1);
  Bind(bar + "__Diamonds", __DiamondsTransform);
  Bind(bar + "__Diamonds/__DiamondsIcon", __DiamondsIconTransform);
  Bind(bar + "__Diamonds/__DiamondText", __DiamondTextTransform);
  Bind(bar + "__Diamonds/InformationButton", InformationButtonTransform2);
}

bool GalleryUIView::FindChildren(engine::Transform* root, bool resetPosition) { return BindAll(root, resetPosition); }

}  // namespace Corvane
