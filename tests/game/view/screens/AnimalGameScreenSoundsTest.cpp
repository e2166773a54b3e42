#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "game/GameGlobs.h"
#include "game/assets/AnimalData.h"
#include "game/core/processors/TimeProcessor.h"
#include "game/tools/MathMethods.h"
#include "tests/game/view/screens/AnimalScreenFixture.h"

using namespace game;

namespace {

constexpr int FRAME = support::GameLaunch::FRAME_MS;

class AnimalGameScreenSounds : public support::AnimalScreenFixture {
 protected:
  // Every draw of the game gives this number: chances and choices are fixed.
  static void drawAlways(double r) {
    RandomSource::set([r] { return r; });
  }
  // The animal's whole voice set, as a downloaded language would bring it.
  void loadVoicesOf(const std::string& animal) {
    std::vector<std::string> names;
    for (const auto& [key, sound] : AnimalData::of(animal + "Data")->voiceSounds) names.push_back(sound);
    loadVoices(names);
  }
  std::vector<std::string> voicesOf(const std::string& animal) {
    std::vector<std::string> names;
    for (const auto& [key, sound] : AnimalData::of(animal + "Data")->voiceSounds) names.push_back(sound);
    return names;
  }
  // Runs until that sound has been asked to play since a time (false after the cap).
  bool runUntilPlayed(const std::string& name, std::uint64_t since, int maxFrames = 1500) {
    return game.runUntil([&] { return playedAt(name, since) >= 0; }, maxFrames);
  }
  // A timed voice sounds on the first frame at or after its due time.
  static void expectDelay(std::int64_t at, std::uint64_t origin, std::uint32_t delay, const std::string& what) {
    EXPECT_GE(at, static_cast<std::int64_t>(origin + delay)) << what;
    EXPECT_LE(at, static_cast<std::int64_t>(origin + delay + 2 * FRAME)) << what;
  }
  // Whether every voice of the animal was faded at that moment.
  bool voicesFadedAt(const std::string& animal, std::int64_t at) {
    for (const std::string& voice : voicesOf(animal)) {
      const bool found = std::any_of(heard.begin(), heard.end(), [&](const support::HeardSound& h) {
        return h.isFade && h.name == voice && static_cast<std::int64_t>(h.ms) == at;
      });
      if (!found) return false;
    }
    return true;
  }
};

// How long each animal waits after its wake-up starts before it says good morning.
struct Greeting {
  const char* animal;
  std::uint32_t delayMs;
};
constexpr Greeting GREETINGS[] = {
    {"bee", 3000},    {"butterfly", 3000}, {"cat", 3500},    {"dog", 3000},   {"fish", 800},
    {"frog", 3000},   {"hamster", 2000},   {"ladybug", 4500}, {"mouse", 2000}, {"pecker", 800},
    {"pigCow", 2000}, {"rabbit", 3000},    {"sheep", 1000},  {"spider", 3500},
};

}  // namespace

// At the wake-up's start the wake-up prompt fades, and the greeting follows after the
// animal's delay, once; with voice prompts switched off too (the cat stands for all there).
TEST_F(AnimalGameScreenSounds, TheGreetingFollowsTheWakeUpAfterTheAnimalsDelay) {
  drawAlways(0.99);  // hints stay silent
  const auto expectGreeting = [&](const Greeting& g, bool prompts) {
    SCOPED_TRACE(std::string(g.animal) + (prompts ? " prompts on" : " prompts off"));
    const AnimalDataPtr data = AnimalData::of(std::string(g.animal) + "Data");
    ASSERT_NE(data, nullptr);
    const std::string greeting = *AnimalData::soundOf(data->voiceSounds, "goodMorning");
    const std::string wakeUp = *AnimalData::soundOf(data->voiceSounds, "wakeUp");
    const std::string openEyes = *AnimalData::soundOf(data->locationSounds, "wakeUp");  // marks the step's start
    loadVoicesOf(g.animal);
    GameGlobs::setIsVoiceHelpsEnabled(prompts);
    const std::uint64_t opened = now();
    ASSERT_NE(open(g.animal), nullptr);
    tapZone("wake");
    ASSERT_TRUE(runUntilPlayed(openEyes, opened));
    const std::uint64_t woke = static_cast<std::uint64_t>(playedAt(openEyes, opened));
    const auto faded = fadedSince(woke);
    EXPECT_NE(std::find(faded.begin(), faded.end(), wakeUp), faded.end());
    ASSERT_TRUE(runUntilPlayed(greeting, woke));
    expectDelay(playedAt(greeting, woke), woke, g.delayMs, greeting);
    const auto played = playedSince(opened);
    EXPECT_EQ(std::count(played.begin(), played.end(), greeting), 1);
    ASSERT_TRUE(leave());
  };
  for (const Greeting& g : GREETINGS) expectGreeting(g, true);
  for (const Greeting& g : GREETINGS)
    if (std::string_view(g.animal) == "cat") expectGreeting(g, false);
  GameGlobs::setIsVoiceHelpsEnabled(true);
}

// The first hint comes 6000 ms after the first sleep step starts; its voice is spoken when the
// prompt chance passes (81 draws in 100), after every voice of the animal has been faded.
TEST_F(AnimalGameScreenSounds, AHintSpeaksItsVoiceByChance) {
  struct Case {
    double draw;
    bool prompts;
    bool spoken;
  } cases[] = {{0.80, true, true}, {0.81, true, false}, {0.0, false, false}};
  loadVoicesOf("cat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    drawAlways(c.draw);
    GameGlobs::setIsVoiceHelpsEnabled(c.prompts);
    const std::uint64_t opened = now();
    ASSERT_NE(open("cat"), nullptr);
    const std::uint64_t asleep = static_cast<std::uint64_t>(playedAt("cat_anim_sleep", opened));
    ASSERT_TRUE(game.runUntil([&] { return location()->helpParticles()->spot() != nullptr; }, 600));
    EXPECT_EQ(location()->helpParticles()->spot()->type, "wake");
    const std::uint64_t hinted = now();
    EXPECT_GE(hinted, asleep + AnimalLocation::HELP_TIMEOUT_ASLEEP);
    EXPECT_LE(hinted, asleep + AnimalLocation::HELP_TIMEOUT_ASLEEP + 2 * FRAME);
    const std::int64_t spoken = playedAt("cat_wake_up", asleep);
    EXPECT_EQ(spoken >= 0, c.spoken);
    if (spoken >= 0) { EXPECT_TRUE(voicesFadedAt("cat", spoken)); }
    ASSERT_TRUE(leave());
  }
}

// A hint for a key without a voice of its own speaks the voice it stands for; a hint whose
// action has no voice is silent. The first awake hint comes 4000 ms after the idle starts; the
// draw picks the hinted action among those not done yet, and passes the prompt chance.
TEST_F(AnimalGameScreenSounds, AHintSpeaksTheVoiceItsKeyStandsFor) {
  struct Case {
    const char* animal;
    double draw;
    const char* voice;  // nullptr: silent
  } cases[] = {
      {"fish", 0.80, "fish_tap"},        // "thirdIdleTap", the last of four not done
      {"hamster", 0.80, "hamster_eat"},  // "thirdEating", the last of five
      {"pecker", 0.50, nullptr},         // "secondEating", the middle of three: no voice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animal);
    drawAlways(c.draw);
    loadVoicesOf(c.animal);
    ASSERT_NE(open(c.animal), nullptr);
    ASSERT_TRUE(wakeUp());
    const std::uint64_t idle = now();
    game.runUntil([&] { return now() >= idle + AnimalLocation::HELP_TIMEOUT_AWAKE + 2 * FRAME; });
    std::vector<std::string> voices;  // the prompts, without the location sounds and the greeting
    const AnimalDataPtr data = AnimalData::of(std::string(c.animal) + "Data");
    for (const std::string& name : playedSince(idle)) {
      const bool isLocationSound = std::any_of(data->locationSounds.begin(), data->locationSounds.end(),
                                               [&](const auto& entry) { return entry.second == name; });
      if (!isLocationSound && name.find("good_morning") == std::string::npos) voices.push_back(name);
    }
    if (c.voice)
      EXPECT_EQ(voices, std::vector<std::string>{c.voice});
    else
      EXPECT_TRUE(voices.empty());
    if (!c.voice) {
      ASSERT_NE(location()->helpParticles()->spot(), nullptr);  // the hint did come
      EXPECT_EQ(location()->helpParticles()->spot()->type, "secondFood");
    }
    ASSERT_TRUE(leave());
  }
}

// A necessary action other than the wake-up may earn a compliment 1000 ms after its step
// starts (51 draws in 100). It is skipped for good while any voice of the animal is still
// registered as playing, and it does not ask the voice-prompt switch.
TEST_F(AnimalGameScreenSounds, ComplimentsFollowNecessaryActionsByChanceUnlessAVoiceSounds) {
  struct Case {
    const char* label;
    double draw;
    bool greetingEnded;
    bool prompts;
    const char* compliment;  // nullptr: none
  } cases[] = {
      {"chance passes", 0.50, true, true, "very_good"},  // the draw also picks the third name
      {"chance fails", 0.51, true, true, nullptr},
      {"the greeting still sounds", 0.50, false, true, nullptr},
      {"voice prompts off", 0.50, true, false, "very_good"},
  };
  loadVoicesOf("cat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    drawAlways(c.draw);
    GameGlobs::setIsVoiceHelpsEnabled(c.prompts);
    const std::uint64_t opened = now();
    ASSERT_NE(open("cat"), nullptr);
    ASSERT_TRUE(wakeUp());
    tapZone("food");
    ASSERT_TRUE(runUntilPlayed("cat_good_morning", opened));
    if (c.greetingEnded) endSounds();
    ASSERT_TRUE(runUntilPlayed("cat_anim_wiskas", opened));  // the eating step starts
    const std::uint64_t eating = static_cast<std::uint64_t>(playedAt("cat_anim_wiskas", opened));
    game.runUntil([&] { return now() >= eating + 1000 + 2 * FRAME; });
    if (!c.greetingEnded) endSounds();  // a skipped compliment is not tried again
    game.runMs(1500);
    std::vector<std::string> compliments;
    for (const std::string& name : playedSince(eating))
      if (name == "well_done" || name == "wonderful" || name == "very_good" || name == "great")
        compliments.push_back(name);
    if (c.compliment) {
      ASSERT_EQ(compliments, std::vector<std::string>{c.compliment});
      expectDelay(playedAt(c.compliment, eating), eating, AnimalGameScreen::COMPLIMENT_DELAY_MS, c.compliment);
    } else {
      EXPECT_TRUE(compliments.empty());
    }
    ASSERT_TRUE(leave());
  }
}

// Leaving half a second after two necessary actions: neither compliment nor the pending
// greeting is heard afterwards, and no timer of the screen is left. Two necessary steps cannot
// be tapped within a second, so the location's own player starts them.
TEST_F(AnimalGameScreenSounds, NothingIsHeardAfterLeavingWithVoicesPending) {
  drawAlways(0.0);  // every chance passes
  loadVoicesOf("cat");
  const std::size_t pendingBefore = TimeProcessor::size();
  const std::uint64_t opened = now();
  ASSERT_NE(open("cat"), nullptr);
  tapZone("wake");
  ASSERT_TRUE(runUntilPlayed("cat_anim_open_eyes", opened));  // the greeting is pending
  location()->animalAnimation()->playScenario("eating");
  location()->animalAnimation()->playScenario("secondEating");
  game.runMs(500);
  const std::uint64_t left = now();
  tapBack();
  EXPECT_EQ(TimeProcessor::size(), pendingBefore);
  ASSERT_TRUE(game.runUntilOverlayGone());
  game.runMs(5000);
  EXPECT_EQ(timesPlayed("click"), 1);
  EXPECT_TRUE(animalSoundsSince("cat", left).empty());
}

// Each animal's step triggers, as its row gives them: at once or after a delay, with or without
// fading the other voices first, at every start or once a show; all silent while voice prompts
// are off. The steps are started on the location's own player, twice where it matters.
TEST_F(AnimalGameScreenSounds, EachAnimalsStepTriggersSpeakItsLines) {
  struct Case {
    const char* animal;
    const char* scenario;
    int starts;
    const char* fromStep;  // the step whose start the delay counts from
    const char* voice;
    std::uint32_t delay;
    int times;  // 0: silent
    bool fadesFirst;
    bool prompts = true;
    double draw = 0.99;
  } cases[] = {
      {"cat", "abilityToWalk", 2, "abilityToWalk", "cat_ability_walk", 0, 2, true},
      {"dog", "abilityToWalk", 2, "abilityToWalk", "dog_ability_walk", 0, 1, true},
      {"sheep", "abilityToWalk", 2, "abilityToWalk", "ram_ability_walk", 0, 1, true},
      {"mouse", "abilityToWalk", 2, "abilityToWalk", "mouse_walk", 0, 2, false},
      {"pigCow", "abilityToWalk", 2, "abilityToWalk", "pig_ability_walk", 0, 1, false},
      {"rabbit", "eating", 1, "startAbilityToWalk", "rabbit_ability_walk", 0, 1, false},
      {"rabbit", "abilityToWalk", 1, "abilityToWalk", "rabbit_ability_walk2", 1500, 1, false},
      {"rabbit", "walk", 1, "walk", "rabbit_walk", 4500, 1, false},
      {"bee", "walk", 1, "walk", "bee_walk", 4000, 1, false},
      {"butterfly", "walk", 1, "walk", "caterpillar_walk", 4500, 1, false},
      {"pecker", "walk", 1, "walkStart", "pecker_run", 800, 1, false},
      {"spider", "idleTap", 1, "idleTap2", "spider_butterfly", 2000, 1, false},
      {"spider", "walk", 1, "walk", "spider_walk", 0, 1, true, true, 0.80},  // the prompt's chance
      {"spider", "walk", 1, "walk", "spider_walk", 0, 0, false, true, 0.81},
      {"cat", "abilityToWalk", 1, "abilityToWalk", "cat_ability_walk", 0, 0, false, false},
      {"rabbit", "abilityToWalk", 1, "abilityToWalk", "rabbit_ability_walk2", 1500, 0, false, false},
      {"bee", "walk", 1, "walk", "bee_walk", 4000, 0, false, false},
      {"spider", "idleTap", 1, "idleTap2", "spider_butterfly", 2000, 0, false, false},
      {"spider", "walk", 1, "walk", "spider_walk", 0, 0, false, false, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.animal) + " " + c.scenario + (c.prompts ? "" : " prompts off"));
    drawAlways(c.draw);
    GameGlobs::setIsVoiceHelpsEnabled(c.prompts);
    loadVoicesOf(c.animal);
    ASSERT_NE(open(c.animal), nullptr);
    const std::uint64_t started = now();
    for (int i = 0; i < c.starts; ++i) location()->animalAnimation()->playScenario(c.scenario);
    ASSERT_TRUE(runUntilState(c.fromStep));
    const std::uint64_t origin = now();
    game.runUntil([&] { return now() >= origin + c.delay + 3 * FRAME; });
    const auto played = playedSince(started);
    EXPECT_EQ(static_cast<int>(std::count(played.begin(), played.end(), c.voice)), c.times);
    if (c.times > 0) {
      const std::int64_t at = playedAt(c.voice, started);
      expectDelay(at, origin, c.delay, c.voice);
      EXPECT_EQ(voicesFadedAt(c.animal, at), c.fadesFirst);
    }
    ASSERT_TRUE(leave());
  }
  GameGlobs::setIsVoiceHelpsEnabled(true);
}

// The once-a-show ability voice is spoken again at the next show.
TEST_F(AnimalGameScreenSounds, TheAbilityVoiceLatchLastsOneShow) {
  drawAlways(0.99);
  loadVoicesOf("sheep");
  for (int show = 1; show <= 2; ++show) {
    ASSERT_NE(open("sheep"), nullptr);
    for (int i = 0; i < 3; ++i) location()->animalAnimation()->playScenario("abilityToWalk");
    EXPECT_EQ(timesPlayed("ram_ability_walk"), show);
    ASSERT_TRUE(leave());
  }
}
