// The embedded HTML view: a QWebEngineView that shows only the pages the application
// generates. JavaScript, plugins and remote content are off; a link the user follows opens in
// the system browser and the view stays on its page. The first document is shown by setHtml;
// one too large for setHtml's data address is served from memory under an address of the host's
// own scheme instead. Once a document of ours has loaded, the next ones take its place without a
// navigation, by a function of the application's own world defined once for each document (the
// page's own scripts stay off); a document with the same head as the one shown gives only its
// body's contents.
#pragma once

#include <QAccessible>
#include <QByteArray>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/controls.hpp"
#include "host/qt/qt_control.hpp"
#include "host/qt/qt_prompt_render.hpp"
#include "host/qt/qt_result_menu.hpp"

class QWebEngineProfile;

namespace zetra {

/// The scheme of the addresses under which large documents are served.
inline constexpr char qt_page_scheme[] = "zetra-page";

/// Registers the page scheme with Qt WebEngine; must run before any Qt WebEngine object is
/// made. Later calls do nothing.
void qt_register_page_scheme();

/// Serves the documents filed here to the views of one profile.
class qt_page_store final : public QWebEngineUrlSchemeHandler {
 public:
  explicit qt_page_store(QObject* parent = nullptr) : QWebEngineUrlSchemeHandler(parent) {}
  /// Files `document` and gives its address.
  QUrl put(QByteArray document);
  void drop(const QUrl& address);
  void requestStarted(QWebEngineUrlRequestJob* job) override;

 private:
  std::map<QString, QByteArray> documents_;
  unsigned long long next_ = 1;
};

/// Lets only the views' own documents load: data addresses and the page scheme.
class qt_local_only final : public QWebEngineUrlRequestInterceptor {
 public:
  explicit qt_local_only(QObject* parent = nullptr) : QWebEngineUrlRequestInterceptor(parent) {}
  void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

/// A page that hands every link the user follows to the system browser.
class qt_page final : public QWebEnginePage {
 public:
  using opener = std::function<void(const QUrl&)>;
  qt_page(QWebEngineProfile* profile, QObject* parent, opener open);

  /// A link the user follows goes to `open` when it is a web or mail address, and the page
  /// stays (a jump within the page excepted); any other navigation is taken only for the
  /// main frame and the views' own documents.
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override;

 protected:
  QWebEnginePage* createWindow(WebWindowType type) override;

 private:
  opener open_;
};

class qt_html_view final : public qt_control_of<QWebEngineView, html_view>,
                           public QAccessible::ActivationObserver {
 public:
  qt_html_view(QWidget& display, std::string_view name, std::string_view role,
               QWebEngineProfile& profile, qt_page_store& store, qt_page::opener open);
  ~qt_html_view() override;

  void set_visible(bool visible) override;
  void load(std::string_view document) override;
  void attach(const zetra::rect& box) override;
  void detach() override;
  void set_menu_labels(const std::vector<std::string>& labels) override;

  /// The context menu and shortcuts: copy, export, print.
  qt_result_menu& menu() { return *menu_; }

  /// The document last loaded; empty before the first load.
  const std::string& document() const { return document_; }
  bool attached() const { return attached_; }
  /// The last document loaded has finished loading and nothing has been loaded since.
  bool settled() const { return finished_ == loads_ && finished_ok_; }
  /// The start of `document` through its body's start tag, when the rest is the body's contents
  /// and its end (and the end of the html element, if any); empty otherwise.
  static std::string_view head_of(std::string_view document);
  /// setHtml's limit on its data address, in bytes.
  static constexpr qsizetype data_address_limit = 2 * 1024 * 1024;

 protected:
  void drop_handlers() override {}
  /// An assistive technology has started listening: the view describes the page it shows.
  void accessibilityActiveChanged(bool active) override;

 private:
  void update_shown();
  /// Gives Chromium the document last loaded.
  void hand_over();
  /// Has Chromium load the document handed over as a new document.
  void navigate();
  /// Puts the document handed over in place of the one shown; falls back to a navigation where
  /// it cannot.
  void replace();
  /// Describes the view with the text of the document last loaded.
  void describe();

  qt_page_store& store_;
  std::string document_;
  qt_result_menu* menu_;      ///< a child of the view
  qt_prompt_render* prompt_;  ///< a child of the view
  QUrl stored_;               ///< the large document's address in the store, if any
  bool attached_ = false;
  bool visible_ = true;
  unsigned long long loads_ = 0;
  unsigned long long handed_over_ = 0;  ///< loads_ when the document went to Chromium
  unsigned long long navigated_ = 0;    ///< handed_over_ when the last navigation began
  unsigned long long finished_ = 0;
  bool hand_over_pending_ = false;
  bool finished_ok_ = false;
  bool description_due_ = false;  ///< the description is not that of the document
  /// A document of ours has loaded and no navigation is under way: the next one may replace it.
  bool replaceable_ = false;
  /// head_of the document handed over last, when a renderer has it.
  std::string shown_head_;
  /// A replacement failed since the last navigation: the page may not hold the head the later
  /// ones took for granted.
  bool replacement_failed_ = false;
  /// Expires with the view: a script's answer that comes later finds no view to update.
  std::shared_ptr<char> alive_ = std::make_shared<char>();
};

}  // namespace zetra
