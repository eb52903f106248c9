// Layout requests: the first build, size changes and returns from the settings screen, served
// one at a time in the order they were made, retrying on one-shot timers so that the event
// thread is never blocked.
#include <algorithm>
#include <optional>

#include "app/document_class.hpp"
#include "layout/screen_fit.hpp"

namespace zetra {

namespace {

constexpr int retry_delay_ms = 100;
constexpr int settle_delay_ms = 100;
// A side of this many pixels or fewer is a size the device does not know yet.
constexpr int unknown_side = 100;

bool usable(pixel_size s) {
  return s.width > unknown_side && s.height > unknown_side;
}

}  // namespace

std::int32_t document_class::processResize(double stamp) {
  if (mg_resizing) return -1;
  if (mga_stack.empty() || mga_stack.front() != stamp) return 0;
  const pixel_size full = host_.full_screen_size();
  if (!usable(full)) return -2;
  mg_resizing = true;
  // The main screen is not on the display; it is laid out at the then-current size on return.
  if (host_.shown_scene() == scene_id::scene2) return 1;

  const working_size target = landscape_fit(full, host_.can_lock_orientation());
  size.mg_orientation = orientation_landscape;
  if (!mg_done || covered(target) != covered(size)) {
    const bool fresh_view = !mg_done;
    // A new size keeps the work: the typed entry is stored and the result shown comes back.
    std::optional<solve_texts> shown;
    if (mg_done) {
      main_ui.store_entry();
      shown = session.texts;
      main_ui.clear_screen();
    }
    size = target;
    tables.resize_elements(size, mg_device);
    main_ui.init_app(fresh_view);
    if (shown) main_ui.show_again(*shown);
  }
  return 1;
}

void document_class::handleResize() {
  // The display must not turn while the main screen is torn down and rebuilt.
  unsubscribe_size_change();
  host_.set_auto_rotation(false);
  make_request(layout_request::size_change);
}

double document_class::next_stamp() {
  // Two requests within one millisecond would share a stamp and could both pass for the head
  // of the queue, so a later one is moved a fraction of a millisecond on.
  double stamp = static_cast<double>(host_.now_ms());
  if (stamp <= last_stamp_) stamp = last_stamp_ + 1.0 / 1024;
  last_stamp_ = stamp;
  return stamp;
}

bool document_class::queued(double stamp) const {
  return std::find(mga_stack.begin(), mga_stack.end(), stamp) != mga_stack.end();
}

void document_class::make_request(layout_request kind) {
  const double stamp = next_stamp();
  mga_stack.push_back(stamp);
  attempt(kind, stamp);
}

void document_class::attempt(layout_request kind, double stamp) {
  // The main screen's entry empties the queue: a request dropped that way stops here, and the
  // entry does what its closing steps would have done.
  if (!queued(stamp)) return;
  if (processResize(stamp) <= 0) {
    after(retry_delay_ms, [this, kind, stamp] { attempt(kind, stamp); });
    return;
  }
  if (kind == layout_request::return_from_settings) {
    finish(kind, stamp);
    return;
  }
  // The settings screen is on the display instead of the main screen: it follows the new size
  // now, the main screen on return.
  if (kind == layout_request::size_change && host_.shown_scene() == scene_id::scene2) {
    relayout_settings();
  }
  // The first build lies above the splash; the splash goes back on top for the wait.
  if (kind == layout_request::first_build && splash_shown()) {
    remove_splash();
    show_splash();
  }
  after(settle_delay_ms, [this, kind, stamp] { finish(kind, stamp); });
}

void document_class::finish(layout_request kind, double stamp) {
  mg_resizing = false;
  // The request's own stamp: after an entry emptied the queue, the head may be another's.
  const auto own = std::find(mga_stack.begin(), mga_stack.end(), stamp);
  if (own != mga_stack.end()) mga_stack.erase(own);

  switch (kind) {
    case layout_request::size_change:
      host_.set_auto_rotation(true);
      subscribe_size_change();
      break;
    case layout_request::first_build:
      host_.set_auto_rotation(true);
      subscribe_size_change();
      remove_splash();
      mg_fully_done = true;
      break;
    case layout_request::return_from_settings:
      if (!size_subscribed_) subscribe_size_change();
      break;
  }
  catch_up_size();
}

void document_class::subscribe_size_change() {
  host_.subscribe_size_change([this] { handleResize(); });
  size_subscribed_ = true;
}

void document_class::unsubscribe_size_change() {
  host_.unsubscribe_size_change();
  size_subscribed_ = false;
}

void document_class::catch_up_size() {
  // While a request was under way no size change was heard; if the size moved meanwhile, the
  // shown screen would otherwise stay laid out for the old one.
  if (!size_subscribed_) return;
  const pixel_size full = host_.full_screen_size();
  if (!usable(full)) return;
  const bool at_target =
      covered(landscape_fit(full, host_.can_lock_orientation())) == covered(size);
  if (host_.shown_scene() == scene_id::scene1) {
    if (mg_done && !at_target) handleResize();
    return;
  }
  // The settings screen is entered at the main screen's landscape size and follows the display
  // as it is at each size change.
  if (settings_ui.built() && !at_target && full != covered(size)) handleResize();
}

}  // namespace zetra
