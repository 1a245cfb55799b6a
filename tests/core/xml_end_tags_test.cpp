// End tags balanced before an XML Bible is parsed, one document a row: a
// stray end tag goes (its line ends stay), an element left open ends with
// the element holding it, and what only looks like a tag is left alone.
#include "tools/import/xml_end_tags.h"

#include <gtest/gtest.h>

#include <string>

namespace orvalia {
namespace {

TEST(BalanceEndTagsTest, EachDocumentComesOutWellFormed) {
  const struct {
    const char* name;
    std::string xml;
    std::string balanced;
  } cases[] = {
      {"AlreadyBalanced", "<a><b x=\"1\">t</b><c/></a>",
       "<a><b x=\"1\">t</b><c/></a>"},
      {"StrayEndTagInsideAVerse",
       "<v>nome <w>SENHOR</w></divineName> resto</v>",
       "<v>nome <w>SENHOR</w> resto</v>"},
      {"StrayEndTagKeepsItsLineEnds", "<v>a</x\n\n>b</v>", "<v>a\n\nb</v>"},
      {"ElementLeftOpenEndsWithItsHolder",
       "<c><v><list><item>um</item></v><v>dois</list></v></c>",
       "<c><v><list><item>um</item></list></v><v>dois</v></c>"},
      {"SeveralLeftOpen", "<v><a><b>x</v>", "<v><a><b>x</b></a></v>"},
      {"QuotedGreaterThanAndEndTagInAnAttribute", "<v t=\"a>b</x>\">c</v>",
       "<v t=\"a>b</x>\">c</v>"},
      {"CommentCdataAndInstructionsPassedOver",
       "<?xml version=\"1.0\"?><!-- </v> --><v><![CDATA[</w>]]></v>",
       "<?xml version=\"1.0\"?><!-- </v> --><v><![CDATA[</w>]]></v>"},
      {"DocumentTypeWithInternalSubset",
       "<!DOCTYPE v [<!ENTITY e \"x\">]><v>&e;</q></v>",
       "<!DOCTYPE v [<!ENTITY e \"x\">]><v>&e;</v>"},
      {"SameNameNestedClosesTheInnermost", "<w><w>a</w>b</w></w>",
       "<w><w>a</w>b</w>"},
  };
  for (const auto& c : cases) {
    std::string xml = c.xml;
    BalanceEndTags(xml);
    EXPECT_EQ(xml, c.balanced) << c.name;
  }
}

}  // namespace
}  // namespace orvalia
