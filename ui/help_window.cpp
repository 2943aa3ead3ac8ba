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
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace radar {

namespace {

const QString ContentsPage = QStringLiteral("index.html");
constexpr int PageRole = Qt::UserRole;

QString HelpFolderPath(const QString& languageFolder) {
    return QStringLiteral(":/help/") + languageFolder;
}

QString PageFileName(const QString& objectNameOrPage) {
    return objectNameOrPage.endsWith(QLatin1String(".html"))
               ? objectNameOrPage
               : objectNameOrPage + QLatin1String(".html");
}

// A page name that stays inside its language folder and exists there.
bool IsHelpPage(const QString& languageFolder, const QString& file) {
    return !file.isEmpty() && !file.contains(QLatin1Char('/')) &&
           !file.contains(QLatin1Char('\\')) &&
           QFile::exists(HelpFolderPath(languageFolder) + QLatin1Char('/') + file);
}

HelpPage ReadHelpPage(const QString& path, const QString& file) {
    QFile page(path);
    QTextDocument document;
    if (page.open(QIODevice::ReadOnly)) {
        document.setHtml(QString::fromUtf8(page.readAll()));
    }
    QString title = document.metaInformation(QTextDocument::DocumentTitle).simplified();
    if (title.isEmpty()) {
        title = file;
    }
    return {file, title, document.toPlainText()};
}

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
    return EffectiveLanguageIndex(languageIndex) == ItalianLanguage ? QStringLiteral("it")
                                                                    : QStringLiteral("en");
}

QUrl HelpPageUrl(const QString& languageFolder, const QString& objectNameOrPage) {
    QString file = PageFileName(objectNameOrPage);
    if (!IsHelpPage(languageFolder, file)) {
        file = ContentsPage;
    }
    return QUrl(QStringLiteral("qrc") + HelpFolderPath(languageFolder) + QLatin1Char('/') + file);
}

QList<HelpPage> ReadHelpPages(const QString& languageFolder) {
    const QDir folder(HelpFolderPath(languageFolder));
    QList<HelpPage> pages;
    for (const QString& file :
         folder.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        pages.append(ReadHelpPage(folder.filePath(file), file));
    }
    return pages;
}

QList<HelpPage> FindHelpPages(const QList<HelpPage>& pages, const QString& query) {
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

TFormHelp::TFormHelp(IniFile& settings, const LanguageSwitch& language, QWidget* mainWindow)
    : RadarDialog(settings, QStringLiteral("FormHelp"), mainWindow), language_(language) {
    BuildControls();
    ApplyTexts();
    KeepPlacement();
}

void TFormHelp::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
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
    results_ = new QListWidget(split);
    results_->setObjectName(QStringLiteral("ResultList"));
    browser_ = new QTextBrowser(split);
    browser_->setObjectName(QStringLiteral("HelpBrowser"));
    browser_->setOpenExternalLinks(false);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 3);
    split->setSizes({200, 600});
    layout->addWidget(split, 1);

    backButton_->setEnabled(false);
    forwardButton_->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, backButton_, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forwardButton_, &QWidget::setEnabled);
    connect(backButton_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forwardButton_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(contentsButton_, &QPushButton::clicked, this, [this] { LoadPage(ContentsPage); });
    connect(searchButton_, &QPushButton::clicked, this, &TFormHelp::Search);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &TFormHelp::Search);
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
    if (!searchEdit_->text().trimmed().isEmpty()) {
        Search();
    }
}

void TFormHelp::ShowPage(const QString& objectNameOrPage) {
    LoadPage(objectNameOrPage);
    ShowOnTop();
}

QString TFormHelp::CurrentPage() const {
    return browser_->source().fileName();
}

void TFormHelp::LoadPage(const QString& objectNameOrPage) {
    browser_->setSource(HelpPageUrl(HelpLanguageFolder(language_.Current()), objectNameOrPage));
}

// Over a modal window the guide is modal itself, the last one shown, so it
// takes the input the modal window would otherwise keep; anywhere else it
// stays beside the other windows.
void TFormHelp::ShowOnTop() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != this) {
        const Qt::WindowModality wanted = modal != nullptr ? Qt::ApplicationModal : Qt::NonModal;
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
    auto found = pages_.find(folder);
    if (found == pages_.end()) {
        found = pages_.insert(folder, ReadHelpPages(folder));
    }
    return *found;
}

void TFormHelp::Search() {
    results_->clear();
    const QList<HelpPage> found = FindHelpPages(PagesOfLanguage(), searchEdit_->text());
    for (const HelpPage& page : found) {
        auto* item = new QListWidgetItem(page.title, results_);
        item->setData(PageRole, page.file);
    }
    if (found.isEmpty() && !searchEdit_->text().trimmed().isEmpty()) {
        auto* none = new QListWidgetItem(tr("Nessuna pagina contiene queste parole."), results_);
        none->setFlags(Qt::NoItemFlags);
    }
}

void TFormHelp::OpenResult(QListWidgetItem* item) {
    const QString file = item != nullptr ? item->data(PageRole).toString() : QString();
    if (!file.isEmpty()) {
        LoadPage(file);
    }
}

}  // namespace radar
