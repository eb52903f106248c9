// The reader of a worked solution: a page body (or the history text) read once into typed
// pieces, which every output format (plain text, LaTeX, JSON) prints from.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zetra {

enum class piece_kind : std::uint8_t {
  text,            ///< words, operators, blanks and relations, entities decoded ("LCM(", " = ")
  character,       ///< a character written as a numeric entity: the code point in `partner`
  number,          ///< digits with an optional decimal part ("4.4657656")
  minus,           ///< the minus sign; `sign` tells a sign from a subtraction
  plus_minus,      ///< the plus-minus sign
  gap,             ///< `count` fixed blanks
  imaginary,       ///< the imaginary unit
  line_end,        ///< the end of a line
  fraction_open,   ///< a built-up fraction: its numerator follows
  fraction_over,   ///< the fraction's denominator follows
  fraction_close,  ///<
  whole_open,      ///< the whole part of a mixed number, written before its fraction
  whole_close,     ///<
  root_open,       ///< a square root over the pieces up to root_close
  root_close,      ///<
  sub_open,        ///< a subscript
  sub_close,       ///<
  sup_open,        ///< a superscript (x&#178; reads as a superscript 2)
  sup_close,       ///<
  message_open,    ///< a catalogue message in the colour `text` ("#E51B16")
  message_close,   ///<
  section,         ///< a part of the page starts: `count` is a page_section
};

/// The pieces that open a construct, each ended by its own close piece (a fraction's over comes
/// between).
constexpr bool opens_construct(piece_kind kind) {
  return kind == piece_kind::fraction_open || kind == piece_kind::whole_open ||
         kind == piece_kind::root_open || kind == piece_kind::sub_open ||
         kind == piece_kind::sup_open || kind == piece_kind::message_open;
}

/// The pieces that close a construct.
constexpr bool closes_construct(piece_kind kind) {
  return kind == piece_kind::fraction_close || kind == piece_kind::whole_close ||
         kind == piece_kind::root_close || kind == piece_kind::sub_close ||
         kind == piece_kind::sup_close || kind == piece_kind::message_close;
}

/// The parts of a page body, in their order. The history text and message 1 alone have none.
enum class page_section : std::uint8_t {
  equation,  ///< the entered equation
  roots,     ///< the solution block
  heading,   ///< the steps heading
  steps,     ///< the worked steps
  // The section after the steps, where the page has one ("--extras"): it starts with `extras`
  // (the graph, which reads as nothing), then its three parts, each starting with its heading.
  extras,         ///< the section after the steps starts
  vertex_form,    ///< the vertex form by completing the square
  factored_form,  ///< the factored form
  vieta,          ///< Vieta's check
};

struct piece {
  piece_kind kind;
  /// minus: a sign (of a number or term, "= −25", "(−3)") rather than a subtraction.
  bool sign = false;
  /// gap: the blanks; section: the page_section; number: 1 for the exponent form ("4e-7").
  std::uint16_t count = 0;
  /// fraction_open: how many pieces further its fraction_over lies; fraction_over and every
  /// other *_open: how far the matching close lies. Relative, so that a copied run of whole
  /// constructs keeps its links.
  std::uint32_t partner = 0;
  /// text and number: the characters (into the read text or static); message_open: the colour.
  std::string_view text;
};

/// Reads `body` into `out` (cleared first); a whole page reads as its body, the head left out.
/// Built-up fractions, mixed numbers, roots, sub- and superscripts, messages and the page's
/// sections come out as their own pieces; every "-" of the solver's step texts is the minus sign,
/// while a "-" inside a message is text. The pieces always nest: every open piece has its close (a
/// fraction its fraction_over) even where the text breaks off, constructs nested deeper than 32
/// levels read as their contents, and unknown tags are left out. The pieces refer to `body`, which
/// must outlive them.
void read_solution(std::string_view body, std::vector<piece>& out);

/// The UTF-8 bytes of code point `cp` (a character piece's), appended to `out`.
void append_utf8(std::uint32_t cp, std::string& out);

/// Whether `section` is one of the parts of the section after the steps, whose first line is the
/// part's heading.
constexpr bool is_extras_part(std::optional<page_section> section) {
  return section == page_section::vertex_form || section == page_section::factored_form ||
         section == page_section::vieta;
}

/// One line of pieces: [begin, end) holds no line_end and no section.
struct piece_line {
  std::size_t begin = 0;
  std::size_t end = 0;
  std::optional<page_section> section;  ///< the part of the page the line lies in
  /// The colour of the message the line starts in, else of the first message on it; empty if
  /// there is none.
  std::string_view colour;
};

/// Calls line(piece_line) for every line of `pieces`, in order, empty ones too: pieces end a
/// line at every line_end and section.
template <class Line>
void for_each_line(std::span<const piece> pieces, Line line) {
  std::array<std::string_view, 32> colours{};  // of the open messages, innermost last
  std::size_t open_messages = 0;
  piece_line current;
  const auto in_force = [&] {
    return open_messages == 0 ? std::string_view()
                              : colours[std::min(open_messages, colours.size()) - 1];
  };
  current.colour = in_force();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const piece& p = pieces[i];
    // Most pieces are none of the four kinds looked for: one test passes them.
    constexpr auto bit = [](piece_kind k) { return std::uint32_t{1} << static_cast<unsigned>(k); };
    constexpr std::uint32_t looked_for = bit(piece_kind::line_end) | bit(piece_kind::section) |
                                         bit(piece_kind::message_open) |
                                         bit(piece_kind::message_close);
    if ((bit(p.kind) & looked_for) == 0) continue;
    if (p.kind == piece_kind::line_end || p.kind == piece_kind::section) {
      current.end = i;
      line(current);
      if (p.kind == piece_kind::section) current.section = static_cast<page_section>(p.count);
      current.begin = i + 1;
      current.colour = in_force();
    } else if (p.kind == piece_kind::message_open) {
      if (open_messages < colours.size()) colours[open_messages] = p.text;
      ++open_messages;
      if (current.colour.empty()) current.colour = p.text;
    } else if (p.kind == piece_kind::message_close && open_messages > 0) {
      --open_messages;
    }
  }
  current.end = pieces.size();
  line(current);
}

}  // namespace zetra
