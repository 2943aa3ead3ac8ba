/*
 * HtmlView handles every link click itself: with automatic link opening off, anchorClicked reaches
 * FollowLink, which emits "radar:" links as text, loads relative and local-file links in place and
 * hands any other address to the desktop.
 */
#include "html_view.h"

#include <QDesktopServices>

namespace radar {

HtmlView::HtmlView(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::FollowLink);
}

void HtmlView::FollowLink(const QUrl& url) {
    if (url.scheme() == QLatin1String("radar")) {
        // The whole address, scheme included, goes out as text.
        Q_EMIT internalLinkActivated(url.toString());
    } else if (url.isRelative() || url.isLocalFile()) {
        setSource(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

void ShowHtml(QTextBrowser& pane, const QString& html) {
    pane.setHtml(html);
}

}  // namespace radar
