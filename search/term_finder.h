// Finding the search term in raw text, exactly or folded, without copying or
// folding the text first: the scan uses it to pass over the lines that cannot
// be hits.
#ifndef ORVALIA_SEARCH_TERM_FINDER_H_
#define ORVALIA_SEARCH_TERM_FINDER_H_

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orvalia {

class TermFinder {
 public:
  // Which vector code finds the term: the widest the processor has, or the
  // code every processor runs (for the tests, which check both).
  enum class Kernels { kWidest, kPortable };

  // `term` as typed; compared folded when `folded`.
  TermFinder(std::string_view term, bool folded,
             Kernels kernels = Kernels::kWidest);

  // Offset in `text` of the first place where the term matches, or npos.
  std::size_t Find(std::string_view text) const;
  // The bytes a match spans.
  std::size_t Length() const { return compared_.size(); }

 private:
  // The bytes that compare equal to one term byte, as a test the compiler
  // can make vector code of: a byte belongs when (byte | mask) is one of
  // three values (repeated when there are fewer).
  struct ByteClass {
    unsigned char mask = 0;
    std::array<unsigned char, 3> values{};
    int value_count = 1;  // how many of the values differ
  };

  // Makes the class of the bytes that map to `compared`; false when it
  // cannot be tested that way (a folded vowel with many accents).
  static bool MakeByteClass(const std::array<unsigned char, 256>& map,
                            unsigned char compared, ByteClass& byte_class);

  template <int kValues0, int kValues1>
  class ClassPair;

  std::size_t FindByRareByte(std::string_view text) const;
  std::size_t FindByClasses(std::string_view text) const;
  template <int kValues0, int kValues1>
  std::size_t FindByClassesOf(std::string_view text) const;
  std::size_t FindByShifts(std::string_view text) const;
  bool MatchesAt(const unsigned char* start) const;

  bool folded_;
  // The processor's vectors compare into a bit a byte (see
  // search/byte_mask_vectors.h).
  bool byte_mask_vectors_;
  std::array<unsigned char, 256> map_{};  // each byte as compared
  std::string compared_;                  // the term, mapped

  enum class Method { kRareByte, kClasses, kShifts };
  Method method_ = Method::kShifts;

  // kRareByte: a term with a rare byte is found by looking for that byte, in
  // each of the spellings that compare equal to it (a fast library scan
  // each), and comparing around it.
  static constexpr std::size_t kMaxRareSpellings = 4;
  std::size_t rare_position_ = 0;
  std::array<unsigned char, kMaxRareSpellings> rare_spellings_{};
  std::size_t rare_spelling_count_ = 0;

  // kClasses: places where two term bytes (the rarest whose classes can be
  // tested) both match are looked for a block at a time, then compared.
  std::array<std::size_t, 2> class_positions_{};
  std::array<ByteClass, 2> classes_{};

  // kShifts, for a folded term of a's and o's only, whose accents make too
  // many bytes to test: Horspool's method. shift_ is indexed by the byte
  // under the term's last position; 0 for the bytes that match that
  // position, whose shift is last_shift_.
  std::array<std::size_t, 256> shift_{};
  std::size_t last_shift_ = 0;
};

}  // namespace orvalia

#endif  // ORVALIA_SEARCH_TERM_FINDER_H_
