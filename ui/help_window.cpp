/*
 * Implements the user guide: its pages are HTML files in one resource folder per language, read
 * once per language into HelpPage records that a word search runs over, and shown in a
 * QTextBrowser by resource address. TFormHelp connects Back, Forward, Contents and Search to the
 * browser and to a result list, fills the list only at its first showing, and after a language
 * change reloads the current page and the list in the new language. ShowPage is how other windows
 * open it at their own page.
 */
#include "help_window.h"

#include "core/language.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace radar {

namespace {

// HelpPageUrl falls back to this page, and the unfiltered list puts it first.
const QString ContentsPage = QStringLiteral("index.html");
// The program-name suffix that page titles end with; its leading space is part of what gets
// chopped.
const QString ProgramSuffix = QStringLiteral(" - VelmoraRadar");
// Item data role that holds a result's file name, apart from the title text shown.
constexpr int PageRole = Qt::UserRole;
// Room beside the longest title in the list, so it never touches the bar.
constexpr int ListPadding = 8;

QString HelpFolderPath(const QString& languageFolder) {
    // A resource path; HelpPageUrl puts "qrc" in front of it to make the page's address.
    return QStringLiteral(":/help/") + languageFolder;
}

QString PageFileName(const QString& objectNameOrPage) {
    // "FormRitardi" becomes "FormRitardi.html", while "period.html" stays as it is.
    return objectNameOrPage.endsWith(QLatin1String(".html"))
               ? objectNameOrPage
               : objectNameOrPage + QLatin1String(".html");
}

// A page name that stays inside its language folder and exists there.
bool IsHelpPage(const QString& languageFolder, const QString& file) {
    // Rejecting both kinds of slash keeps a name from reaching outside its language folder, and
    // the existence check sends unknown names to the contents.
    return !file.isEmpty() && !file.contains(QLatin1Char('/')) &&
           !file.contains(QLatin1Char('\\')) &&
           QFile::exists(HelpFolderPath(languageFolder) + QLatin1Char('/') + file);
}

HelpPage ReadHelpPage(const QString& path, const QString& file) {
    QFile page(path);
    QTextDocument document;
    // A page that cannot be opened leaves the document empty, so its title falls back to the file
    // name and its text is empty, yet it still takes part in the list.
    if (page.open(QIODevice::ReadOnly)) {
        document.setHtml(QString::fromUtf8(page.readAll()));
    }
    QString title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
    // Inside the guide its name after every title says nothing and only
    // widens the list.
    if (title.endsWith(ProgramSuffix) && title.size() > ProgramSuffix.size()) {
        title.chop(ProgramSuffix.size());
    }
    if (title.isEmpty()) {
        title = file;
    }
    return {file, title, document.toPlainText()};
}

// Each word may match in the title or in the text, and different words may match in different
// places; a word found in neither rejects the page.
bool HoldsEveryWord(const HelpPage& page, const QStringList& words) {
    for (const QString& word : words) {
        if (!page.title.contains(word, Qt::CaseInsensitive) &&
            !page.text.contains(word, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString HelpLanguageFolder(int languageIndex) {
    // Only Italian as the effective language selects "it"; every other index gives "en".
    return EffectiveLanguageIndex(languageIndex) == ItalianLanguage ? QStringLiteral("it")
                                                                    : QStringLiteral("en");
}

QUrl HelpPageUrl(const QString& languageFolder, const QString& objectNameOrPage) {
    // For example "FormRitardi" in "it" gives qrc:/help/it/FormRitardi.html when that file exists,
    // and qrc:/help/it/index.html otherwise.
    QString file = PageFileName(objectNameOrPage);
    if (!IsHelpPage(languageFolder, file)) {
        file = ContentsPage;
    }
    return QUrl(QStringLiteral("qrc") + HelpFolderPath(languageFolder) + QLatin1Char('/') + file);
}

QList<HelpPage> ReadHelpPages(const QString& languageFolder) {
    // Listing the resource folder with QDir::Name gives the pages in file-name order.
    const QDir folder(HelpFolderPath(languageFolder));
    QList<HelpPage> pages;
    for (const QString& file :
         folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        pages.append(ReadHelpPage(folder.filePath(file), file));
    }
    return pages;
}

QList<HelpPage> FindHelpPages(const QList<HelpPage>& pages, const QString& query) {
    // The query splits on any run of whitespace, so a blank query has no words and finds nothing.
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = query.split(blanks, Qt::SkipEmptyParts);
    QList<HelpPage> found;
    if (words.isEmpty()) {
        return found;
    }
    for (const HelpPage& page : pages) {
        if (HoldsEveryWord(page, words)) {
            found.append(page);
        }
    }
    return found;
}

QList<HelpPage> ListedHelpPages(const QList<HelpPage>& pages, const QString& query) {
    // A blank query lists every page instead of none.
    if (!query.trimmed().isEmpty()) {
        return FindHelpPages(pages, query);
    }
    QList<HelpPage> contents = pages;
    // stable_sort keeps file-name order among pages whose titles compare equal; titles compare in
    // the user's locale.
    std::stable_sort(contents.begin(), contents.end(), [](const HelpPage& a, const HelpPage& b) {
        // The contents page heads the list; the others go by title.
        if ((a.file == ContentsPage) != (b.file == ContentsPage)) {
            return a.file == ContentsPage;
        }
        return QString::localeAwareCompare(a.title, b.title) < 0;
    });
    return contents;
}

TFormHelp::TFormHelp(IniFile& settings, const LanguageSwitch& language, QWidget* mainWindow)
    : RadarDialog(settings, QStringLiteral("FormHelp"), mainWindow), language_(language) {
    // The controls are built before ApplyTexts, which sets texts on every button and the search
    // box.
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

// The pages are read at the first showing, not when the program starts.
void TFormHelp::Shown() {
    // An empty list means the guide has never searched, because Search always adds at least one
    // item.
    if (results_->count() == 0) {
        Search();
    }
}

void TFormHelp::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // autoDefault is off so none of the buttons becomes a default button that Return would press,
    // leaving Return in the search box to returnPressed.
    const auto button = [this, bar](const QString& name) {
        auto* made = new QPushButton(this);
        made->setObjectName(name);
        made->setAutoDefault(false);
        bar->addWidget(made);
        return made;
    };
    backButton_ = button(QStringLiteral("BackButton"));
    forwardButton_ = button(QStringLiteral("ForwardButton"));
    contentsButton_ = button(QStringLiteral("ContentsButton"));
    bar->addStretch();
    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("SearchEdit"));
    searchEdit_->setClearButtonEnabled(true);
    bar->addWidget(searchEdit_);
    searchButton_ = button(QStringLiteral("SearchButton"));
    layout->addLayout(bar);

    auto* split = new QSplitter(Qt::Horizontal, this);
    split_ = split;
    results_ = new QListWidget(split);
    results_->setTextElideMode(Qt::ElideRight);
    results_->setObjectName(QStringLiteral("ResultList"));
    browser_ = new QTextBrowser(split);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links stay inside the browser, so every page it loads joins its history for Back and
    // Forward.
    browser_->setOpenExternalLinks(false);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    // A starting 200 to 600 split; FitListWidth replaces it once the list is filled.
    split->setSizes({200, 600});
    layout->addWidget(split, 1);

    // Disabled at first; the browser's availability signals then keep them in step with its
    // history.
    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contentsButton_, &QPushButton::clicked, this, [this] { LoadPage(ContentsPage); });
    connect(searchButton_, &QPushButton::clicked, this, &TFormHelp::Search);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &TFormHelp::Search);
    // A mouse click and keyboard activation both open a result.
    connect(results_, &QListWidget::itemClicked, this, &TFormHelp::OpenResult);
    connect(results_, &QListWidget::itemActivated, this, &TFormHelp::OpenResult);
}

void TFormHelp::ApplyTexts() {
    setWindowTitle(tr("Guida di VelmoraRadar"));
    backButton_->setText(tr("Indietro"));
    forwardButton_->setText(tr("Avanti"));
    contentsButton_->setText(tr("Sommario"));
    searchButton_->setText(tr("Cerca"));
    searchEdit_->setPlaceholderText(tr("Parole da cercare nella guida"));
    // The pages already visited were in the other language: the guide goes on
    // from the same page in this one.
    if (!browser_->source().isEmpty() &&
        HelpPageUrl(HelpLanguageFolder(language_.Current()), CurrentPage()) != browser_->source()) {
        const QString page = CurrentPage();
        browser_->clearHistory();
        LoadPage(page);
    }
    // The list, once filled, follows the language too.
    if (results_->count() > 0) {
        Search();
    }
}

void TFormHelp::ShowPage(const QString& objectNameOrPage) {
    LoadPage(objectNameOrPage);
    ShowOnTop();
}

QString TFormHelp::CurrentPage() const {
    // Only the file name, so the same page can be found again in another language folder.
    return browser_->source().fileName();
}

void TFormHelp::LoadPage(const QString& objectNameOrPage) {
    browser_->setSource(HelpPageUrl(HelpLanguageFolder(language_.Current()), objectNameOrPage));
}

// Over a modal window the guide is modal itself, the last one shown, so it
// takes the input the modal window would otherwise keep; anywhere else it
// stays beside the other windows.
void TFormHelp::ShowOnTop() {
    // When the guide itself is the active modal window its modality is kept as it is.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != this) {
        const Qt::WindowModality wanted = modal != nullptr ? Qt::ApplicationModal : Qt::NonModal;
        // A window's modality is changed only while it is hidden, so the guide is hidden first
        // whenever the wanted modality differs.
        if (windowModality() != wanted) {
            hide();
            setWindowModality(wanted);
        }
    }
    show();
    raise();
    activateWindow();
}

const QList<HelpPage>& TFormHelp::PagesOfLanguage() {
    const QString folder = HelpLanguageFolder(language_.Current());
    // Each language folder is read once and kept for the window's life, so switching back to a
    // language reuses its pages.
    auto found = pages_.find(folder);
    if (found == pages_.end()) {
        found = pages_.insert(folder, ReadHelpPages(folder));
    }
    return *found;
}

void TFormHelp::Search() {
    // clear() deletes the old items, which the list owns.
    results_->clear();
    const QList<HelpPage> found = ListedHelpPages(PagesOfLanguage(), searchEdit_->text());
    for (const HelpPage& page : found) {
        auto* item = new QListWidgetItem(page.title, results_);
        item->setData(PageRole, page.file);
        item->setToolTip(page.title);
    }
    if (found.isEmpty()) {
        // This line has no flags, so it cannot be selected, and it carries no file name, so
        // OpenResult ignores it anyway.
        auto* none = new QListWidgetItem(tr("Nessuna pagina contiene queste parole."), results_);
        none->setFlags(Qt::NoItemFlags);
    }
    FitListWidth();
}

// The list is as wide as its longest title and the scroll bar beside it, up
// to half the window: no title hides behind the bar.
void TFormHelp::FitListWidth() {
    // Say the longest title needs 180 pixels, the bar 16 and the frame 1 on each side: 180 + 16 +
    // 2 + 8 gives 206.
    const int wanted = results_->sizeHintForColumn(0) +
                       results_->verticalScrollBar()->sizeHint().width() +
                       2 * results_->frameWidth() + ListPadding;
    // Before its first showing the list's pane has no width of its own yet:
    // the window's stands for it, and the splitter scales the two alike.
    const int total = split_->isVisible() ? split_->width() : width();
    // Capped at half the total: in an 800-pixel window the list gets 206 pixels and the page 594.
    const int list = std::min(wanted, total / 2);
    split_->setSizes({list, std::max(0, total - list)});
}

void TFormHelp::OpenResult(QListWidgetItem* item) {
    // A null item, or one without a file name, opens nothing.
    const QString file = item != nullptr ? item->data(PageRole).toString() : QString();
    if (!file.isEmpty()) {
        LoadPage(file);
    }
}

}  // namespace radar
