// The bindings of the mini-games' layouts that no window opens: each binds
// its layout whole, and a child the layout lacks fails the binding by name.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "gallery/GalleryFixture.h"
#include "gallery/games/bingo/BingoPanelViews.h"
#include "gallery/games/excavate/ExcavateViews.h"
#include "gallery/games/link/GiftViews.h"

namespace gallerytest {
namespace gallery_game_layout_views_test {

class GalleryGameLayoutViewsTest : public GalleryFixture {
 protected:
  // Binds a fresh copy of the view's layout, moved off its zero first.
  template <class V>
  static bool BindCopy(V& view, const std::function<void(engine::GameObject*)>& edit = {}) {
    engine::GameObject* copy = engine::Resources::InstantiateLayout(V::AssetPath4Component, nullptr);
    EXPECT_TRUE(copy) << V::AssetPath4Component;
    if (!copy) return false;
    copy->rectTransform()->SetLocalPosition({40, 30, 0});
    if (edit) {
      edit(copy);
      Step();
    }
    const bool ok = view.FindChildren(copy->transform());
    EXPECT_EQ(copy->rectTransform()->LocalPosition().x, 0.f) << "the root moves to its local zero";
    return ok;
  }
};

TEST_F(GalleryGameLayoutViewsTest, EachLayoutBindsWholeAndAMissingChildIsNamed) {
  {
    GalleryGoldCoinGameCompleteUIView view;
    EXPECT_TRUE(BindCopy(view));
    EXPECT_TRUE(view.Animator && view.Canvas);
  }
  {
    GalleryGoldCoinGameRewardUIView view;
    EXPECT_TRUE(BindCopy(view));
    EXPECT_TRUE(view.__QuantityTextTextMesh && view.CloseButtonButton);
  }
  {
    GalleryGoldCoinGameUnlockUIView view;
    EXPECT_TRUE(BindCopy(view));
    EXPECT_TRUE(view.__TitleTextTextMesh && view.__CloseButtonButton && view.BuyButtonButton && view.__PriceTextTextMesh);
  }
  {
    GiftCell5View view;
    EXPECT_TRUE(BindCopy(view));
    ASSERT_TRUE(view.GiftTipsTransform);
    EXPECT_TRUE(view.GiftTips.__NumTextRectTransform);
    EXPECT_TRUE(view.GiftTips.MissingPaths().empty());
  }
  {
    // The cell's tip keeps its place and reports its own missing child.
    GiftCell5View view;
    engine::Vector3 tipAt{};
    EXPECT_FALSE(BindCopy(view, [&](engine::GameObject* cell) {
      engine::Transform* tips = cell->transform()->Find("GiftTips");
      tips->SetLocalPosition({0, 120, 0});
      tipAt = tips->LocalPosition();
      engine::Destroy(cell->transform()->Find("GiftTips/BGImage/__NumText")->gameObject());
    }));
    EXPECT_TRUE(view.MissingPaths().empty());
    EXPECT_EQ(view.GiftTips.MissingPaths(), std::vector<std::string>{"BGImage/__NumText"});
    EXPECT_EQ(view.GiftTipsTransform->LocalPosition().y, tipAt.y);
  }
  {
    // The dig site's reward window, reward item and tip cell.
    ExcavateRewardUIView reward;
    EXPECT_TRUE(BindCopy(reward));
    EXPECT_TRUE(reward.Animator && reward.Canvas && reward.__TitleTextText && reward.__LevelTextText &&
                reward.ButtonButton);
    ExcavateRewardItemUIView item;
    EXPECT_TRUE(BindCopy(item));
    ExcavateTipCellView tip;
    EXPECT_TRUE(BindCopy(tip));
    EXPECT_TRUE(tip.__IconImageImage && tip.__QuantityTextText);
    ExcavateRewardUIView broken;
    EXPECT_FALSE(BindCopy(broken, [](engine::GameObject* window) {
      engine::Destroy(window->transform()->Find("GiftGroup/BoxImage/__LevelText")->gameObject());
    }));
    EXPECT_EQ(broken.MissingPaths(),
              (std::vector<std::string>{"GiftGroup/BoxImage/__LevelText", "GiftGroup/BoxImage/__LevelText"}));
  }
}

}  // namespace gallery_game_layout_views_test
}  // namespace gallerytest
