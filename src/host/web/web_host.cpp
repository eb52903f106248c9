#include "host/web/web_host.hpp"

#include <algorithm>
#include <cmath>

#include "host/web/web_text.hpp"

namespace zetra {

namespace {

// The one host the page's callbacks reach.
web_host* current = nullptr;

void on_control_event(int id, int what, int value) {
  if (current != nullptr) current->control_event(id, what, value);
}

void on_size(int width, int height) {
  if (current != nullptr) current->size_event(width, height);
}

void on_tick(int token) {
  if (current != nullptr) current->tick(token);
}

void on_key(int key) {
  if (current != nullptr) current->key_event(key);
}

// Each file is one key of local storage, apart from whatever else the origin keeps there.
std::string storage_key(std::string_view name) {
  return std::string("zetra/").append(name);
}

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

web_host::web_host() {
  current = this;
  user_agent_ = read_text(zetra_device_user_agent);
  apple_keyboards_ = contains(user_agent_, "iPhone") || contains(user_agent_, "iPad");
  last_size_ = viewport();
  zetra_elements_listen(&on_control_event);
  zetra_device_listen(&on_size);
  zetra_timers_listen(&on_tick);
  zetra_keys_listen(&on_key);
}

web_host::~web_host() {
  for (const auto& [token, timer] : timers_) zetra_timers_cancel(timer.handle);
  for (const auto& c : controls_) c->retire();
  if (current == this) current = nullptr;
}

template <class T, class... Args>
T& web_host::add(std::string_view name, std::string_view role, Args&&... args) {
  const int id = next_id_++;
  auto made = std::make_unique<T>(id, name, role, std::forward<Args>(args)...);
  T& control = *made;
  by_id_[id] = made.get();
  controls_.push_back(std::move(made));
  return control;
}

push_button& web_host::make_push_button(std::string_view name, std::string_view role) {
  return add<web_button>(name, role);
}

text_field& web_host::make_text_field(std::string_view name, std::string_view role) {
  return add<web_field>(name, role, apple_keyboards_);
}

drop_down& web_host::make_drop_down(std::string_view name, std::string_view role) {
  return add<web_list>(name, role);
}

text_box& web_host::make_text_box(std::string_view name, std::string_view role) {
  return add<web_text_box>(name, role);
}

rectangle& web_host::make_rectangle(std::string_view name, std::string_view role) {
  return add<web_rectangle>(name, role);
}

line& web_host::make_line(std::string_view name, std::string_view role) {
  return add<web_line>(name, role);
}

triangle& web_host::make_triangle(std::string_view name, std::string_view role) {
  return add<web_triangle>(name, role);
}

html_view& web_host::make_html_view(std::string_view name, std::string_view role) {
  return add<web_html_view>(name, role);
}

void web_host::remove(control& c) {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&](const auto& live) { return &live->port() == &c; });
  if (found == controls_.end()) return;  // removed already: a fault in the program, ignored
  std::unique_ptr<web_element> gone = std::move(*found);
  controls_.erase(found);
  by_id_.erase(gone->id());
  gone->retire();
  // Its handler may be running: it is destroyed when the event is over.
  retired_.push_back(std::move(gone));
  if (depth_ == 0) bury();
}

void web_host::bury() {
  retired_.clear();
}

void web_host::on_scene_entry(scene_id id, handler entry) {
  (id == scene_id::scene1 ? scene1_entry_ : scene2_entry_) = std::move(entry);
}

void web_host::show_scene(scene_id id) {
  shown_scene_ = id;
  const handler entry = id == scene_id::scene1 ? scene1_entry_ : scene2_entry_;
  if (entry) entry();
}

std::string web_host::language_code() const {
  // navigator.language is a tag such as "de-DE": the language is its first part, in lower case.
  std::string tag = read_text(zetra_device_language);
  tag = tag.substr(0, tag.find_first_of("-_"));
  std::transform(tag.begin(), tag.end(), tag.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return tag;
}

pixel_size web_host::viewport() const {
  return {zetra_device_width(), zetra_device_height()};
}

void web_host::set_orientation_policy(orientation_policy policy) {
  zetra_device_lock_landscape(policy == orientation_policy::landscape ? 1 : 0);
}

std::int64_t web_host::now_ms() const {
  return static_cast<std::int64_t>(std::floor(zetra_timers_now()));
}

timer_id web_host::start_timer(int delay_ms, handler tick) {
  const int token = next_token_++;
  timers_[token] = {zetra_timers_start(std::max(delay_ms, 0), token), std::move(tick)};
  return static_cast<timer_id>(token);
}

void web_host::cancel_timer(timer_id id) {
  const auto found = timers_.find(static_cast<int>(id));
  if (found == timers_.end()) return;
  zetra_timers_cancel(found->second.handle);
  timers_.erase(found);
}

bool web_host::file_exists(std::string_view name) const {
  const std::string key = storage_key(name);
  return zetra_storage_exists(key.data(), static_cast<int>(key.size())) != 0;
}

std::optional<std::string> web_host::read_file(std::string_view name, std::size_t max_size) const {
  const std::string key = storage_key(name);
  const auto copy = [&key](char* buffer, int capacity) {
    return zetra_storage_read(key.data(), static_cast<int>(key.size()), buffer, capacity);
  };
  const int length = copy(nullptr, 0);
  if (length < 0) return std::nullopt;
  // Of a longer file only one byte past the bound comes over: enough to tell it is too long.
  const std::size_t wanted =
      max_size < static_cast<std::size_t>(length) ? max_size + 1 : static_cast<std::size_t>(length);
  std::string text(wanted, '\0');
  copy(text.data(), static_cast<int>(wanted));
  return text;
}

bool web_host::write_file(std::string_view name, std::string_view text) {
  // One setItem replaces the whole value or, when storage is full, nothing.
  const std::string key = storage_key(name);
  return zetra_storage_write(key.data(), static_cast<int>(key.size()), text.data(),
                             static_cast<int>(text.size())) != 0;
}

void web_host::open_address(std::string_view address) {
  zetra_browser_open(address.data(), static_cast<int>(address.size()));
}

void web_host::control_event(int id, int what, int value) {
  const auto found = by_id_.find(id);
  if (found == by_id_.end()) return;  // an event of an element removed meanwhile
  ++depth_;
  found->second->event(what, value);
  if (--depth_ == 0) bury();
}

void web_host::size_event(int width, int height) {
  // Only a change of the layout viewport is a new size: the on-screen keyboard changes only the
  // visual viewport, and a repeated report of the same size changes nothing.
  const pixel_size now{width, height};
  if (now == last_size_) return;
  last_size_ = now;
  const handler notify = size_change_;
  ++depth_;
  if (notify) notify();
  if (--depth_ == 0) bury();
}

void web_host::tick(int token) {
  const auto found = timers_.find(token);
  if (found == timers_.end()) return;  // cancelled
  const handler run = std::move(found->second.tick);
  timers_.erase(found);
  ++depth_;
  if (run) run();
  if (--depth_ == 0) bury();
}

void web_host::key_event(int key) {
  if (key != key_escape) return;
  ++depth_;
  // An open list takes Escape for itself: it closes, and nothing is left.
  std::vector<web_list*> open;
  for (const auto& c : controls_) {
    if (auto* list = dynamic_cast<web_list*>(c.get()); list != nullptr && list->is_open()) {
      open.push_back(list);
    }
  }
  if (!open.empty()) {
    for (web_list* list : open) {
      if (!list->retired()) list->close();
    }
  } else {
    const handler back = back_;
    if (back) back();
  }
  if (--depth_ == 0) bury();
}

}  // namespace zetra
