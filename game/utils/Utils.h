#pragma once
// Typed reads out of the app's untyped records (where numbers may stand as texts), look-ups
// in arrays of records, and the release of display objects. Every optional field of a
// parameter object is read through one of these getters with its default.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/utils/Value.h"

namespace engine {
class DisplayObject;
}

namespace game {

class Utils {
 public:
  // Missing or null gives the default; otherwise the truth value (the text "false" is true).
  static bool getBooleanPropertyFromObject(const Value& obj, std::string_view name, bool defaultValue);
  // Falsy gives the default (so 0 does); otherwise the number cut toward zero and wrapped into
  // 32 bits. A text that is no number, NaN and the infinities give 0.
  static std::int32_t getIntPropertyFromObject(const Value& obj, std::string_view name, std::int32_t defaultValue);
  // Missing or null gives the default (0 gives 0); a text that is no number gives NaN.
  static double getNumberPropertyFromObject(const Value& obj, std::string_view name, double defaultValue);
  // Falsy gives the default (so "" and 0 do); otherwise the property as text.
  static std::string getStringPropertyFromObject(const Value& obj, std::string_view name,
                                                 const std::string& defaultValue);
  // Falsy gives the default; otherwise the property itself (shared, not a copy).
  static Value getObjPropertyFromObject(const Value& obj, std::string_view name, const Value& defaultValue);
  // Falsy or not an array gives the default; otherwise the array itself (also when empty).
  static Value getArrayPropertyFromObject(const Value& obj, std::string_view name, const Value& defaultValue);

  // The same reads on parsed JSON data files.
  static bool getBooleanPropertyFromObject(const nlohmann::json& obj, std::string_view name, bool defaultValue);
  static std::int32_t getIntPropertyFromObject(const nlohmann::json& obj, std::string_view name,
                                               std::int32_t defaultValue);
  static double getNumberPropertyFromObject(const nlohmann::json& obj, std::string_view name, double defaultValue);
  static std::string getStringPropertyFromObject(const nlohmann::json& obj, std::string_view name,
                                                 const std::string& defaultValue);
  // nullptr stands for the default (falsy, or not an array).
  static const nlohmann::json* getArrayPropertyFromObject(const nlohmann::json& obj, std::string_view name);

  // The first element whose property equals value (a number equals its text form).
  static Value getObjectByPropertyFromArray(const Value& arr, std::string_view name, const Value& value,
                                            const Value& defaultValue);
  // The elements of a that b does not contain, in a's order (repeats kept).
  static Value returnUniqueArray(const Value& a, const Value& b);

  // Detaches and disposes a display object with its children. Textures are shared with
  // their stores, so releasing an image frees only the image's own share.
  static void removeDisplayObjectFromParent(engine::DisplayObject* object);
  // Tears a held display object down whole and forgets it: its own teardown (removeAll) where
  // it has one, then detached and disposed (freed at the end of the frame).
  template <class T>
  static void releaseDisplayObject(std::shared_ptr<T>& object) {
    if (!object) return;
    if constexpr (requires { object->removeAll(); }) object->removeAll();
    removeDisplayObjectFromParent(object.get());
    object.reset();
  }

  // The 32-bit conversion of the int getter, exposed for its users.
  static std::int32_t toInt32(double value);
};

}  // namespace game
