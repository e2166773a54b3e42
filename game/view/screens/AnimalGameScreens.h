#pragma once
// The names of the fourteen animals' game screens. Every pair is the one animal screen, laid out
// and voiced by the animal's row of the animal table: nothing of a screen differs in code.
#include "game/view/screens/AnimalGameScreen.h"

namespace game {

using BeeGameScreenTemplate = AnimalGameScreenTemplate;
using BeeGameScreen = AnimalGameScreen;
using ButterflyGameScreenTemplate = AnimalGameScreenTemplate;
using ButterflyGameScreen = AnimalGameScreen;
using CatGameScreenTemplate = AnimalGameScreenTemplate;
using CatGameScreen = AnimalGameScreen;
using DogGameScreenTemplate = AnimalGameScreenTemplate;
using DogGameScreen = AnimalGameScreen;
using FishGameScreenTemplate = AnimalGameScreenTemplate;
using FishGameScreen = AnimalGameScreen;
using FrogGameScreenTemplate = AnimalGameScreenTemplate;
using FrogGameScreen = AnimalGameScreen;
using HamsterGameScreenTemplate = AnimalGameScreenTemplate;
using HamsterGameScreen = AnimalGameScreen;
using LadybugGameScreenTemplate = AnimalGameScreenTemplate;
using LadybugGameScreen = AnimalGameScreen;
using MouseGameScreenTemplate = AnimalGameScreenTemplate;
using MouseGameScreen = AnimalGameScreen;
using PeckerGameScreenTemplate = AnimalGameScreenTemplate;
using PeckerGameScreen = AnimalGameScreen;
using PigCowGameScreenTemplate = AnimalGameScreenTemplate;
using PigCowGameScreen = AnimalGameScreen;
using RabbitGameScreenTemplate = AnimalGameScreenTemplate;
using RabbitGameScreen = AnimalGameScreen;
using SheepGameScreenTemplate = AnimalGameScreenTemplate;
using SheepGameScreen = AnimalGameScreen;
using SpiderGameScreenTemplate = AnimalGameScreenTemplate;
using SpiderGameScreen = AnimalGameScreen;

}  // namespace game
