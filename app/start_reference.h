// "orvalia "Jo 3:16"": the program started with a reference opens the
// reader there once the splash is closed.
#ifndef ORVALIA_APP_START_REFERENCE_H_
#define ORVALIA_APP_START_REFERENCE_H_

#include <filesystem>
#include <optional>
#include <string>

#include "scripture/bible_reference.h"
#include "translation/loaded_translation.h"

namespace orvalia {

struct StartReference {
  // The first passage of the reference given; nullopt without arguments.
  std::optional<Passage> open_at;
  // Why the arguments are no reference, as the terminal says it (Latin-1);
  // empty when they are one, or when there are none.
  std::string refusal;
};

// Reads the arguments left once the window system has taken its own,
// after the program's name, joined by spaces as the command line joins
// them; verse numbers are checked against the text of `translation`.
StartReference ReadStartReference(int argc, const char* const* argv,
                                  const LoadedTranslation& translation);

}  // namespace orvalia

#endif  // ORVALIA_APP_START_REFERENCE_H_
