#include "host/qt/qt_host.hpp"

#include <unistd.h>
#include <QApplication>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>

#include <algorithm>

#include "host/qt/qt_accessible.hpp"
#include "host/qt/qt_button.hpp"
#include "host/qt/qt_chromium_flags.hpp"
#include "host/qt/qt_control.hpp"
#include "host/qt/qt_device.hpp"
#include "host/qt/qt_field.hpp"
#include "host/qt/qt_list.hpp"
#include "host/qt/qt_logging.hpp"
#include "host/qt/qt_shapes.hpp"
#include "host/qt/qt_text_box.hpp"

namespace zetra {

namespace {

// Chromium refuses to start its sandbox as root; only then is it turned off, and a choice the
// user made in the environment stands.
void sandbox_off_for_root() {
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
}

}  // namespace

void qt_host::prepare_application() {
  qt_quiet_logging();
  qt_chromium_flags_for_views();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  sandbox_off_for_root();
  qt_register_page_scheme();
}

qt_host::qt_host() : window_(std::make_unique<qt_window>()) {
  // The lists' popups open at once, so that their open and close notifications are prompt.
  QApplication::setEffectEnabled(Qt::UI_AnimateCombo, false);
  qt_install_accessibility();
  window_->resized = [this] { size_changed(); };
  window_->back_requested = [this] {
    // A copy: the handler may replace itself.
    const handler back = back_;
    if (back) back();
  };
  // Chromium's first start in the process takes a good part of a second. Started shortly after
  // the window is up, it overlaps the splash instead of holding up the first result view.
  QTimer::singleShot(web_engine_warm_up_ms, window_.get(), [this] { warm_up_web_engine(); });
}

void qt_host::warm_up_web_engine() {
  if (warm_up_ || first_view_made_) return;
  warm_up_ = std::make_unique<QWebEnginePage>(&web_profile());
  warm_up_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  // Not deleted inside its own signal: at the next turn of the event loop.
  QObject::connect(warm_up_.get(), &QWebEnginePage::loadFinished, window_.get(),
                   [this] { QTimer::singleShot(0, window_.get(), [this] { warm_up_.reset(); }); });
  warm_up_->setHtml(QString());
}

qt_host::~qt_host() {
  for (qt_control* c : controls_) c->retire();
  controls_.clear();
  window_.reset();
  warm_up_.reset();
  profile_.reset();
}

template <class T, class... Args>
T& qt_host::add(std::string_view name, std::string_view role, Args&&... args) {
  auto* made = new T(*window_, name, role, std::forward<Args>(args)...);
  controls_.push_back(made);
  // A new child lies above its siblings; a new control is visible (a view once attached).
  made->raise();
  made->set_visible(true);
  return *made;
}

push_button& qt_host::make_push_button(std::string_view name, std::string_view role) {
  return add<qt_button>(name, role);
}

text_field& qt_host::make_text_field(std::string_view name, std::string_view role) {
  return add<qt_field>(name, role);
}

drop_down& qt_host::make_drop_down(std::string_view name, std::string_view role) {
  return add<qt_list>(name, role);
}

text_box& qt_host::make_text_box(std::string_view name, std::string_view role) {
  return add<qt_text_box>(name, role);
}

rectangle& qt_host::make_rectangle(std::string_view name, std::string_view role) {
  return add<qt_rectangle>(name, role);
}

line& qt_host::make_line(std::string_view name, std::string_view role) {
  return add<qt_line>(name, role);
}

triangle& qt_host::make_triangle(std::string_view name, std::string_view role) {
  return add<qt_triangle>(name, role);
}

html_view& qt_host::make_html_view(std::string_view name, std::string_view role) {
  first_view_made_ = true;
  QWebEngineProfile& profile = web_profile();  // makes the page store too
  return add<qt_html_view>(name, role, profile, *page_store_, [this](const QUrl& url) {
    open_address(to_std_string(url.toString()));
  });
}

void qt_host::remove(control& c) {
  const auto found = std::find_if(controls_.begin(), controls_.end(),
                                  [&](qt_control* live) { return &live->port() == &c; });
  if (found == controls_.end()) {
    // A control removed twice, or one of another host: a fault in the program, not the user's.
    qWarning("zetra: remove of a control that is not live on this host");
    return;
  }
  qt_control* gone = *found;
  controls_.erase(found);
  gone->retire();
}

void qt_host::on_scene_entry(scene_id id, handler entry) {
  (id == scene_id::scene1 ? scene1_entry_ : scene2_entry_) = std::move(entry);
}

void qt_host::show_scene(scene_id id) {
  shown_scene_ = id;
  // A copy: the entry steps may register new ones.
  const handler entry = id == scene_id::scene1 ? scene1_entry_ : scene2_entry_;
  if (entry) entry();
}

std::string qt_host::os_description() const {
  return qt_os_description();
}

std::string qt_host::language_code() const {
  return qt_language_code();
}

pixel_size qt_host::client_size() const {
  const QSize s = window_->size();
  return {s.width(), s.height()};
}

void qt_host::size_changed() {
  const handler notify = size_change_;
  if (notify) notify();
}

timer_id qt_host::start_timer(int delay_ms, handler tick) {
  return timers_.start(delay_ms, std::move(tick));
}

std::optional<std::string> qt_host::read_file(std::string_view name, std::size_t max_size) const {
  return storage_.read(name, max_size);
}

bool qt_host::write_file(std::string_view name, std::string_view text) {
  return storage_.write(name, text);
}

void qt_host::open_address(std::string_view address) {
  qt_open_address(address);
}

QWidget* qt_host::find(std::string_view name) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if ((*it)->port().name() == name) return &(*it)->widget();
  }
  return nullptr;
}

std::vector<QWidget*> qt_host::with_role(std::string_view role) const {
  std::vector<QWidget*> found;
  for (qt_control* c : controls_) {
    if (c->port().role() == role) found.push_back(&c->widget());
  }
  return found;
}

QWebEngineProfile& qt_host::web_profile() {
  if (!profile_) {
    page_store_ = std::make_unique<qt_page_store>();
    local_only_ = std::make_unique<qt_local_only>();
    // No storage name: an off-the-record profile keeps nothing on disk.
    profile_ = std::make_unique<QWebEngineProfile>();
    profile_->setUrlRequestInterceptor(local_only_.get());
    profile_->installUrlSchemeHandler(qt_page_scheme, page_store_.get());
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
  }
  return *profile_;
}

}  // namespace zetra
