// Building and tearing down the settings screen.
#include <string>
#include <utility>
#include <vector>

#include "i18n/catalogue.hpp"
#include "i18n/themes.hpp"
#include "present/text_clean.hpp"
#include "ui/settings_screen.hpp"
#include "ui/settings_screen_names.hpp"
#include "zetra_version.hpp"

namespace zetra {

namespace {

constexpr rgb white = 0xffffff;
constexpr int frame_width = 2;
// A pressed swatch gets a frame 3 wide instead of 2 and opacity 95 instead of 100.
constexpr int pressed_swatch_frame = 3;
constexpr int pressed_swatch_opacity = 95;
constexpr int language_rows_landscape = 10;
constexpr int language_rows_portrait = 16;
constexpr int format_rows = 3;

font helvetica(int size) {
  return {std::string(settings_face), size, false};
}

// The terms and OK buttons keep the platform's standard typeface.
font standard(int size) {
  return {"", size, false};
}

void fill(rectangle& r, const rect& box, rgb colour) {
  r.set_rect(box);
  r.set_fill(colour);
  r.set_outline(0, colour);
}

}  // namespace

// Only stores the context; no control exists until init_app2 runs.
settings_screen::settings_screen(settings_screen_context context) : ctx_(std::move(context)) {}

void settings_screen::set_active(pressable& c, bool active) {
  c.set_visible(active);
  c.set_enabled(active);
}

// Looks the theme up at each call. Controls already made keep the colours they were given, which
// is why process_color rebuilds the whole screen.
const theme& settings_screen::colours() const {
  return mga_color[static_cast<std::size_t>(theme_in_force(ctx_.mg_bgcolor))];
}

// Reads the language in force at the call, so a language picked in the list reaches the captions
// only with the next build.
std::string_view settings_screen::text(msg id) const {
  return message(ctx_.mg_language, id);
}

// A press changes only the frame, from bgcolor to btnovercolor. The button comes without a
// handler; wire() adds it.
push_button& settings_screen::make_button(std::string_view name, std::string_view role,
                                          const rect& box, std::string_view label, const font& f) {
  const theme& c = colours();
  push_button& button = ctx_.controls.make_push_button(name, role);
  button.set_rect(box);
  button.set_label(label);
  button.set_looks({c.btncolor, frame_width, c.bgcolor, 100},
                   {c.btncolor, frame_width, c.btnovercolor, 100});
  button.set_label_style({f, c.textcolor2, c.textcolor2, align::centre});
  return button;
}

text_box& settings_screen::make_text(std::string_view name, std::string_view role, const rect& box,
                                     std::string_view content, text_format format, int size,
                                     rgb colour, align alignment) {
  text_box& t = ctx_.controls.make_text_box(name, role);
  t.set_rect(box);
  t.set_text(content, format);
  t.set_font(helvetica(size));
  t.set_text_colour(colour);
  t.set_alignment(alignment);
  t.set_selectable(false);
  return t;
}

// The parameter selected is a position in items, not a language or form number, so the caller
// converts first.
drop_down& settings_screen::make_list(std::string_view name, const rect& box, int font_size,
                                      std::vector<list_item> items, int selected, int rows) {
  const theme& c = colours();
  const bool settings = ctx_.mg_settings;
  drop_down& list = ctx_.controls.make_drop_down(name, settings_roles::list);
  list.set_rect(box);
  list.set_items(items);
  list.select(selected);
  list.set_font(helvetica(font_size));
  list.set_text_colour(c.textcolor2);
  list.set_alignment(align::left);
  // Framed in the theme's strong colour on a light face; the picked row in the strong colour.
  list.set_colours({c.btncolor, c.bgcolor, c.bgcolor, c.btncolor});
  list.set_row_height(box.height);
  list.set_visible_rows(rows);
  // In about mode the list still exists, hidden and disabled, because btn_okClick reads the
  // language from it in either mode.
  list.set_visible(settings);
  list.set_enabled(settings);
  return list;
}

triangle& settings_screen::make_marker(std::string_view name, const corners& c) {
  triangle& t = ctx_.controls.make_triangle(name, settings_roles::list_marker);
  t.set_points(c[0], c[1], c[2]);
  t.set_fill(colours().bgcolor);
  return t;
}

push_button& settings_screen::make_tab(std::string_view name, const rect& box, msg id, bool current,
                                       int font_size) {
  // The tab of the mode shown is a bgcolor face; the other is a light face framed in bgcolor.
  const theme& c = colours();
  push_button& tab = ctx_.controls.make_push_button(name, settings_roles::tab);
  tab.set_rect(box);
  tab.set_label(text(id));
  const button_look look = current ? button_look{c.bgcolor, frame_width, c.bgcolor, 100}
                                   : button_look{c.btncolor, frame_width, c.bgcolor, 100};
  button_look pressed = look;
  pressed.outline = c.btnovercolor;
  tab.set_looks(look, pressed);
  // The label takes the colour the face does not use: btncolor on a bgcolor face, bgcolor on a
  // btncolor face.
  const rgb label = current ? c.btncolor : c.bgcolor;
  tab.set_label_style({helvetica(font_size), label, label, align::centre});
  return tab;
}

// Builds the controls of both modes and hides those of the mode not shown, so handlers find their
// pointers set in either mode. A change of mode or theme takes another call.
void settings_screen::init_app2() {
  // Without the tear-down the old controls would stay in the factory while the pointers moved on
  // to the new ones.
  if (built_) clear_screen2();
  const bool settings = ctx_.mg_settings;
  const settings_boxes b =
      place_settings_screen(ctx_.layout, ctx_.size, settings, ctx_.mg_language);

  // Controls in the order they lie on the display, each later one above the earlier ones.
  make_backgrounds(b);
  btn_about = &make_tab(settings_names::about_tab, b.about_tab, msg::about, !settings, b.tab_font);
  btn_settings =
      &make_tab(settings_names::settings_tab, b.settings_tab, msg::settings, settings, b.tab_font);
  make_rights_notice(b);
  make_lists(b);
  make_heading_and_title(b);
  make_buttons(b);
  make_swatches(b);

  // Set before the handlers are wired, since the lists' open and close handlers return at once
  // while it is false.
  built_ = true;
  // Kept apart from ctx_.mg_settings, which switch_mode changes before the tear-down. A list that
  // closes during the tear-down thus restores controls by the mode they were built for.
  built_settings_mode_ = settings;
  wire();
  // The keyboard starts on OK, so that Return or Space leaves the screen at once.
  btn_ok->take_focus();
}

// Must run before the other make steps: the button and the rectangles cover the whole screen and
// would hide whatever was made earlier.
void settings_screen::make_backgrounds(const settings_boxes& b) {
  control_factory& h = ctx_.controls;
  namespace n = settings_names;
  namespace r = settings_roles;
  const theme& c = colours();
  const button_look background_look{c.bgcolor, 0, c.bgcolor, 100};
  btn_bg = &h.make_push_button(n::background_button, r::background);
  btn_bg->set_rect(b.screen);
  btn_bg->set_looks(background_look, background_look);
  r_main_bg = &h.make_rectangle(n::main_background, r::background);
  fill(*r_main_bg, b.screen, c.bgcolor);
  // The screen has no margins, so the white inner area covers it whole.
  r_bg2 = &h.make_rectangle(n::inner_background, r::background);
  fill(*r_bg2, b.screen, white);
  r_toolbar = &h.make_rectangle(n::top_bar, r::top_bar);
  fill(*r_toolbar, b.top_bar, c.bgcolor);
}

// Shown in about mode only. The band is made before the notice, so that the btncolor text lies
// above its bgcolor face.
void settings_screen::make_rights_notice(const settings_boxes& b) {
  const bool about = !ctx_.mg_settings;
  const theme& c = colours();
  r_orange =
      &ctx_.controls.make_rectangle(settings_names::bottom_band, settings_roles::bottom_band);
  fill(*r_orange, b.bottom_band, c.bgcolor);
  r_orange->set_visible(about);
  m_RightsTxt = &make_text(settings_names::rights_notice, settings_roles::rights_notice, b.rights,
                           text(msg::rights_notice), text_format::html,
                           ctx_.layout[settings_slot::rights].font, c.btncolor, align::centre);
  m_RightsTxt->set_multiline(true);
  m_RightsTxt->set_visible(about);
}

// Makes each list before its two markers, so that the triangles lie above it. The activate and
// deactivate handlers swap the markers; a click on the closed one opens the list.
void settings_screen::make_lists(const settings_boxes& b) {
  namespace n = settings_names;
  const bool settings = ctx_.mg_settings;
  const int language_font = ctx_.layout[settings_slot::language].font;
  const int format_font = ctx_.layout[settings_slot::format].font;
  const rgb caption = colours().textcolor2;
  m_LanguageTxt =
      &make_text(n::language_label, settings_roles::caption, b.language_label, text(msg::language),
                 text_format::plain, language_font, caption, align::right);
  m_LanguageTxt->set_visible(settings);
  m_FormatTxt =
      &make_text(n::format_label, settings_roles::caption, b.format_label, text(msg::format),
                 text_format::plain, format_font, caption, align::right);
  m_FormatTxt->set_visible(settings);

  std::vector<list_item> languages;
  for (const language_item& item : mg_lang_data) {
    // The data is parsed by take_language_from_list. Anything but a number from 0 to
    // mg_language_number - 1 would leave the language unchanged when picked.
    languages.push_back({std::string(item.label), std::string(item.data)});
  }
  const bool portrait = ctx_.size.mg_orientation == orientation_portrait;
  // The language number serves directly as the item's position, so mg_lang_data must keep its
  // entries in the order of their numbers. The open list shows 16 rows in portrait and 10
  // otherwise.
  btn_language =
      &make_list(n::language_list, b.language_list, language_font, std::move(languages),
                 ctx_.mg_language, portrait ? language_rows_portrait : language_rows_landscape);
  btn_language->set_accessible_name(trim_space(text(msg::language)));
  m_Triangle21 = &make_marker(n::language_closed_marker, b.language_closed);
  set_active(*m_Triangle21, settings);
  m_Triangle22 = &make_marker(n::language_open_marker, b.language_open);
  set_active(*m_Triangle22, false);  // marks the open list only; it never reacts

  std::vector<list_item> formats;
  for (const format_item& item : mg_format_data) {
    // The data counts from 1 and the position from 0: form 2 is item 1 with data "2".
    formats.push_back({std::string(item.label), std::to_string(item.number)});
  }
  // The three rows show all of mg_format_data. A form added there also needs a larger format_rows
  // and a wider range in btn_formatClick.
  btn_format = &make_list(n::format_list, b.format_list, format_font, std::move(formats),
                          format_index(ctx_.mg_format), format_rows);
  btn_format->set_accessible_name(trim_space(text(msg::format)));
  m_Triangle31 = &make_marker(n::format_closed_marker, b.format_closed);
  set_active(*m_Triangle31, settings);
  m_Triangle32 = &make_marker(n::format_open_marker, b.format_open);
  set_active(*m_Triangle32, false);
}

void settings_screen::make_heading_and_title(const settings_boxes& b) {
  const rgb strong = colours().bgcolor;
  m_colors = &make_text(settings_names::heading, settings_roles::heading, b.heading,
                        text(msg::appearance), text_format::plain,
                        ctx_.layout[settings_slot::language].font, strong, align::centre);
  set_active(*m_colors, ctx_.mg_settings);

  // The title, "<br>Version " and the number join into one text; the <br> is why the box is HTML
  // and multiline.
  std::string title(text(msg::title));
  title += version_line;
  title += zetra_version;
  mb_app_version =
      &make_text(settings_names::title_block, settings_roles::title_block, b.title, title,
                 text_format::html, ctx_.layout[settings_slot::title].font, strong, align::centre);
  mb_app_version->set_multiline(true);
  set_active(*mb_app_version, !ctx_.mg_settings);
}

// OK gets no set_active here, because both modes show it. The other three open web pages and
// belong to about mode.
void settings_screen::make_buttons(const settings_boxes& b) {
  namespace n = settings_names;
  namespace r = settings_roles;
  const scene2_row& row = ctx_.layout;
  const bool about = !ctx_.mg_settings;
  btn_terms = &make_button(n::terms, r::link_button, b.terms, text(msg::terms_of_use),
                           standard(row[settings_slot::terms].font));
  set_active(*btn_terms, about);
  btn_ok = &make_button(n::ok, r::ok_button, b.ok, ok_label, standard(row[settings_slot::ok].font));
  m_HelpBtn = &make_button(n::help, r::link_button, b.help, text(msg::help),
                           helvetica(row[settings_slot::help].font));
  set_active(*m_HelpBtn, about);
  m_OtherBtn = &make_button(n::more_apps, r::link_button, b.more_apps, text(msg::more_apps),
                            helvetica(row[settings_slot::more_apps].font));
  set_active(*m_OtherBtn, about);
}

// The loop index is at once the theme number, the array position and part of the name. The click
// relies on this: process_color reads 4 from "btncolor_4_0" and then focuses ma_btn_colors[4].
void settings_screen::make_swatches(const settings_boxes& b) {
  const int current_theme = theme_in_force(ctx_.mg_bgcolor);
  for (int k = 0; k < swatch_count; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    push_button& swatch =
        ctx_.controls.make_push_button(settings_names::swatch(k), settings_roles::swatch);
    const rgb face = mga_color[ki].bgcolor;
    // Compares with the theme in force, not the raw mg_bgcolor, so that the marked swatch is the
    // one whose colours the screen uses.
    const rgb frame = k == current_theme ? swatch_frame_current : swatch_frame_other;
    swatch.set_rect(b.swatches[ki]);
    swatch.set_looks({face, frame_width, frame, 100},
                     {face, pressed_swatch_frame, swatch_frame_current, pressed_swatch_opacity});
    // Swatches are made in about mode too, because wire() and set_covered_by_language_list use the
    // array's entries without a null check.
    set_active(swatch, ctx_.mg_settings);
    swatch.set_accessible_name(std::to_string(k));  // the theme number
    ma_btn_colors[ki] = &swatch;
  }
}

// Runs after the make steps, whose pointers it dereferences. The handlers capture this, so the
// screen object must outlive the controls or tear them down first.
void settings_screen::wire() {
  btn_about->on_click([this] { btn_aboutClick(); });
  btn_settings->on_click([this] { btn_settingsClick(); });
  btn_language->on_open([this] { btn_languageActivate(); });
  btn_language->on_close([this] { btn_languageDeactivate(); });
  // A pick is stored at once here and again when the list closes; both store the selected item's
  // number, so the repeat changes nothing.
  btn_language->on_change([this] { btn_languageClick(); });
  m_Triangle21->on_click([this] { btn_triangle21Click(); });
  btn_format->on_open([this] { btn_formatActivate(); });
  btn_format->on_close([this] { btn_formatDeactivate(); });
  btn_format->on_change([this] { btn_formatClick(); });
  m_Triangle31->on_click([this] { btn_triangle31Click(); });
  mb_app_version->on_click([this] { mb_app_versionClick(); });
  btn_terms->on_click([this] { btn_termsClick(); });
  btn_terms->on_touch_end([this] { btn_RollOut(*btn_terms); });
  btn_ok->on_click([this] { btn_okClick(); });
  m_HelpBtn->on_click([this] { m_HelpBtnClick(); });
  m_OtherBtn->on_click([this] { m_OtherBtnClick(); });
  for (push_button* swatch : ma_btn_colors) {
    // At the release, so that the swatch shows its pressed look while the finger is down: a
    // rebuild at the start of the touch would replace the pressed swatch at once.
    swatch->on_click([this, swatch] { btn_colorClick(*swatch); });
  }
  // Escape (or a phone's Back key) leaves the screen as OK does.
  ctx_.scenes.on_back([this] { btn_okClick(); });
}

// The order matters: close the lists, move the focus, unhook Back, then remove the controls. With
// no screen standing it returns at once, so a second call does nothing.
void settings_screen::clear_screen2() {
  if (!built_) return;
  // Closing runs the list's closing step, which commits its item.
  if (btn_language->is_open()) btn_language->close();
  // Both lists close while built_ is still true; otherwise their deactivate handlers would return
  // before storing the pick.
  if (btn_format->is_open()) btn_format->close();
  // Comes after the closing, which shows and enables OK again if the open language list had hidden
  // it. The controls removed ahead of OK then no longer hold the focus.
  btn_ok->take_focus();
  // Otherwise Escape would still run btn_okClick after the screen is gone, writing the settings
  // and showing the main screen again.
  ctx_.scenes.on_back(nullptr);

  control_factory& h = ctx_.controls;
  // Takes the pointer by reference so that the member itself becomes null, which
  // take_language_from_list and the triangle handlers test for.
  const auto drop = [&h](auto*& c) {
    if (c != nullptr) h.remove(*c);
    c = nullptr;
  };
  for (push_button*& swatch : ma_btn_colors) drop(swatch);
  // The rest goes in exactly the reverse of the order of making, topmost first. A control added to
  // the build needs its own line here, or it outlives the screen.
  drop(m_OtherBtn);
  drop(m_HelpBtn);
  drop(btn_ok);
  drop(btn_terms);
  drop(mb_app_version);
  drop(m_colors);
  drop(m_Triangle32);
  drop(m_Triangle31);
  drop(btn_format);
  drop(m_Triangle22);
  drop(m_Triangle21);
  drop(btn_language);
  drop(m_FormatTxt);
  drop(m_LanguageTxt);
  drop(m_RightsTxt);
  drop(r_orange);
  drop(btn_settings);
  drop(btn_about);
  drop(r_toolbar);
  drop(r_bg2);
  drop(r_main_bg);
  drop(btn_bg);
  built_ = false;
}

}  // namespace zetra
