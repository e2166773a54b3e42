#pragma once
// The small dynamic value of the app's open key-value records (screen model data, gui
// events, parameter objects): null, Boolean, number, text, array, object or function.
// Arrays, objects and functions are shared by reference: a record handed from one owner to
// the next is the very same record, so a change by one is seen by the other.
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>
#include <vector>

namespace game {

class Value {
 public:
  using Array = std::vector<Value>;
  using Object = std::map<std::string, Value, std::less<>>;
  using Function = std::function<void()>;

  Value() = default;  // null (also what a missing key reads as)
  Value(std::nullptr_t) {}
  Value(bool v) : m_v(v) {}
  Value(int v) : m_v(static_cast<double>(v)) {}
  Value(double v) : m_v(v) {}
  Value(const char* v) : m_v(std::string(v)) {}
  Value(std::string v) : m_v(std::move(v)) {}
  Value(Function f) : m_v(std::make_shared<Function>(std::move(f))) {}

  static Value object();
  static Value array();
  static Value fromJson(const nlohmann::json& json);
  nlohmann::json toJson() const;  // functions become null

  bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
  bool isBool() const { return std::holds_alternative<bool>(m_v); }
  bool isNumber() const { return std::holds_alternative<double>(m_v); }
  bool isString() const { return std::holds_alternative<std::string>(m_v); }
  bool isArray() const { return std::holds_alternative<std::shared_ptr<Array>>(m_v); }
  bool isObject() const { return std::holds_alternative<std::shared_ptr<Object>>(m_v); }
  bool isFunction() const { return std::holds_alternative<std::shared_ptr<Function>>(m_v); }

  // Truth as the records use it: null, false, 0, NaN and "" are false; every object, array
  // and function (also an empty one) is true.
  bool truthy() const;
  // A number as the records read it: texts are parsed (a text that is no number is NaN,
  // blank text is 0), true is 1, null and false are 0, anything else NaN.
  double toNumber() const;
  // A text: numbers in their shortest decimal form ("5", "2.5"), true/false, "null".
  std::string toString() const;

  bool asBool() const { return isBool() && std::get<bool>(m_v); }
  double asNumber() const { return isNumber() ? std::get<double>(m_v) : 0; }
  const std::string& asString() const;

  // Objects: a missing key reads as null; set() makes a null value an object first.
  Value get(std::string_view key) const;
  bool has(std::string_view key) const;
  void set(const std::string& key, Value value);
  void erase(std::string_view key);
  Object* objectItems() const;  // nullptr when not an object

  // Arrays.
  Array* arrayItems() const;  // nullptr when not an array
  std::size_t size() const;
  Value at(std::size_t index) const;
  void push(Value value);

  // Functions: calls it when it is one.
  void call() const;

  // Identity for shared kinds, value for the rest.
  bool sameAs(const Value& other) const;

 private:
  std::variant<std::monostate, bool, double, std::string, std::shared_ptr<Array>, std::shared_ptr<Object>,
               std::shared_ptr<Function>>
      m_v;
};

}  // namespace game
