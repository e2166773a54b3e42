#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/assets/AssetStore.h"
#include "game/GameGlobs.h"
#include "game/core/AppClock.h"
#include "game/utils/Design.h"
#include "tests/game/screens/AnimalScreenFixture.h"

using namespace game;

namespace {

using Backdrop = support::AnimalScreenFixture;
using Kind = BackdropLayout::Kind;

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
TEST_F(Backdrop, EveryAnimalStandsOnItsBackdropUnderItsZonesAndBackButton) {
  ASSERT_LT(GameGlobs::marginLeft(), -1.0);  // the crop is real
  for (const AnimalRow& row : AnimalTable::rows()) {
    SCOPED_TRACE(row.names.name);
    ASSERT_NE(open(row.names.name), nullptr);
    const auto& e = *screen()->shown();
    int backdrops = 1;
    switch (row.backdrop.kind) {
      case Kind::Centred:
        expectPicture(e.back.get(), row.names.scenePicture, false, "scene picture");
        expectAt(e.back.get(), screenCentre(), "scene picture");
        break;
      case Kind::CentredAt:
        expectPicture(e.back.get(), row.names.scenePicture, false, "scene picture");
        expectAt(e.back.get(), design(row.backdrop.designX, row.backdrop.designY), "scene picture");
        break;
      case Kind::WakeCrossfade:
        backdrops = 3;
        expectPicture(e.bgSleep.get(), row.names.name + "BG", true, "asleep");
        expectPicture(e.bgWakeUp.get(), row.names.name + "SecondBG", true, "awake");
        expectPicture(e.back.get(), row.names.scenePicture, true, "scene picture");
        expectAt(e.bgSleep.get(), {static_cast<float>(GameGlobs::containerWidth() / 2), 0}, "asleep");
        expectAt(e.bgWakeUp.get(), design(960, 0), "awake");
        expectAt(e.back.get(), design(960, row.backdrop.scenePictureTop), "scene picture");
        EXPECT_EQ(e.bgWakeUp->alpha(), 0.0f);
        EXPECT_EQ(screen()->childAt(0), e.bgSleep.get());
        EXPECT_EQ(screen()->childAt(1), e.bgWakeUp.get());
        EXPECT_EQ(screen()->childAt(2), e.back.get());
        break;
      case Kind::SecondScene:
        backdrops = 2;
        expectPicture(e.back.get(), row.names.scenePicture, false, "scene picture");
        expectPicture(e.secondBack.get(), row.names.name + "SecondScreenBG", false, "second scene");
        expectAt(e.secondBack.get(), screenCentre(), "second scene");
        EXPECT_EQ(e.secondBack->alpha(), 0.0f);
        EXPECT_EQ(screen()->childAt(1), e.secondBack.get());
        break;
    }
    ASSERT_EQ(screen()->numChildren(), backdrops + 3);
    EXPECT_EQ(screen()->childAt(backdrops), e.animalAnimation.get());
    EXPECT_EQ(screen()->childAt(backdrops + 1), e.touchLayer.get());
    EXPECT_EQ(screen()->childAt(backdrops + 2), e.backButton.get());

    // The scene class of the row (the base scene for the animals without behaviour of their
    // own), with one zone per touch entry of the animal's data.
    std::string capital = row.names.name;
    capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
    const bool isBaseScene = row.names.name == "pecker" || row.names.name == "sheep";
    EXPECT_NE(std::string(typeid(*location()).name()).find(isBaseScene ? "AnimalLocation" : capital + "Location"),
              std::string::npos);
    EXPECT_EQ(e.touchLayer->touchObjects().size(), AnimalData::of(row.names.dataName)->touchObjects.size());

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
TEST_F(Backdrop, TheAwakeBackdropFadesInOnceAShow) {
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
TEST_F(Backdrop, ABackPressDuringTheCrossfadeEndsIt) {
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
