/*
 * Reads tag-only XML in one forward pass, building no tree. Parser::run() looks at what follows
 * each '<', keeps the names of the open elements on a stack to check nesting, and adds a tag to
 * the caller's list once its attributes are read. The helpers share one position, m_pos, and
 * report trouble by returning false, which is passed straight up so that the first error ends the
 * read. XmlTagReader::read() wraps this and leaves no partial list behind on failure.
 */
#include "engine/text/XmlTagReader.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Every byte of a multi-byte UTF-8 character is 0x80 or more, so names in other scripts pass
// whole, without being decoded.
bool isNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}
bool isNameChar(char c) { return isNameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }

// Made for one run(): it holds a view of the text and a reference to the caller's list, so both
// must outlive it.
class Parser {
 public:
  Parser(std::string_view text, std::vector<XmlTag>& tags) : m_text(text), m_tags(tags) {}

  bool run() {
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;  // byte-order mark
    std::vector<std::string> open;
    bool rootSeen = false;
    while (true) {
      skipSpace();
      if (m_pos >= m_text.size()) break;
      if (m_text[m_pos] != '<') return fail("text outside a tag");
      if (startsWith("<?")) {
        if (!skipPast("?>")) return fail("unterminated processing instruction");
      } else if (startsWith("<!--")) {
        if (!skipPast("-->")) return fail("unterminated comment");
      } else if (startsWith("<!")) {
        // Comments also begin with "<!", so their branch has to stay ahead of this one.
        return fail("DOCTYPE and CDATA are not supported");
      } else if (startsWith("</")) {
        m_pos += 2;
        std::string name;
        if (!readName(name)) return fail("bad closing tag name");
        skipSpace();
        if (!consume('>')) return fail("expected '>' after closing tag");
        if (open.empty() || open.back() != name) return fail("closing tag </" + name + "> does not match");
        open.pop_back();
      } else {
        if (open.empty() && rootSeen) return fail("more than one root element");
        ++m_pos;
        XmlTag tag;
        // The open ancestors are counted before this tag joins them: 0 for the root, 1 for its
        // children.
        tag.depth = static_cast<int>(open.size());
        if (!readName(tag.name)) return fail("bad tag name");
        bool selfClosing = false;
        if (!readAttributes(tag, selfClosing)) return false;
        rootSeen = true;
        // The name is copied here, before the tag is moved into the list. A self-closing tag
        // expects no closing partner and stays off the stack.
        if (!selfClosing) open.push_back(tag.name);
        m_tags.push_back(std::move(tag));
      }
    }
    if (!open.empty()) return fail("element <" + open.back() + "> is not closed");
    if (!rootSeen) return fail("no element");
    return true;
  }

  std::string error;

 private:
  bool readAttributes(XmlTag& tag, bool& selfClosing) {
    while (true) {
      const bool spaced = skipSpace();
      if (m_pos >= m_text.size()) return fail("unterminated tag <" + tag.name + ">");
      if (consume('>')) return true;
      if (startsWith("/>")) {
        m_pos += 2;
        selfClosing = true;
        return true;
      }
      // The end of the tag needs no space before it, but a further attribute does: a="1"b="2" is
      // refused.
      if (!spaced) return fail("expected a space before an attribute");
      std::string key;
      if (!readName(key)) return fail("bad attribute name in <" + tag.name + ">");
      skipSpace();
      if (!consume('=')) return fail("expected '=' after attribute " + key);
      skipSpace();
      std::string value;
      if (!readValue(value)) return false;
      // The cap keeps the duplicate check below bounded, so a tag costs time linear in its length.
      if (tag.attributes.size() >= XmlTagReader::MAX_ATTRIBUTES)
        return fail("<" + tag.name + "> has more than " + std::to_string(XmlTagReader::MAX_ATTRIBUTES) + " attributes");
      if (tag.attribute(key)) return fail("attribute " + key + " given twice");
      tag.attributes.emplace_back(std::move(key), std::move(value));
    }
  }

  bool readValue(std::string& value) {
    if (m_pos >= m_text.size() || (m_text[m_pos] != '"' && m_text[m_pos] != '\'')) return fail("unquoted value");
    const char quote = m_text[m_pos++];
    while (m_pos < m_text.size() && m_text[m_pos] != quote) {
      const char c = m_text[m_pos];
      if (c == '<') return fail("'<' inside a value");
      if (c == '&') {
        // Resolved characters go straight into value and are not scanned again, so an entity can
        // give a '<' or a quote that would fail or end the value if written bare.
        if (!readEntity(value)) return false;
        continue;
      }
      value.push_back(c);
      ++m_pos;
    }
    if (!consume(quote)) return fail("unterminated value");
    return true;
  }

  bool readEntity(std::string& value) {
    const std::size_t end = m_text.find(';', m_pos);
    // The ';' may lie at most 12 bytes after the '&', which leaves 11 for the name; the highest
    // code point, written #x10FFFF, takes 8.
    if (end == std::string_view::npos || end - m_pos > 12) return fail("unterminated entity");
    const std::string_view name = m_text.substr(m_pos + 1, end - m_pos - 1);
    if (name == "quot") value += '"';
    else if (name == "amp") value += '&';
    else if (name == "lt") value += '<';
    else if (name == "gt") value += '>';
    else if (name == "apos") value += '\'';
    else if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      unsigned long cp = 0;
      const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, hex ? 16 : 10);
      // The pointer test refuses digits followed by something else: for #12a, from_chars stops at
      // the "a" and still reports success. ec catches a number too large for cp.
      if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || cp == 0 || cp > 0x10FFFF ||
          (cp >= 0xD800 && cp <= 0xDFFF))
        return fail("bad character reference &" + std::string(name) + ";");
      Utf8::append(value, static_cast<char32_t>(cp));
    } else {
      return fail("unknown entity &" + std::string(name) + ";");
    }
    // m_pos moves only now, so an error above gives the byte of the '&'.
    m_pos = end + 1;
    return true;
  }

  bool readName(std::string& name) {
    if (m_pos >= m_text.size() || !isNameStart(m_text[m_pos])) return false;
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && isNameChar(m_text[m_pos])) ++m_pos;
    name.assign(m_text.substr(start, m_pos - start));
    return true;
  }

  bool skipSpace() {
    const std::size_t start = m_pos;
    while (m_pos < m_text.size() && isSpace(m_text[m_pos])) ++m_pos;
    return m_pos > start;
  }
  // Near the end substr() gives a shorter view, which simply does not match. It throws when m_pos
  // is past the end, so no step may move m_pos beyond m_text.size().
  bool startsWith(std::string_view s) const { return m_text.substr(m_pos, s.size()) == s; }
  bool consume(char c) {
    if (m_pos < m_text.size() && m_text[m_pos] == c) {
      ++m_pos;
      return true;
    }
    return false;
  }
  bool skipPast(std::string_view s) {
    const std::size_t end = m_text.find(s, m_pos);
    if (end == std::string_view::npos) return false;
    m_pos = end + s.size();
    return true;
  }
  bool fail(const std::string& message) {
    error = message + " at byte " + std::to_string(m_pos);
    return false;
  }

  std::string_view m_text;
  std::vector<XmlTag>& m_tags;
  std::size_t m_pos = 0;
};

}  // namespace

// The pointer leads into attributes and is good only until that vector changes.
const std::string* XmlTag::attribute(std::string_view key) const {
  for (const auto& [k, v] : attributes)
    if (k == key) return &v;
  return nullptr;
}

bool XmlTagReader::read(std::string_view text, std::vector<XmlTag>& tags, std::string& error) {
  tags.clear();
  Parser parser(text, tags);
  if (parser.run()) return true;
  // Tags read before the error are already in the list.
  tags.clear();
  error = parser.error;
  return false;
}

}  // namespace engine
