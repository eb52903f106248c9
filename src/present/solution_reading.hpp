// The reader of a worked solution, on what it hands its pieces to: read_solution collects them,
// a printer prints them as they come, without a vector of pieces built and walked again. The
// pieces come in the order read_solution stores them, without their links (`partner` is the
// code point of a character piece, else 0).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

#include "present/characters.hpp"
#include "present/solution_reader.hpp"

namespace zetra {

namespace reading {

inline constexpr std::size_t max_depth = 32;

// What an open element of the text stands for.
enum class element : std::uint8_t {
  other_div,
  other,  // an unknown element that is no division
  fraction,
  numerator,
  denominator,
  hidden_div,   // the "/" of a fraction, the root sign: drawn by the pieces themselves
  hidden_span,  // the "_" of a mixed number
  hidden_head,  // the head of a whole page: its title and style sheet are not shown
  whole,
  root,
  roots_block,
  section_div,  // a "font2" division, never closed in a body
  message,
  sup,
  sub,
  paragraph,
  bold,
  extras,       // the section after the steps
  extras_part,  // one of its parts; the part's page_section is kept beside it
};

inline constexpr std::array<bool, 256> div_elements = [] {
  std::array<bool, 256> table{};
  table.fill(true);
  for (const element e :
       {element::other, element::hidden_span, element::hidden_head, element::message, element::sup,
        element::sub, element::paragraph, element::bold}) {
    table[static_cast<std::size_t>(e)] = false;
  }
  return table;
}();

// The divisions whose end emits nothing and changes no count: close_top would only pop them.
inline constexpr std::array<bool, 256> plain_divs = [] {
  std::array<bool, 256> table{};
  for (const element e : {element::numerator, element::denominator, element::other_div,
                          element::section_div, element::extras_part}) {
    table[static_cast<std::size_t>(e)] = true;
  }
  return table;
}();

inline bool is_div(element e) {
  return div_elements[static_cast<std::size_t>(e)];
}

// A start or end tag as read from the text.
struct tag {
  bool closing = false;
  std::string_view name;  // as written; compared without regard to case
  std::string_view cls;
  std::string_view color;
  std::size_t length = 0;
};

// The tag at the start of `s` (which begins with "<"), if it is one.
std::optional<tag> read_tag(std::string_view s);

// Entities with a fixed meaning in the page, and the characters they stand for.
struct entity {
  std::string_view name;  // between "&" and ";"
  std::string_view text;
};
inline constexpr std::array<entity, 9> text_entities{{
    {"#60", "<"},
    {"#62", ">"},
    {"lt", "<"},
    {"gt", ">"},
    {"amp", "&"},
    {"#38", "&"},
    {"quot", "\""},
    {"apos", "'"},
    {"copy", "\u00A9"},
}};

inline constexpr std::string_view nbsp_utf8 = "\u00A0";
inline constexpr std::string_view nb_hyphen_utf8 = "\u2011";
inline constexpr std::string_view minus_utf8 = "\u2212";
inline constexpr std::string_view plus_minus_utf8 = "\u00B1";

// The code point of a numeric entity's name ("#252", "#x41"); U+FFFD for 0, surrogates and
// values past U+10FFFF.
std::optional<std::uint32_t> code_point(std::string_view name);

// The page's own fragments, exactly as the solver writes them: found without reading the tag.
// A pair of fragments that nearly always come together is found as one: a fraction and its
// numerator, the end of the numerator and the start of the denominator, the ends of two
// divisions, a root's sign and the root. Its action is that of the two in turn.
enum class fragment_action : std::uint8_t {
  open,
  close_div,
  close,
  skip,
  line_end,
  imaginary,
  open_two,        // opens e, then e2
  close_div_open,  // closes a division, then opens e
  close_two_divs,
  open_message,  // a message in the colour between the fragment's quotes
};
struct fragment {
  std::string_view text;
  fragment_action action;
  element e = element::other;
  element e2 = element::other;
};
inline constexpr std::array<fragment, 27> fragments{{
    {"<br>", fragment_action::line_end},
    {"</div>", fragment_action::close_div},
    {"<div class=\"fraction\">", fragment_action::open, element::fraction},
    {"<div class=\"numerator\">", fragment_action::open, element::numerator},
    {"<div class=\"divider\">/</div>", fragment_action::skip},
    {"<div class=\"denominator\">", fragment_action::open, element::denominator},
    {"<div class=\"sqrtsign\">\u221a</div>", fragment_action::skip},
    {"<div class=\"sqrtsign2\">\u221a</div>", fragment_action::skip},
    {"<div class=\"sqrt\">", fragment_action::open, element::root},
    {"<div class=\"wholenumber\">", fragment_action::open, element::whole},
    {"<span class=\"divider\">_</span>", fragment_action::skip},
    {"<sup>", fragment_action::open, element::sup},
    {"</sup>", fragment_action::close, element::sup},
    {"<sub>", fragment_action::open, element::sub},
    {"</sub>", fragment_action::close, element::sub},
    {"<b>i</b>", fragment_action::imaginary},
    {"<div class=\"font1\">", fragment_action::open, element::roots_block},
    {"<div class=\"font2\">", fragment_action::open, element::section_div},
    {"</font>", fragment_action::close, element::message},
    {"<p>", fragment_action::open, element::paragraph},
    {"</p>", fragment_action::close, element::paragraph},
    {"<div class=\"fraction\"><div class=\"numerator\">", fragment_action::open_two,
     element::fraction, element::numerator},
    {"</div><div class=\"divider\">/</div><div class=\"denominator\">",
     fragment_action::close_div_open, element::denominator},
    {"</div></div>", fragment_action::close_two_divs},
    {"<div class=\"sqrtsign\">\u221a</div><div class=\"sqrt\">", fragment_action::open,
     element::root},
    {"<font color='#00688B'>", fragment_action::open_message, element::message},
    {"<font color='#E51B16'>", fragment_action::open_message, element::message},
}};

inline constexpr std::size_t longest_fragment = [] {
  std::size_t n = 0;
  for (const fragment& f : fragments) n = std::max(n, f.text.size());
  return n;
}();

// Bytes `at` to `at` + 7 of fragment K as the word a little-endian load of them gives, the bytes
// past its end zero: a constant, so that a comparison with it costs one instruction.
template <std::size_t K, std::size_t at>
inline constexpr std::uint64_t fragment_word = [] {
  constexpr std::string_view f = fragments[K].text;
  std::uint64_t w = 0;
  for (std::size_t b = 0; b < 8 && at + b < f.size(); ++b) {
    w |= std::uint64_t{static_cast<unsigned char>(f[at + b])} << (8 * b);
  }
  return w;
}();

// Classes of bytes, looked up instead of compared one by one: the reader looks at every byte.
inline constexpr std::uint8_t starts_piece =
    1;  // a tag, entity, number, minus, line break, UTF-8 sign
inline constexpr std::uint8_t before_sign = 2;  // after it a minus is a sign: "=(*:/<>,["
inline constexpr std::uint8_t white_space = 4;  // what is_space is true for
inline constexpr std::uint8_t ends_run = 8;     // ends a text run that takes numbers in
inline constexpr std::array<std::uint8_t, 256> byte_class = [] {
  std::array<std::uint8_t, 256> table{};
  for (int b = 0; b < 0x20; ++b) table[static_cast<std::size_t>(b)] |= starts_piece;
  for (const char b : std::string_view("<&-0123456789")) {
    table[static_cast<unsigned char>(b)] |= starts_piece;
  }
  table[0x7F] |= starts_piece;
  table[0xC2] |= starts_piece;
  table[0xE2] |= starts_piece;
  for (std::size_t b = 0; b < table.size(); ++b) {
    if ((table[b] & starts_piece) && !(b >= '0' && b <= '9')) table[b] |= ends_run;
  }
  for (const char b : std::string_view("=(*:/<>,[")) {
    table[static_cast<unsigned char>(b)] |= before_sign;
  }
  for (const char b : std::string_view(" \t\n\r\f\v")) {
    table[static_cast<unsigned char>(b)] |= white_space;
  }
  return table;
}();

// What a byte may start, for the reader's dispatch.
enum class byte_kind : std::uint8_t {
  plain,
  angle,      // "<": a tag
  ampersand,  // "&": an entity
  digit,
  dash,
  line_feed,
  control,    // the other control characters: a tab reads as a blank, the rest as nothing
  utf8_lead,  // the first byte of a fixed blank, a minus or a plus-minus sign
};
inline constexpr std::array<byte_kind, 256> byte_kinds = [] {
  std::array<byte_kind, 256> table{};
  for (std::size_t b = 0; b < 0x20; ++b) table[b] = byte_kind::control;
  table[0x7F] = byte_kind::control;
  table['\n'] = byte_kind::line_feed;
  table['<'] = byte_kind::angle;
  table['&'] = byte_kind::ampersand;
  table['-'] = byte_kind::dash;
  for (char b = '0'; b <= '9'; ++b) table[static_cast<unsigned char>(b)] = byte_kind::digit;
  table[0xC2] = table[0xE2] = byte_kind::utf8_lead;
  return table;
}();

template <class Sink>
class reader {
 public:
  reader(std::string_view body, Sink& sink) : s_(body), sink_(sink) {}

  [[gnu::flatten]] void run() {
    std::size_t i = 0;
    while (i < s_.size()) {
      if constexpr (stops_early) {
        if (sink_.finished()) return;
      }
      // One lookup tells what may start at a byte; plain bytes are the common case.
      switch (byte_kinds[static_cast<unsigned char>(s_[i])]) {
        case byte_kind::plain:
          i = on_plain(i);
          break;
        case byte_kind::angle:
          i = on_angle(i);
          break;
        case byte_kind::ampersand:
          i = on_entity(i);
          break;
        case byte_kind::digit:
          i = messages_ == 0 && !numbers_in_text ? on_number(i) : on_plain(i);
          break;
        case byte_kind::dash:
          if (messages_ > 0) {
            i = on_plain(i);
            break;
          }
          flush_text(i);
          if (visible()) emit_minus();
          ++i;
          break;
        case byte_kind::line_feed:
          flush_text(i);
          if (visible()) line_end();
          ++i;
          break;
        case byte_kind::control:
          flush_text(i);
          if (visible() && s_[i] == '\t') emit(piece_kind::text, " ");
          ++i;
          break;
        case byte_kind::utf8_lead:
          i = on_utf8_sign(i);
          break;
      }
    }
    flush_text(s_.size());
    while (depth_ > 0) close_top();
    flush_gap();
  }

 private:
  // --- emitting pieces -------------------------------------------------------------------------

  // Hands the sink one piece; a pending run of fixed blanks goes first.
  [[gnu::always_inline]] void put(const piece& p) {
    if (gap_ != 0) flush_gap();
    sink_.put(p);
  }

  void flush_gap() {
    if (gap_ == 0) return;
    sink_.put(piece{piece_kind::gap, false, static_cast<std::uint16_t>(gap_), 0, {}});
    count_emitted();
    gap_ = 0;
  }

  // A sink that needs only the pieces up to some point (the solution block, near the start of a
  // page) ends the reading there: it says so with finished(), looked at before every step. What
  // it was handed is then just what a reading of the whole text would have handed it so far.
  static constexpr bool stops_early = requires(const Sink& sink) {
    { sink.finished() } -> std::same_as<bool>;
  };

  // A sink that keeps the pieces links them; one that prints them as they come needs no links,
  // and the reader then counts nothing for it.
  static constexpr bool links = Sink::keeps_links;

  // A sink that prints a number just as the text it is written in (the plain printer) may take
  // it inside the text around it, as one piece: "= 9 " rather than "= ", 9 and " ". A sink says
  // so with a constant numbers_as_text; without one it gets every number as its own piece.
  static constexpr bool numbers_in_text = [] {
    if constexpr (requires { Sink::numbers_as_text; }) {
      return Sink::numbers_as_text;
    } else {
      return false;
    }
  }();

  // A sink may print a whole construct of numbers in one step, which costs it far less than the
  // construct's pieces one by one: put_number_fraction(numerator, radicand, denominator) for a
  // fraction of digits over digits, whose numerator may end in the root of digits `radicand`
  // ("13√981759/9500", "√5/2"; radicand empty where there is none),
  // put_number_construct(sup_open, sub_open or root_open, digits) for a script or root of digits,
  // a subscript's perhaps parted by commas ("1,2").
  // Each returns whether it took the construct; where it did not, the pieces come as ever.
  static constexpr bool takes_number_constructs =
      !links && requires(Sink & sink, std::string_view digits) {
    { sink.put_number_fraction(digits, digits, digits) } -> std::same_as<bool>;
    { sink.put_number_construct(piece_kind::sup_open, digits) } -> std::same_as<bool>;
  };

  // Returns the index of the piece just emitted among those emitted, and counts it.
  [[gnu::always_inline]] std::uint32_t count_emitted() {
    if constexpr (links) {
      return emitted_++;
    } else {
      return 0;
    }
  }

  // Emits a piece and returns its index among the pieces emitted.
  [[gnu::always_inline]] std::uint32_t emit(piece_kind kind, std::string_view text = {},
                                            std::uint16_t count = 0, std::uint32_t partner = 0) {
    put(piece{kind, false, count, partner, text});
    note_sign_position(kind, text);
    return count_emitted();
  }

  // Links the piece at `from` to the one at `to`, for a sink that keeps them.
  [[gnu::always_inline]] void link(std::uint32_t from, std::uint32_t to) {
    if constexpr (links) sink_.link(from, to);
  }

  // After what was just emitted, whether a minus would be a sign. Most kinds decide it alone;
  // after text its last byte that is no blank does, looked at only where a minus comes (a few in
  // a body, against a hundred text pieces): the text is kept until then.
  [[gnu::always_inline]] void note_sign_position(piece_kind kind, std::string_view text) {
    switch (kind) {
      case piece_kind::number:
      case piece_kind::character:
      case piece_kind::imaginary:
      case piece_kind::fraction_close:
      case piece_kind::whole_close:
      case piece_kind::root_close:
      case piece_kind::sub_close:
      case piece_kind::sup_close:
      case piece_kind::message_close:
        sign_position_ = false;
        sign_text_ = {};
        break;
      case piece_kind::text:
        // A text of blanks alone leaves the decision to what came before it.
        if (!sign_text_.empty()) settle_sign_position();
        sign_text_ = text;
        break;
      case piece_kind::gap:
        break;
      default:
        sign_position_ = true;
        sign_text_ = {};
    }
  }

  // The kept text decides, unless it is all blanks.
  void settle_sign_position() {
    std::size_t end = sign_text_.size();
    const auto class_at = [this](std::size_t k) {
      return byte_class[static_cast<unsigned char>(sign_text_[k])];
    };
    while (end > 0 && (class_at(end - 1) & white_space)) --end;
    if (end > 0) sign_position_ = class_at(end - 1) & before_sign;
    sign_text_ = {};
  }

  void emit_minus() {
    if (!sign_text_.empty()) settle_sign_position();
    put(piece{piece_kind::minus, sign_position_, 0, 0, {}});
    count_emitted();
    sign_position_ = true;
  }

  // Fixed blanks next to each other make one gap: they are held until another piece comes.
  void emit_gap(std::uint16_t blanks) { gap_ = std::min<std::uint32_t>(gap_ + blanks, 0xFFFF); }

  // Text of the body from pending_start_ up to `end` as one text piece.
  [[gnu::always_inline]] void flush_text(std::size_t end) {
    if (pending_start_ == npos) return;
    const std::size_t start = pending_start_;
    pending_start_ = npos;
    if (end > start && visible()) emit(piece_kind::text, slice(start, end));
  }

  void pend_text(std::size_t i) {
    if (pending_start_ == npos) pending_start_ = i;
  }

  bool visible() const { return hidden_ == 0; }

  // --- elements --------------------------------------------------------------------------------

  // What opening an element counts, as bits: one lookup instead of four tests on every open and
  // close.
  static constexpr std::uint8_t counts_inline = 1, counts_hidden = 2, counts_message = 4,
                                counts_extras = 8;
  static constexpr std::array<std::uint8_t, 256> counted = [] {
    std::array<std::uint8_t, 256> table{};
    for (const element e :
         {element::fraction, element::whole, element::root, element::sup, element::sub}) {
      table[static_cast<std::size_t>(e)] |= counts_inline;
    }
    for (const element e : {element::hidden_div, element::hidden_span, element::hidden_head}) {
      table[static_cast<std::size_t>(e)] |= counts_hidden;
    }
    table[static_cast<std::size_t>(element::message)] |= counts_message;
    table[static_cast<std::size_t>(element::extras)] |= counts_extras;
    return table;
  }();

  // Adds `step` (1 on open, -1 on close) to the counters that `e` is counted in.
  void count(element e, int step) {
    const std::uint8_t bits = counted[static_cast<std::size_t>(e)];
    if (bits == 0) return;
    if (bits & counts_inline) inline_depth_ += step;
    if (bits & counts_hidden) hidden_ += step;
    if (bits & counts_message) messages_ += step;
    if (bits & counts_extras) extras_depth_ += step;
  }

  void push(element e, std::uint32_t open_piece) {
    count(e, 1);
    stack_[depth_++] = {e, false, open_piece};
  }

  // Opens `e`; past the deepest nesting the element reads as its contents.
  [[gnu::always_inline]] void open(element e) {
    // Inside the section after the steps the solution blocks and grey divisions are plain
    // divisions: the page's own parts lie above it.
    if (extras_depth_ > 0 && (e == element::roots_block || e == element::section_div)) {
      e = element::other_div;
    }
    if (depth_ == max_depth) {
      if (is_div(e)) ++ignored_divs_;
      return;
    }
    std::uint32_t at = 0;
    switch (e) {
      case element::fraction:
        at = emit(piece_kind::fraction_open);
        break;
      case element::denominator:
        // Only the first denominator of a fraction starts it; any other is part of it.
        if (depth_ > 0 && stack_[depth_ - 1].kind == element::fraction &&
            !stack_[depth_ - 1].over) {
          open_element& fraction = stack_[depth_ - 1];
          const std::uint32_t over = emit(piece_kind::fraction_over);
          link(fraction.open_piece, over);
          fraction.over = true;
          fraction.open_piece = over;  // the close links to the fraction_over
        }
        break;
      case element::whole:
        at = emit(piece_kind::whole_open);
        break;
      case element::root:
        at = emit(piece_kind::root_open);
        break;
      case element::sup:
        at = emit(piece_kind::sup_open);
        break;
      case element::sub:
        at = emit(piece_kind::sub_open);
        break;
      case element::message:
        at = emit(piece_kind::message_open, color_);
        break;
      case element::paragraph:
        line_end();
        break;
      case element::roots_block:
        section(page_section::roots);
        break;
      case element::extras:
        section(page_section::extras);
        break;
      case element::extras_part:
        section(part_);
        break;
      case element::section_div:
        if (!equation_seen_) {
          equation_seen_ = true;
          section(page_section::equation);
        } else if (roots_closed_) {
          section(page_section::steps);
        }
        break;
      default:
        break;
    }
    push(e, at);
  }

  // A line break inside a fraction, root, whole part or script reads as a blank: lines end only
  // outside them.
  void line_end() {
    if (inline_depth_ > 0) {
      emit(piece_kind::text, " ");
    } else {
      emit(piece_kind::line_end);
    }
  }

  void section(page_section which) {
    if (inline_depth_ > 0) return;
    emit(piece_kind::section, {}, static_cast<std::uint16_t>(which));
  }

  [[gnu::always_inline]] void close_with(piece_kind kind, std::uint32_t open_piece) {
    link(open_piece, emit(kind));
  }

  void close_top() {
    const auto [e, over, at] = stack_[--depth_];
    count(e, -1);
    switch (e) {
      case element::fraction: {
        std::uint32_t before_close = at;
        if (!over) {
          before_close = emit(piece_kind::fraction_over);
          link(at, before_close);
        }
        close_with(piece_kind::fraction_close, before_close);
        break;
      }
      case element::whole:
        close_with(piece_kind::whole_close, at);
        break;
      case element::root:
        close_with(piece_kind::root_close, at);
        break;
      case element::sup:
        close_with(piece_kind::sup_close, at);
        break;
      case element::sub:
        close_with(piece_kind::sub_close, at);
        break;
      case element::message:
        close_with(piece_kind::message_close, at);
        break;
      case element::paragraph:
        line_end();
        break;
      case element::roots_block:
        roots_closed_ = true;
        section(page_section::heading);
        break;
      default:
        break;
    }
  }

  // Closes the innermost open element that `matches`, and every element inside it.
  template <class Match>
  void close(Match matches) {
    for (std::size_t k = depth_; k-- > 0;) {
      if (matches(stack_[k].kind)) {
        while (depth_ > k) close_top();
        return;
      }
    }
  }

  void close_div() {
    if (ignored_divs_ > 0) {
      --ignored_divs_;
      return;
    }
    // Nearly always the innermost open element is the division closed, and most often one whose
    // end does nothing more.
    if (depth_ > 0) {
      const element top = stack_[depth_ - 1].kind;
      if (plain_divs[static_cast<std::size_t>(top)]) {
        --depth_;
        return;
      }
      if (is_div(top)) {
        close_top();
        return;
      }
    }
    close(is_div);
  }

  void close_element(element e) {
    close([e](element open) { return open == e; });
  }

  element part(page_section which) {
    part_ = which;
    return element::extras_part;
  }

  element div_of_class(std::string_view cls) {
    if (cls == "fraction") return element::fraction;
    if (cls == "numerator") return element::numerator;
    if (cls == "denominator") return element::denominator;
    if (cls == "divider" || cls == "sqrtsign" || cls == "sqrtsign2") return element::hidden_div;
    if (cls == "wholenumber") return element::whole;
    if (cls == "sqrt") return element::root;
    if (extras_depth_ > 0) {
      // Inside the section after the steps its parts start sections.
      if (cls == "vertex_form") return part(page_section::vertex_form);
      if (cls == "factored_form") return part(page_section::factored_form);
      if (cls == "vieta") return part(page_section::vieta);
      return element::other_div;
    }
    if (cls == "extras") return element::extras;
    if (cls == "font1") return element::roots_block;
    if (cls == "font2") return element::section_div;
    return element::other_div;
  }

  // --- the text --------------------------------------------------------------------------------

  // Fragment K found at i: the text before it ends, and its action is done, kept out of line.
  template <std::size_t K>
  [[gnu::flatten, gnu::noinline]] void take(std::size_t i) {
    flush_text(i);
    fragment_action_of<K>(i);
  }

  // A sink that keeps pieces (or their links) does more for every piece than one that prints
  // them; it says so with a constant keeps_pieces.
  static constexpr bool keeps_pieces = [] {
    if constexpr (requires { Sink::keeps_pieces; }) {
      return links || Sink::keeps_pieces;
    } else {
      return links;
    }
  }();

  // Whether take_fragment does fragment K's action in line. Opening a construct (or nothing) costs
  // a printing sink little, and a call would cost as much; a close prints the construct, and a
  // sink that keeps pieces does more for each: those stay out of line, where inlining them
  // everywhere would cost more than the calls.
  template <std::size_t K>
  static constexpr bool taken_in_line = [] {
    constexpr fragment_action a = fragments[K].action;
    return !keeps_pieces && (a == fragment_action::open || a == fragment_action::open_two ||
                             a == fragment_action::skip || a == fragment_action::imaginary ||
                             a == fragment_action::line_end);
  }();

  // What fragment K does, with the element it opens or closes known when it is compiled.
  template <std::size_t K>
  [[gnu::always_inline]] void fragment_action_of(std::size_t i) {
    constexpr fragment f = fragments[K];
    if constexpr (f.action == fragment_action::open) {
      open(f.e);
    } else if constexpr (f.action == fragment_action::close_div) {
      close_div();
    } else if constexpr (f.action == fragment_action::close) {
      close_element(f.e);
    } else if constexpr (f.action == fragment_action::line_end) {
      if (visible()) line_end();
    } else if constexpr (f.action == fragment_action::imaginary) {
      if (visible()) emit(piece_kind::imaginary);
    } else if constexpr (f.action == fragment_action::open_two) {
      open(f.e);
      open(f.e2);
    } else if constexpr (f.action == fragment_action::close_div_open) {
      close_div();
      open(f.e);
    } else if constexpr (f.action == fragment_action::close_two_divs) {
      close_div();
      close_div();
    } else if constexpr (f.action == fragment_action::open_message) {
      // The colour as the tag's reading would find it, in the text.
      constexpr std::size_t colour_start = f.text.find('\'') + 1;
      color_ = slice(i + colour_start, i + f.text.rfind('\''));
      open(f.e);
    }
  }

  static std::uint64_t word_at(const char* p) {
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
  }

  // Whether the bytes at p (longest_fragment + 1 of them readable) start with fragment K,
  // compared a word at a time against constants.
  template <std::size_t K>
  [[gnu::always_inline]] static bool is_fragment(const char* p) {
    constexpr std::size_t n = fragments[K].text.size();
    if constexpr (std::endian::native != std::endian::little) {
      return std::memcmp(p, fragments[K].text.data(), n) == 0;
    } else if constexpr (n < 8) {
      constexpr std::uint64_t mask = (std::uint64_t{1} << (8 * n)) - 1;
      return (word_at(p) & mask) == fragment_word<K, 0>;
    } else {
      // The whole words, then the last eight bytes, overlapping them.
      return [p]<std::size_t... W>(std::index_sequence<W...>) {
        return ((word_at(p + 8 * W) == fragment_word<K, 8 * W>)&&...);
      }
      (std::make_index_sequence<(n - 1) / 8>{}) && word_at(p + n - 8) == fragment_word<K, n - 8>;
    }
  }

  // The fragment at p (longest_fragment + 1 bytes readable), which starts at i, told apart by a
  // byte or two, then compared once: its action done, where the text goes on; npos when there is
  // none. Each branch calls its own action, which the branch predicts better than a table.
  std::size_t take_fragment(const char* p, std::size_t i) {
    const auto is = [this, p, i]<std::size_t K>() {
      if (!is_fragment<K>(p)) return npos;
      if constexpr (takes_number_constructs && opens_number_construct<K>) {
        const std::size_t past = number_construct_end<K>(i);
        if (past != npos) return past;
      }
      if constexpr (taken_in_line<K>) {
        flush_text(i);
        fragment_action_of<K>(i);
      } else {
        take<K>(i);
      }
      return i + fragments[K].text.size();
    };
    switch (p[1]) {
      case 'b':
        return p[2] == 'r' ? is.template operator()<0>() : is.template operator()<15>();
      case '/':
        switch (p[2]) {
          case 'd': {
            // After the end of a division: the start of a denominator, or another end.
            const std::size_t pair = p[7] == 'd'   ? is.template operator()<22>()
                                     : p[7] == '/' ? is.template operator()<23>()
                                                   : npos;
            return pair != npos ? pair : is.template operator()<1>();
          }
          case 's':
            return p[4] == 'p' ? is.template operator()<12>() : is.template operator()<14>();
          case 'f':
            return is.template operator()<18>();
          case 'p':
            return is.template operator()<20>();
        }
        return npos;
      case 'd':
        switch (p[12]) {
          case 'f':
            if (p[13] == 'r') {
              const std::size_t pair = is.template operator()<21>();
              return pair != npos ? pair : is.template operator()<2>();
            }
            return p[16] == '1' ? is.template operator()<16>() : is.template operator()<17>();
          case 'n':
            return is.template operator()<3>();
          case 'd':
            return p[13] == 'i' ? is.template operator()<4>() : is.template operator()<5>();
          case 's':
            if (p[16] == '"') return is.template operator()<8>();
            if (p[20] == '2') return is.template operator()<7>();
            {
              const std::size_t pair = is.template operator()<24>();
              return pair != npos ? pair : is.template operator()<6>();
            }
          case 'w':
            return is.template operator()<9>();
        }
        return npos;
      case 's':
        return p[2] == 'p'   ? is.template operator()<10>()
               : p[3] == 'p' ? is.template operator()<11>()
                             : is.template operator()<13>();
      case 'p':
        return is.template operator()<19>();
      case 'f':
        return p[14] == '0' ? is.template operator()<25>() : is.template operator()<26>();
    }
    return npos;
  }

  // The fragments that may open a construct of numbers: a fraction with its numerator, a
  // superscript, a subscript, a root's sign with the root.
  template <std::size_t K>
  static constexpr bool opens_number_construct = K == 21 || K == 11 || K == 13 || K == 24;

  // Whether fragment K lies at `at`.
  template <std::size_t K>
  bool fragment_at(std::size_t at) const {
    if (s_.size() - at > longest_fragment) return is_fragment<K>(s_.data() + at);
    return tail(at).starts_with(fragments[K].text);
  }

  // Fragment K, found at i, opens a construct of digits alone that the sink takes whole: where
  // the text goes on past the construct's end; else npos, and the pieces are read as ever. It is
  // taken only inside the deepest nesting and where no division is left out, where its pieces
  // would have opened and closed it just so.
  template <std::size_t K>
  std::size_t number_construct_end(std::size_t i) {
    if (!visible()) return npos;
    const std::size_t first = i + fragments[K].text.size();
    std::size_t first_end = digits_end(first);
    if constexpr (K == 13) {
      // An index's digits may be parted by commas ("x₁,₂").
      while (first_end > first && first_end + 1 < s_.size() && s_[first_end] == ',' &&
             is_digit(s_[first_end + 1])) {
        first_end = digits_end(first_end + 1);
      }
    }
    if constexpr (K == 21) {
      if (ignored_divs_ > 0 || depth_ + 2 > max_depth) return npos;
      // The numerator's digits, then perhaps a root of digits, one level deeper than they are.
      std::string_view radicand;
      std::size_t numerator_end = first_end;
      if (fragment_at<24>(first_end)) {
        const std::size_t root = first_end + fragments[24].text.size();
        const std::size_t root_end = digits_end(root);
        if (depth_ + 3 > max_depth || root_end == root || !fragment_at<1>(root_end)) return npos;
        radicand = slice(root, root_end);
        numerator_end = root_end + fragments[1].text.size();
      } else if (first_end == first) {
        return npos;
      }
      if (!fragment_at<22>(numerator_end)) return npos;
      const std::size_t second = numerator_end + fragments[22].text.size();
      const std::size_t second_end = digits_end(second);
      if (second_end == second || !fragment_at<23>(second_end)) return npos;
      flush_text(i);
      if (gap_ != 0) flush_gap();
      if (!sink_.put_number_fraction(slice(first, first_end), radicand,
                                     slice(second, second_end))) {
        return npos;
      }
      after_number_construct();
      return second_end + fragments[23].text.size();
    } else if constexpr (K == 24) {
      if (first_end == first) return npos;
      // A root ends with its division.
      if (ignored_divs_ > 0 || depth_ == max_depth || !fragment_at<1>(first_end)) return npos;
      flush_text(i);
      if (!took_number_construct(piece_kind::root_open, slice(first, first_end))) return npos;
      return first_end + fragments[1].text.size();
    } else {
      // The script's close is the fragment after its open.
      if (first_end == first || depth_ == max_depth || !fragment_at<K + 1>(first_end)) return npos;
      flush_text(i);
      if (!took_number_construct(
              fragments[K].e == element::sup ? piece_kind::sup_open : piece_kind::sub_open,
              slice(first, first_end))) {
        return npos;
      }
      return first_end + fragments[K + 1].text.size();
    }
  }

  // Hands the sink a script or root of digits whole, if it takes it.
  bool took_number_construct(piece_kind open_kind, std::string_view digits) {
    if (gap_ != 0) flush_gap();
    if (!sink_.put_number_construct(open_kind, digits)) return false;
    after_number_construct();
    return true;
  }

  // After a construct taken whole, as after its close: a minus is no sign.
  void after_number_construct() {
    sign_position_ = false;
    sign_text_ = {};
  }

  // The page's own fragments, exactly as the solver writes them, are found without reading the
  // tag; any other tag is read whole.
  std::size_t on_angle(std::size_t i) {
    const std::string_view rest = tail(i);
    // Away from the end of the text (nearly always) the bytes are read in place; near it, from
    // a copy padded with zeros, which no fragment holds.
    std::array<char, longest_fragment + 1> padded;
    const char* p = rest.data();
    if (rest.size() <= longest_fragment) {
      padded.fill('\0');
      std::memcpy(padded.data(), rest.data(), rest.size());
      p = padded.data();
    }
    const std::size_t next = take_fragment(p, i);
    return next != npos ? next : on_tag(i);
  }

  // Any other tag: read whole. Kept out of on_angle, whose fragments are the common case.
  [[gnu::noinline]] std::size_t on_tag(std::size_t i) {
    const std::string_view rest = tail(i);
    const std::optional<tag> t = read_tag(rest);
    if (!t) {
      pend_text(i);
      return i + 1;
    }
    flush_text(i);
    const std::string_view name = t->name;
    const auto is = [&name](std::string_view n) { return same_ignoring_case(name, n); };
    if (is("br")) {
      if (visible()) line_end();
    } else if (is("div")) {
      if (t->closing) {
        close_div();
      } else {
        open(div_of_class(t->cls));
      }
    } else if (is("span")) {
      if (t->closing) {
        close([](element e) { return e == element::hidden_span || e == element::other; });
      } else {
        open(t->cls == "divider" ? element::hidden_span : element::other);
      }
    } else if (is("font")) {
      if (t->closing) {
        close_element(element::message);
      } else {
        color_ = t->color;
        open(element::message);
      }
    } else if (is("head") || is("style") || is("title") || is("script") || is("svg")) {
      // An image (the graph of the section after the steps) shows none of its text either.
      if (t->closing) {
        close_element(element::hidden_head);
      } else {
        open(element::hidden_head);
      }
    } else if (is("sup") || is("sub") || is("p") || is("b")) {
      const element e = is("sup")   ? element::sup
                        : is("sub") ? element::sub
                        : is("p")   ? element::paragraph
                                    : element::bold;
      if (t->closing) {
        close_element(e);
      } else {
        open(e);
      }
    }
    // Anything else (comments, unknown or void elements) is left out.
    return i + t->length;
  }

  // The first `n` bytes of a word (n < 8).
  static constexpr std::uint64_t low_bytes(std::size_t n) {
    return (std::uint64_t{1} << (8 * n)) - 1;
  }

  // The bytes of `text` (at most eight) as the word a little-endian load of them gives, the bytes
  // past its end zero.
  static constexpr std::uint64_t text_word(std::string_view text) {
    std::uint64_t w = 0;
    for (std::size_t b = 0; b < text.size() && b < 8; ++b) {
      w |= std::uint64_t{static_cast<unsigned char>(text[b])} << (8 * b);
    }
    return w;
  }

  // Whether "&nbsp;" lies at `at`.
  bool nbsp_at(std::size_t at) const {
    if constexpr (std::endian::native == std::endian::little) {
      if (s_.size() - at >= 8) {
        return (word_at(s_.data() + at) & low_bytes(6)) == text_word("&nbsp;");
      }
    }
    return tail(at).starts_with("&nbsp;");
  }

  // A fixed blank at i, the text going on at `next`. Fixed blanks come in runs: the gap takes the
  // whole run at once.
  std::size_t on_nbsp(std::size_t i, std::size_t next) {
    std::size_t end = next;
    std::uint16_t blanks = 1;
    while (blanks < 0xFFFF && nbsp_at(end)) {
      end += 6;
      ++blanks;
    }
    flush_text(i);
    if (visible()) emit_gap(blanks);
    return end;
  }

  // The minus sign (or the non-breaking hyphen the solver writes for it), written as an entity;
  // inside a message it is text.
  std::size_t on_minus_entity(std::size_t i, std::size_t next) {
    flush_text(i);
    if (visible() && messages_ > 0) {
      emit(piece_kind::text, minus_utf8);
    } else if (visible()) {
      emit_minus();
    }
    return next;
  }

  std::size_t on_plus_minus_entity(std::size_t i, std::size_t next) {
    flush_text(i);
    if (visible()) emit(piece_kind::plus_minus);
    return next;
  }

  // An entity that reads as `text`.
  std::size_t on_text_entity(std::size_t i, std::size_t next, std::string_view text) {
    flush_text(i);
    if (visible()) emit(piece_kind::text, text);
    return next;
  }

  // The exponent 2 written as one character: it reads as a superscript 2.
  std::size_t on_squared_entity(std::size_t i, std::size_t next) {
    flush_text(i);
    if constexpr (takes_number_constructs) {
      if (visible() && took_number_construct(piece_kind::sup_open, "2")) return next;
    }
    if (visible()) {
      const std::uint32_t at = emit(piece_kind::sup_open);
      emit(piece_kind::number, "2");
      link(at, emit(piece_kind::sup_close));
    }
    return next;
  }

  // The entities the solver writes, nearly all of those in a body, told apart by one load of the
  // eight bytes at i; any other is found by its ";".
  [[gnu::flatten]] std::size_t on_entity(std::size_t i) {
    if constexpr (std::endian::native == std::endian::little) {
      if (s_.size() - i >= 8) {
        const std::uint64_t w = word_at(s_.data() + i);
        const std::uint64_t six = w & low_bytes(6);
        if (six == text_word("&nbsp;")) return on_nbsp(i, i + 6);
        const std::uint64_t seven = w & low_bytes(7);
        if (seven == text_word("&#8209;") || seven == text_word("&#8722;")) {
          return on_minus_entity(i, i + 7);
        }
        if (six == text_word("&#177;")) return on_plus_minus_entity(i, i + 6);
        if (six == text_word("&#178;")) return on_squared_entity(i, i + 6);
        // The relations and the arrow of the discriminant's steps ("D &#62; 0 =&#62; x").
        const std::uint64_t five = w & low_bytes(5);
        if (five == text_word("&#62;")) return on_text_entity(i, i + 5, ">");
        if (five == text_word("&#60;")) return on_text_entity(i, i + 5, "<");
      }
    }
    return on_other_entity(i);
  }

  // Any other entity, or a "&" that starts none: kept out of on_entity, whose entities are the
  // common case.
  [[gnu::flatten, gnu::noinline]] std::size_t on_other_entity(std::size_t i) {
    // An entity is at most 13 bytes ("&#x0010FFFF;" fits): the search for its ";" stops there.
    std::size_t semicolon = npos;
    const std::size_t limit = std::min<std::size_t>(s_.size() - i, 13);
    for (std::size_t k = 2; k < limit; ++k) {
      if (s_[i + k] == ';') {
        semicolon = k;
        break;
      }
    }
    if (semicolon == npos) {
      pend_text(i);
      return i + 1;
    }
    const std::string_view name = slice(i + 1, i + semicolon);
    const std::size_t next = i + semicolon + 1;
    if (name == "nbsp") return on_nbsp(i, next);
    if (name == "#8209" || name == "#8722") return on_minus_entity(i, next);
    if (name == "#177") return on_plus_minus_entity(i, next);
    if (name == "#178") return on_squared_entity(i, next);
    for (const entity& e : text_entities) {
      if (name == e.name) return on_text_entity(i, next, e.text);
    }
    if (const auto code = code_point(name)) {
      flush_text(i);
      if (visible()) emit(piece_kind::character, {}, 0, *code);
      return next;
    }
    pend_text(i);
    return i + 1;
  }

  // Digits with an optional decimal part and exponent, as one number piece; for a sink that
  // takes numbers as text, part of the text around them.
  std::size_t on_number(std::size_t i) {
    std::uint16_t exponent_form = 0;
    const std::size_t end = number_end(i, exponent_form);
    if constexpr (numbers_in_text) {
      pend_text(i);
      return end;
    }
    flush_text(i);
    if (visible()) emit(piece_kind::number, slice(i, end), exponent_form);
    return end;
  }

  // Where the number that starts at i ends; exponent_form becomes 1 if it has an exponent.
  std::size_t number_end(std::size_t i, std::uint16_t& exponent_form) const {
    std::size_t end = digits_end(i);
    if (end + 1 < s_.size() && s_[end] == '.' && is_digit(s_[end + 1])) end = digits_end(end + 1);
    // The exponent form of numbers outside 1e-6..1e21 ("4e-7", "1.5e+22").
    if (end + 1 < s_.size() && s_[end] == 'e') {
      std::size_t digits = end + 1;
      if (s_[digits] == '-' || s_[digits] == '+') ++digits;
      if (digits < s_.size() && is_digit(s_[digits])) {
        end = digits_end(digits);
        exponent_form = 1;
      }
    }
    return end;
  }
  std::size_t number_end(std::size_t i) const {
    std::uint16_t exponent_form = 0;
    return number_end(i, exponent_form);
  }

  // The index of the first byte at or after i that is no ASCII digit, or the size of the text.
  // Numbers of the steps run to a dozen digits: eight bytes are looked at per step.
  std::size_t digits_end(std::size_t i) const {
    if constexpr (std::endian::native == std::endian::little) {
      constexpr std::uint64_t zeros = 0x3030303030303030, high = 0x8080808080808080,
                              past_nine = 0x7676767676767676;
      while (i + 8 <= s_.size()) {
        std::uint64_t w = 0;
        std::memcpy(&w, s_.data() + i, sizeof w);
        // A byte minus '0' is a digit when it is at most 9: adding 0x76 sets the high bit of
        // every other one (a carry out of a byte that had its high bit already set reaches only
        // bytes after the first that is no digit).
        const std::uint64_t x = w ^ zeros;
        const std::uint64_t non_digits = (x | (x + past_nine)) & high;
        if (non_digits != 0) return i + static_cast<std::size_t>(std::countr_zero(non_digits) / 8);
        i += 8;
      }
    }
    while (i < s_.size() && is_digit(s_[i])) ++i;
    return i;
  }

  // A fixed blank, a minus or a plus-minus sign written as its UTF-8 character; any other
  // character is plain text.
  std::size_t on_utf8_sign(std::size_t i) {
    const std::string_view rest = tail(i);
    if (rest.starts_with(nbsp_utf8)) {
      flush_text(i);
      if (visible()) emit_gap(1);
      return i + nbsp_utf8.size();
    }
    if (messages_ == 0 && (rest.starts_with(nb_hyphen_utf8) || rest.starts_with(minus_utf8))) {
      flush_text(i);
      if (visible()) emit_minus();
      return i + minus_utf8.size();
    }
    if (messages_ == 0 && rest.starts_with(plus_minus_utf8)) {
      flush_text(i);
      if (visible()) emit(piece_kind::plus_minus);
      return i + plus_minus_utf8.size();
    }
    return on_plain(i);
  }

  // Plain text up to the next byte that may start something else.
  [[gnu::always_inline]] std::size_t on_plain(std::size_t i) {
    pend_text(i);
    if constexpr (numbers_in_text) {
      return text_run_end(i);
    } else {
      return first_of(i + 1, [](char c) { return starts_something(c); });
    }
  }

  // For a sink that takes numbers as text: where the text that starts at `start` ends, at the
  // next byte that may start a piece other than text. Digits do not, and a "-" does only outside
  // a message and outside a number ("4e-7", which on_number reads whole).
  std::size_t text_run_end(std::size_t start) const {
    std::size_t i = start + 1;
    for (;;) {
      i = text_stop(i);
      if (i < s_.size() && s_[i] == '-' && (messages_ > 0 || in_number(start, i))) {
        ++i;
        continue;
      }
      return i;
    }
  }

  // Whether on_number, reading the numbers of the text from `start` on, would take the "-" at
  // `dash` into one. Only one after the "e" after a digit may be, which is rare: the text is
  // then read again from its start, as on_number would read it.
  bool in_number(std::size_t start, std::size_t dash) const {
    return dash >= start + 2 && s_[dash - 1] == 'e' && is_digit(s_[dash - 2]) &&
           numbers_reach_past(start, dash);
  }
  [[gnu::noinline]] bool numbers_reach_past(std::size_t start, std::size_t dash) const {
    std::size_t k = start;
    while (k < dash) k = is_digit(s_[k]) ? number_end(k) : k + 1;
    return k > dash;
  }

  // The first byte at or after i that is a control character, "<", "&", "-" or the first byte
  // of a fixed blank, a minus or a plus-minus sign; the size of the text if there is none. The
  // runs are a few bytes long: a byte at a time costs no more than a wider scan's set-up, and
  // the end of the text is looked for once every four bytes.
  std::size_t text_stop(std::size_t i) const {
    return first_of(i, [](char c) { return ends_text(c); });
  }

  // The first byte at or after i that `stops` holds for, or the size of the text.
  template <class Stops>
  [[gnu::always_inline]] std::size_t first_of(std::size_t i, Stops stops) const {
    const char* const s = s_.data();
    const std::size_t n = s_.size();
    for (; i + 4 <= n; i += 4) {
      if (stops(s[i])) return i;
      if (stops(s[i + 1])) return i + 1;
      if (stops(s[i + 2])) return i + 2;
      if (stops(s[i + 3])) return i + 3;
    }
    while (i < n && !stops(s[i])) ++i;
    return i;
  }

  static bool ends_text(char c) { return byte_class[static_cast<unsigned char>(c)] & ends_run; }

  // s_ from `from` on, and s_ in [from, to): every caller's positions lie inside s_, so the views
  // are made without the checks of substr, which the hot loops would pay for on every piece.
  std::string_view tail(std::size_t from) const { return {s_.data() + from, s_.size() - from}; }
  std::string_view slice(std::size_t from, std::size_t to) const {
    return {s_.data() + from, to - from};
  }

  static bool starts_something(char c) {
    return byte_class[static_cast<unsigned char>(c)] & starts_piece;
  }

  static constexpr std::size_t npos = std::string_view::npos;

  struct open_element {
    element kind;
    bool over;                 // a fraction whose fraction_over has been emitted
    std::uint32_t open_piece;  // its open piece, or a fraction's fraction_over once emitted
  };

  std::string_view s_;
  Sink& sink_;
  std::array<open_element, max_depth> stack_{};
  std::size_t depth_ = 0;
  std::size_t ignored_divs_ = 0;  // divisions opened past the deepest nesting
  int inline_depth_ = 0;          // open fractions, whole parts, roots and scripts
  int hidden_ = 0;                // open elements whose text the page does not show
  int messages_ = 0;              // open messages: their "-" is a hyphen, their digits text
  std::string_view color_;
  std::size_t pending_start_ = npos;  // where plain text not yet emitted starts
  bool sign_position_ = true;         // a minus here would be a sign, unless sign_text_ decides
  std::string_view sign_text_;        // the text emitted last, if it may decide sign_position_
  std::uint32_t gap_ = 0;             // fixed blanks not yet emitted
  std::uint32_t emitted_ = 0;         // the pieces emitted
  bool equation_seen_ = false;
  bool roots_closed_ = false;
  int extras_depth_ = 0;                      // open divisions of the section after the steps
  page_section part_ = page_section::extras;  // the part an extras_part opened
};

}  // namespace reading

/// Reads `body` as read_solution does and hands every piece in turn to sink.put(const piece&).
template <class Sink>
void read_solution_into(std::string_view body, Sink& sink) {
  reading::reader<Sink>(body, sink).run();
}

}  // namespace zetra
