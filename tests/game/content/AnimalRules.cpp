/*
 * Builds a table with one rule set for each of the fourteen animals and finds an entry by animal
 * name or by data name. The table is made on the first call of all() and not changed afterwards;
 * of() searches it, and ofData() strips the ending and hands over to of(). The validator compares
 * a loaded file with its entry, so an edit here and an edit to the matching data file belong
 * together. An entry sets just the fields its animal needs, and the rest stay at their defaults.
 */
#include "tests/game/content/AnimalRules.h"

namespace game {

namespace {

// Sound, zone and shape names are written out in full, since they don't follow one pattern across
// the animals. Shapes use the short form that describe() writes, "a, loop b, idle c, -> x", so
// commas, spaces and arrows must be set exactly so.
std::vector<AnimalRules> buildAnimalRules() {
  std::vector<AnimalRules> all;
  {
    // Each block has its own fresh value, so nothing set for one animal can leak into the next.
    AnimalRules r;
    r.animal = "bee";
    // Zone types in file order, with repeats written out: the bee has two "animal" zones, and both
    // must stand here.
    r.zoneTypes = {"animal", "animal", "wake", "walk"};
    r.helpTypes = {"wake", "animal", "walk"};
    // Shorter than the list above: the file has a spot for "animal", but no hint is expected to
    // use it.
    r.hintedSpotTypes = {"wake", "walk"};
    // The key stands in the file but maps to an empty timeline. Giving it a clip is reported,
    // which the seeded fault on the bee proves.
    r.emptyTimelineKeys = {"abilityToWalk"};
    // Maps a step key to its sound. The key has to be played by some step, so removing a step from
    // the file can call for a change here too.
    r.locationSounds = {{"sleep", "bee_anim_sleep_1"},      {"sleep2", "bee_anim_sleep_2"},
                        {"sleepTap", "bee_anim_sleep_tap"}, {"idleTap", "bee_anim_idle_tap"},
                        {"wakeUp", "bee_anim_open_eyes"},   {"walk", "bee_anim_fly"}};
    // The ability line is bound to "walk" here, not to "abilityToWalk", whose timeline is empty
    // for the bee. "walk" and "walking" are separate keys with separate lines.
    r.voiceSounds = {{"goodMorning", "bee_good_morning"},
                     {"wakeUp", "bee_wake_up"},
                     {"walk", "bee_ability_walk"},
                     {"walking", "bee_walk"}};
    // Moved, not copied; the block ends right after, so the emptied value is never read.
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "butterfly";
    // There is no "walk" zone here, yet "walk" is a spot and is hinted below. The lists don't
    // follow from one another, so check each when one changes.
    r.zoneTypes = {"fun", "funShovel", "wake", "animal", "secondFood", "food"};
    r.helpTypes = {"wake", "food", "walk"};
    r.hintedSpotTypes = {"wake", "food", "walk"};
    // One clip that starts itself again. The jump is allowed because a clip plays before it on
    // every round.
    r.shapes["sleep"] = "sleep, -> sleep";
    // Eating runs on into a second clip before the return to idle, so this one scenario plays two
    // keys that have sounds of their own.
    r.shapes["eatingWithAbility"] = "eating, abilityToWalk2, -> idle";
    // A pair: the default rests on its key, and the play scenario below returns to it after one
    // clip.
    r.shapes["funShovelDefault"] = "idle funShovelDefault";
    r.shapes["funShovelPlay"] = "funShovel, -> funShovelDefault";
    // The sounds begin with "caterpillar", not with the animal's name, so they can't be derived
    // from it.
    r.locationSounds = {{"sleep", "caterpillar_anim_sleep"},
                        {"wakeUp", "caterpillar_anim_open_eyes"},
                        {"eating", "caterpillar_anim_cabbage"},
                        {"secondEating", "caterpillar_anim_can"},
                        {"secondFoodTap", "caterpillar_anim_waterin_can"},
                        {"abilityToWalk2", "caterpillar_anim_water"},
                        {"walk", "caterpillar_anim_fly"},
                        {"funShovel", "caterpillar_anim_shovel"},
                        {"fun", "caterpillar_anim_bogeyman"}};
    // Easy to mix up: "walk" has the second eating line and "walking" the walk line.
    r.voiceSounds = {{"goodMorning", "caterpillar_good_morning"},
                     {"wakeUp", "caterpillar_wake_up"},
                     {"eating", "caterpillar_eat"},
                     {"walk", "caterpillar_eat2"},
                     {"walking", "caterpillar_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "cat";
    // Both plain food zones come before both extended ones. An extended zone may not cover its
    // plain one, as the overlap fault on the cat shows.
    r.zoneTypes = {"animal", "wake", "secondFood", "food", "secondFoodExtended", "foodExtended", "care", "walk", "fun"};
    r.helpTypes = {"wake", "food", "secondFood", "care", "walk"};
    // The same five types as the spots. Dropping one from the file leaves a hint without a place,
    // which the seeded fault does with "care".
    r.hintedSpotTypes = {"wake", "food", "secondFood", "care", "walk"};
    // The sound belongs to the exact key: the milk sound is right for "secondEating" and is
    // reported when it is put under "eating".
    r.locationSounds = {{"sleep", "cat_anim_sleep"},
                        {"idle", "cat_anim_idle"},
                        {"wakeUp", "cat_anim_open_eyes"},
                        {"eating", "cat_anim_wiskas"},
                        {"foodTap", "cat_anim_wiskas_tap"},
                        {"secondEating", "cat_anim_milk"},
                        {"secondFoodTap", "cat_anim_milk_tap"},
                        {"care", "cat_anim_brush"},
                        {"careTap", "cat_anim_brush_tap"},
                        {"abilityToWalk", "cat_anim_mouse_emerging"},
                        {"walk", "cat_anim_run"},
                        {"fun", "cat_anim_play"}};
    r.voiceSounds = {
        {"goodMorning", "cat_good_morning"}, {"wakeUp", "cat_wake_up"}, {"eating", "cat_eat"},
        {"secondEating", "cat_eat2"},        {"care", "cat_care"},      {"abilityToWalk", "cat_ability_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "dog";
    // Thirteen zones, the seven flowers last. The flowers are told apart by number, and
    // zoneAnimationNames below refers to them by these types.
    r.zoneTypes = {"animal",  "wake",    "food",    "secondFood", "secondFoodExtended",
                   "walk",    "flower1", "flower2", "flower3",    "flower4",
                   "flower5", "flower6", "flower7"};
    r.helpTypes = {"wake", "food", "secondFood", "walk"};
    // No other entry sets this flag, so the remaining animals keep its default.
    r.isHelpListOpen = true;  // the spots from "walk" on are ours
    r.hintedSpotTypes = {"wake", "food", "secondFood", "walk"};
    // Neither "care" nor "fun" has a zone in the list above, which fits with keys that play
    // nothing.
    r.emptyTimelineKeys = {"care", "careTap", "fun"};
    // From here on the dog's scenarios return to "idleWithCat" and not to "idle". The tap and both
    // eating scenarios come in a version of their own for this, so no reaction falls back to the
    // plain idle.
    r.shapes["abilityToWalk"] = "abilityToWalk, -> idleWithCat";  // ours
    // Six clips in a row, then the round starts again. Leaving one out of the file changes the
    // short form and is reported.
    r.shapes["idleWithCat"] =
        "idleWithCat, idleWithCat2, idleWithCat3, idleWithCat4, idleWithCat5, idleWithCat6, -> idleWithCat";  // ours
    r.shapes["idleTapWithCat"] = "idleTapWithCat, -> idleWithCat";                                            // ours
    r.shapes["eatingWithCat"] = "eatingWithCat, -> idleWithCat";                                              // ours
    r.shapes["secondEatingWithCat"] = "secondEatingWithCat, -> idleWithCat";                                  // ours
    // Both food taps share one sound. "flower" is a single key here, although there are seven
    // flower zones.
    r.locationSounds = {{"sleep", "dog_anim_sleep"},
                        {"sleepTap", "dog_anim_sleep_tap"},
                        {"idle", "dog_anim_idle1"},
                        {"idle3", "dog_anim_idle1_b"},
                        {"idle4", "dog_anim_idle4"},
                        {"wakeUp", "dog_anim_open_eyes"},
                        {"eating", "dog_anim_bone"},
                        {"foodTap", "dog_anim_sleep_window_tap"},
                        {"secondEating", "dog_anim_sausage"},
                        {"secondFoodTap", "dog_anim_sleep_window_tap"},
                        {"abilityToWalk", "dog_anim_cat_emerging"},
                        {"walk", "dog_anim_run"},
                        {"eatingWithCat", "dog_anim_bone2"},
                        {"secondEatingWithCat", "dog_anim_sausage2"},
                        {"idleWithCat3", "dog_anim_idle2_b"},
                        {"idleWithCat5", "dog_anim_idle2_c"},
                        {"idleTapWithCat", "dog_anim_idle2_tap"},
                        {"flower", "dog_anim_flower"}};
    r.voiceSounds = {{"goodMorning", "dog_good_morning"},
                     {"wakeUp", "dog_wake_up"},
                     {"eating", "dog_eat"},
                     {"secondEating", "dog_eat2"},
                     {"abilityToWalk", "dog_ability_walk"}};
    // Both foods have the same rectangle, so a change to one normally means a change to both. The
    // tests move "secondFood" to x 570, off the 566 given here, and expect a report.
    r.fixedZoneRects = {{"food", {566, 0, 304, 196}}, {"secondFood", {566, 0, 304, 196}}};
    // The spots are pinned in the same way and are also equal for both foods; the tests change the
    // 290 to 300 as a fault.
    r.fixedSpots = {{"food", {711, 93, 290}}, {"secondFood", {711, 93, 290}}};
    // The zone's number and the animation's number are unrelated: zones 1 to 3 use "flower02", 4
    // to 6 "flower03" and 7 "flower01". The names must be among those in the frame scenarios file.
    r.zoneAnimationNames = {{"flower1", "flower02"}, {"flower2", "flower02"}, {"flower3", "flower02"},
                            {"flower4", "flower03"}, {"flower5", "flower03"}, {"flower6", "flower03"},
                            {"flower7", "flower01"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "fish";
    // Three animals with a type each, but three wake zones that share one type, so "wake" stands
    // three times in a row.
    r.zoneTypes = {"animal", "secondAnimal", "thirdAnimal", "wake", "wake", "wake", "food", "walk", "fun"};
    r.helpTypes = {"animal", "secondAnimal", "thirdAnimal", "wake", "food", "walk"};
    // Not in the order of the spots above: "wake" and "food" come before the three animals here.
    // Don't copy one list over the other.
    r.hintedSpotTypes = {"wake", "food", "animal", "secondAnimal", "thirdAnimal", "walk"};
    // The last step loops without end, so this scenario never leaves by itself. The stop scenario
    // below is a separate one for that reason, a single clip with no jump.
    r.shapes["abilityToWalk"] = "abilityToWalk, abilityToWalkStartLoop, loop abilityToWalkLoop";  // ours
    r.shapes["abilityToWalkStop"] = "abilityToWalkStop";                                          // ours
    // Plays its clip again and again through a jump to itself, not through a loop step. The short
    // form tells the two apart, so "loop clockFun" would not match.
    r.shapes["clockFun"] = "clockFun, -> clockFun";                                               // ours
    // The beginnings vary between "fishes_" and a numbered fish, and some names lack the "anim"
    // part. Copy them as they are.
    r.locationSounds = {{"wakeUp", "fishes_anim_open_eyes"},
                        {"eating", "fishes_anim_worms"},
                        {"foodTap", "fishes_anim_pot_tap"},
                        {"walk", "fishes_run"},
                        {"fun", "fishes_horse"},
                        {"clockFun", "fishes_clock"},
                        {"idleTap2", "fish1_anim_idle_tap2"},
                        {"secondIdleTap2", "fish2_anim_idle_tap2"},
                        {"thirdIdleTap2", "fish3_anim_idle_tap2"},
                        {"abilityToWalkLoop", "fishes_cat_idle1"}};
    r.voiceSounds = {{"goodMorning", "fish_good_morning"},
                     {"wakeUp", "fish_wake_up"},
                     {"eating", "fish_eat"},
                     {"idleTap", "fish_tap"},
                     {"abilityToWalk", "fish_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "frog";
    r.zoneTypes = {"animal", "wake", "food", "walk", "fun"};
    r.helpTypes = {"wake", "animal", "food", "walk"};
    r.hintedSpotTypes = {"wake", "animal", "food", "walk"};
    // Five keys that must stay without a clip. "eating" is not among them and has both a sound and
    // a voice.
    r.emptyTimelineKeys = {"foodTap", "secondEating", "secondFoodTap", "care", "careTap"};
    // The tap brings in a second clip and leads to the mosquito round below, not back to "idle".
    r.shapes["idleTap"] = "idleTap, mosquitoStart, -> idleWithMosquito";
    r.shapes["idleWithMosquito"] = "idleWithMosquito, idleWithMosquito2, -> idleWithMosquito";
    // Unlike the fish, the frog ends in a jump here, because its waiting part is a round of
    // several clips and a loop step holds a single key.
    r.shapes["abilityToWalk"] = "abilityToWalk, abilityToWalkStartLoop, -> abilityToWalkLoop";
    // The three literals join into one text. The space before each closing quote is needed:
    // without it the text would read "Idle5,abilityToWalkIdle6" and match no described scenario.
    // The round has eleven clips, the first without a number.
    r.shapes["abilityToWalkLoop"] =
        "abilityToWalkIdle, abilityToWalkIdle2, abilityToWalkIdle3, abilityToWalkIdle4, abilityToWalkIdle5, "
        "abilityToWalkIdle6, abilityToWalkIdle7, abilityToWalkIdle8, abilityToWalkIdle9, abilityToWalkIdle10, "
        "abilityToWalkIdle11, -> abilityToWalkLoop";  // ours
    r.shapes["abilityToWalkStop"] = "abilityToWalkStop";
    // The fun object goes from start to idle and repeats there. A tap plays "funTap" and then
    // rests on the key "funStart", with no jump, so the round doesn't start again by itself.
    r.shapes["funStart"] = "funStart, -> funIdle";
    r.shapes["funIdle"] = "funIdle, -> funIdle";
    r.shapes["funTap"] = "funTap, idle funStart";
    // A single clip and nothing after it, so the walk comes to an end.
    r.shapes["walk"] = "walk";
    r.shapes["storkDefault"] = "idle storkDefault";  // ours
    // Three keys, "sleepTap", "idleTap" and "idleTap2", share one sound. Each still needs its own
    // line, since the look-up goes by key.
    r.locationSounds = {{"sleep", "frog_sleep_idle1"},
                        {"sleep2", "frog_sleep_idle2"},
                        {"sleepTap", "frog_anim_idle_tap"},
                        {"idle", "frog_anim_idle1"},
                        {"idle2", "frog_anim_idle2"},
                        {"idleTap", "frog_anim_idle_tap"},
                        {"idleTap2", "frog_anim_idle_tap"},
                        {"wakeUp", "frog_anim_open_eyes"},
                        {"eating", "frog_anim_mosquito_tap"},
                        {"walk", "frog_anim_run"},
                        {"funStart", "frog_anim_bubble_emerging"},
                        {"funIdle", "frog_anim_bubble_idle"},
                        {"funTap", "frog_anim_bubble_tap"},
                        {"abilityToWalk", "frog_anim_stork_emerging"},
                        {"abilityToWalkIdle3", "frog_anim_stork_idle3"},
                        {"abilityToWalkStop", "frog_anim_stork_fly"},
                        {"mosquitoStart", "frog_anim_mosquito_emerging"},
                        {"idleWithMosquito", "frog_anim_mosquito_idle1"},
                        {"idleWithMosquito2", "frog_anim_mosquito_idle2"}};
    r.voiceSounds = {{"goodMorning", "frog_good_morning"},
                     {"wakeUp", "frog_wake_up"},
                     {"eating", "frog_eat"},
                     {"idleTap", "frog_tap"},
                     {"abilityToWalk", "frog_ability_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "hamster";
    // Of the three foods just "food" has an extended zone, and "thirdFood" stands apart near the
    // end. The order is the file's, not a logical one.
    r.zoneTypes = {"animal", "wake", "secondFood", "food",      "foodExtended", "care",
                   "walk",   "fun",  "play",       "thirdFood", "funCarrot"};
    r.helpTypes = {"wake", "food", "secondFood", "thirdFood", "care", "play", "walk"};
    r.hintedSpotTypes = {"wake", "food", "secondFood", "thirdFood", "care", "play", "walk"};
    // The same pattern as the fish: two clips, an endless loop, and a separate stop scenario.
    r.shapes["abilityToWalk"] = "abilityToWalk, abilityToWalkStartLoop, loop abilityToWalkLoop";  // ours
    r.shapes["abilityToWalkStop"] = "abilityToWalkStop";                                          // ours
    // The carrot works like the butterfly's shovel: one clip, then back to the resting scenario.
    // It has its own keys, so it doesn't touch the plain "fun" object.
    r.shapes["funCarrotDefault"] = "idle funCarrotDefault";                                       // ours
    r.shapes["funCarrotPlay"] = "funCarrot, -> funCarrotDefault";                                 // ours
    r.locationSounds = {{"sleep", "hamster_anim_sleep"},
                        {"sleepTap", "hamster_anim_sleep_tap"},
                        {"wakeUp", "hamster_anim_open_eyes"},
                        {"eating", "hamster_anim_bean"},
                        {"foodTap", "hamster_anim_bean_tap"},
                        {"secondEating", "hamster_anim_nut"},
                        {"secondFoodTap", "hamster_anim_nut_tap"},
                        {"care", "hamster_anim_wheel"},
                        {"careTap", "hamster_anim_wheel_tap"},
                        {"abilityToWalk", "hamster_anim_cat_emerging"},
                        {"walk", "hamster_anim_run"},
                        {"fun", "hamster_anim_strawberry"},
                        {"funCarrot", "hamster_anim_carrot"},
                        {"play", "hamster_anim_ball"},
                        {"playTap", "hamster_anim_ball_tap"},
                        {"thirdEating", "hamster_anim_pea"},
                        {"thirdFoodTap", "hamster_anim_pea_tap"}};
    // "care" and "play" share one voice line on purpose of the table, so the repeated name is what
    // the file must hold.
    r.voiceSounds = {{"goodMorning", "hamster_good_morning"},
                     {"wakeUp", "hamster_wake_up"},
                     {"eating", "hamster_eat"},
                     {"care", "hamster_play"},
                     {"play", "hamster_play"},
                     {"abilityToWalk", "hamster_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "ladybug";
    // The shortest zone list in the table. There is no food, so the way to the walk goes through
    // taps on the animal.
    r.zoneTypes = {"animal", "wake", "walk"};
    r.helpTypes = {"wake", "animal", "walk"};
    r.hintedSpotTypes = {"wake", "animal", "walk"};
    r.shapes["sleep"] = "sleep, -> sleep";
    // The first link of a chain: the second tap jumps to "abilityToWalk", which jumps to
    // "idleWithLadybug", which then repeats two clips. If a link pointed to "idle" instead, the
    // chain would break; the tests seed just that.
    r.shapes["idleSecondTap"] = "idleSecondTap, -> abilityToWalk";
    r.shapes["abilityToWalk"] = "abilityToWalk, -> idleWithLadybug";
    r.shapes["idleWithLadybug"] = "idleWithLadybug, idleWithLadybug2, -> idleWithLadybug";
    // Watch for names that differ by one letter: "idleSecondTap" has "ladybug_anim_fly" and "walk"
    // has "ladybugs_anim_fly". "idleTap" has the run sound.
    r.locationSounds = {{"sleep", "ladybug_anim_sleep"},
                        {"wakeUp", "ladybug_anim_open_eyes"},
                        {"abilityToWalk", "ladybug2_anim_emerging"},
                        {"walk", "ladybugs_anim_fly"},
                        {"idle3", "ladybug_anim_idle3"},
                        {"idleTap", "ladybug_anim_run"},
                        {"idleSecondTap", "ladybug_anim_fly"},
                        {"idleWithLadybug2", "ladybug2_anim_idle2"}};
    r.voiceSounds = {{"goodMorning", "ladybug_good_morning"},
                     {"wakeUp", "ladybug_wake_up"},
                     {"idleTap", "ladybug_tap"},
                     {"abilityToWalk", "ladybug_ability_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "mouse";
    r.zoneTypes = {"animal", "wake", "secondFood", "food", "foodExtended", "walk", "fun"};
    r.helpTypes = {"wake", "food", "secondFood", "walk"};
    r.hintedSpotTypes = {"wake", "food", "secondFood", "walk"};
    // Ends in a loop, as for the fish and the hamster, so the stop scenario below has to exist as
    // its counterpart.
    r.shapes["abilityToWalk"] = "abilityToWalk, abilityToWalkStartLoop, loop abilityToWalkLoop";
    r.shapes["abilityToWalkStop"] = "abilityToWalkStop";
    r.shapes["catDefault"] = "idle catDefault";  // ours
    // Names are compared as text, spelling included, so they must stay letter for letter as the
    // data file has them.
    r.locationSounds = {{"sleep", "mouse_anim_sleep"},
                        {"sleepTap", "mouse_anim_sleep_tap"},
                        {"wakeUp", "mouse_anim_open_eyes"},
                        {"eating", "mouse_anim_cheese"},
                        {"foodTap", "mouse_anim_cheese_tap"},
                        {"secondEating", "mouse_anim_seads"},
                        {"secondFoodTap", "mouse_anim_seads_tap"},
                        {"walk", "mouse_anim_run"},
                        {"fun", "mouse_anim_garlic"},
                        {"idleTap", "mouse_anim_idle_tap"},
                        {"abilityToWalkLoop", "mouse_anim_cat_idle"}};
    // Both eating keys have the same voice line, while their location sounds above differ.
    r.voiceSounds = {{"goodMorning", "mouse_good_morning"},
                     {"wakeUp", "mouse_wake_up"},
                     {"eating", "mouse_eat"},
                     {"secondEating", "mouse_eat"},
                     {"abilityToWalk", "mouse_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "pecker";
    // "thirdFood" comes after "walk", apart from the other foods, and has no extended zone;
    // "foodExtended" follows "food" directly.
    r.zoneTypes = {"animal", "wake", "food", "foodExtended", "secondFood", "walk", "thirdFood"};
    r.helpTypes = {"wake", "food", "secondFood", "thirdFood", "walk"};
    r.hintedSpotTypes = {"wake", "food", "secondFood", "thirdFood", "walk"};
    // Two clips and no jump. The walk has to finish with its walk step, so "walkStart" alone
    // followed by a jump is reported.
    r.shapes["walk"] = "walkStart, walk";
    // The capital at the start is part of each name, since the comparison minds case; the voice
    // lines below begin with a small letter. The walk's sound is bound to "walkStart", the first
    // of its two clips.
    r.locationSounds = {{"sleep", "Pecker_anim_sleep"},
                        {"sleepTap", "Pecker_anim_sleep_tap"},
                        {"idle", "Pecker_anim_idle1"},
                        {"idle2", "Pecker_anim_idle2"},
                        {"idle3", "Pecker_anim_idle3"},
                        {"idle4", "Pecker_anim_idle4"},
                        {"wakeUp", "Pecker_anim_open_eyes"},
                        {"eating", "Pecker_anim_worm1"},
                        {"foodTap", "Pecker_anim_worm1_tap"},
                        {"secondEating", "Pecker_anim_worm2"},
                        {"secondFoodTap", "Pecker_anim_worm2_tap"},
                        {"abilityToWalk", "Pecker_anim_open_door"},
                        {"walkStart", "Pecker_anim_squirrel"},
                        {"thirdEating", "Pecker_anim_worm3"},
                        {"thirdFoodTap", "Pecker_anim_worm3_tap"}};
    r.voiceSounds = {{"goodMorning", "pecker_good_morning"},
                     {"wakeUp", "pecker_wake_up"},
                     {"eating", "pecker_eat"},
                     {"walking", "pecker_run"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "pigCow";
    // Two "food" zones share one type, and the pig has a tap zone of its own at the end,
    // "animalPig".
    r.zoneTypes = {"animal",       "wake", "secondFood", "secondFoodExtended", "food", "food",
                   "foodExtended", "walk", "fun",        "animalPig"};
    r.helpTypes = {"wake", "food", "secondFood", "walk"};
    r.hintedSpotTypes = {"wake", "food", "secondFood", "walk"};
    // The plain tap keys have the cow's sounds, and the pig's stand under "idleTapPig" and
    // "sleepTapPig". No shapes are given for this animal, so its scenarios are held to the usual
    // ones.
    r.locationSounds = {{"sleep", "pig_and_cow_anim_sleep"},
                        {"sleepTap", "pig_and_cow_anim_sleep_tap_cow"},
                        {"idle", "pig_and_cow_anim_idle1"},
                        {"idle2", "pig_and_cow_anim_idle2"},
                        {"idle3", "pig_and_cow_anim_idle3"},
                        {"wakeUp", "pig_and_cow_anim_open_eyes"},
                        {"eating", "pig_and_cow_anim_hayfork"},
                        {"foodTap", "pig_and_cow_anim_hayfork_tap"},
                        {"secondEating", "pig_and_cow_anim_apples"},
                        {"secondFoodTap", "pig_and_cow_anim_apples_tap"},
                        {"abilityToWalk", "pig_and_cow_anim_open_door"},
                        {"walk", "pig_and_cow_anim_run"},
                        {"fun", "pig_and_cow_anim_towel"},
                        {"idleTap", "pig_and_cow_anim_idle_cow_tap"},
                        {"idleTapPig", "pig_and_cow_anim_idle_pig_tap"},
                        {"sleepTapPig", "pig_and_cow_anim_sleep_tap_pig"}};
    // The second eating line ends in "eating2", where the cat's, the dog's and the sheep's end in
    // "eat2".
    r.voiceSounds = {{"goodMorning", "pig_good_morning"},
                     {"wakeUp", "pig_wake_up"},
                     {"eating", "pig_eat"},
                     {"secondEating", "pig_eating2"},
                     {"abilityToWalk", "pig_ability_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "rabbit";
    r.zoneTypes = {"animal", "wake", "food", "walk", "fun"};
    r.helpTypes = {"wake", "food", "walk"};
    r.hintedSpotTypes = {"wake", "food", "walk"};
    // Needed because of the shapes below: after eating, the rabbit ends on this key and doesn't
    // return to "idle". Without the entry the waiting rule reports the file, as a test shows.
    r.restingKeysWithoutIdle = {"abilityToWalkLoop"};  // the rabbit takes its walk tap there
    // The names cross over: the default scenario comes to rest on "funPlayingStop" and the play
    // scenario on "funDefaultStop". Both resting scenarios hold one idle step.
    r.shapes["funDefault"] = "fun, -> funPlayingStop";
    r.shapes["funPlayingStop"] = "idle funPlayingStop";
    r.shapes["funPlay"] = "funPlay, -> funDefaultStop";
    r.shapes["funDefaultStop"] = "idle funDefaultStop";
    // Start of a chain with no way back: eating, then "abilityToWalk", then "abilityToWalkLoop",
    // which repeats itself. The walk becomes possible straight from the meal.
    r.shapes["eating"] = "eating, startAbilityToWalk, -> abilityToWalk";
    r.shapes["abilityToWalk"] = "abilityToWalk, -> abilityToWalkLoop";
    // The clip in front keeps this jump to itself legal. The tests take the clip out and expect a
    // cycle to be reported.
    r.shapes["abilityToWalkLoop"] = "abilityToWalkLoop, -> abilityToWalkLoop";
    r.locationSounds = {{"sleep", "rabbit_anim_sleep"},
                        {"sleepTap", "rabbit_anim_sleep_tap"},
                        {"idle", "rabbit_anim_idle"},
                        {"idle3", "rabbit_anim_idle3"},
                        {"wakeUp", "rabbit_anim_open_eyes"},
                        {"eating", "rabbit_anim_carrot"},
                        {"foodTap", "rabbit_anim_carrot_tap"},
                        {"fun", "rabbit_anim_beetle_emerging"},
                        {"funPlay", "rabbit_anim_beetle_run"},
                        {"idleTap", "rabbit_anim_idle_tap"},
                        {"walk", "rabbit_anim_run"}};
    // The chain after the meal speaks twice: one line on "startAbilityToWalk" and another on
    // "abilityToWalk".
    r.voiceSounds = {{"goodMorning", "rabbit_good_morning"},
                     {"wakeUp", "rabbit_wake_up"},
                     {"eating", "rabbit_eat"},
                     {"startAbilityToWalk", "rabbit_ability_walk"},
                     {"abilityToWalk", "rabbit_ability_walk2"},
                     {"walking", "rabbit_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "sheep";
    // Each extended zone directly follows its plain one here, while the cat lists its plain food
    // zones first. Order is checked, so don't carry one layout over to the other.
    r.zoneTypes = {"animal",       "wake", "secondFood", "secondFoodExtended", "food", "foodExtended", "care",
                   "careExtended", "walk", "fun"};
    r.helpTypes = {"wake", "food", "secondFood", "care", "walk"};
    r.hintedSpotTypes = {"wake", "food", "secondFood", "care", "walk"};
    // The names begin with "ram", not "sheep". The line for "sleep2" is the one a seeded fault
    // leaves without a step.
    r.locationSounds = {{"sleep", "ram_anim_sleep1"},
                        {"sleep2", "ram_anim_sleep2"},
                        {"wakeUp", "ram_anim_open_eyes"},
                        {"eating", "ram_anim_hayfork"},
                        {"foodTap", "ram_anim_hayfork_tap"},
                        {"secondEating", "ram_anim_water"},
                        {"secondFoodTap", "ram_anim_water_tap"},
                        {"care", "ram_anim_scissors"},
                        {"careTap", "ram_anim_scissors_tap"},
                        {"abilityToWalk", "ram_anim_open_door"},
                        {"walk", "ram_anim_run"},
                        {"fun", "ram_anim_horseshoe"}};
    r.voiceSounds = {
        {"goodMorning", "ram_good_morning"}, {"wakeUp", "ram_wake_up"}, {"eating", "ram_eat"},
        {"secondEating", "ram_eat2"},        {"care", "ram_care"},      {"abilityToWalk", "ram_ability_walk"}};
    all.push_back(std::move(r));
  }
  {
    AnimalRules r;
    r.animal = "spider";
    r.zoneTypes = {"animal", "food", "secondFood", "thirdFood", "fourthFood", "fun", "wake"};
    // "thirdFood" comes before "secondFood" in the file's spots, while the hinted list below
    // counts in the natural order. The tests swap the third and fourth spots to prove that the
    // order is held.
    r.helpTypes = {"animal", "wake", "food", "thirdFood", "secondFood", "fourthFood"};
    r.hintedSpotTypes = {"wake", "animal", "food", "secondFood", "thirdFood", "fourthFood"};
    // This is the key, not the scenario. A scenario of the same name exists below, but its steps
    // play "butterflyFlight" and "butterflyFlying", so the key itself can stay empty.
    r.emptyTimelineKeys = {"abilityToWalk"};
    // The tap has two parts, and both keys have a sound below. After them the spider goes back to
    // sleep.
    r.shapes["sleepTap"] = "sleepTap, sleepTap2, -> sleep";               // ours
    r.shapes["idleTap"] = "idleTap, idleTap2, -> idle";                   // ours
    // The first of four sets of the same build: the idle loops, a tap plays one clip and returns
    // to it, and eating leads to the "Sun" scenario, which rests for good. Nothing leads back from
    // there to the idle loop.
    r.shapes["foodIdle"] = "loop foodIdle";                               // ours
    r.shapes["foodTap"] = "foodTap, -> foodIdle";                         // ours
    r.shapes["eating"] = "eating, -> foodSun";                            // ours
    r.shapes["foodSun"] = "idle foodSun";                                 // ours
    r.shapes["secondFoodIdle"] = "loop secondFoodIdle";                   // ours
    r.shapes["secondFoodTap"] = "secondFoodTap, -> secondFoodIdle";       // ours
    r.shapes["secondEating"] = "secondEating, -> secondFoodSun";          // ours
    r.shapes["secondFoodSun"] = "idle secondFoodSun";                     // ours
    r.shapes["thirdFoodIdle"] = "loop thirdFoodIdle";                     // ours
    r.shapes["thirdFoodTap"] = "thirdFoodTap, -> thirdFoodIdle";          // ours
    r.shapes["thirdEating"] = "thirdEating, -> thirdFoodSun";             // ours
    r.shapes["thirdFoodSun"] = "idle thirdFoodSun";                       // ours
    r.shapes["fourthFoodIdle"] = "loop fourthFoodIdle";                   // ours
    r.shapes["fourthFoodTap"] = "fourthFoodTap, -> fourthFoodIdle";       // ours
    r.shapes["fourthEating"] = "fourthEating, -> fourthFoodSun";          // ours
    r.shapes["fourthFoodSun"] = "idle fourthFoodSun";                     // ours
    // Ends in a loop, so the butterfly keeps flying until another scenario is started.
    r.shapes["abilityToWalk"] = "butterflyFlight, loop butterflyFlying";  // ours
    // The sound for "walk" has the animal's name twice at its start; the text must match the data
    // file as it is.
    r.locationSounds = {{"sleep", "spider_anim_sleep_part1"},        {"sleep2", "spider_anim_sleep_part2"},
                        {"sleepTap", "spider_anim_sleep_tap_part1"}, {"sleepTap2", "spider_anim_sleep_tap_part2"},
                        {"idleSecondTap", "spider_anim_idle_tap2"},  {"wakeUp", "spider_anim_open_eyes"},
                        {"eating", "spider_anim_cloud1_sun"},        {"secondEating", "spider_anim_cloud2_sun"},
                        {"thirdEating", "spider_anim_cloud3_sun"},   {"fourthEating", "spider_anim_cloud4_sun"},
                        {"walk", "spider_spider_anim_run1"},         {"fun", "spider_anim_umbrella_idle1"}};
    // Both parts of the idle tap speak, each with its own line.
    r.voiceSounds = {{"goodMorning", "spider_good_morning"},
                     {"wakeUp", "spider_wake_up"},
                     {"idleTap", "spider_tap"},
                     {"idleTap2", "spider_butterfly"},
                     {"walk", "spider_walk"}};
    all.push_back(std::move(r));
  }
  return all;
}

}  // namespace

// A local static is built on the first call, exactly once even with several threads, and so is
// ready whenever a caller needs it, even during start-up. The vector is const afterwards, so
// pointers to its entries stay valid.
const std::vector<AnimalRules>& AnimalRules::all() {
  static const std::vector<AnimalRules> rules = buildAnimalRules();
  return rules;
}

// Goes through the entries one by one and compares the whole name with case, so "pigCow" is found
// and "pigcow" gives null. Callers must check for null; a pointer found is good for the whole run.
const AnimalRules* AnimalRules::of(std::string_view animal) {
  for (const AnimalRules& rules : all())
    if (rules.animal == animal) return &rules;
  return nullptr;
}

const AnimalRules* AnimalRules::ofData(std::string_view dataName) {
  constexpr std::string_view SUFFIX = "Data";
  // The length test refuses a bare "Data", which would leave an empty animal name. A name without
  // the ending is refused as well, so "cat" alone finds nothing here.
  if (dataName.size() <= SUFFIX.size() || !dataName.ends_with(SUFFIX)) return nullptr;
  // "catData" has 7 characters, less 4 leaves "cat". A name with the right ending but no entry,
  // such as "choiceAnimalsData", becomes "choiceAnimals" and comes back as null from of().
  return of(dataName.substr(0, dataName.size() - SUFFIX.size()));
}

}  // namespace game
