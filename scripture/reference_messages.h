// What the program says about a reference, in Latin-1: why one was refused,
// in the terminal and in the reader's "Ir para" box, and a passage's name.
#ifndef ORVALIA_SCRIPTURE_REFERENCE_MESSAGES_H_
#define ORVALIA_SCRIPTURE_REFERENCE_MESSAGES_H_

#include <string>

#include "scripture/bible_reference.h"

namespace orvalia {

// One line for standard error, e.g.
// "referência não reconhecida: 'Jo 30:1' (João tem 21 capítulos)".
std::string TerminalRefusalMessage(const Refusal& refusal);

// One sentence under the box's field, e.g.
// "Capítulo 30 não existe em João (21 capítulos)."
std::string BoxRefusalMessage(const Refusal& refusal);

// The passage by the book's full name: "João 3:16", "João 3:16-17",
// "Gênesis 1:1-2:3", "Salmos 23", "Salmos 23-24".
std::string PassageName(const Passage& passage);

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_REFERENCE_MESSAGES_H_
