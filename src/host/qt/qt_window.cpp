#include "host/qt/qt_window.hpp"

#include <QDirIterator>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPalette>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace zetra {

namespace {

// The application icon at every size the build made from data/icons/zetra.svg, from the
// program's resources (":/icons/16x16/zetra.png" and so on): an installed copy in the icon
// theme may be missing, and a running build folder has none.
QIcon application_icon() {
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons"), QDir::Dirs | QDir::NoDotAndDotDot);
  while (sizes.hasNext()) icon.addFile(sizes.next() + QStringLiteral("/zetra.png"));
  return icon;
}

}  // namespace

qt_window::qt_window() {
  setWindowTitle(QStringLiteral("Zetra"));
  setWindowIcon(application_icon());
  resize(initial_width, initial_height);
  reported_ = size();
  // White until the first screen is up, like the splash.
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  setAutoFillBackground(true);
  // The HTML views draw through OpenGL. A window that gets its first such child while shown is
  // made anew by Qt, which flickers and loses the keyboard focus; a hidden one from the start
  // makes the window right the first time. A platform without OpenGL (offscreen, minimal)
  // cannot flush such a window, and its views draw in software anyway.
  if (platform_has_opengl()) {
    auto* gl_child = new QOpenGLWidget(this);
    gl_child->hide();
  }
  // Ctrl+Q, and the platform's own close keys (Ctrl+W, Ctrl+F4 on Linux), close the window;
  // the application ends with its last window.
  for (const auto key : {QKeySequence::Quit, QKeySequence::Close}) {
    auto* shortcut = new QShortcut(key, this);
    QObject::connect(shortcut, &QShortcut::activated, this, [this] { close(); });
  }
}

std::vector<QWidget*> qt_window::focus_chain() const {
  std::vector<QWidget*> chain;
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus) &&
        !child->objectName().isEmpty()) {
      chain.push_back(child);
    }
  }
  std::sort(chain.begin(), chain.end(), [](const QWidget* a, const QWidget* b) {
    const QRect ga = a->geometry();
    const QRect gb = b->geometry();
    return std::pair(ga.top(), ga.left()) < std::pair(gb.top(), gb.left());
  });
  // Group into lines: a control joins the line while it starts above the line's bottom.
  std::vector<std::vector<QWidget*>> lines;
  int bottom = 0;
  for (QWidget* w : chain) {
    if (lines.empty() || w->geometry().top() > bottom) {
      lines.emplace_back();
      bottom = w->geometry().bottom();
    } else {
      bottom = std::max(bottom, w->geometry().bottom());
    }
    lines.back().push_back(w);
  }
  chain.clear();
  for (std::vector<QWidget*>& l : lines) {
    std::stable_sort(l.begin(), l.end(), [](const QWidget* a, const QWidget* b) {
      const QRect ga = a->geometry();
      const QRect gb = b->geometry();
      return std::pair(ga.left(), ga.top()) < std::pair(gb.left(), gb.top());
    });
    chain.insert(chain.end(), l.begin(), l.end());
  }
  return chain;
}

bool qt_window::focusNextPrevChild(bool next) {
  const std::vector<QWidget*> chain = focus_chain();
  if (chain.empty()) return false;
  QWidget* focused = focusWidget();
  const auto at = std::find(chain.begin(), chain.end(), focused);
  std::size_t index = 0;
  if (at != chain.end()) {
    const auto here = static_cast<std::size_t>(at - chain.begin());
    index = next ? (here + 1) % chain.size() : (here + chain.size() - 1) % chain.size();
  } else if (!next) {
    index = chain.size() - 1;
  }
  chain[index]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

void qt_window::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (back_requested) back_requested();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool qt_window::platform_has_opengl() {
  QOpenGLContext probe;
  return probe.create();
}

void qt_window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (posted_) return;
  posted_ = true;
  QTimer::singleShot(0, this, [this] { report(); });
}

void qt_window::report() {
  posted_ = false;
  if (size() == reported_) return;
  reported_ = size();
  if (resized) resized();
}

}  // namespace zetra
