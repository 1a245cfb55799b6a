/*
 * Sorts USFM marker names into kinds by looking them up in four fixed tables: spans left out with
 * their contents, paragraphs left out, breaks, and the remaining standard markers.
 * IsLeftOutParagraph, IsBreak and IsUsfmMarker look the name up with its trailing level digits
 * removed, so "toc3" is found as "toc". IsLeftOutSpan, called on its own, compares the name
 * exactly.
 */
#include "tools/import/usfm_markers.h"

#include <algorithm>
#include <span>

namespace orvalia {
namespace {

// Removes every trailing digit, not just one: "q12" gives "q". A name of digits only gives an
// empty view, which no table holds.
std::string_view WithoutLevel(std::string_view marker) {
  while (!marker.empty() && marker.back() >= '0' && marker.back() <= '9') {
    marker.remove_suffix(1);
  }
  return marker;
}

// A linear search over a short table, comparing whole names, so "fig" does not match "f".
bool Holds(std::span<const std::string_view> names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

constexpr std::string_view kSpans[] = {"f",  "fe", "ef", "x",   "ex", "fig",
                                       "ca", "va", "vp", "cat", "rq", "jmp"};

constexpr std::string_view kParagraphs[] = {
    "id",  "ide",  "h",   "toc",  "toca", "mt",      "mte",   "ms",
    "mr",  "s",    "sr",  "r",    "sp",   "cl",      "cp",    "rem",
    "sts", "usfm", "imt", "imte", "is",   "ip",      "ipi",   "im",
    "imi", "ipq",  "imq", "ipr",  "iq",   "ib",      "ili",   "iot",
    "io",  "iex",  "ie",  "cd",   "lit",  "restore", "periph"};

constexpr std::string_view kBreaks[] = {
    "p",  "m",  "po", "pr",  "cls", "pmo", "pm",  "pmc", "pmr", "pi",
    "mi", "nb", "pc", "ph",  "b",   "q",   "qr",  "qc",  "qm",  "qd",
    "lh", "li", "lf", "lim", "tr",  "th",  "thr", "tc",  "tcr", "pb"};

// Chapters, verses, titles that are text, and the character markers with
// the parts of notes and cross references.
constexpr std::string_view kOthers[] = {
    "c",   "v",   "d",    "qa",  "qs",  "qac",   "add",  "bk",  "dc",
    "k",   "nd",  "ord",  "pn",  "png", "addpn", "qt",   "sig", "sls",
    "tl",  "wj",  "em",   "bd",  "it",  "bdit",  "no",   "sc",  "sup",
    "w",   "wg",  "wh",   "wa",  "rb",  "pro",   "ior",  "iqt", "fr",
    "fk",  "fq",  "fqa",  "fl",  "fw",  "fp",    "fv",   "ft",  "fdc",
    "fm",  "xo",  "xk",   "xq",  "xt",  "xta",   "xop",  "xot", "xnt",
    "xdc", "lik", "litl", "liv", "ndx", "esb",   "esbe", "cp",  "z"};

}  // namespace

bool IsLeftOutSpan(std::string_view marker) { return Holds(kSpans, marker); }

bool IsLeftOutParagraph(std::string_view marker) {
  return Holds(kParagraphs, WithoutLevel(marker));
}

bool IsBreak(std::string_view marker) {
  return Holds(kBreaks, WithoutLevel(marker));
}

// The 'z' rule runs on the name after digits are removed. So "z" alone and "z2" are found in
// kOthers, while "zfoo" or "zq3" pass by the size check.
bool IsUsfmMarker(std::string_view marker) {
  const std::string_view base = WithoutLevel(marker);
  return IsLeftOutSpan(base) || Holds(kParagraphs, base) ||
         Holds(kBreaks, base) || Holds(kOthers, base) ||
         (base.size() > 1 && base.front() == 'z');  // a user's own marker
}

}  // namespace orvalia
