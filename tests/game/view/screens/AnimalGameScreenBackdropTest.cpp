#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/utils/Design.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"

using namespace game;

namespace {

using AnimalGameScreenBackdrop = support::AnimalScreenFixture;

// How an animal's backdrop pictures stand, bottom to top.
enum class Stands {
  Centred,        // the scene picture alone, its centre at the design point
  WakeCrossfade,  // asleep, awake (at alpha 0) and the scene picture, each hanging from the middle
                  // of its top edge: the first two from the top of the design canvas, the scene
                  // picture from the design point
  SecondScene,    // the scene picture and the second scene (at alpha 0), both centred on the screen
};

struct Layout {
  const char* animal;
  Stands stands;
  engine::Point at;  // in design pixels
};

constexpr engine::Point SCREEN_CENTRE{960, 540};
const Layout LAYOUTS[] = {
    {"bee", Stands::WakeCrossfade, {960, 0}},
    {"butterfly", Stands::Centred, SCREEN_CENTRE},
    {"cat", Stands::Centred, SCREEN_CENTRE},
    {"dog", Stands::Centred, SCREEN_CENTRE},
    {"fish", Stands::Centred, SCREEN_CENTRE},
    {"frog", Stands::Centred, SCREEN_CENTRE},
    {"hamster", Stands::Centred, {1241, 222}},
    {"ladybug", Stands::WakeCrossfade, {960, 216}},
    {"mouse", Stands::Centred, {943, 335}},
    {"pecker", Stands::Centred, SCREEN_CENTRE},
    {"pigCow", Stands::Centred, SCREEN_CENTRE},
    {"rabbit", Stands::Centred, SCREEN_CENTRE},
    {"sheep", Stands::Centred, SCREEN_CENTRE},
    {"spider", Stands::SecondScene, SCREEN_CENTRE},
};

void expectAt(const engine::DisplayObject* object, engine::Point p, const char* what) {
  ASSERT_NE(object, nullptr) << what;
  EXPECT_NEAR(object->x(), p.x, 0.01) << what;
  EXPECT_NEAR(object->y(), p.y, 0.01) << what;
}

// The picture of that texture name, hanging from the middle of its top edge or centred.
void expectPicture(const engine::Image* image, const std::string& texture, bool hangsFromTop, const char* what) {
  ASSERT_NE(image, nullptr) << what;
  EXPECT_EQ(image->texture(), GameGlobs::assets()->getTexture(texture)) << what;
  EXPECT_NE(image->texture(), nullptr) << what;
  EXPECT_NEAR(image->pivotX(), image->texture()->width() / 2, 0.01) << what;
  EXPECT_NEAR(image->pivotY(), hangsFromTop ? 0 : image->texture()->height() / 2, 0.01) << what;
}

}  // namespace

// On a 4:3 screen the design canvas is cropped left and right: backdrops keep to their anchors,
// the back button to the screen's own corner. Bottom to top: backdrops, location, zones, button.
TEST_F(AnimalGameScreenBackdrop, EveryAnimalStandsOnItsBackdropUnderItsZonesAndBackButton) {
  ASSERT_LT(GameGlobs::marginLeft(), -1.0);  // the crop is real
  for (const Layout& layout : LAYOUTS) {
    SCOPED_TRACE(layout.animal);
    const std::string name = layout.animal;
    const std::string scenePicture = name + "ScreenBG";
    const engine::Point at = design(layout.at.x, layout.at.y);
    ASSERT_NE(open(name), nullptr);
    const auto& e = *screen()->shown();
    int backdrops = 1;
    switch (layout.stands) {
      case Stands::Centred:
        expectPicture(e.back.get(), scenePicture, false, "scene picture");
        expectAt(e.back.get(), at, "scene picture");
        break;
      case Stands::WakeCrossfade:
        backdrops = 3;
        expectPicture(e.bgSleep.get(), name + "BG", true, "asleep");
        expectPicture(e.bgWakeUp.get(), name + "SecondBG", true, "awake");
        expectPicture(e.back.get(), scenePicture, true, "scene picture");
        expectAt(e.bgSleep.get(), {static_cast<float>(GameGlobs::containerWidth() / 2), 0}, "asleep");
        expectAt(e.bgWakeUp.get(), design(960, 0), "awake");
        expectAt(e.back.get(), at, "scene picture");
        EXPECT_EQ(e.bgWakeUp->alpha(), 0.0f);
        EXPECT_EQ(screen()->childAt(0), e.bgSleep.get());
        EXPECT_EQ(screen()->childAt(1), e.bgWakeUp.get());
        EXPECT_EQ(screen()->childAt(2), e.back.get());
        break;
      case Stands::SecondScene:
        backdrops = 2;
        expectPicture(e.back.get(), scenePicture, false, "scene picture");
        expectPicture(e.secondBack.get(), name + "SecondScreenBG", false, "second scene");
        expectAt(e.back.get(), at, "scene picture");
        expectAt(e.secondBack.get(), at, "second scene");
        EXPECT_EQ(e.secondBack->alpha(), 0.0f);
        EXPECT_EQ(screen()->childAt(1), e.secondBack.get());
        break;
    }
    ASSERT_EQ(screen()->numChildren(), backdrops + 3);
    EXPECT_EQ(screen()->childAt(backdrops), e.animalAnimation.get());
    EXPECT_EQ(screen()->childAt(backdrops + 1), e.touchLayer.get());
    EXPECT_EQ(screen()->childAt(backdrops + 2), e.backButton.get());

    // The scene class of the animal (the base scene for the animals without behaviour of their
    // own), with one zone per touch entry of the animal's data.
    std::string capital = name;
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    const bool isBaseScene = name == "pecker" || name == "sheep";
    EXPECT_NE(std::string(typeid(*location()).name()).find(isBaseScene ? "AnimalLocation" : capital + "Location"),
              std::string::npos);
    EXPECT_EQ(e.touchLayer->touchObjects().size(), AnimalData::of(name + "Data")->touchObjects.size());

    const TexturedButton& button = *e.backButton;
    EXPECT_NEAR(button.x() + button.width() / 2, GameGlobs::containerWidth() - designLength(20), 0.01);
    EXPECT_NEAR(button.y() - button.height() / 2, designLength(20), 0.01);
    EXPECT_GT(button.width(), 0.0f);

    tapBack();
    ASSERT_EQ(screen()->shown(), nullptr);
    ASSERT_TRUE(game.runUntilOverlayGone());
  }
}

// The awake backdrop starts to fade in 0.9 s after the first wake tap and is opaque 0.8 s
// later; further wake taps change nothing, and the next show starts asleep again.
TEST_F(AnimalGameScreenBackdrop, TheAwakeBackdropFadesInOnceAShow) {
  for (const char* animal : {"bee", "ladybug"}) {
    SCOPED_TRACE(animal);
    ASSERT_NE(open(animal), nullptr);
    const engine::Image* awake = screen()->shown()->bgWakeUp.get();
    tapZone("wake");  // the release is the press
    const std::uint64_t pressed = now();
    game.runMs(850);
    EXPECT_EQ(awake->alpha(), 0.0f);
    game.runMs(450);
    EXPECT_GT(awake->alpha(), 0.2f);
    EXPECT_LT(awake->alpha(), 0.8f);
    game.runUntil([&] { return now() >= pressed + 1700; });
    EXPECT_EQ(awake->alpha(), 1.0f);
    EXPECT_FALSE(AppClock::clock().isActive(screen()->shown()->backdropChange));

    const engine::ClockHandle first = screen()->shown()->backdropChange;
    tapZone("wake");
    EXPECT_EQ(screen()->shown()->backdropChange, first);
    EXPECT_FALSE(AppClock::clock().isActive(screen()->shown()->backdropChange));
    game.runMs(2000);
    EXPECT_EQ(awake->alpha(), 1.0f);

    ASSERT_TRUE(leave());
    ASSERT_NE(open(animal), nullptr);
    EXPECT_NE(screen()->shown()->bgWakeUp.get(), awake);
    EXPECT_EQ(screen()->shown()->bgWakeUp->alpha(), 0.0f);
    EXPECT_FALSE(screen()->shown()->isBGChanged);
    ASSERT_TRUE(leave());
  }
}

// Leaving while the crossfade runs ends it with the screen: nothing is left on the clock to
// touch the released picture.
TEST_F(AnimalGameScreenBackdrop, ABackPressDuringTheCrossfadeEndsIt) {
  ASSERT_NE(open("bee"), nullptr);
  tapZone("wake");
  game.runMs(1200);
  const engine::ClockHandle fade = screen()->shown()->backdropChange;
  ASSERT_TRUE(AppClock::clock().isActive(fade));
  tapBack();
  EXPECT_FALSE(AppClock::clock().isActive(fade));
  ASSERT_TRUE(game.runUntilOverlayGone());
  game.runMs(1000);
  ASSERT_NE(open("bee"), nullptr);
  EXPECT_EQ(screen()->shown()->bgWakeUp->alpha(), 0.0f);
}
