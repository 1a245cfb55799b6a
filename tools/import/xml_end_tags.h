// Module exports close elements they never opened (`... <w>LORD</w></divine
// Name> was ...` inside a verse) and leave elements open that the element
// around them then closes (a <list> begun in one verse, `</verse>` while it
// is open). An XML parser in recovery mode ends the innermost open element
// at either, which cuts a verse short without a word of warning. So before
// the document is parsed, every element ends where the file ends the element
// that holds it, an end tag that closes nothing is taken out, and every
// other error still stops the import.
#ifndef ORVALIA_TOOLS_IMPORT_XML_END_TAGS_H_
#define ORVALIA_TOOLS_IMPORT_XML_END_TAGS_H_

#include <string>

namespace orvalia {

// Removes from `xml` each end tag whose name matches no open element, keeping
// its line ends so that line numbers stay true, and puts the end tags of
// elements left open before the end tag of an element that holds them.
// Comments, CDATA sections, processing instructions, the document type and
// quoted attribute values are passed over. Returns how many end tags it
// removed or added.
int BalanceEndTags(std::string& xml);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_XML_END_TAGS_H_
