#pragma once
// The puppets of the game's animals and of their visitors, as flat cartoons: each a body, a
// head with open and closed eyes, pupils that glance, a shut and an open mouth, and limbs,
// tail, ears, wings or antennae as the animal has them. Ground animals stand on their
// origin; flyers and swimmers hover about it. Every animal but the spider faces right.
#include <string>
#include <utility>
#include <vector>

#include "Puppet.h"

namespace bundlegen {

enum class Species {
  Bee, Butterfly, Cat, Dog, Fish, Frog, Hamster, Ladybug, Mouse, Pecker, Pig, Cow, Rabbit, Sheep, Spider,
  Stork, Mosquito, Beetle
};

// variant picks a colouring where a scene shows several of one kind (the three fish, the
// second ladybug).
PuppetSpec creature(Species species, int variant = 0);

// The animals a location shows, with their variants: the three fish, the cow and the pig.
std::vector<std::pair<Species, int>> castOf(const std::string& animal);

// Whether the species flies or swims (its origin is its middle, not its feet).
bool hovers(Species species);

}  // namespace bundlegen
