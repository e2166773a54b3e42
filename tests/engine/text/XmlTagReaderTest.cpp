/*
 * Checks a small XML reader that turns a document into a flat list of tags with depths and
 * attributes, or refuses it with an error text.
 */
#include <gtest/gtest.h>

#include "engine/text/XmlTagReader.h"

using namespace engine;

TEST(XmlTagReader, ReadsTagsDepthsAndResolvedAttributes) {
  const std::string text =
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- a comment -->\n"
      "<font>\n  <info face=\"A &quot;B&quot; &amp; &lt;C&gt; &#65;&#x42;&#1576;\" size='32'/>\n"
      "  <pages><page id = \"0\" file=\"x.png\"></page></pages>\n</font>\n";
  std::vector<XmlTag> tags;
  std::string error;
  ASSERT_TRUE(XmlTagReader::read(text, tags, error)) << error;
  // The four are font, info, pages and page; the byte order mark, declaration, comment and closing
  // tags add none.
  ASSERT_EQ(tags.size(), 4u);
  EXPECT_EQ(tags[0].name, "font");
  EXPECT_EQ(tags[1].name, "info");
  // The numeric references 65 and hexadecimal 42 give A and B; 1576 is U+0628, stored as the two
  // UTF-8 bytes D8 A8.
  EXPECT_EQ(*tags[1].attribute("face"), "A \"B\" & <C> AB\xD8\xA8");
  EXPECT_EQ(*tags[1].attribute("size"), "32");
  EXPECT_EQ(tags[1].attribute("bold"), nullptr);
  EXPECT_EQ(tags[3].name, "page");
  // Depth counts from 0 at the root: font 0, pages 1, page 2.
  EXPECT_EQ(tags[3].depth, 2);
  EXPECT_EQ(*tags[3].attribute("file"), "x.png");
}

TEST(XmlTagReader, RefusesMalformedDocuments) {
  const char* cases[] = {
      "",
      "   ",
      "<font>",
      "<font><info></font>",
      "<font></info>",
      "<font a=1/>",
      "<font a=\"1/>",
      "<font a=\"1\"b=\"2\"/>",
      "<font a=\"1\" a=\"2\"/>",
      "<font a=\"x<y\"/>",
      "<font a=\"&nbsp;\"/>",
      "<font a=\"&#xD800;\"/>",
      "<font a=\"&#;\"/>",
      "<font a=\"&amp\"/>",
      "<font>text</font>",
      "<font/><font/>",
      "<!-- open <font/>",
      "<!DOCTYPE font><font/>",
      "<font><![CDATA[x]]></font>",
      "<1font/>",
      "<font a=\"1\"",
  };
  for (const char* text : cases) {
    std::vector<XmlTag> tags;
    std::string error;
    EXPECT_FALSE(XmlTagReader::read(text, tags, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    // Holds even where a valid tag came before the fault, as in the row with two roots.
    EXPECT_TRUE(tags.empty()) << text;
  }
}
