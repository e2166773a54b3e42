/*
 * Drives the real game from the main menu to the credits screen and back, checking layout, closing
 * and clean-up. The fixture's helpers come in pairs around a visit: openCredits waits until the
 * overlay is gone and the screen is built, then backToTheMenu waits out the return. Between them
 * shown() gives the live elements, which the screen drops as soon as a tap closes it. The first
 * test launches the game anew for each window size, while the other two make several visits within
 * one launch, so each visit has to end at the menu again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameConst.h"
#include "game/GameGlobs.h"
#include "game/configs/GameConfig.h"
#include "game/core/processors/SoundProcessor.h"
#include "game/core/processors/TextProcessor.h"
#include "game/utils/Design.h"
#include "game/view/core/GameView.h"
#include "game/view/screens/CreditsScreen.h"
#include "tests/game/GameLaunch.h"
#include "tests/game/view/screens/ScreenFlowSupport.h"

using namespace game;

namespace {

// The real game from the main menu's credits button to the credits screen, through the overlay.
struct Credits : ::testing::Test {
  support::GameLaunch game;

  CreditsScreen* credits() { return game.view<CreditsScreen>("specialThanksScreen"); }
  // Dereferences a pointer that is null before the screen is built and again once it closes, so
  // call it only during a visit.
  const CreditsScreen::Elements& shown() { return *credits()->elements(); }

  // By the menu's credits button, or as that button leaves (on a screen wider than 16:9 the
  // button lies below the bottom edge).
  void openCredits(bool byTap = true) {
    if (byTap)
      game.tapDesign(980, 988);
    else
      support::leaveThroughOverlay(game, "mainMenuScreen", GameConst::BTN_THANKS);
    ASSERT_TRUE(game.runUntilOverlayGone());
    ASSERT_NE(credits()->elements(), nullptr);
  }
  void backToTheMenu() {
    ASSERT_TRUE(game.runUntilOverlayGone());
    ASSERT_TRUE(game.isMainMenuBuilt());
  }
};

// The expected text of names in list order from `first`, every `step`th, each on its line.
template <std::size_t N>
std::string lines(const std::array<const char*, N>& names, std::size_t first = 0, std::size_t step = 1) {
  // A newline goes in only once there is text before it, so the result has none at either end.
  // With five names, first 1 and step 2, it holds names[1] and names[3] on two lines.
  std::string text;
  for (std::size_t i = first; i < N; i += step) text += (text.empty() ? "" : "\n") + std::string(names[i]);
  return text;
}

// Whether any drawn letter of one field covers a drawn letter of the other, on the stage.
bool lettersOverlap(const engine::TextField& a, const engine::TextField& b) {
  // Glyph rectangles are in their own field's coordinates, so both corners are mapped to the stage
  // before two fields can be compared.
  const auto onStage = [](const engine::TextField& field, const engine::Rect& r) {
    const engine::Point topLeft = field.localToGlobal({r.x, r.y});
    const engine::Point bottomRight = field.localToGlobal({r.x + r.width, r.y + r.height});
    return engine::Rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
  };
  for (const engine::PlacedGlyph& ga : a.layout().glyphs) {
    const engine::Rect ra = onStage(a, ga.rect);
    for (const engine::PlacedGlyph& gb : b.layout().glyphs) {
      const engine::Rect rb = onStage(b, gb.rect);
      // Strict comparisons, so letters that merely touch do not count: a box from 0 to 10 and one
      // from 10 to 20 fail at 10 < 10.
      if (ra.x < rb.x + rb.width && rb.x < ra.x + ra.width && ra.y < rb.y + rb.height && rb.y < ra.y + ra.height)
        return true;
    }
  }
  return false;
}

// Every display object below `object`, itself included.
int countTree(const engine::DisplayObject* object) {
  // Starts at 1 for the object itself; one that is not a container fails the cast and adds nothing
  // more.
  int count = 1;
  if (const auto* container = dynamic_cast<const engine::Container*>(object))
    for (int i = 0; i < container->numChildren(); ++i) count += countTree(container->childAt(i));
  return count;
}

}  // namespace

TEST_F(Credits, TheNamesAndTitlesStandInTheDefaultFontWhateverTheLanguageAndThePicturesKeepToTheBottomEdge) {
  // One window at 16:9, one narrower (4:3) and one wider (20:9), each with another language.
  struct Case {
    const char* lang;
    int width, height;
  } cases[] = {{"en", 1920, 1080}, {"ar", 1280, 960}, {"ja", 1600, 720}};
  using T = CreditsScreenTemplate;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    ASSERT_TRUE(game.launchToMainMenu(c.width, c.height, false));
    // Set before the screen opens, so that its texts are built under this language.
    TextProcessor::setCurrentLang(c.lang);
    openCredits(false);
    // Screen pixels are design lengths divided by this: at scale 2, a design length of 100 takes
    // 50 pixels.
    const double scale = GameGlobs::scale();
    const float centreX = screenCentre().x;
    const auto& e = shown();

    struct Box {
      const engine::TextField* field;
      std::string text;
      double designSize;
      engine::HAlign hAlign;
      double offsetX, designCentreY;  // the text's centre, from the screen centre and on the design canvas
    } boxes[] = {
        {e.title.get(), "SPECIAL THANKS", 100, engine::HAlign::Center, 0, 60},
        {e.titleTo.get(), "TO", 60, engine::HAlign::Center, 0, 150},
        {e.leftTF.get(), lines(T::m_persons, 0, 2), 40, engine::HAlign::Left, -250, 426},
        {e.rightTF.get(), lines(T::m_persons, 1, 2), 40, engine::HAlign::Left, 520, 426},
        {e.centerTF.get(), lines(T::m_personsCenter), 40, engine::HAlign::Center, 0, 726},
        {e.designTitle.get(), "DESIGN AND ANIMATION", 50, engine::HAlign::Center, 0, 844},
        {e.designersTF.get(), lines(T::m_designersCenter), 40, engine::HAlign::Center, 0, 960},
    };
    for (const Box& box : boxes) {
      SCOPED_TRACE(box.text);
      EXPECT_EQ(box.field->text(), box.text);
      EXPECT_EQ(box.field->format().font, GameConfig::DEFAULT_FONT_NAME);
      // The cast drops the fraction: at scale 1.5, size 100 gives 66.67 and so 66.
      EXPECT_EQ(box.field->format().size, static_cast<int>(box.designSize / scale));
      EXPECT_EQ(box.field->format().color, 0xFFFF9Fu);
      EXPECT_FLOAT_EQ(box.field->format().leading, 20.0f);  // screen px, whatever the scale
      EXPECT_EQ(box.field->format().hAlign, box.hAlign);
      EXPECT_FALSE(box.field->touchable());
      const engine::Point centre = support::centreOf(*box.field);
      EXPECT_NEAR(centre.x, centreX + box.offsetX / scale, 0.5);
      EXPECT_NEAR(centre.y, design(0, box.designCentreY).y, 0.5);
    }
    // However the lines fall at this scale, no text runs into another.
    for (std::size_t i = 0; i < std::size(boxes); ++i)
      for (std::size_t j = i + 1; j < std::size(boxes); ++j)
        EXPECT_FALSE(lettersOverlap(*boxes[i].field, *boxes[j].field)) << boxes[i].text << " / " << boxes[j].text;
    // Counts lines as laid out, so a name that wrapped onto a second line would raise the number.
    EXPECT_EQ(e.leftTF->layout().lineCount, 9);
    EXPECT_EQ(e.rightTF->layout().lineCount, 9);
    EXPECT_EQ(e.centerTF->layout().lineCount, 3);
    EXPECT_EQ(e.designersTF->layout().lineCount, 3);

    for (const auto& [picture, designX] : {std::pair{e.beeImg.get(), 420.0}, std::pair{e.dragonflyImg.get(), 1460.0}}) {
      const engine::Point centre = support::centreOf(*picture);
      EXPECT_NEAR(centre.x, design(designX, 0).x, 0.5);
      // Measured up from the bottom edge instead of through design(), so the height of the window
      // does not change the gap: 70 pixels at scale 2.
      EXPECT_NEAR(centre.y, GameGlobs::containerHeight() - 140 / scale, 0.5);
      EXPECT_FALSE(picture->touchable());
    }
    const engine::Rect back = e.backButton->bounds(nullptr);
    EXPECT_NEAR(back.x + back.width, GameGlobs::containerWidth() - 20 / scale, 0.5);
    EXPECT_NEAR(back.y, 20 / scale, 0.5);
    const engine::Rect area = e.fullCloseButton->bounds(nullptr);
    EXPECT_NEAR(area.width, GameGlobs::containerWidth(), 0.01);
    EXPECT_NEAR(area.height, GameGlobs::containerHeight(), 0.01);
    EXPECT_EQ(credits()->childIndex(e.fullCloseButton.get()), credits()->numChildren() - 1);  // above everything
    // Ends this case's game before the next launch; the references and raw pointers taken above
    // belong to it and must not be used afterwards.
    game.shutDown();
  }
}

TEST_F(Credits, EveryTapLeadsBackToTheMainMenuWithOneClickWhileTheMenuMusicPlaysOn) {
  ASSERT_TRUE(game.launchToMainMenu(1280, 720, false));
  struct Tap {
    const char* what;
    // A function rather than a stored point, because the elements are built anew on each visit and
    // can be asked for their place only then.
    engine::Point (*where)(const CreditsScreen::Elements&);
  } taps[] = {
      {"the back button", [](const CreditsScreen::Elements& e) { return support::centreOf(*e.backButton); }},
      {"a name", [](const CreditsScreen::Elements& e) { return support::centreOf(*e.leftTF); }},
      {"the bee", [](const CreditsScreen::Elements& e) { return support::centreOf(*e.beeImg); }},
      {"the dragonfly", [](const CreditsScreen::Elements& e) { return support::centreOf(*e.dragonflyImg); }},
      {"the title", [](const CreditsScreen::Elements& e) { return support::centreOf(*e.title); }},
      {"a bare corner", [](const CreditsScreen::Elements&) {
         return engine::Point{2, static_cast<float>(GameGlobs::containerHeight() - 2)};
       }},
  };
  for (const Tap& tap : taps) {
    SCOPED_TRACE(tap.what);
    openCredits();
    EXPECT_TRUE(SoundProcessor::isSoundPlaying("backgroundSound"));
    // Point and frame are read while the elements exist; the release below destroys them.
    const engine::Point p = tap.where(shown());
    const int backFrame = shown().backButton->buttonMC()->currentFrame();
    // Forgets clicks made on the way here, so that the count below covers the closing tap alone.
    game.clicks.clear();

    // Press and release share the touch id 7 and have a frame between them, which lets the button
    // be looked at while the finger is down.
    game.runtime().engine()->touches().began(7, p);
    game.frame();
    // The close area above it takes the touch: the back button never shows its pressed picture.
    EXPECT_EQ(shown().backButton->buttonMC()->currentFrame(), backFrame);
    game.runtime().engine()->touches().ended(7, p);
    game.frame();

    EXPECT_EQ(game.clicks, std::vector<std::string>{"click"});
    EXPECT_EQ(credits()->elements(), nullptr);
    EXPECT_EQ(credits()->numChildren(), 0);
    EXPECT_FALSE(credits()->visible());
    EXPECT_EQ(game.screenModel("specialThanksScreen")->state(), ScreenState::Hide);
    EXPECT_EQ(support::overlayNextState(game), GameConst::MAIN_MENU);
    backToTheMenu();
    EXPECT_EQ(game.clicks.size(), 1u);  // the way back sounds no second click
    EXPECT_TRUE(SoundProcessor::isSoundPlaying("backgroundSound"));
  }
}

TEST_F(Credits, ManyVisitsLeaveNoTextBoxOrOtherElementBehind) {
  ASSERT_TRUE(game.launchToMainMenu(1280, 720, false));
  int treeAtTheMenu = 0;
  for (int visit = 0; visit < 6; ++visit) {
    SCOPED_TRACE(visit);
    openCredits();
    const auto& e = shown();
    // Weak pointers watch the elements without owning them; shared ones would keep them alive and
    // expired() could never turn true. The list has to name all twelve children counted below.
    const std::vector<std::weak_ptr<engine::DisplayObject>> elements = {
        e.back,   e.title,    e.titleTo,     e.beeImg,      e.dragonflyImg, e.leftTF,
        e.rightTF, e.centerTF, e.designTitle, e.designersTF, e.backButton,   e.fullCloseButton};
    EXPECT_EQ(credits()->numChildren(), 12);

    game.tap(support::centreOf(*e.centerTF));
    backToTheMenu();
    for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_TRUE(elements[i].expired()) << "element " << i;
    EXPECT_EQ(credits()->numChildren(), 0);
    // The whole view tree is the same size at every return to the menu.
    game.runMs(1000);
    const int tree = countTree(game.root());
    // The first return sets the size that later ones must match. One object left behind per visit
    // would already show at the second return, as one more than this.
    if (visit == 0) treeAtTheMenu = tree;
    EXPECT_EQ(tree, treeAtTheMenu);
  }
}
