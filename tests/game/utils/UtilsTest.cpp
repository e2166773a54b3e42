/*
 * Pins down how loosely typed records are read: which values count as missing, how texts and
 * numbers convert, and when the caller's default steps in. The getters differ on purpose-built
 * edge cases such as 0, an empty text and NaN, so one cannot stand in for another. Records come
 * either as Value, whose objects and arrays are shared between copies, or directly as nlohmann
 * JSON, and both forms are expected to read alike. The last tests cover searching and filtering
 * arrays, and taking an image off its parent without losing its texture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/display/Container.h"
#include "engine/display/DisposalQueue.h"
#include "engine/display/Image.h"
#include "game/utils/Utils.h"

using namespace game;

namespace {
// Parses the text and converts it to a Value; malformed JSON throws and so fails the test that
// uses it.
Value record(const char* json) { return Value::fromJson(nlohmann::json::parse(json)); }
}  // namespace

// A falsy value gives the default, but a text that is no number gives 0 even when the default is
// 5. Wrapping keeps the low 32 bits as a signed number: 4294967297 is 2^32 + 1 and becomes 1,
// while 2147483648 is 2^31 and becomes -2147483648.
TEST(UtilsGetters, IntGetterTreatsFalsyAsMissingAndWrapsToThirtyTwoBits) {
  struct Case {
    const char* json;
    int defaultValue;
    int expected;
  } cases[] = {
      {R"({"v": "10"})", 0, 10},      {R"({"v": "0"})", 7, 0},           // the text "0" is not falsy
      {R"({"v": 0})", 20, 20},        {R"({})", 20, 20},                 // 0 and missing give the default
      {R"({"v": 2.7})", 0, 2},        {R"({"v": -2.7})", 0, -2},         // cut toward zero
      {R"({"v": -1})", 0, -1},        {R"({"v": 4294967297})", 0, 1},    // wrapped modulo 2^32
      {R"({"v": 2147483648})", 0, -2147483648}, {R"({"v": "abc"})", 5, 0},  // a text that is no number
      {R"({"v": true})", 0, 1},       {R"({"v": null})", 3, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utils::getIntPropertyFromObject(record(c.json), "v", c.defaultValue), c.expected) << c.json;

  Value nan = Value::object();
  nan.set("v", std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(Utils::getIntPropertyFromObject(nan, "v", 9), 9);  // NaN is falsy
  Value inf = Value::object();
  inf.set("v", std::numeric_limits<double>::infinity());
  // Infinity is truthy, so the default 9 is not used; it converts to 0.
  EXPECT_EQ(Utils::getIntPropertyFromObject(inf, "v", 9), 0);  // no undefined conversion
  // A null record is accepted and reads as one without the property.
  EXPECT_EQ(Utils::getIntPropertyFromObject(Value(), "v", 4), 4);
}

// The boolean getter uses its default only for a missing property here: a present 0 or empty text
// is false even when the default is true.
TEST(UtilsGetters, BooleanNumberAndStringGetters) {
  EXPECT_FALSE(Utils::getBooleanPropertyFromObject(record(R"({"v": false})"), "v", true));
  EXPECT_TRUE(Utils::getBooleanPropertyFromObject(record(R"({})"), "v", true));
  EXPECT_TRUE(Utils::getBooleanPropertyFromObject(record(R"({"v": "false"})"), "v", false));  // a non-empty text
  EXPECT_FALSE(Utils::getBooleanPropertyFromObject(record(R"({"v": ""})"), "v", true));
  EXPECT_FALSE(Utils::getBooleanPropertyFromObject(record(R"({"v": 0})"), "v", true));

  // Unlike the integer getter, this one keeps a present 0 instead of giving the default.
  EXPECT_EQ(Utils::getNumberPropertyFromObject(record(R"({"v": 0})"), "v", -10), 0);
  EXPECT_EQ(Utils::getNumberPropertyFromObject(record(R"({})"), "v", -10), -10);
  EXPECT_EQ(Utils::getNumberPropertyFromObject(record(R"({"v": "12.5"})"), "v", 0), 12.5);
  // A text that is no number comes out as NaN, not as the default, so a caller has to expect it.
  EXPECT_TRUE(std::isnan(Utils::getNumberPropertyFromObject(record(R"({"v": "x"})"), "v", 0)));

  // For texts the default replaces falsy values again: both the empty text and the number 0 give
  // way to it.
  EXPECT_EQ(Utils::getStringPropertyFromObject(record(R"({"v": ""})"), "v", "center"), "center");
  EXPECT_EQ(Utils::getStringPropertyFromObject(record(R"({"v": 5})"), "v", ""), "5");
  EXPECT_EQ(Utils::getStringPropertyFromObject(record(R"({"v": true})"), "v", ""), "true");
  EXPECT_EQ(Utils::getStringPropertyFromObject(record(R"({"v": 0})"), "v", "d"), "d");
}

TEST(UtilsGetters, NumbersBecomeTextInPlainDecimalForm) {
  struct Case {
    double number;
    const char* text;
  } cases[] = {
      {100000, "100000"},        {5, "5"},           {-42, "-42"},     {1e21, "1000000000000000000000"},
      {0.1, "0.1"},              {2.5, "2.5"},       {-0.75, "-0.75"}, {0.0000001, "0.0000001"},
      {123456.789, "123456.789"}, {4294967296, "4294967296"},
  };
  for (const Case& c : cases) {
    Value record = Value::object();
    record.set("v", c.number);
    EXPECT_EQ(Utils::getStringPropertyFromObject(record, "v", ""), c.text) << c.text;
    // The same number read straight from JSON must give the same text as through a Value, with no
    // exponent in either.
    EXPECT_EQ(Utils::getStringPropertyFromObject(nlohmann::json{{"v", c.number}}, "v", ""), c.text) << c.text;
  }
  // Integers from a data file read as they stand, also past six digits.
  EXPECT_EQ(Utils::getStringPropertyFromObject(nlohmann::json::parse(R"({"v": 1000000})"), "v", ""), "1000000");
  // Every finite double fits, the smallest and the largest too.
  EXPECT_EQ(Value(std::numeric_limits<double>::max()).toString().size(), 309u);
  // The smallest double is about 4.9e-324, so its plain form is a long run of zeros after the
  // point; only the start is compared.
  EXPECT_EQ(Value(-std::numeric_limits<double>::denorm_min()).toString().substr(0, 4), "-0.0");
  // Negative zero loses its sign in the text.
  EXPECT_EQ(Value(-0.0).toString(), "0");
}

TEST(UtilsGetters, JsonRecordsReadLikeValues) {
  const auto json = nlohmann::json::parse(R"({"frame": "10", "leading": 0, "flag": "false", "steps": {}})");
  EXPECT_EQ(Utils::getIntPropertyFromObject(json, "frame", 0), 10);
  EXPECT_EQ(Utils::getIntPropertyFromObject(json, "leading", 20), 20);
  EXPECT_TRUE(Utils::getBooleanPropertyFromObject(json, "flag", false));
  // An empty {} is an object and not an array, so the JSON getter, called here without a fallback,
  // returns null.
  EXPECT_EQ(Utils::getArrayPropertyFromObject(json, "steps"), nullptr);
}

TEST(UtilsGetters, ObjectAndArrayGettersReturnTheVeryProperty) {
  Value steps = Value::array();
  Value holder = Value::object();
  holder.set("steps", steps);
  holder.set("notArray", Value::object());
  Value fallback = Value::array();
  // sameAs checks identity, not equal content: steps and fallback are both empty arrays, and only
  // identity tells them apart.
  EXPECT_TRUE(Utils::getArrayPropertyFromObject(holder, "steps", fallback).sameAs(steps));  // empty, but itself
  EXPECT_TRUE(Utils::getArrayPropertyFromObject(holder, "notArray", fallback).sameAs(fallback));
  Value data = Utils::getObjPropertyFromObject(holder, "notArray", Value::object());
  data.set("action", "show");  // shared: the record sees the change
  EXPECT_EQ(holder.get("notArray").get("action").asString(), "show");
}

TEST(UtilsArrays, FindAndUnique) {
  const Value list = record(R"([{"id": 1}, {"name": "a"}, {"name": "b", "n": 1}, {"name": "b", "n": 2}])");
  // Two entries are named "b"; n = 1 shows that the first match wins. The entry without a name is
  // passed over.
  EXPECT_EQ(Utils::getObjectByPropertyFromArray(list, "name", "b", Value()).get("n").asNumber(), 1);
  EXPECT_TRUE(Utils::getObjectByPropertyFromArray(list, "id", "1", Value()).has("id"));  // 1 equals "1"
  EXPECT_TRUE(Utils::getObjectByPropertyFromArray(list, "name", "z", Value()).isNull());
  EXPECT_TRUE(Utils::getObjectByPropertyFromArray(Value(), "name", "b", Value()).isNull());

  // The result holds what the first array has and the second lacks. Duplicates within the first
  // array stay, so "cat" comes out twice and "dog" not at all.
  const Value unique = Utils::returnUniqueArray(record(R"(["cat", "dog", "cat"])"), record(R"(["dog"])"));
  ASSERT_EQ(unique.size(), 2u);
  EXPECT_EQ(unique.at(0).asString(), "cat");
  EXPECT_EQ(unique.at(1).asString(), "cat");
}

// Removal disposes the image, but the texture may be shared with other images and must survive it.
TEST(UtilsRelease, RemovingAnImageKeepsTheStoresTexture) {
  auto texture = engine::Texture::solid(8, 8, 0xFFFFFFFF);
  auto parent = std::make_shared<engine::Container>();
  auto image = std::make_shared<engine::Image>(texture);
  parent->addChild(image);
  Utils::removeDisplayObjectFromParent(image.get());
  Utils::removeDisplayObjectFromParent(image.get());  // twice is harmless
  Utils::removeDisplayObjectFromParent(nullptr);
  EXPECT_EQ(parent->numChildren(), 0);
  EXPECT_TRUE(image->isDisposed());
  EXPECT_FALSE(texture->isEmpty());  // still usable by the next image
  engine::DisposalQueue::flush();
}
