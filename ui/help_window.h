#pragma once

#include "ui/radar_dialog.h"

#include <QHash>
#include <QList>
#include <QUrl>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSplitter;
class QTextBrowser;

namespace radar {

class IniFile;
class LanguageSwitch;

// The guide's folder for a language: "it" for Italian, "en" for any other.
QString HelpLanguageFolder(int languageIndex);

// The address of a page of the guide in `languageFolder`. `objectNameOrPage`
// is a window's object name ("FormRitardi") or a page's file name
// ("period.html"); a page the guide does not have gives the contents.
QUrl HelpPageUrl(const QString& languageFolder, const QString& objectNameOrPage);

// One page of the guide as the search sees it.
struct HelpPage {
    QString file;   // "FormRitardi.html"
    QString title;  // its <title>, else its file name
    QString text;   // its plain text
};

// Every page of the guide in `languageFolder`, in file-name order.
QList<HelpPage> ReadHelpPages(const QString& languageFolder);

// The pages whose title or text holds every word of `query`, whatever the
// case; none for a query without words.
QList<HelpPage> FindHelpPages(const QList<HelpPage>& pages, const QString& query);

// What the guide's list shows for `query`: the pages that hold it, or with
// no words every page, the contents first and the rest by title.
QList<HelpPage> ListedHelpPages(const QList<HelpPage>& pages, const QString& query);

// The user guide: the pages of the current language with Back, Forward,
// Contents and a search over every page. It opens over whatever window asked
// for it, and stays usable while that window is modal.
class TFormHelp : public RadarDialog {
    Q_OBJECT

  public:
    TFormHelp(IniFile& settings, const LanguageSwitch& language, QWidget* mainWindow = nullptr);

    // Opens the page of a window or a page by file name, in the language in
    // force, and brings the guide to the front.
    void ShowPage(const QString& objectNameOrPage);

    // The file name of the page on display ("FormRitardi.html").
    QString CurrentPage() const;
    QTextBrowser* Browser() const { return browser_; }

  private:
    void BuildControls();
    void ApplyTexts() override;
    void LoadPage(const QString& objectNameOrPage);
    void ShowOnTop();
    void Shown() override;
    void Search();
    void FitListWidth();
    void OpenResult(QListWidgetItem* item);
    const QList<HelpPage>& PagesOfLanguage();

    const LanguageSwitch& language_;
    QTextBrowser* browser_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* forwardButton_ = nullptr;
    QPushButton* contentsButton_ = nullptr;
    QLineEdit* searchEdit_ = nullptr;
    QPushButton* searchButton_ = nullptr;
    QListWidget* results_ = nullptr;
    QSplitter* split_ = nullptr;
    QHash<QString, QList<HelpPage>> pages_;  // by language folder, read at the first search
};

}  // namespace radar
