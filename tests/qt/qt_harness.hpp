// What the Qt host's tests share: one application on the real Qt host, made in main with a
// temporary storage folder and a watchdog, and helpers that act as the user does (click, type)
// and wait for the screens and the result view to settle.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>

#include "app/document_class.hpp"
#include "host/qt/qt_host.hpp"
#include "host/qt/qt_html_view.hpp"

namespace zetra {

/// The application under test, made once by run_qt_tests.
struct running_app {
  QTemporaryDir storage;
  std::unique_ptr<qt_host> host;
  std::unique_ptr<document_class> document;
};
extern running_app* app;

inline qt_host& host() {
  return *app->host;
}
inline document_class& document() {
  return *app->document;
}

/// Runs the event loop until `done` holds; false when `timeout_ms` passed first.
bool wait_until(const std::function<bool()>& done, int timeout_ms = 10000);

template <class T = QWidget>
T* find(std::string_view name) {
  return dynamic_cast<T*>(host().find(name));
}

inline qt_html_view* result_view() {
  return find<qt_html_view>("result_webview");
}

/// The result view shows its last document, and nothing came after it for a moment.
bool view_settled();

/// The main screen is built and shown, after the splash.
bool main_screen_up();

/// Saves the window, with any open list's popup over it, as `name` in the screenshot folder.
void screenshot(const char* name);

/// A click where the user would click: at the widget's centre.
void click(QWidget* widget);
void click(std::string_view name);

/// Empties a cell and types `text` into it key by key.
void retype(std::string_view cell_name, const QString& text);

QString text_of(std::string_view cell_name);

/// Makes the application (the window shown and active, the document started) and runs every
/// test; the process ends if they hang for `limit_seconds`.
int run_qt_tests(int argc, char** argv, int limit_seconds);

}  // namespace zetra

/// QString in test failure messages as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}
