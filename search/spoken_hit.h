// A search hit as it is read out: the chapter the hit list shows, the verse
// and the verse's text, without the marks around the term.
#ifndef ORVALIA_SEARCH_SPOKEN_HIT_H_
#define ORVALIA_SEARCH_SPOKEN_HIT_H_

#include <string>
#include <string_view>

namespace orvalia {

// `heading` is the hit's chapter ("Mateus 24"), `hit_line` its line as the
// results file holds it ("12 E, ... o [amor] de muitos ..."): gives
// "Mateus 24:12, E, ... o amor de muitos ...". A line without a verse
// number is read after the heading and a comma; Latin-1 in and out.
std::string SpokenHit(std::string_view heading, std::string_view hit_line);

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_SPOKEN_HIT_H_
