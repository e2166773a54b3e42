#pragma once
// The things around the animals: sleep "z"s, hearts and stars, the foods, the brush and the
// ball, the fun objects of the scenes, the spider's clouds and suns. Each is a small puppet:
// one part, or a still part and a moving one that follows the Head channel (clock hands,
// pinwheel blades, a chest's lid, the sun's rays, an umbrella's canopy).
#include "Puppet.h"

namespace bundlegen {

enum class Prop {
  Zee, Heart, Star, Drop, Flake, Tongue,
  BowlFish, BowlMilk, BowlBone, BowlKibble, Cheese, Bread, Seeds, Apple, Carrot, Grass, Clover, Worm, Berries,
  Acorn, Flower, FlowerBlue, Trough, Hay, Lettuce,
  Brush, Ball, Yarn, Shovel, Chest, Clock, Pinwheel, Top, Balloon, Umbrella, Bubble, Cloud, Sun, Bush, Cocoon,
  Sky, NightSky, Hill, Moon
};

// Props stand on their origin when they lie on the ground (foods, toys) and hang about it
// when they float (letters, hearts, clouds, suns, bubbles, balloons).
PuppetSpec prop(Prop kind);

}  // namespace bundlegen
