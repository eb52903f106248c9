// Start-up: the main screen's entry steps, the splash and the two start timers.
#include <string>

#include "app/document_class.hpp"
#include "layout/splash_layout.hpp"

namespace zetra {

namespace {

constexpr int timer1_delay_ms = 300;
constexpr int timer2_delay_ms = 1500;

constexpr rgb splash_white = 0xffffff;
constexpr rgb splash_black = 0x000000;
constexpr std::string_view splash_mark_text = "Zetra";
constexpr std::string_view splash_face = "Helvetica";

}  // namespace

void document_class::main_screen_entry() {
  // The first entry is the splash's until the first build is made. A return from the settings
  // screen within the first build's 100 ms wait (the splash takes the touches, not the keys) is
  // a later entry: the start-up timers have run, so counting them again would leave the display
  // blank, without a splash, until the next first build.
  const bool first_entry = !mg_fully_done && result_webview == nullptr;
  host_.use_single_touch_points();
  mga_stack.clear();
  mg_done = false;
  host_.align_top_left_unscaled();
  host_.set_orientation_policy(first_entry ? orientation_policy::any
                                           : orientation_policy::landscape);

  const pixel_size resolution = host_.screen_resolution();
  if (resolution.width > 0) size.mg_screen_width = resolution.width;
  if (resolution.height > 0) size.mg_screen_height = resolution.height;
  size.extra_height = 0;
  size.mg_orientation =
      size.mg_screen_width > size.mg_screen_height ? orientation_landscape : orientation_portrait;

  // The screen never comes back on the history page; the history itself, the stored entry and
  // the settings stay.
  solve_texts& texts = session.texts;
  texts.m_original_txt.clear();
  texts.m_solution.clear();
  texts.m_equation1.clear();
  texts.m_equation2.clear();
  session.mg_ishistory = false;

  host_.set_auto_rotation(true);

  if (first_entry) {
    show_splash();
    // An entry before the first build finished starts the count again rather than twice.
    if (m_timer1) host_.cancel_timer(*m_timer1);
    if (m_timer2) host_.cancel_timer(*m_timer2);
    m_timer1 = after(timer1_delay_ms, [this] { timer1Listener(); });
    m_timer2 = after(timer2_delay_ms, [this] { timer2Listener(); });
  } else {
    make_request(layout_request::return_from_settings);
  }
}

void document_class::timer1Listener() {
  m_timer1.reset();
  host_.set_orientation_policy(orientation_policy::landscape);
  host_.set_auto_rotation(true);
}

void document_class::timer2Listener() {
  m_timer2.reset();
  make_request(layout_request::first_build);
}

void document_class::show_splash() {
  if (splash_shown()) return;
  const splash_boxes boxes = place_splash({mg_x, mg_y}, size);
  // A filled rectangle would let touches through to the first build beneath.
  const button_look white{splash_white, 0, splash_white, 100};
  splash_square_ = &host_.make_push_button(splash_names::square, splash_names::role);
  splash_square_->set_rect(boxes.square);
  splash_square_->set_looks(white, white);

  splash_mark_ = &host_.make_text_box(splash_names::mark, splash_names::role);
  splash_mark_->set_rect(boxes.mark);
  splash_mark_->set_text(splash_mark_text, text_format::plain);
  splash_mark_->set_font({std::string(splash_face), mg_style_var_size, false});
  splash_mark_->set_text_colour(splash_black);
  splash_mark_->set_alignment(align::centre);
  splash_mark_->set_multiline(true);
}

void document_class::remove_splash() {
  if (splash_mark_ != nullptr) host_.remove(*splash_mark_);
  if (splash_square_ != nullptr) host_.remove(*splash_square_);
  splash_mark_ = nullptr;
  splash_square_ = nullptr;
}

}  // namespace zetra
