// Qt WebEngine draws a view's pages into a Qt Quick widget. Told of a change, that widget waits
// 5 ms for further changes before it renders them together into one frame. A page's frames come
// from Chromium whole, one change each, so the wait only holds every frame up: the widget of a
// view is made to render each one as soon as it has come. Where the widget does not work that
// way (another Qt), nothing here changes what it does.
#pragma once

#include <QObject>
#include <QPointer>

class QQuickWidget;
class QWebEngineView;

namespace zetra {

class qt_prompt_render final : public QObject {
 public:
  /// Prompts the widget that `view` draws into; a child of `view`.
  explicit qt_prompt_render(QWebEngineView& view);

  /// Finds the widget the view draws into now: Qt WebEngine makes one with the view's first
  /// renderer and may make another with a later one. Cheap when it is the same.
  void follow();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  /// Has the widget render now what it would render at the end of its wait.
  void render_now();

  QWebEngineView& view_;
  QPointer<QQuickWidget> canvas_;
};

}  // namespace zetra
