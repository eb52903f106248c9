#include "host/qt/qt_html_view.hpp"

#include <QTextDocumentFragment>

#include <QTimer>

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <algorithm>

namespace zetra {

namespace {

bool is_own_address(const QUrl& url) {
  const QString scheme = url.scheme();
  return scheme == QLatin1String("data") || scheme == QLatin1String(qt_page_scheme) ||
         url.toString() == QLatin1String("about:blank");
}

bool is_browser_address(const QUrl& url) {
  const QString scheme = url.scheme();
  return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
         scheme == QLatin1String("mailto");
}

/// Catches the address of a link that asks for a new window, hands it to the browser and goes.
class link_catcher final : public QWebEnginePage {
 public:
  link_catcher(QWebEngineProfile* profile, QObject* parent, qt_page::opener open)
      : QWebEnginePage(profile, parent), open_(std::move(open)) {}

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    if (is_browser_address(url) && open_) open_(url);
    deleteLater();
    return false;
  }

 private:
  qt_page::opener open_;
};

/// The name, in the application's own world, of the function that puts a later document in
/// place of the one shown.
constexpr char replacer_name[] = "zetraReplace";

/// Defines, in the application's own world of every document the view loads, the function
/// that puts a document in place of the one shown without a navigation and gives true; or
/// false, leaving the page as it was, when the new document would not render the same way in
/// place (another compatibility mode). Given only the body's contents, it replaces them and
/// keeps the head with its style sheet, which spares Chromium the style sheet and a restyle of
/// the whole document. A parsed document runs no script of its own.
QWebEngineScript replacer_script() {
  QWebEngineScript script;
  script.setName(QLatin1String(replacer_name));
  script.setWorldId(QWebEngineScript::ApplicationWorld);
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setRunsOnSubFrames(false);
  script.setSourceCode(
      QStringLiteral("function ") + QLatin1String(replacer_name) +
      QStringLiteral("(html, body_only) {"
                     "  if (body_only) {"
                     "    document.body.innerHTML = html;"
                     "  } else {"
                     "    const parsed = new DOMParser().parseFromString(html, 'text/html');"
                     "    if (parsed.compatMode !== document.compatMode) return false;"
                     "    document.replaceChild(document.adoptNode(parsed.documentElement),"
                     "                          document.documentElement);"
                     "  }"
                     "  window.scrollTo(0, 0);"
                     "  return true;"
                     "}"));
  return script;
}

/// The call of the replacing function with `html`, which goes in as a JSON string literal,
/// never as script source.
QString replacement_call(const QString& html, bool body_only) {
  const QByteArray literal = QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact);
  return QLatin1String(replacer_name) + QLatin1Char('(') + QString::fromUtf8(literal) +
         (body_only ? QStringLiteral("[0], true)") : QStringLiteral("[0], false)"));
}

constexpr std::string_view body_start = "<body";
constexpr std::string_view body_end = "</body>";
constexpr std::string_view html_end = "</html>";

}  // namespace

std::string_view qt_html_view::head_of(std::string_view document) {
  const std::size_t start = document.find(body_start);
  if (start == std::string_view::npos) return {};
  const std::size_t open_end = document.find('>', start);
  if (open_end == std::string_view::npos) return {};
  // A '>' inside a quoted attribute value does not end the tag: such a tag is not split here.
  const std::string_view tag = document.substr(start, open_end - start);
  if (tag.find('\'') != std::string_view::npos ||
      std::count(tag.begin(), tag.end(), '"') % 2 != 0) {
    return {};
  }
  std::string_view rest = document.substr(open_end + 1);
  // Whatever follows the body's end would land in the body too: only a bare end is allowed.
  if (rest.ends_with(html_end)) rest.remove_suffix(html_end.size());
  if (!rest.ends_with(body_end)) return {};
  return document.substr(0, open_end + 1);
}

void qt_register_page_scheme() {
  static const bool registered = [] {
    QWebEngineUrlScheme scheme(qt_page_scheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
    QWebEngineUrlScheme::registerScheme(scheme);
    return true;
  }();
  (void)registered;
}

QUrl qt_page_store::put(QByteArray document) {
  const QString path = QString::number(next_++);
  documents_[path] = std::move(document);
  QUrl address;
  address.setScheme(QLatin1String(qt_page_scheme));
  address.setPath(path);
  return address;
}

void qt_page_store::drop(const QUrl& address) {
  documents_.erase(address.path());
}

void qt_page_store::requestStarted(QWebEngineUrlRequestJob* job) {
  const auto found = documents_.find(job->requestUrl().path());
  if (found == documents_.end()) {
    job->fail(QWebEngineUrlRequestJob::UrlNotFound);
    return;
  }
  auto* body = new QBuffer(job);
  body->setData(found->second);
  body->open(QIODevice::ReadOnly);
  job->reply("text/html;charset=utf-8", body);
}

void qt_local_only::interceptRequest(QWebEngineUrlRequestInfo& info) {
  if (!is_own_address(info.requestUrl())) info.block(true);
}

qt_page::qt_page(QWebEngineProfile* profile, QObject* parent, opener open)
    : QWebEnginePage(profile, parent), open_(std::move(open)) {}

bool qt_page::acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) {
  if (type == NavigationTypeLinkClicked) {
    // A jump within the page stays; every other link belongs in the browser.
    if (url.matches(this->url(), QUrl::RemoveFragment)) return true;
    if (is_browser_address(url) && open_) open_(url);
    return false;
  }
  return main_frame ? is_own_address(url) : false;
}

QWebEnginePage* qt_page::createWindow(WebWindowType) {
  return new link_catcher(profile(), this, open_);
}

qt_html_view::qt_html_view(QWidget& display, std::string_view name, std::string_view role,
                           QWebEngineProfile& profile, qt_page_store& store, qt_page::opener open)
    : qt_control_of(display, name, role), store_(store) {
  auto* page = new qt_page(&profile, this, std::move(open));
  QWebEngineSettings* s = page->settings();
  s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
  s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
  s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
  s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
  s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
  s->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
  // Each keystroke in a cell reloads the page; the focus stays in the cell.
  s->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
  page->setBackgroundColor(Qt::white);
  page->scripts().insert(replacer_script());
  setPage(page);
  // The menu of the page's own (back, reload, view source) is replaced by the result commands.
  menu_ = new qt_result_menu(*this, [this]() -> const std::string& { return document_; });
  prompt_ = new qt_prompt_render(*this);
  QObject::connect(this, &QWebEngineView::loadFinished, this, [this](bool ok) {
    // Only a navigation of ours settles the view: a jump within a page put in place since
    // does not.
    if (navigated_ != handed_over_) return;
    prompt_->follow();
    finished_ = navigated_;
    finished_ok_ = ok;
    replaceable_ = ok;
  });
  // A renderer that ended took the document with it: the next one is loaded afresh.
  QObject::connect(page, &QWebEnginePage::renderProcessTerminated, this, [this] {
    replaceable_ = false;
    shown_head_.clear();
  });
  QAccessible::installActivationObserver(this);
  update_shown();
}

qt_html_view::~qt_html_view() {
  QAccessible::removeActivationObserver(this);
  if (!stored_.isEmpty()) store_.drop(stored_);
}

void qt_html_view::set_visible(bool visible) {
  visible_ = visible;
  update_shown();
}

void qt_html_view::load(std::string_view document) {
  if (retired()) return;
  document_ = document;
  ++loads_;
  finished_ok_ = false;
  // Documents loaded in one turn of the event loop replace each other before anything is
  // painted (a solve empties the view, then shows its page): only the last one goes to
  // Chromium, once the turn is over, which spares it a navigation it would cancel.
  if (hand_over_pending_) return;
  hand_over_pending_ = true;
  QTimer::singleShot(0, this, [this] {
    hand_over_pending_ = false;
    hand_over();
  });
}

void qt_html_view::hand_over() {
  if (retired()) return;
  handed_over_ = loads_;
  prompt_->follow();
  // Reading the page for its text takes longer than Chromium's own part of showing it: it is
  // done only while an assistive technology listens, and when one starts.
  if (QAccessible::isActive()) {
    describe();
  } else {
    description_due_ = true;
  }
  if (!stored_.isEmpty()) {
    store_.drop(stored_);
    stored_.clear();
  }
  // setHtml percent-encodes the document into one data address, which has a limit; no byte
  // takes more than three characters there.
  const auto size = static_cast<qsizetype>(document_.size());
  if (size > (data_address_limit - 64) / 3 &&
      QByteArray::fromRawData(document_.data(), size).toPercentEncoding().size() + 64 >
          data_address_limit) {
    navigated_ = handed_over_;
    replaceable_ = false;
    shown_head_ = head_of(document_);
    stored_ = store_.put(QByteArray(document_.data(), size));
    QWebEngineView::load(stored_);
    return;
  }
  // Chromium takes far longer to navigate to a new document than to put one in place of the
  // document it shows: once a document of ours has loaded, the next ones replace it.
  if (replaceable_) {
    replace();
  } else {
    navigate();
  }
}

void qt_html_view::navigate() {
  navigated_ = handed_over_;
  replaceable_ = false;
  replacement_failed_ = false;
  shown_head_ = head_of(document_);
  // No base address: relative references inside the page lead nowhere.
  setHtml(QString::fromUtf8(document_.data(), static_cast<qsizetype>(document_.size())), QUrl());
}

void qt_html_view::replace() {
  const unsigned long long sequence = handed_over_;
  const std::string_view document = document_;
  const std::string_view head = head_of(document);
  // The same head, body start tag included: only the body's contents change.
  const bool body_only = !head.empty() && head == shown_head_;
  const std::string_view html =
      body_only ? document.substr(head.size(), document.rfind(body_end) - head.size()) : document;
  page()->runJavaScript(
      replacement_call(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())),
                       body_only),
      QWebEngineScript::ApplicationWorld,
      [this, alive = std::weak_ptr<char>(alive_), sequence](const QVariant& replaced) {
        if (alive.expired() || retired()) return;
        // A later replacement sent meanwhile took this one's head for granted.
        if (!replaced.toBool()) replacement_failed_ = true;
        if (sequence != handed_over_) return;
        if (replacement_failed_) {
          navigate();
        } else {
          finished_ = sequence;
          finished_ok_ = true;
        }
      });
  // Whatever the answer, the head is the new document's: in place, or loading afresh.
  shown_head_ = head;
}

void qt_html_view::describe() {
  description_due_ = false;
  // A screen reader does not reach into Chromium's page from here: the view describes itself
  // with the page's text (the result pages are small; a huge document is not worth the time).
  constexpr std::size_t described_at_most = 256 * 1024;
  setAccessibleDescription(
      document_.size() > described_at_most
          ? QString()
          : QTextDocumentFragment::fromHtml(
                QString::fromUtf8(document_.data(), static_cast<qsizetype>(document_.size())))
                .toPlainText()
                .simplified());
}

void qt_html_view::accessibilityActiveChanged(bool active) {
  if (active && description_due_ && !retired()) describe();
}

void qt_html_view::attach(const zetra::rect& box) {
  attached_ = true;
  setGeometry(to_qrect(box));
  // The view belongs above the band the build has just laid out for it.
  raise();
  update_shown();
}

void qt_html_view::detach() {
  attached_ = false;
  update_shown();
}

void qt_html_view::set_menu_labels(const std::vector<std::string>& labels) {
  menu_->set_labels(labels);
}

void qt_html_view::update_shown() {
  if (!retired()) setVisible(attached_ && visible_);
}

}  // namespace zetra
