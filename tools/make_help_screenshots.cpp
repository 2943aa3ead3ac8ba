// make-help-screenshots OUTPUT_DIR [DATA_DIR]
//
// Takes the pictures of the user guide: starts the program on a copy of the
// shipped sample data (DATA_DIR, the source tree's data folder by default),
// shows every window as it opens, in Italian and then in English, and saves
// each as OUTPUT_DIR/<it|en>/<ObjectName>.png. It runs on the offscreen
// platform unless QT_QPA_PLATFORM says otherwise.

#include "app/app_shell.h"
#include "core/language.h"
#include "core/radar_state.h"
#include "ui/help_window.h"
#include "ui/ui_texts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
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

bool SavePicture(QWidget& window, const QString& path) {
    const bool wasVisible = window.isVisible();
    window.show();
    window.raise();
    LetItSettle(150);
    const QImage picture = window.grab().toImage();
    if (!wasVisible) {
        window.hide();
    }
    QImageWriter writer(path, "png");
    writer.setCompression(100);
    return writer.write(picture);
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
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: make-help-screenshots OUTPUT_DIR [DATA_DIR]\n");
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
