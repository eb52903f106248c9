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

constexpr int msg_format = 6;
constexpr int msg_title = 7;
constexpr int msg_language = 8;
constexpr int msg_terms = 9;
constexpr int msg_rights = 10;
constexpr int msg_settings = 19;
constexpr int msg_help = 23;
constexpr int msg_more_apps = 24;
constexpr int msg_appearance = 25;
constexpr int msg_about = 27;

constexpr rgb white = 0xffffff;
constexpr int frame_width = 2;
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

settings_screen::settings_screen(settings_screen_context context) : ctx_(std::move(context)) {}

void settings_screen::set_active(pressable& c, bool active) {
  c.set_visible(active);
  c.set_enabled(active);
}

void settings_screen::init_app2() {
  if (built_) clear_screen2();
  host& h = ctx_.host;
  namespace n = settings_names;
  namespace r = settings_roles;
  const bool settings = ctx_.mg_settings;
  const bool about = !settings;
  const int language = ctx_.mg_language;
  const int current_theme = theme_in_force(ctx_.mg_bgcolor);
  const theme& colours = mga_color[static_cast<std::size_t>(current_theme)];
  const scene2_row& row = ctx_.layout;
  const settings_boxes b = place_settings_screen(row, ctx_.size, settings, language);
  const auto text = [language](int msg) { return message(language, msg); };

  const button_look face_look{colours.btncolor, frame_width, colours.bgcolor, 100};
  const button_look face_pressed{colours.btncolor, frame_width, colours.btnovercolor, 100};
  const auto make_button = [&](std::string_view name, std::string_view role, const rect& box,
                               std::string_view label, const font& f) -> push_button& {
    push_button& button = h.make_push_button(name, role);
    button.set_rect(box);
    button.set_label(label);
    button.set_looks(face_look, face_pressed);
    button.set_label_style({f, colours.textcolor2, colours.textcolor2, align::centre});
    return button;
  };
  const auto make_text = [&](std::string_view name, std::string_view role, const rect& box,
                             std::string_view content, text_format format, int size, rgb colour,
                             align alignment) -> text_box& {
    text_box& t = h.make_text_box(name, role);
    t.set_rect(box);
    t.set_text(content, format);
    t.set_font(helvetica(size));
    t.set_text_colour(colour);
    t.set_alignment(alignment);
    t.set_selectable(false);
    return t;
  };
  const auto make_list = [&](std::string_view name, const rect& box, int font_size,
                             std::vector<list_item> items, int selected, int rows) -> drop_down& {
    drop_down& list = h.make_drop_down(name, r::list);
    list.set_rect(box);
    list.set_items(items);
    list.select(selected);
    list.set_font(helvetica(font_size));
    list.set_text_colour(colours.textcolor2);
    list.set_alignment(align::left);
    // Framed in the theme's strong colour on a light face; the picked row in the strong colour.
    list.set_colours({colours.btncolor, colours.bgcolor, colours.bgcolor, colours.btncolor});
    list.set_row_height(box.height);
    list.set_visible_rows(rows);
    list.set_visible(settings);
    list.set_enabled(settings);
    return list;
  };
  const auto make_marker = [&](std::string_view name, const corners& c) -> triangle& {
    triangle& t = h.make_triangle(name, r::list_marker);
    t.set_points(c[0], c[1], c[2]);
    t.set_fill(colours.bgcolor);
    return t;
  };

  // Controls in the order they lie on the display, each later one above the earlier ones.
  const button_look background_look{colours.bgcolor, 0, colours.bgcolor, 100};
  btn_bg = &h.make_push_button(n::background_button, r::background);
  btn_bg->set_rect(b.screen);
  btn_bg->set_looks(background_look, background_look);
  r_main_bg = &h.make_rectangle(n::main_background, r::background);
  fill(*r_main_bg, b.screen, colours.bgcolor);
  // The screen has no margins, so the white inner area covers it whole.
  r_bg2 = &h.make_rectangle(n::inner_background, r::background);
  fill(*r_bg2, b.screen, white);
  r_toolbar = &h.make_rectangle(n::top_bar, r::top_bar);
  fill(*r_toolbar, b.top_bar, colours.bgcolor);

  // The tab of the mode shown is a bgcolor face; the other is a light face framed in bgcolor.
  const button_look current_tab{colours.bgcolor, frame_width, colours.bgcolor, 100};
  const button_look other_tab{colours.btncolor, frame_width, colours.bgcolor, 100};
  const auto make_tab = [&](std::string_view name, const rect& box, int msg, bool current) {
    push_button& tab = h.make_push_button(name, r::tab);
    tab.set_rect(box);
    tab.set_label(text(msg));
    const button_look& look = current ? current_tab : other_tab;
    button_look pressed = look;
    pressed.outline = colours.btnovercolor;
    tab.set_looks(look, pressed);
    const rgb label = current ? colours.btncolor : colours.bgcolor;
    tab.set_label_style({helvetica(b.tab_font), label, label, align::centre});
    return &tab;
  };
  btn_about = make_tab(n::about_tab, b.about_tab, msg_about, about);
  btn_settings = make_tab(n::settings_tab, b.settings_tab, msg_settings, settings);

  r_orange = &h.make_rectangle(n::bottom_band, r::bottom_band);
  fill(*r_orange, b.bottom_band, colours.bgcolor);
  r_orange->set_visible(about);
  m_RightsTxt =
      &make_text(n::rights_notice, r::rights_notice, b.rights, text(msg_rights), text_format::html,
                 row[settings_slot::rights].font, colours.btncolor, align::centre);
  m_RightsTxt->set_multiline(true);
  m_RightsTxt->set_visible(about);

  const int language_font = row[settings_slot::language].font;
  const int format_font = row[settings_slot::format].font;
  m_LanguageTxt = &make_text(n::language_label, r::caption, b.language_label, text(msg_language),
                             text_format::plain, language_font, colours.textcolor2, align::right);
  m_LanguageTxt->set_visible(settings);
  m_FormatTxt = &make_text(n::format_label, r::caption, b.format_label, text(msg_format),
                           text_format::plain, format_font, colours.textcolor2, align::right);
  m_FormatTxt->set_visible(settings);

  std::vector<list_item> languages;
  for (const language_item& item : mg_lang_data) {
    languages.push_back({std::string(item.label), std::string(item.data)});
  }
  const bool portrait = ctx_.size.mg_orientation == orientation_portrait;
  btn_language = &make_list(n::language_list, b.language_list, language_font, std::move(languages),
                            language, portrait ? language_rows_portrait : language_rows_landscape);
  btn_language->set_accessible_name(trim_space(text(msg_language)));
  m_Triangle21 = &make_marker(n::language_closed_marker, b.language_closed);
  set_active(*m_Triangle21, settings);
  m_Triangle22 = &make_marker(n::language_open_marker, b.language_open);
  set_active(*m_Triangle22, false);  // marks the open list only; it never reacts

  std::vector<list_item> formats;
  for (const format_item& item : mg_format_data) {
    formats.push_back({std::string(item.label), std::to_string(item.number)});
  }
  btn_format = &make_list(n::format_list, b.format_list, format_font, std::move(formats),
                          format_index(ctx_.mg_format), format_rows);
  btn_format->set_accessible_name(trim_space(text(msg_format)));
  m_Triangle31 = &make_marker(n::format_closed_marker, b.format_closed);
  set_active(*m_Triangle31, settings);
  m_Triangle32 = &make_marker(n::format_open_marker, b.format_open);
  set_active(*m_Triangle32, false);

  m_colors = &make_text(n::heading, r::heading, b.heading, text(msg_appearance), text_format::plain,
                        language_font, colours.bgcolor, align::centre);
  set_active(*m_colors, settings);

  std::string title(text(msg_title));
  title += version_line;
  title += zetra_version;
  mb_app_version = &make_text(n::title_block, r::title_block, b.title, title, text_format::html,
                              row[settings_slot::title].font, colours.bgcolor, align::centre);
  mb_app_version->set_multiline(true);
  set_active(*mb_app_version, about);

  btn_terms = &make_button(n::terms, r::link_button, b.terms, text(msg_terms),
                           standard(row[settings_slot::terms].font));
  set_active(*btn_terms, about);
  btn_ok = &make_button(n::ok, r::ok_button, b.ok, ok_label, standard(row[settings_slot::ok].font));
  m_HelpBtn = &make_button(n::help, r::link_button, b.help, text(msg_help),
                           helvetica(row[settings_slot::help].font));
  set_active(*m_HelpBtn, about);
  m_OtherBtn = &make_button(n::more_apps, r::link_button, b.more_apps, text(msg_more_apps),
                            helvetica(row[settings_slot::more_apps].font));
  set_active(*m_OtherBtn, about);

  for (int k = 0; k < swatch_count; ++k) {
    const auto ki = static_cast<std::size_t>(k);
    push_button& swatch = h.make_push_button(n::swatch(k), r::swatch);
    const rgb face = mga_color[ki].bgcolor;
    const rgb frame = k == current_theme ? swatch_frame_current : swatch_frame_other;
    swatch.set_rect(b.swatches[ki]);
    swatch.set_looks({face, frame_width, frame, 100},
                     {face, pressed_swatch_frame, swatch_frame_current, pressed_swatch_opacity});
    set_active(swatch, settings);
    swatch.set_accessible_name(std::to_string(k));  // the theme number
    ma_btn_colors[ki] = &swatch;
  }

  built_ = true;
  built_settings_mode_ = settings;
  wire();
  // The keyboard starts on OK, so that Return or Space leaves the screen at once.
  btn_ok->take_focus();
}

void settings_screen::wire() {
  btn_about->on_click([this] { btn_aboutClick(); });
  btn_settings->on_click([this] { btn_settingsClick(); });
  btn_language->on_open([this] { btn_languageActivate(); });
  btn_language->on_close([this] { btn_languageDeactivate(); });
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
  ctx_.host.on_back([this] { btn_okClick(); });
}

void settings_screen::clear_screen2() {
  if (!built_) return;
  // Closing runs the list's closing step, which commits its item.
  if (btn_language->is_open()) btn_language->close();
  if (btn_format->is_open()) btn_format->close();
  btn_ok->take_focus();
  ctx_.host.on_back(nullptr);

  host& h = ctx_.host;
  const auto drop = [&h](auto*& c) {
    if (c != nullptr) h.remove(*c);
    c = nullptr;
  };
  for (push_button*& swatch : ma_btn_colors) drop(swatch);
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
