#pragma once

#include <QTextBrowser>

namespace radar {

// The browser pane of the program's windows. Pages are shown, not edited:
// no selection, no dragging, no context menu. Web links open in the desktop's
// browser; links of the "radar:" scheme are the program's own commands and are
// announced instead.
class HtmlView : public QTextBrowser {
    Q_OBJECT

  public:
    explicit HtmlView(QWidget* parent = nullptr);

  Q_SIGNALS:
    void internalLinkActivated(const QString& link);

  private:
    void FollowLink(const QUrl& url);
};

// Shows a whole HTML document given as text.
void ShowHtml(QTextBrowser& pane, const QString& html);

}  // namespace radar
