#pragma once
// A small, strict reader for tag-and-attribute XML such as a bitmap-font description: it
// returns every element's tag with its attributes in document order and checks that the
// document is well formed (one root, balanced tags, quoted attributes, known entities).
// Text content, CDATA and DOCTYPE are not part of such files and are refused, and so is a tag
// with more than MAX_ATTRIBUTES attributes.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct XmlTag {
  std::string name;
  int depth = 0;  // 0 for the root element
  std::vector<std::pair<std::string, std::string>> attributes;  // values with entities resolved

  const std::string* attribute(std::string_view key) const;  // nullptr when absent
};

class XmlTagReader {
 public:
  static constexpr std::size_t MAX_ATTRIBUTES = 64;

  // False (and a message with the byte offset in error) when the text is not well formed.
  static bool read(std::string_view text, std::vector<XmlTag>& tags, std::string& error);
};

}  // namespace engine
