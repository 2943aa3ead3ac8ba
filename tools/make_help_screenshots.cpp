// make-help-screenshots OUTPUT_DIR [DATA_DIR]
// make-help-screenshots --sheet OUTPUT_DIR [DATA_DIR]
//
// Takes the pictures of the user guide: starts the program on a copy of the
// shipped sample data (DATA_DIR, the source tree's data folder by default),
// shows every window as it opens, in Italian and then in English, and saves
// each as OUTPUT_DIR/<it|en>/<ObjectName>.png. It runs on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.
//
// With --sheet it draws, for each shipped skin and each language, one contact
// sheet of every window, each picture named by its window's object name,
// into OUTPUT_DIR/sheet-<it|en>-<skin>.png, so a person can look over every
// window of the program at once.

#include "app/app_shell.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "core/skin_file.h"
#include "ui/help_window.h"
#include "ui/skin.h"
#include "ui/ui_texts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

using namespace radar;

namespace {

// The shipped data and their skins, copied so the program never writes to
// the originals.
bool CopySampleData(const QString& from, const QString& to) {
    const QDir source(from);
    if (!QFile::exists(source.filePath(QStringLiteral("RadarExtr.dat")))) {
        return false;
    }
    for (const QString& file : source.entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        QFile::copy(source.filePath(file), QDir(to).filePath(file));
    }
    const QDir skins(source.filePath(QStringLiteral("skins")));
    QDir(to).mkdir(QStringLiteral("skins"));
    for (const QString& file : skins.entryList(QDir::Files)) {
        QFile::copy(skins.filePath(file), QDir(to).filePath(QStringLiteral("skins/") + file));
    }
    return true;
}

// No splash, no tips, no look for new versions: only the windows.
bool WriteQuietSettings(const QString& folder) {
    QFile file(QDir(folder).filePath(RadarState::SettingsFileName()));
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray text =
        "[SetTabelle]\nShowTipsOnStartUp=0\nDisplaySplash=0\n"
        "[Web]\nVersionCheck=0\n";
    return file.write(text) == text.size();
}

void LetItSettle(int milliseconds) {
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// The window as it shows when opened, left as it was found.
QImage TakePicture(QWidget& window) {
    const bool wasVisible = window.isVisible();
    window.show();
    window.raise();
    LetItSettle(150);
    const QImage picture = window.grab().toImage();
    if (!wasVisible) {
        window.hide();
    }
    return picture;
}

bool WritePicture(const QImage& picture, const QString& path) {
    QImageWriter writer(path, "png");
    writer.setCompression(100);
    return writer.write(picture);
}

bool SavePicture(QWidget& window, const QString& path) {
    return WritePicture(TakePicture(window), path);
}

// Pictures of every window but the guide's own, in one language.
int SaveWindowPictures(ApplicationShell& shell, const QString& folder) {
    int failures = 0;
    for (const QString& name : shell.CreatedWindows()) {
        QWidget* window = shell.CreatedWindow(name);
        if (window == nullptr || window == shell.HelpWindow()) {
            continue;
        }
        const QString path = QDir(folder).filePath(name + QLatin1String(".png"));
        if (!SavePicture(*window, path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures;
}

// A contact sheet: the pictures in rows of SheetColumns cells, each shrunk
// (never enlarged) to a cell and named under it, below a title line.
constexpr int SheetColumns = 4;
constexpr QSize SheetPicture(640, 520);
constexpr int SheetGap = 16;
constexpr int SheetCaption = 24;

struct NamedPicture {
    QString name;
    QImage picture;
};

QImage ContactSheet(const QString& title, const QList<NamedPicture>& pictures) {
    const int rows = (int(pictures.size()) + SheetColumns - 1) / SheetColumns;
    const QSize cell(SheetPicture.width() + SheetGap,
                     SheetPicture.height() + SheetCaption + SheetGap);
    QImage sheet(SheetColumns * cell.width() + SheetGap, rows * cell.height() + 2 * SheetCaption,
                 QImage::Format_RGB32);
    sheet.fill(QColor(0xE4, 0xE4, 0xE4));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = painter.font();
    font.setPixelSize(16);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(SheetGap, 0, sheet.width(), 2 * SheetCaption), Qt::AlignVCenter, title);
    for (int i = 0; i < pictures.size(); ++i) {
        const QPoint corner(SheetGap + (i % SheetColumns) * cell.width(),
                            2 * SheetCaption + (i / SheetColumns) * cell.height());
        const QImage& picture = pictures.at(i).picture;
        const QSize size = picture.size().boundedTo(SheetPicture) == picture.size()
                               ? picture.size()
                               : picture.size().scaled(SheetPicture, Qt::KeepAspectRatio);
        painter.drawImage(QRect(corner, size), picture);
        painter.setPen(QColor(0x60, 0x60, 0x60));
        painter.drawRect(QRect(corner, size).adjusted(-1, -1, 0, 0));
        painter.setPen(Qt::black);
        painter.drawText(
            QRect(corner.x(), corner.y() + size.height(), SheetPicture.width(), SheetCaption),
            Qt::AlignLeft | Qt::AlignVCenter, pictures.at(i).name);
    }
    return sheet;
}

// Every window, the guide's own too, in the current language and skin.
QList<NamedPicture> EveryWindowPicture(ApplicationShell& shell) {
    QList<NamedPicture> pictures;
    for (const QString& name : shell.CreatedWindows()) {
        if (QWidget* window = shell.CreatedWindow(name)) {
            pictures.append({name, TakePicture(*window)});
        }
    }
    return pictures;
}

// The sheets of every shipped skin (in `programFolder`) in both languages.
int SaveContactSheets(QApplication& app, ApplicationShell& shell, RadarState& state,
                      LanguageSwitch& language, const QString& programFolder,
                      const QString& output) {
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(output));
        return 1;
    }
    int failures = 0;
    for (const QString& skinName : ListSkinFiles(programFolder)) {
        QString error;
        const std::optional<SkinDefinition> skin =
            LoadSkinFile(SkinFilePath(programFolder, skinName), error);
        if (!skin) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            ++failures;
            continue;
        }
        ApplySkin(app, *skin);
        for (const int languageIndex : {ItalianLanguage, EnglishLanguage}) {
            state.Settings().LanguageIndex = languageIndex;
            ApplyUITexts(language, languageIndex);
            const QString languageName = HelpLanguageFolder(languageIndex);
            const QString path = QDir(output).filePath(
                QStringLiteral("sheet-%1-%2.png")
                    .arg(languageName, QFileInfo(skinName).completeBaseName()));
            const QImage sheet = ContactSheet(QStringLiteral("%1 - %2").arg(languageName, skinName),
                                              EveryWindowPicture(shell));
            if (!WritePicture(sheet, path)) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                ++failures;
            }
        }
    }
    return failures;
}

// A message some window shows while opening must not stop the run.
void CloseStrayMessages(QTimer& timer) {
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    timer.start();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const bool sheets = arguments.size() > 1 && arguments.at(1) == QLatin1String("--sheet");
    if (sheets) {
        arguments.removeAt(1);
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: make-help-screenshots [--sheet] OUTPUT_DIR [DATA_DIR]\n");
        return 2;
    }
    const QString output = arguments.at(1);
    const QString data = arguments.value(2, QStringLiteral(RADAR_SOURCE_DATA_DIR));
    QTemporaryDir folder;
    if (!folder.isValid() || !CopySampleData(data, folder.path()) ||
        !WriteQuietSettings(folder.path())) {
        std::fprintf(stderr, "cannot prepare the sample data from %s\n", qPrintable(data));
        return 1;
    }
    QTimer closer;
    CloseStrayMessages(closer);

    RadarState state(folder.path());
    LanguageSwitch language;
    ApplicationShell shell(app, state, language, {QStringLiteral("VelmoraRadar")});
    shell.Start();
    if (sheets) {
        const int failures = SaveContactSheets(app, shell, state, language, folder.path(), output);
        shell.Finish();
        return failures == 0 ? 0 : 1;
    }
    int failures = 0;
    for (const int languageIndex : {ItalianLanguage, EnglishLanguage}) {
        state.Settings().LanguageIndex = languageIndex;
        ApplyUITexts(language, languageIndex);
        const QString target = QDir(output).filePath(HelpLanguageFolder(languageIndex));
        if (!QDir().mkpath(target)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(target));
            return 1;
        }
        failures += SaveWindowPictures(shell, target);
    }
    shell.Finish();
    return failures == 0 ? 0 : 1;
}
