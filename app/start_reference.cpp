/*
 * Joins the arguments after the program name with single spaces, converted from UTF-8 to Latin-1,
 * and parses them as references, with verse counts looked up in the translation's testament files.
 * The result holds either the first passage or a refusal for the terminal.
 */
#include "app/start_reference.h"

#include "reader/dialog/go_to_dialog.h"
#include "scripture/chapter_text.h"
#include "scripture/latin1.h"
#include "scripture/reference_messages.h"

namespace orvalia {

StartReference ReadStartReference(int argc, const char* const* argv,
                                  const LoadedTranslation& translation) {
  StartReference start;
  std::string typed;
  for (int i = 1; i < argc; ++i) {
    if (!typed.empty()) typed += ' ';
    typed += Latin1FromUtf8(Utf8View(argv[i])).str();
  }
  // With no text to parse, the testament files are never opened.
  if (typed.empty()) return start;
  TestamentFiles files;
  OpenTestamentFiles(files, translation);
  const ReferenceParse parse =
      ParseReferences(typed, [&files](Testament t, ChapterIndex chapter) {
        return LastVerseOf(files, t, chapter);
      });
  if (parse.refused) {
    start.refusal = TerminalRefusalMessage(parse.refusal);
  } else {
    start.open_at = parse.passages.front();
  }
  return start;
}

}  // namespace orvalia
