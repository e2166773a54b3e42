// The dog's game screen on the real start-up, tapped for real: its flower zones bloom the
// flowers with the sound the screen hands to the scene, and leaving mid-bloom leaves no
// flower behind.
#include <gtest/gtest.h>

#include "game/core/AppClock.h"
#include "game/view/locations/DogLocation.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"

using namespace game;

namespace {

class DogScreen : public support::AnimalScreenFixture {
 protected:
  DogLocation* dog() const { return dynamic_cast<DogLocation*>(location()); }
};

}  // namespace

TEST_F(DogScreen, AFlowerZoneBloomsItsFlowerWithTheFlowerSoundUntilTheScreenLeaves) {
  ASSERT_NE(open("dog"), nullptr);
  ASSERT_NE(dog(), nullptr);
  std::weak_ptr<AssetAnimation> flower = dog()->flowersAnimations().at(6);
  const std::uint64_t from = now();
  tapZone("flower7");
  EXPECT_EQ(playedSince(from), std::vector<std::string>{"dog_anim_flower"});
  EXPECT_EQ(flower.lock()->currentScenarioName(), DogLocation::FLOWER_BLOOMS_SCENARIO);
  game.runMs(1000);
  tapZone("flower7");  // blooming: no second sound
  EXPECT_EQ(timesPlayed("dog_anim_flower"), 1);
  EXPECT_EQ(location()->state().find("sleep"), 0u);  // the dog sleeps on

  ASSERT_TRUE(AppClock::clock().contains(flower.lock().get()));
  ASSERT_TRUE(leave());
  EXPECT_TRUE(flower.expired());
}
