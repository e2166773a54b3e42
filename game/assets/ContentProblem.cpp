/*
 * Gives content problems their printed form and tells whether a list holds one of a given rule.
 * The stream operator builds on ruleName(), as do the trace lines of AnimalData::parse, so a
 * changed name shows in both.
 */
#include "game/assets/ContentProblem.h"

#include <algorithm>

namespace game {

// Returns string literals, so the pointer is valid for the whole run and needs no freeing. The
// switch has no default, which lets a compiler that checks enum switches point at a rule added
// without a name here.
const char* ruleName(ContentRule rule) {
  switch (rule) {
    case ContentRule::TopLevel:
      return "TopLevel";
    case ContentRule::ZoneForm:
      return "ZoneForm";
    case ContentRule::SpotForm:
      return "SpotForm";
    case ContentRule::ZoneOrder:
      return "ZoneOrder";
    case ContentRule::SpotOrder:
      return "SpotOrder";
    case ContentRule::ZoneOverlap:
      return "ZoneOverlap";
    case ContentRule::FixedPlacement:
      return "FixedPlacement";
    case ContentRule::LocationSounds:
      return "LocationSounds";
    case ContentRule::VoiceSounds:
      return "VoiceSounds";
    case ContentRule::NameForm:
      return "NameForm";
    case ContentRule::UnplayedSound:
      return "UnplayedSound";
    case ContentRule::MissingScenario:
      return "MissingScenario";
    case ContentRule::DuplicateScenario:
      return "DuplicateScenario";
    case ContentRule::StepForm:
      return "StepForm";
    case ContentRule::StepKey:
      return "StepKey";
    case ContentRule::EmptyTimeline:
      return "EmptyTimeline";
    case ContentRule::EmptyTimelineKey:
      return "EmptyTimelineKey";
    case ContentRule::UnusedTimeline:
      return "UnusedTimeline";
    case ContentRule::JumpCycle:
      return "JumpCycle";
    case ContentRule::Shape:
      return "Shape";
    case ContentRule::WaitingKey:
      return "WaitingKey";
    case ContentRule::ReactionKey:
      return "ReactionKey";
    case ContentRule::IdleStep:
      return "IdleStep";
    case ContentRule::WalkEnds:
      return "WalkEnds";
    case ContentRule::FunZone:
      return "FunZone";
    case ContentRule::HelpSpot:
      return "HelpSpot";
    case ContentRule::MissingFile:
      return "MissingFile";
    case ContentRule::MissingKey:
      return "MissingKey";
    case ContentRule::ExtraKey:
      return "ExtraKey";
    case ContentRule::EmptyText:
      return "EmptyText";
    case ContentRule::EnglishText:
      return "EnglishText";
    case ContentRule::EnglishOnly:
      return "EnglishOnly";
    case ContentRule::Untranslated:
      return "Untranslated";
    case ContentRule::LoadingDots:
      return "LoadingDots";
  }
  // Reached only by a value outside the cases; the result is thus never null and can be joined to
  // a string as it is.
  return "?";
}

// Stops at the first match; an empty list gives false.
bool hasRule(const std::vector<ContentProblem>& problems, ContentRule rule) {
  return std::any_of(problems.begin(), problems.end(), [rule](const ContentProblem& p) { return p.rule == rule; });
}

// Each problem ends its own line, for example "[ZoneForm] catData: zone ... has no area" after two
// spaces; an empty list writes nothing.
std::ostream& operator<<(std::ostream& out, const std::vector<ContentProblem>& problems) {
  for (const ContentProblem& p : problems) out << "  [" << ruleName(p.rule) << "] " << p.detail << "\n";
  return out;
}

}  // namespace game
