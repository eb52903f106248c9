/*
 * Keeps controls, timers, files and scene handlers in plain containers, so that a program runs
 * with no screen, real clock or disk. Factory calls append to controls_, whose order is the
 * stacking order, and a search for the topmost match walks it backwards. Time moves only in
 * advance, which runs due timers one by one. The handlers called here run inside the call that
 * raises them and go through fire, since they may change these containers meanwhile.
 */
#include "host/headless/headless_host.hpp"

#include <algorithm>
#include <stdexcept>

namespace zetra {

// The host owns the control through controls_ and the caller gets a plain reference. That
// reference survives growth of the vector, because only the pointers move, and ends when remove
// erases the control.
template <class T>
T& headless_host::add(control_kind kind, std::string_view name, std::string_view role) {
  // Ids only grow and are not given out again, so alive can tell a removed control from a later
  // one that happens to sit at the same address.
  auto made = std::make_unique<T>(kind, next_id_++, name, role);
  T& ref = *made;
  controls_.push_back(std::move(made));
  return ref;
}

push_button& headless_host::make_push_button(std::string_view name, std::string_view role) {
  return add<headless_button>(control_kind::push_button, name, role);
}

text_field& headless_host::make_text_field(std::string_view name, std::string_view role) {
  return add<headless_field>(control_kind::text_field, name, role);
}

drop_down& headless_host::make_drop_down(std::string_view name, std::string_view role) {
  return add<headless_list>(control_kind::drop_down, name, role);
}

text_box& headless_host::make_text_box(std::string_view name, std::string_view role) {
  return add<headless_text_box>(control_kind::text_box, name, role);
}

rectangle& headless_host::make_rectangle(std::string_view name, std::string_view role) {
  return add<headless_rectangle>(control_kind::rectangle, name, role);
}

line& headless_host::make_line(std::string_view name, std::string_view role) {
  return add<headless_line>(control_kind::line, name, role);
}

triangle& headless_host::make_triangle(std::string_view name, std::string_view role) {
  return add<headless_triangle>(control_kind::triangle, name, role);
}

html_view& headless_host::make_html_view(std::string_view name, std::string_view role) {
  return add<headless_html_view>(control_kind::html_view, name, role);
}

void headless_host::remove(control& c) {
  // The caller holds the interface that port() returns, so identity is the address of that
  // interface, not a name, which several controls may share.
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&](const auto& live) { return &live->port() == &c; });
  // Removing a control twice, or one of another host, is a fault in the program.
  if (found == controls_.end()) throw std::logic_error("remove: not a live control of this host");
  controls_.erase(found);
}

void headless_host::on_scene_entry(scene_id id, handler entry) {
  scene_entries_[id] = std::move(entry);
}

void headless_host::show_scene(scene_id id) {
  // Set before the entry handler runs, so the handler already sees the new scene in shown_scene(),
  // and a scene it switches to in turn stays the shown one.
  shown_scene_ = id;
  const auto entry = scene_entries_.find(id);
  if (entry != scene_entries_.end()) fire(entry->second);
}

void headless_host::set_orientation_policy(orientation_policy policy) {
  policies_.push_back(policy);
}

timer_id headless_host::start_timer(int delay_ms, handler tick) {
  const timer_id id = next_timer_++;
  // The due time is absolute. A negative delay counts as 0, and such a timer still waits for the
  // next advance, even advance(0), instead of running here.
  timers_.push_back({now_ms_ + std::max(delay_ms, 0), id, std::move(tick)});
  return id;
}

void headless_host::cancel_timer(timer_id id) {
  std::erase_if(timers_, [id](const pending_timer& t) { return t.id == id; });
}

void headless_host::advance(std::int64_t ms) {
  // A negative span counts as 0, so the clock does not run backwards.
  const std::int64_t target = now_ms_ + std::max<std::int64_t>(ms, 0);
  // The search starts afresh after each tick, as a tick may start or cancel timers. From 0 with
  // timers due at 10 and 30, advance(20) runs the first at 10; if that starts one with delay 5, it
  // runs at 15, and the clock ends at 20 with the last still pending.
  for (;;) {
    // Ids grow with the start order, so (due, id) orders ties by start.
    const auto next = std::min_element(timers_.begin(), timers_.end(),
                                       [](const pending_timer& a, const pending_timer& b) {
                                         return a.due != b.due ? a.due < b.due : a.id < b.id;
                                       });
    if (next == timers_.end() || next->due > target) break;
    now_ms_ = next->due;
    // The handler is moved out and its entry erased before it runs: a tick that starts or cancels
    // a timer changes timers_, which would leave the iterator invalid.
    const handler tick = std::move(next->tick);
    timers_.erase(next);
    fire(tick);
  }
  now_ms_ = target;
}

bool headless_host::file_exists(std::string_view name) const {
  return files_.contains(name);
}

std::optional<std::string> headless_host::read_file(std::string_view name,
                                                    std::size_t max_size) const {
  if (reads_fail_) return std::nullopt;
  std::optional<std::string> text = file(name);
  // One byte over the limit is kept, so the caller can tell a file that is too long from one that
  // just fits: with a limit of 4, a 10-byte file gives 5 bytes and a 4-byte file gives 4.
  if (text && text->size() > max_size) text->resize(max_size + 1);
  return text;
}

bool headless_host::write_file(std::string_view name, std::string_view text) {
  if (writes_fail_) return false;
  // As on a disk, the new text is written beside the old file and then takes its place: both
  // need room at once, and a write that runs out of room stops part-way and leaves the old file.
  if (storage_size_) {
    std::size_t used = 0;
    for (const auto& stored : files_) used += stored.second.size();
    // The old version of the file counts as used: with room for 100 and 60 used, a text of 45
    // fails even if it replaces a file of 50. The first test keeps the unsigned subtraction from
    // wrapping, since put_file or a lowered bound can leave more stored than fits.
    if (used > *storage_size_ || text.size() > *storage_size_ - used) return false;
  }
  files_.insert_or_assign(std::string(name), std::string(text));
  return true;
}

// Skips the failure switch and the size bound, so files can be set up whatever write_file would
// answer.
void headless_host::put_file(std::string_view name, std::string_view text) {
  files_.insert_or_assign(std::string(name), std::string(text));
}

std::optional<std::string> headless_host::file(std::string_view name) const {
  const auto found = files_.find(name);
  if (found == files_.end()) return std::nullopt;
  return found->second;
}

void headless_host::open_address(std::string_view address) {
  opened_.emplace_back(address);
}

void headless_host::change_size(pixel_size size) {
  full_screen_size_ = size;
  fire(size_change_);
}

headless_control* headless_host::find(std::string_view name) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->name() == name) return it->get();
  }
  return nullptr;
}

std::vector<headless_control*> headless_host::with_role(std::string_view role) const {
  std::vector<headless_control*> found;
  for (const auto& c : controls_) {
    if (c->role() == role) found.push_back(c.get());
  }
  return found;
}

headless_control* headless_host::with_caption(std::string_view caption) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->caption() == caption) return it->get();
  }
  return nullptr;
}

bool headless_host::alive(std::uint64_t id) const {
  return std::any_of(controls_.begin(), controls_.end(),
                     [id](const auto& c) { return c->id() == id; });
}

std::vector<std::string> headless_host::live_controls() const {
  std::vector<std::string> listing;
  for (const auto& c : controls_) {
    listing.push_back(std::string(kind_name(c->kind())) + " " + c->name());
  }
  return listing;
}

void headless_host::fire(const handler& h) {
  const handler copy = h;
  if (copy) copy();
}

}  // namespace zetra
