/*
 * Gives the league's windows, widgets and cells typed fields for the parts of their layouts, so
 * that they need not search by path themselves. The owner constructs a view, which registers its
 * bindings, and calls FindChildren with the layout's root before it reads a field. A node often
 * has several fields, one for each component that is wanted from it. The views hold no league
 * logic: texts, states and click handlers are set by the code that owns them.
 */
#pragma once
// The view bindings of the league's layouts: each finds its children by fixed
// paths, in declaration order, and keeps the components its window or cell
// needs. A binding moves the root to the local origin only when asked; a
// path the layout lacks is logged with the layout and the path, and its
// fields stay empty. Every binding names its layout twice: the window
// manager's path and the resource path of a widget or cell.
#include <array>

#include "config/LocalizedText.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "ui/CodeGenView.h"

namespace Corvane {

// the lobby button.
class LeaderboardButtonView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardButton";
  // The same location as above with UI/ in front. The pair in each class below keeps this
  // relation, so a moved or renamed layout needs both strings changed.
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardButton";
  engine::Ref<engine::RectTransform> RectTransform;
  // Filled by FindChildren, not by the constructor, so a click handler can be attached only after
  // that call.
  engine::Ref<engine::Button> Button;
  LeaderboardButtonView();
  // C++ takes a default argument from the static type of the call, so each override repeats it. A
  // call through one of these classes asks for the position reset unless the caller passes false.
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the champion notice.
class LeaderboardChampionNoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardChampionNotice";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardChampionNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // Three fields for one node: the plain transform, the rectangle and the text component. Hiding
  // or moving through one of them affects the same object as the others.
  engine::Ref<engine::Transform> Text1Transform;
  engine::Ref<engine::RectTransform> Text1RectTransform;
  // The ending TextMesh is part of the field's name, not its type: these labels are LocalizeText.
  engine::Ref<LocalizeText> Text1TextMesh;
  engine::Ref<engine::Transform> PromotionIconTransform;
  engine::Ref<engine::RectTransform> PromotionIconRectTransform;
  engine::Ref<engine::Image> PromotionIconImage;
  // The text beside the icon. The promotion notice has no such label and offers a rewards group
  // instead.
  engine::Ref<engine::Transform> PromotionTextTransform;
  engine::Ref<engine::RectTransform> PromotionTextRectTransform;
  engine::Ref<LocalizeText> PromotionTextTextMesh;
  engine::Ref<engine::Transform> PlayButtonTransform;
  // The only button this view binds. There is no close button, so the play button is the one way
  // out that the view offers its window.
  engine::Ref<engine::Button> PlayButtonButton;
  LeaderboardChampionNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the warning before leaving a level that counts.
class LeaderboardDiscontinueWarningView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardDiscontinueWarning";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardDiscontinueWarning";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  // One of three buttons in this window. The view attaches no handler to them, so the window has
  // to tell leaving, closing and the warning button apart by these fields.
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> NumberTextTransform;
  engine::Ref<engine::RectTransform> NumberTextRectTransform;
  // Shown inside the guest group, and separate from the remaining amount below: each label has to
  // be filled on its own.
  engine::Ref<LocalizeText> NumberTextTextMesh;
  engine::Ref<engine::Transform> TheRemainingAmountTextTransform;
  engine::Ref<engine::RectTransform> TheRemainingAmountTextRectTransform;
  // The second amount of the warning, placed in the main group itself and not in the guest group.
  engine::Ref<LocalizeText> TheRemainingAmountTextTextMesh;
  engine::Ref<engine::Transform> ExitButtonTransform;
  // Sits beside WarningButton in the bottom group, so the two are easy to exchange when handlers
  // are attached.
  engine::Ref<engine::Button> ExitButtonButton;
  engine::Ref<engine::Transform> WarningButtonTransform;
  engine::Ref<engine::Button> WarningButtonButton;
  LeaderboardDiscontinueWarningView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the result widget (rank and progress).
class LeaderboardFloatingObjectView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardFloatingObject";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardFloatingObject";
  engine::Ref<engine::RectTransform> RectTransform;
  // The icon is also the parent of the tip node below, so deactivating the icon's object takes the
  // tip node out of view as well.
  engine::Ref<engine::Transform> IconImageTransform;
  engine::Ref<engine::RectTransform> IconImageRectTransform;
  engine::Ref<engine::Image> IconImageImage;
  // A position only: no image or text is bound for it, so whatever is shown there has to be
  // attached by the owner.
  engine::Ref<engine::Transform> ShowTipNodeTransform;
  engine::Ref<engine::RectTransform> ShowTipNodeRectTransform;
  // The rank has both an image and a text in the same group. The view does not choose between
  // them; its owner decides which one is visible.
  engine::Ref<engine::Transform> RankingNumberImageTransform;
  engine::Ref<engine::RectTransform> RankingNumberImageRectTransform;
  engine::Ref<engine::Image> RankingNumberImageImage;
  engine::Ref<engine::Transform> RankingTextTransform;
  engine::Ref<engine::RectTransform> RankingTextRectTransform;
  engine::Ref<LocalizeText> RankingTextTextMesh;
  // Third member of the ranking group, next to the rank's image and text. It has transforms only
  // and is meant to be switched as a whole.
  engine::Ref<engine::Transform> LockStateTransform;
  engine::Ref<engine::RectTransform> LockStateRectTransform;
  engine::Ref<engine::Transform> ProgressGroupTransform;
  // Slider and label are separate: moving the slider leaves ProgressText unchanged, so the owner
  // updates both.
  engine::Ref<engine::Slider> ProgressGroupSlider;
  engine::Ref<engine::Transform> ProgressTextTransform;
  engine::Ref<engine::RectTransform> ProgressTextRectTransform;
  engine::Ref<LocalizeText> ProgressTextTextMesh;
  LeaderboardFloatingObjectView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the in-level counter.
class LeaderboardGameUIView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardGameUI";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardGameUI";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> QuantityTextTransform;
  engine::Ref<engine::RectTransform> QuantityTextRectTransform;
  // The single text of the counter. The view keeps no number, so the owner writes the text anew
  // when the quantity changes.
  engine::Ref<LocalizeText> QuantityTextTextMesh;
  LeaderboardGameUIView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the help window.
class LeaderboardHelpView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardHelp";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardHelp";
  engine::Ref<engine::RectTransform> RectTransform;
  // The only button of the view. No separate close or play button is bound, so this one takes the
  // window's clicks.
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  LeaderboardHelpView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the first-visit notice.
class LeaderboardNoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardNotice";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> CloseButtonTransform;
  // Close, help and play are three independent buttons, and the view gives none of them a handler.
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> HelpButtonTransform;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Transform> PlayButtonTransform;
  // In the bottom group, as in the champion and promotion notices, which bind the same field names
  // for it.
  engine::Ref<engine::Button> PlayButtonButton;
  LeaderboardNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the promotion notice.
class LeaderboardPromotionNoticeView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardPromotionNotice";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardPromotionNotice";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  // The heading text and the icon use the same names and child paths as in
  // LeaderboardChampionNoticeView, but the two classes have no common base beyond CodeGenView, so
  // code cannot treat one as the other.
  engine::Ref<engine::Transform> Text1Transform;
  engine::Ref<engine::RectTransform> Text1RectTransform;
  engine::Ref<LocalizeText> Text1TextMesh;
  engine::Ref<engine::Transform> PromotionIconTransform;
  engine::Ref<engine::RectTransform> PromotionIconRectTransform;
  engine::Ref<engine::Image> PromotionIconImage;
  // The parent for the reward cells, which are bound separately by UILeaderboardRewardCellView.
  // The number of rewards is not fixed by this view.
  engine::Ref<engine::Transform> RewardsGroupTransform;
  engine::Ref<engine::RectTransform> RewardsGroupRectTransform;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  LeaderboardPromotionNoticeView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the rank window over the level result.
class LeaderboardRankingIconFlyView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/LeaderboardRankingIconFly";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/LeaderboardRankingIconFly";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  // The floating widget has no Animator or Canvas among its fields; this window binds both beside
  // its image.
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // The icon, tip node, rank image and rank text carry the same names as in
  // LeaderboardFloatingObjectView, but there is no lock state and no progress here.
  engine::Ref<engine::Transform> IconImageTransform;
  engine::Ref<engine::RectTransform> IconImageRectTransform;
  engine::Ref<engine::Image> IconImageImage;
  engine::Ref<engine::Transform> ShowTipNodeTransform;
  engine::Ref<engine::RectTransform> ShowTipNodeRectTransform;
  engine::Ref<engine::Transform> RankingNumberImageTransform;
  engine::Ref<engine::RectTransform> RankingNumberImageRectTransform;
  engine::Ref<engine::Image> RankingNumberImageImage;
  engine::Ref<engine::Transform> RankingTextTransform;
  engine::Ref<engine::RectTransform> RankingTextRectTransform;
  engine::Ref<LocalizeText> RankingTextTextMesh;
  // Registers the paths with the fields above, so a changed field name has to be followed in this
  // constructor's definition.
  LeaderboardRankingIconFlyView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// one ranking row.
class UILeaderboardPlayerCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardPlayerCell";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardPlayerCell";
  engine::Ref<engine::RectTransform> RectTransform;
  // Belongs to the row as a whole; the parts below have no animator field of their own.
  engine::Ref<engine::Animator> Animator;
  // A background image of its own node, so it can be switched for a single row without touching
  // the medal or the texts.
  engine::Ref<engine::Transform> BGSelfTransform;
  engine::Ref<engine::RectTransform> BGSelfRectTransform;
  engine::Ref<engine::Image> BGSelfImage;
  // The medal and the list text lie in the same group and are bound separately, so the owner can
  // show one, both or neither.
  engine::Ref<engine::Transform> MedaIonImageTransform;
  engine::Ref<engine::RectTransform> MedaIonImageRectTransform;
  engine::Ref<engine::Image> MedaIonImageImage;
  engine::Ref<engine::Transform> ListTextTransform;
  engine::Ref<engine::RectTransform> ListTextRectTransform;
  engine::Ref<LocalizeText> ListTextTextMesh;
  engine::Ref<engine::Transform> PlayerNameTextTransform;
  engine::Ref<engine::RectTransform> PlayerNameTextRectTransform;
  // A plain engine::Text, while the other two labels of the row are LocalizeText. Code written for
  // those fields does not fit this one without a change.
  engine::Ref<engine::Text> PlayerNameTextText;
  engine::Ref<engine::Transform> IntegralTextTransform;
  engine::Ref<engine::RectTransform> IntegralTextRectTransform;
  // Last of the row's three labels. Rows do not update themselves, so a changed value has to be
  // written here by the owner.
  engine::Ref<LocalizeText> IntegralTextTextMesh;
  UILeaderboardPlayerCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// one reward of the promotion notice.
class UILeaderboardRewardCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardRewardCell";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardRewardCell";
  engine::Ref<engine::RectTransform> RectTransform;
  // The fields equal those of UILeaderboardTipRewardCellView, but the layouts differ and the
  // classes are unrelated, so a change to one cell does not reach the other.
  engine::Ref<engine::Transform> IconTransform;
  engine::Ref<engine::RectTransform> IconRectTransform;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Transform> TextTransform;
  engine::Ref<engine::RectTransform> TextRectTransform;
  // A LocalizeText named after a node that is itself called __Text, which is why Text appears
  // twice in the name.
  engine::Ref<LocalizeText> TextTextMesh;
  UILeaderboardRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// one league cell of the task panel.
class UILeaderboardTaskLeagueCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardTaskLeagueCell";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardTaskLeagueCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Animator> Animator;
  // The parent of everything the cell shows in its normal state, including the box button and the
  // first title. Switching it switches them together.
  engine::Ref<engine::Transform> NormalStateTransform;
  engine::Ref<engine::RectTransform> NormalStateRectTransform;
  engine::Ref<engine::Transform> BoxButtonGroupTransform;
  // Lies below the normal state, so it cannot be clicked while that branch is inactive.
  engine::Ref<engine::Button> BoxButtonGroupButton;
  // The title of the normal state only. The locked state has a title node of its own, so setting
  // this one leaves the other unchanged.
  engine::Ref<engine::Transform> TitleTextTransform;
  engine::Ref<engine::RectTransform> TitleTextRectTransform;
  engine::Ref<LocalizeText> TitleTextTextMesh;
  // The counterpart of NormalState. The binding does not make the two exclusive: the owner has to
  // turn one off when it turns the other on.
  engine::Ref<engine::Transform> LockStateTransform;
  engine::Ref<engine::RectTransform> LockStateRectTransform;
  engine::Ref<engine::Transform> ProgressBarTransform;
  engine::Ref<engine::RectTransform> ProgressBarRectTransform;
  // Part of the locked state, with its caption in the next three fields.
  engine::Ref<engine::Slider> ProgressBarSlider;
  // The caption in the progress group of the locked state, not a heading. The suffix is part of
  // the name and keeps it apart from the two headings.
  engine::Ref<engine::Transform> TitleTextTransform_0d7ed99d;
  engine::Ref<engine::RectTransform> TitleTextRectTransform_0d7ed99d;
  engine::Ref<LocalizeText> TitleTextTextMesh_0d7ed99d;
  // The heading of the locked state, in that state's top group. It pairs with TitleTextTextMesh,
  // the heading of the normal state.
  engine::Ref<engine::Transform> TitleTextTransform_5eff8d57;
  engine::Ref<engine::RectTransform> TitleTextRectTransform_5eff8d57;
  engine::Ref<LocalizeText> TitleTextTextMesh_5eff8d57;
  UILeaderboardTaskLeagueCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the task panel.
class UILeaderboardTaskPanelView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardTaskPanel";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardTaskPanel";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Canvas> Canvas;
  engine::Ref<engine::Transform> ScrollViewTransform;
  // The scroll view directly under Root. The one of the task group has the same base name and the
  // suffix 65ebb42a.
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;
  // The node that moves inside the viewport when the list scrolls, so list cells belong under it
  // and not under the viewport.
  engine::Ref<engine::Transform> ScrollViewScrollRectContent;
  engine::Ref<engine::Transform> CloseButtonTransform;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Transform> HelpButtonTransform;
  engine::Ref<engine::Button> HelpButtonButton;
  engine::Ref<engine::Transform> TimerTextTransform;
  engine::Ref<engine::RectTransform> TimerTextRectTransform;
  // The timer in the window's top group. TimeTextTextMesh further down differs by one letter and
  // is another label, in the task group.
  engine::Ref<LocalizeText> TimerTextTextMesh;
  engine::Ref<engine::Transform> PlayButtonTransform;
  engine::Ref<engine::Button> PlayButtonButton;
  engine::Ref<engine::Transform> SliderTransform;
  // The slider above the gifts in the task group. Its three gifts are separate fields here, while
  // UILeaderboardMainView keeps its gifts in arrays.
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<engine::Transform> Gift1Transform;
  engine::Ref<engine::Button> Gift1Button;
  // The mask of the first gift. It has no number in its name, so the suffixed masks below are to
  // be read as those of Gift2 and Gift3.
  engine::Ref<engine::Transform> OKMaskTransform;
  engine::Ref<engine::RectTransform> OKMaskRectTransform;
  engine::Ref<engine::Image> OKMaskImage;
  engine::Ref<engine::Transform> Gift2Transform;
  engine::Ref<engine::Button> Gift2Button;
  // The mask of Gift2, declared right after that gift's button.
  engine::Ref<engine::Transform> OKMaskTransform_4e80afd8;
  engine::Ref<engine::RectTransform> OKMaskRectTransform_4e80afd8;
  engine::Ref<engine::Image> OKMaskImage_4e80afd8;
  engine::Ref<engine::Transform> Gift3Transform;
  engine::Ref<engine::Button> Gift3Button;
  // The mask of Gift3. As the three masks have unrelated names, a loop over the gifts is not
  // possible without collecting them first.
  engine::Ref<engine::Transform> OKMaskTransform_c0991c4e;
  engine::Ref<engine::RectTransform> OKMaskRectTransform_c0991c4e;
  engine::Ref<engine::Image> OKMaskImage_c0991c4e;
  engine::Ref<engine::Transform> TimeTextTransform;
  engine::Ref<engine::RectTransform> TimeTextRectTransform;
  // The time label of the task group, to be written apart from the timer in the window's top
  // group.
  engine::Ref<LocalizeText> TimeTextTextMesh;
  engine::Ref<engine::Transform> ScrollViewTransform_65ebb42a;
  // The task group's list. It scrolls independently of ScrollViewScrollRect and has its own
  // viewport and content below.
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect_65ebb42a;
  engine::Ref<engine::Transform> ScrollViewScrollRect_65ebb42aViewport;
  // The parent for cells of the task group's list. Putting them under ScrollViewScrollRectContent
  // would show them in the other list.
  engine::Ref<engine::Transform> ScrollViewScrollRect_65ebb42aContent;
  UILeaderboardTaskPanelView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// one reward of the reward tip.
class UILeaderboardTipRewardCellView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardTipRewardCell";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardTipRewardCell";
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Transform> IconTransform;
  engine::Ref<engine::RectTransform> IconRectTransform;
  engine::Ref<engine::Image> IconImage;
  engine::Ref<engine::Transform> TextTransform;
  engine::Ref<engine::RectTransform> TextRectTransform;
  // Written by the owner for each reward. The view stores neither the item nor its amount, so a
  // reused cell keeps the old text until it is set again.
  engine::Ref<LocalizeText> TextTextMesh;
  UILeaderboardTipRewardCellView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the reward tip.
class UILeaderboardTipRewardView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardTipReward";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardTipReward";
  engine::Ref<engine::RectTransform> RectTransform;
  // The parent for the tip's reward cells, each bound by its own UILeaderboardTipRewardCellView.
  engine::Ref<engine::Transform> RewardGroupTransform;
  engine::Ref<engine::RectTransform> RewardGroupRectTransform;
  UILeaderboardTipRewardView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

// the league main window.
class UILeaderboardMainView : public CodeGenView {
 public:
  static constexpr const char* AssetPath4UIWindow = "Activities/Leaderboard/UILeaderboardMain";
  static constexpr const char* AssetPath = "UI/Activities/Leaderboard/UILeaderboardMain";
  // The size of the four gift arrays and the bound of the constructor's loop. Raising it to 4
  // would also look for a node Gift4, so the layout has to grow with it.
  static constexpr int kGifts = 3;
  engine::Ref<engine::RectTransform> RectTransform;
  engine::Ref<engine::Image> Image;
  engine::Ref<engine::Animator> Animator;
  engine::Ref<engine::Canvas> Canvas;
  // The list directly under Root; the task list has the prefix Task in its field names. Here the
  // scroll views have no separate Transform field, unlike in UILeaderboardTaskPanelView.
  engine::Ref<engine::ScrollRect> ScrollViewScrollRect;
  engine::Ref<engine::Transform> ScrollViewScrollRectViewport;
  engine::Ref<engine::Transform> ScrollViewScrollRectContent;
  engine::Ref<engine::ScrollRect> TaskScrollViewScrollRect;
  engine::Ref<engine::Transform> TaskScrollViewScrollRectViewport;
  // The parent for cells of the task list, as ScrollViewScrollRectContent is for the other list.
  engine::Ref<engine::Transform> TaskScrollViewScrollRectContent;
  engine::Ref<engine::Slider> SliderSlider;
  engine::Ref<engine::Button> CloseButtonButton;
  engine::Ref<engine::Button> HelpButtonButton;
  // The timer keeps its rectangle as well as its text, while the buttons of this view are kept as
  // Button alone.
  engine::Ref<engine::RectTransform> TimerTextRectTransform;
  engine::Ref<LocalizeText> TimerTextTextMesh;
  engine::Ref<engine::Button> PlayButtonButton;
  // The gift boxes of the task stages, first to last, and their group.
  engine::Ref<engine::GameObject> GiftBagGroup;
  // One index means one gift across all four arrays: slot 0 holds the parts of Gift1 and slot 2
  // those of Gift3. A loop has to stay below kGifts.
  std::array<engine::Ref<engine::Button>, kGifts> GiftButton;
  // A whole object, to be switched on or off, while GiftOpenIcon is an Image. Closed and open are
  // separate nodes, so changing one does not hide the other.
  std::array<engine::Ref<engine::GameObject>, kGifts> GiftCloseIcon;
  std::array<engine::Ref<LocalizeText>, kGifts> GiftText;
  std::array<engine::Ref<engine::Image>, kGifts> GiftOpenIcon;
  // The holder of the player's flying row and the full-window input block.
  engine::Ref<engine::Transform> PlayerPoint;
  // Held as an object, so that input can be blocked and released by activating it. Whoever turns
  // it on also has to turn it off, as the view does neither.
  engine::Ref<engine::GameObject> InteractableBlock;
  UILeaderboardMainView();
  bool FindChildren(engine::Transform* root, bool resetPosition = true) override;
};

}  // namespace Corvane
