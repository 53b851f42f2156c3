#pragma once
// The view bindings of the daily task window's parts: the list panel, a task
// cell, the help pop-up (with the list panel nested in it) and an item of the
// ladder reward window. Each binds one child a line; a child the layout
// lacks fails the bind with the layout and the path logged.
#include <array>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// "Common/DailyTaskItem": the countdown and the list the three cells go to.
class DailyTaskItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/DailyTaskItem";
  static constexpr const char* AssetPath = "UI/Common/DailyTaskItem";
  engine::Ref<engine::RectTransform> Rect;
  engine::Ref<engine::RectTransform> TimeTextRect;
  engine::Ref<engine::Text> TimeText;
  engine::Ref<engine::ScrollRect> ScrollView;
  engine::Ref<engine::Transform> Viewport, Content;
  DailyTaskItemView() {
    Bind("", Rect);
    Bind("BG/TimeGroup/__TimeText", TimeTextRect, TimeText);
    Bind("BG/ScrollView", ScrollView);
    Bind("BG/ScrollView/Viewport", Viewport);
    Bind("BG/ScrollView/Viewport/Content", Content);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

// "Common/DailyTaskCell": one task slot's texts, icon, bar, reward and buttons.
class DailyTaskCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/DailyTaskCell";
  static constexpr const char* AssetPath = "UI/Common/DailyTaskCell";
  engine::Ref<engine::RectTransform> Rect;
  engine::Ref<engine::Text> TitleText, DescText, SliderNumber, ItemNum;
  engine::Ref<engine::Image> TaskIconImage, IconImage, MaskImage;
  engine::Ref<engine::Slider> Slider;
  engine::Ref<engine::Button> BottomGroup, GetRewardButton, GoToButton, RefreshButton;
  DailyTaskCellView() {
    const std::string show = "BG/ShowGroup/";
    Bind("", Rect);
    Bind(show + "TitleGroup/__TitleText", TitleText);
    Bind(show + "TitleGroup/__DescText", DescText);
    Bind(show + "__TaskIconImage", TaskIconImage);
    Bind(show + "Slider", Slider);
    Bind(show + "Slider/Fill Area/__SliderNumber", SliderNumber);
    Bind(show + "Slider/ItemGroup/__IconImage", IconImage);
    Bind(show + "Slider/ItemGroup/__ItemNum", ItemNum);
    Bind(show + "BottomGroup", BottomGroup);
    Bind(show + "BottomGroup/GetRewardButton", GetRewardButton);
    Bind(show + "BottomGroup/GoToButton", GoToButton);
    Bind(show + "BottomGroup/RefreshButton", RefreshButton);
    Bind(show + "__MaskImage", MaskImage);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

// "Common/DailyTaskHelp": the root (its button closes, its animator opens
// the pop-up), the panel and the list panel laid out in it, bound where it
// stands.
class DailyTaskHelpView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/DailyTaskHelp";
  static constexpr const char* AssetPath = "UI/Common/DailyTaskHelp";
  static constexpr const char* kItemPath = "__ROOT/MiddleGroup/LGroup/DailyTaskItem";
  engine::Ref<engine::RectTransform> Rect;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::RectTransform> ROOT;
  engine::Ref<engine::GameObject> DailyTaskItem;
  DailyTaskItemView Item;
  DailyTaskHelpView() {
    Bind("", Rect, Button, Image, Animator, Canvas);
    Bind("__ROOT", ROOT);
    Bind(kItemPath, DailyTaskItem);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override {
    const bool bound = BindAll(root, resetPosition);
    engine::GameObject* item = DailyTaskItem.Get();
    return item && Item.FindChildren(item->transform(), false) && bound;
  }
};

// "Common/DailyTaskRewardItem": the gallery card and puzzle cells an item
// may show; the common reward cell's parts are found by path.
class DailyTaskRewardItemView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Common/DailyTaskRewardItem";
  static constexpr const char* AssetPath = "UI/Common/DailyTaskRewardItem";
  engine::Ref<engine::Image> __SimpleCard, __AchievementCard, __Image, __FlagNewState, __PuzzleImage, __PuzzleNewState;
  std::array<engine::Ref<engine::Image>, 5> __ImageBgLevel, __StarImage;
  engine::Ref<engine::GameObject> GalleryCardCell, GalleryPuzzleCell;
  DailyTaskRewardItemView() {
    const std::string card = "GalleryCardCell/GalleryCardCell/";
    const std::string puzzle = "GalleryPuzzleCell/GalleryPuzzleCell/";
    Bind("GalleryCardCell", GalleryCardCell);
    Bind("GalleryPuzzleCell", GalleryPuzzleCell);
    Bind(card + "__SimpleCard", __SimpleCard);
    Bind(card + "__AchievementCard", __AchievementCard);
    for (size_t i = 0; i < __ImageBgLevel.size(); ++i)
      Bind(card + "ImageBgLevelGroup/__ImageBgLevel" + std::to_string(i + 1), __ImageBgLevel[i]);
    Bind(card + "__Image", __Image);
    Bind(card + "__Flag/__NewState", __FlagNewState);
    for (size_t i = 0; i < __StarImage.size(); ++i)
      Bind(card + "__Stars/__StarImage" + std::to_string(i + 1), __StarImage[i]);
    Bind(puzzle + "__PuzzleImage", __PuzzleImage);
    Bind(puzzle + "__StateGroup/__NewState", __PuzzleNewState);
  }
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override { return BindAll(root, resetPosition); }
};

}  // namespace Corvane
