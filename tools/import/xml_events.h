// Reads an XML file as a stream of events (element start and end, text), so
// a 30 MB Bible is never held as a tree.
#ifndef ORVALIA_TOOLS_IMPORT_XML_EVENTS_H_
#define ORVALIA_TOOLS_IMPORT_XML_EVENTS_H_

#include <string>
#include <string_view>

namespace orvalia {

// The attributes of one element start, valid during the call only.
class XmlAttributes {
 public:
  XmlAttributes(const unsigned char** raw, int count)
      : raw_(raw), count_(count) {}
  // The attribute's value, or "" when the element does not have it.
  std::string Get(std::string_view local_name) const;

 private:
  const unsigned char** raw_;
  int count_;
};

class XmlEventHandler {
 public:
  virtual ~XmlEventHandler() = default;
  // `name` is the local name, without prefix. `line` is where it starts.
  virtual void StartElement(std::string_view name,
                            const XmlAttributes& attributes, int line) = 0;
  virtual void EndElement(std::string_view name) = 0;
  virtual void Text(std::string_view utf8) = 0;
};

// Parses the document `xml` read from `file`, calling `handler` in document
// order. End tags are balanced first (see xml_end_tags.h); any other error
// makes it throw an ImportError naming the file and line. An ImportError thrown
// by the handler stops the parse and is passed on.
void ReadXmlEvents(const std::string& file, std::string xml,
                   XmlEventHandler& handler);

// A verse's text gets a space where words met with only markup between them
// (`<w>God</w><note>...</note><w>created</w>`): true for a letter or digit
// (ASCII, or any character outside the punctuation and symbol ranges).
bool IsWordCharacter(char32_t c);

// Appends `text` to `verse`; when `word_break` is set and the two would join
// two words, a space goes between.
void AppendVerseText(std::string& verse, std::string_view text,
                     bool word_break);

}  // namespace orvalia

#endif  // ORVALIA_TOOLS_IMPORT_XML_EVENTS_H_
