#include "host/qt/qt_prompt_render.hpp"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimerEvent>
#include <QWebEngineView>
#include <vector>

namespace zetra {

namespace {

/// The widget's wait for further changes, on a precise timer of its own.
constexpr int widget_wait_ms = 5;

}  // namespace

qt_prompt_render::qt_prompt_render(QWebEngineView& view) : QObject(&view), view_(view) {}

// The widget and the item that Chromium draws into are Qt WebEngine's own classes, built
// without run-time type information: the undefined-behaviour sanitizer would take their missing
// type for a broken object.
#if defined(__GNUC__)
__attribute__((no_sanitize("vptr")))
#endif
void qt_prompt_render::follow() {
  auto* canvas = qobject_cast<QQuickWidget*>(view_.focusProxy());
  if (canvas == nullptr || canvas == canvas_) return;
  canvas_ = canvas;
  // A frame of Chromium's reaches the widget as a queued call on the item it draws into.
  std::vector<QQuickItem*> items = {canvas->quickWindow()->contentItem()};
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->installEventFilter(this);
    for (QQuickItem* child : items[i]->childItems()) items.push_back(child);
  }
}

bool qt_prompt_render::eventFilter(QObject* watched, QEvent* event) {
  // The call runs first and tells the widget of the change, which starts its wait; then this.
  if (event->type() == QEvent::MetaCall) {
    QMetaObject::invokeMethod(
        this, [this] { render_now(); }, Qt::QueuedConnection);
  }
  return QObject::eventFilter(watched, event);
}

void qt_prompt_render::render_now() {
  if (canvas_ == nullptr) return;
  for (const auto& timer : QAbstractEventDispatcher::instance()->registeredTimers(canvas_)) {
    if (timer.interval == widget_wait_ms && timer.timerType == Qt::PreciseTimer) {
      // The widget takes its own timer's event for the end of the wait and renders.
      QTimerEvent due(timer.timerId);
      QCoreApplication::sendEvent(canvas_, &due);
      return;
    }
  }
}

}  // namespace zetra
