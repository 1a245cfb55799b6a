/*
 * Runs libxml2's SAX2 push parser over an in-memory document and passes element starts, ends and
 * text to an XmlEventHandler. The document first goes through BalanceEndTags. A ParseState, hung
 * on the parser context's _private field, carries the handler, the file name and the first
 * failure. Each callback reaches that state through the context. Errors thrown by the handler and
 * parser errors are stored there, the parser is stopped, and ReadXmlEvents rethrows the stored
 * error once the chunk loop ends. The file also holds the word-joining rule, AppendVerseText, that
 * the readers use to build verses.
 */
#include "tools/import/xml_events.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "tools/import/import_error.h"
#include "tools/import/xml_end_tags.h"

namespace orvalia {
namespace {

std::string_view View(const xmlChar* text) {
  return text == nullptr
             ? std::string_view()
             : std::string_view(reinterpret_cast<const char*>(text));
}

// Shared by every callback of one parse. It lives on ReadXmlEvents' stack for as long as the
// context does.
struct ParseState {
  XmlEventHandler* handler;
  std::string file;
  xmlParserCtxtPtr context = nullptr;
  std::optional<ImportError> failure;

  // Only the first error is kept, so the message names the earliest fault and not one that follows
  // from it.
  void Fail(ImportError error) {
    if (!failure) failure = std::move(error);
    xmlStopParser(context);
  }
  int Line() const { return xmlSAX2GetLineNumber(context); }
};

// No user data is given when the context is created, so libxml2 hands each callback the parser
// context itself.
ParseState& StateOf(void* user) {
  auto* context = static_cast<xmlParserCtxtPtr>(user);
  return *static_cast<ParseState*>(context->_private);
}

// The handler may throw; libxml2 is C, so nothing may unwind through it.
template <typename Call>
void Guarded(void* user, Call call) {
  ParseState& state = StateOf(user);
  // After a failure, any events the parser still delivers are dropped.
  if (state.failure) return;
  try {
    call(*state.handler, state);
  } catch (ImportError& error) {
    state.Fail(std::move(error));
  }
}

// Namespace prefix and URI are ignored; elements are told apart by local name only.
void OnStart(void* user, const xmlChar* local_name, const xmlChar*,
             const xmlChar*, int, const xmlChar**, int attribute_count, int,
             const xmlChar** attributes) {
  Guarded(user, [&](XmlEventHandler& handler, ParseState& state) {
    handler.StartElement(View(local_name),
                         XmlAttributes(attributes, attribute_count),
                         state.Line());
  });
}

void OnEnd(void* user, const xmlChar* local_name, const xmlChar*,
           const xmlChar*) {
  Guarded(user, [&](XmlEventHandler& handler, ParseState&) {
    handler.EndElement(View(local_name));
  });
}

// The text is not NUL-terminated, so its length is used. CDATA blocks and ignorable whitespace
// arrive here too.
void OnText(void* user, const xmlChar* text, int length) {
  Guarded(user, [&](XmlEventHandler& handler, ParseState&) {
    handler.Text(std::string_view(reinterpret_cast<const char*>(text),
                                  static_cast<std::size_t>(length)));
  });
}

// What went wrong, in the words the program's users read; the parser's own
// message is English.
std::string XmlErrorInWords(int code) {
  switch (code) {
    case XML_ERR_TAG_NAME_MISMATCH:
      return "uma marca de fim não corresponde à marca aberta";
    case XML_ERR_TAG_NOT_FINISHED:
    case XML_ERR_DOCUMENT_EMPTY:
      return "o arquivo termina antes do fim do documento";
    case XML_ERR_DOCUMENT_END:
      return "há texto depois do fim do documento";
    case XML_ERR_UNDECLARED_ENTITY:
    case XML_WAR_UNDECLARED_ENTITY:
      return "uma entidade (&...;) desconhecida";
    case XML_ERR_INVALID_CHAR:
    case XML_ERR_INVALID_ENCODING:
      return "um caractere que o XML não admite";
    case XML_ERR_GT_REQUIRED:
      return "uma marca que não se fecha com >";
    case XML_ERR_LT_IN_ATTRIBUTE:
    case XML_ERR_ATTRIBUTE_NOT_STARTED:
    case XML_ERR_ATTRIBUTE_WITHOUT_VALUE:
    case XML_ERR_ATTRIBUTE_REDEFINED:
      return "uma marca mal escrita";
    default:
      return "o arquivo não segue as regras do XML (código " +
             std::to_string(code) + " do leitor de XML)";
  }
}

// Warnings never stop the import. Errors from a context without a ParseState cannot be recorded
// and are dropped.
void OnError(void* user, xmlErrorPtr error) {
  if (error == nullptr || error->level == XML_ERR_WARNING) return;
  auto* context = static_cast<xmlParserCtxtPtr>(error->ctxt);
  if (context == nullptr) context = static_cast<xmlParserCtxtPtr>(user);
  if (context == nullptr || context->_private == nullptr) return;
  ParseState& state = *static_cast<ParseState*>(context->_private);
  // Bytes that are no UTF-8 in a document read as UTF-8: the parser says
  // so in its message only, under the code of any character it refuses.
  const bool not_utf8 = error->message != nullptr &&
                        std::strstr(error->message, "not proper UTF-8");
  state.Fail(ImportError{
      state.file + ": linha " + std::to_string(error->line) +
      (not_utf8 ? ": o arquivo se diz UTF-8, mas tem letras em outra "
                  "codificação (talvez Latin-1 ou Windows-1252); salve-o em "
                  "UTF-8 ou declare a sua codificação no início "
                  "(encoding=\"ISO-8859-1\")"
                : ": XML malformado: " + XmlErrorInWords(error->code))});
}

// The character a UTF-8 text begins with; a malformed sequence gives 0,
// which is no word character (the text rules refuse it later).
char32_t FirstCharacter(std::string_view text) {
  // Precondition: text is not empty. Worked example: "é" is C3 A9; the lead keeps 0xC3 & 0x1F = 3,
  // then (3 << 6) | 0x29 gives 0xE9. A continuation byte as lead, or a sequence cut short, gives
  // 0.
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return lead;
  const std::size_t extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (lead < 0xC0 || extra >= text.size()) return 0;
  char32_t c = lead & (0x3F >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    c = (c << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
  }
  return c;
}

char32_t LastCharacter(std::string_view text) {
  // Precondition: text is not empty. Steps back over 10xxxxxx continuation bytes to the lead byte
  // of the last character.
  std::size_t start = text.size() - 1;
  while (start > 0 &&
         (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
    --start;
  }
  return FirstCharacter(text.substr(start));
}

struct ContextFree {
  void operator()(xmlParserCtxtPtr context) const {
    // The document is freed only if the parser built one.
    if (context->myDoc != nullptr) xmlFreeDoc(context->myDoc);
    xmlFreeParserCtxt(context);
  }
};

}  // namespace

// libxml2 gives each attribute as five pointers: local name, prefix, URI, value start and value
// end. The value is not NUL-terminated, so it is copied from start to end. The first match by
// local name wins, and a missing attribute gives an empty string.
std::string XmlAttributes::Get(std::string_view local_name) const {
  for (int i = 0; i < count_; ++i) {
    const unsigned char** attribute = raw_ + 5 * i;
    if (View(attribute[0]) == local_name) {
      return std::string(reinterpret_cast<const char*>(attribute[3]),
                         reinterpret_cast<const char*>(attribute[4]));
    }
  }
  return {};
}

void ReadXmlEvents(const std::string& file, std::string xml,
                   XmlEventHandler& handler) {
  // xml is taken by value because this rewrites it before parsing.
  BalanceEndTags(xml);

  xmlSAXHandler sax{};
  // The SAX2 magic makes libxml2 call startElementNs and endElementNs instead of the older SAX1
  // callbacks.
  sax.initialized = XML_SAX2_MAGIC;
  sax.startElementNs = OnStart;
  sax.endElementNs = OnEnd;
  sax.characters = OnText;
  sax.cdataBlock = OnText;
  sax.ignorableWhitespace = OnText;
  sax.serror = OnError;

  ParseState state{&handler, file, nullptr, std::nullopt};
  std::unique_ptr<xmlParserCtxt, ContextFree> context(
      xmlCreatePushParserCtxt(&sax, nullptr, nullptr, 0, file.c_str()));
  if (!context) {
    throw ImportError{file + ": não foi possível iniciar a leitura do XML"};
  }
  state.context = context.get();
  // This must be set before the first chunk, since every callback reads it.
  context->_private = &state;
  // No recovery: a parser that recovers closes elements where the file does
  // not, and a verse would end early without a word. No network, no
  // external entities.
  xmlCtxtUseOptions(context.get(), XML_PARSE_NONET);

  constexpr std::size_t kChunk = 1 << 16;
  std::size_t at = 0;
  while (!state.failure) {
    // Chunks of 64 KiB keep each size within int. An empty document still makes one call, with
    // size 0 and the terminate flag set.
    const std::size_t size = std::min(kChunk, xml.size() - at);
    const bool last = at + size == xml.size();
    xmlParseChunk(context.get(), xml.data() + at, static_cast<int>(size),
                  last ? 1 : 0);
    at += size;
    if (last) break;
  }
  if (state.failure) throw *state.failure;
}

bool IsWordCharacter(char32_t c) {
  if (c < 0x80) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') ||
           (c >= 'A' && c <= 'Z');
  }
  if (c < 0xC0 || c == 0xD7 || c == 0xF7) return false;  // Latin-1 signs
  if (c >= 0x2000 && c < 0x2C00) return false;  // punctuation and symbols
  if (c >= 0x3000 && c < 0x3040) return false;
  return true;
}

void AppendVerseText(std::string& verse, std::string_view text,
                     bool word_break) {
  if (text.empty()) return;
  // A space goes in only at a word break with word characters on both sides. With a break, "LORD"
  // then "was" gives "LORD was", while "LORD" then "," stays "LORD,".
  if (word_break && !verse.empty() && IsWordCharacter(LastCharacter(verse)) &&
      IsWordCharacter(FirstCharacter(text))) {
    verse += ' ';
  }
  verse.append(text);
}

}  // namespace orvalia
