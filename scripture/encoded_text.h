// The program's text and the outside's text, each with its own type.
//
// The program's text is Latin-1: the Bible data, captions, dialog texts,
// everything the program shows and keeps. The outside speaks UTF-8: the
// terminal, file names, argv, the Bibles the importer reads, Qt's strings.
// Both are bytes, and a text in the wrong one shows as garbage, so each has
// a type, and the one becomes the other only through the conversions of
// scripture/latin1.h, at the edge where the text crosses.
//
// The rule for where the types stand: text without a type is Latin-1. A
// std::string, std::string_view or const char* inside the program holds
// Latin-1 (a chapter's bytes, a search buffer, a caption), and goes where a
// Latin1View is asked for as it is. UTF-8 always carries its type, from the
// place it comes in (an argument, a file name, a QString, an imported file)
// to the place it goes out, and its bytes are taken in (Utf8View(bytes)) or
// taken out (.bytes()) only where the outside hands them over or takes them.
// So every function where text crosses a layer takes or gives these types:
// passing UTF-8 where Latin-1 is asked for, or Latin-1 (typed or not) where
// UTF-8 is asked for, does not compile.
//
// String literals are source text, which is UTF-8: any of them is a
// Utf8View; as a Latin1View only if all ASCII ("Gênesis"_latin1 otherwise,
// see scripture/latin1.h).
#ifndef ORVALIA_SCRIPTURE_ENCODED_TEXT_H_
#define ORVALIA_SCRIPTURE_ENCODED_TEXT_H_

#include <concepts>
#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace orvalia {

namespace encoded_text_internal {

consteval bool IsAscii(const char* text, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return true;
}

// A literal of N - 1 characters and its zero, or an array of chars that is
// not zero-terminated (then all N are its text).
template <std::size_t N>
consteval std::size_t LiteralSize(const char (&text)[N]) {
  return N > 0 && text[N - 1] == '\0' ? N - 1 : N;
}

}  // namespace encoded_text_internal

class Latin1Text;
class Utf8View;
class Utf8Text;

// Latin-1 text the caller owns. Cheap to pass by value, as std::string_view.
class Latin1View {
 public:
  constexpr Latin1View() = default;
  // Untyped text is Latin-1 (the rule above).
  constexpr Latin1View(std::string_view bytes) : bytes_(bytes) {}
  Latin1View(const std::string& bytes) : bytes_(bytes) {}
  template <typename Pointer>
  requires std::same_as<Pointer, const char*> || std::same_as<Pointer, char*>
  constexpr Latin1View(Pointer zero_terminated) : bytes_(zero_terminated) {}
  // A literal with a letter beyond ASCII is UTF-8 and does not compile here.
  template <std::size_t N>
  consteval Latin1View(const char (&literal)[N])
      : bytes_(literal, encoded_text_internal::LiteralSize(literal)) {
    if (!encoded_text_internal::IsAscii(bytes_.data(), bytes_.size())) {
      throw "a literal beyond ASCII is UTF-8: write it with _latin1";
    }
  }
  Latin1View(const Latin1Text& text);
  // No Utf8View or Utf8Text: that takes a conversion.
  Latin1View(const Utf8View&) = delete;
  Latin1View(const Utf8Text&) = delete;

  constexpr std::string_view bytes() const { return bytes_; }
  constexpr const char* data() const { return bytes_.data(); }
  constexpr std::size_t size() const { return bytes_.size(); }
  constexpr bool empty() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

// Latin-1 text of its own, as the conversions from the outside return it.
// As untyped text is Latin-1, it gives its bytes as a std::string.
class Latin1Text {
 public:
  Latin1Text() = default;
  explicit Latin1Text(std::string bytes) : bytes_(std::move(bytes)) {}
  Latin1Text(const Utf8Text&) = delete;

  const std::string& str() const& { return bytes_; }
  std::string str() && { return std::move(bytes_); }
  operator const std::string&() const& { return bytes_; }
  operator std::string() && { return std::move(bytes_); }
  Latin1View view() const { return Latin1View(bytes_); }
  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }
  friend bool operator==(const Latin1Text&, const Latin1Text&) = default;

 private:
  std::string bytes_;
};

inline Latin1View::Latin1View(const Latin1Text& text) : bytes_(text.str()) {}

// UTF-8 text the caller owns.
class Utf8View {
 public:
  constexpr Utf8View() = default;
  // Bytes the outside handed over as UTF-8.
  constexpr explicit Utf8View(std::string_view bytes) : bytes_(bytes) {}
  // Source text is UTF-8.
  template <std::size_t N>
  consteval Utf8View(const char (&literal)[N])
      : bytes_(literal, encoded_text_internal::LiteralSize(literal)) {}
  Utf8View(const Utf8Text& text);

  constexpr std::string_view bytes() const { return bytes_; }
  constexpr const char* data() const { return bytes_.data(); }
  constexpr std::size_t size() const { return bytes_.size(); }
  constexpr bool empty() const { return bytes_.empty(); }
  friend constexpr bool operator==(Utf8View a, Utf8View b) {
    return a.bytes_ == b.bytes_;
  }

 private:
  std::string_view bytes_;
};

// UTF-8 text of its own: a message for the terminal, a name for the outside.
class Utf8Text {
 public:
  Utf8Text() = default;
  explicit Utf8Text(std::string bytes) : bytes_(std::move(bytes)) {}
  explicit Utf8Text(Utf8View text) : bytes_(text.bytes()) {}
  Utf8Text(const Latin1Text&) = delete;

  const std::string& bytes() const& { return bytes_; }
  std::string bytes() && { return std::move(bytes_); }
  Utf8View view() const { return Utf8View(bytes_); }
  std::size_t size() const { return bytes_.size(); }
  bool empty() const { return bytes_.empty(); }

  Utf8Text& operator=(Utf8View text) {
    bytes_.assign(text.bytes());
    return *this;
  }
  Utf8Text& operator+=(Utf8View more) {
    bytes_ += more.bytes();
    return *this;
  }
  Utf8Text& operator+=(char ascii) {
    bytes_ += ascii;
    return *this;
  }
  friend bool operator==(const Utf8Text&, const Utf8Text&) = default;

 private:
  std::string bytes_;
};

inline Utf8View::Utf8View(const Utf8Text& text) : bytes_(text.bytes()) {}

// A stream is the outside: the bytes go as they are.
inline std::ostream& operator<<(std::ostream& out, Utf8View text) {
  return out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline Utf8Text operator+(Utf8Text text, Utf8View more) {
  text += more;
  return text;
}
inline Utf8Text operator+(Utf8View text, Utf8View more) {
  return Utf8Text(text) += more;
}

// A file name as text: the system's encoding, UTF-8.
inline Utf8Text FileNameText(const std::filesystem::path& path) {
  return Utf8Text(path.string());
}

}  // namespace orvalia

#endif  // ORVALIA_SCRIPTURE_ENCODED_TEXT_H_
