/*
 * Turns a rating state into a lowercase word and back.
 */
#include "engine/rating/RatingService.h"

namespace engine {

const char* ratingStateName(RatingState state) {
  switch (state) {
    case RatingState::Later: return "later";
    case RatingState::Declined: return "declined";
    case RatingState::Rated: return "rated";
    case RatingState::None: break;
  }
  return "none";
}

RatingState ratingStateFromName(const std::string& name) {
  // Compares against ratingStateName itself, so each word is spelled once; a new state must join
  // this list to be read back.
  for (RatingState state : {RatingState::Later, RatingState::Declined, RatingState::Rated})
    if (name == ratingStateName(state)) return state;
  return RatingState::None;
}

}  // namespace engine
