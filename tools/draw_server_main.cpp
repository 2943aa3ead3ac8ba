// The reference draw-update and introduction-page service, on 127.0.0.1.
// Usage: radar-drawserver --archive FILE [--port N] [--intro-it FILE]
//        [--intro-en FILE] [--answer FILE] [--updates DIR]
//        [--redirect URL [--redirect-status N]]
#include "draw_server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTextStream>

#include <unistd.h>
#include <csignal>

namespace {

// Used when --port is absent; an explicit 0 asks the system for any free port.
constexpr quint16 DefaultPort = 8642;

// Ctrl+C and kill end the event loop normally, so the server closes its
// socket; the signal handler itself may only write to a pipe.
int quitPipe[2] = {-1, -1};

void OnQuitSignal(int) {
    const char byte = 1;
    // The result is ignored because the handler cannot report anything; the byte only wakes the
    // notifier.
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
}

void QuitOnSignals(QCoreApplication& app) {
    // If the pipe cannot be made, the signals keep their default action and end the process
    // without leaving the event loop.
    if (::pipe(quitPipe) != 0) {
        return;
    }
    // The notifier is parented to the app and fires when the read end has a byte, which ends
    // exec().
    auto* notifier = new QSocketNotifier(quitPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    // The handlers are installed only after the notifier exists, so no byte is written before
    // something reads it.
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("radar-drawserver"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RADAR_VERSION));
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Serves the VelmoraRadar draw-update service and introduction pages on 127.0.0.1."));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption archiveOption(
        QStringLiteral("archive"), QStringLiteral("The archive file the answers come from."),
        QStringLiteral("FILE"));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QStringLiteral("The port to listen on (default %1, 0: any free port).").arg(DefaultPort),
        QStringLiteral("N"), QString::number(DefaultPort));
    const QCommandLineOption introItOption(
        QStringLiteral("intro-it"),
        QStringLiteral("The Italian introduction page (default: a built-in page)."),
        QStringLiteral("FILE"));
    const QCommandLineOption introEnOption(
        QStringLiteral("intro-en"),
        QStringLiteral("The English introduction page (default: a built-in page)."),
        QStringLiteral("FILE"));
    const QCommandLineOption answerOption(
        QStringLiteral("answer"),
        QStringLiteral("Answer every valid update request with this file instead."),
        QStringLiteral("FILE"));
    const QCommandLineOption updatesOption(
        QStringLiteral("updates"),
        QStringLiteral("Serve the new-version check from this folder (VelmoraRadar.inf.php and "
                       "VelmoraRadar.zip), under any path."),
        QStringLiteral("DIR"));
    const QCommandLineOption redirectOption(
        QStringLiteral("redirect"),
        QStringLiteral("Answer the update path with a redirect to this address; a path of this "
                       "server named by it answers the update instead (a moved service)."),
        QStringLiteral("URL"));
    const QCommandLineOption redirectStatusOption(
        QStringLiteral("redirect-status"),
        QStringLiteral("The redirect's status: 301, 302, 303, 307 or 308 (default 302)."),
        QStringLiteral("N"), QStringLiteral("302"));
    parser.addOptions({archiveOption, portOption, introItOption, introEnOption, answerOption,
                       updatesOption, redirectOption, redirectStatusOption});

    // Usage errors exit with 2, not QCommandLineParser::process's 1, so a
    // script can tell them from a server that could not start.
    const auto usageError = [&](const QString& message) {
        err << app.applicationName() << ": " << message << "\n"
            << "Try '" << app.applicationName() << " --help'.\n";
        return 2;
    };
    // parse() is used instead of process() so that errors go through usageError and exit with 2.
    if (!parser.parse(app.arguments())) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(helpOption)) {
        // showHelp and showVersion exit the process themselves with status 0.
        parser.showHelp(0);
    }
    if (parser.isSet(versionOption)) {
        parser.showVersion();
    }
    if (!parser.positionalArguments().isEmpty()) {
        return usageError(QStringLiteral("unexpected argument \"%1\"")
                              .arg(parser.positionalArguments().constFirst()));
    }
    if (!parser.isSet(archiveOption)) {
        return usageError(QStringLiteral("--archive FILE is required"));
    }
    bool portOk = false;
    // Base 10 only; negative or non-digit text fails, and a value such as "70000" parses but is
    // rejected by the bound below.
    const uint port = parser.value(portOption).toUInt(&portOk, 10);
    if (!portOk || port > 65535) {
        return usageError(
            QStringLiteral("\"%1\" is not a port number").arg(parser.value(portOption)));
    }

    // Text that does not parse gives 0, which IsRedirectStatus rejects. The status is checked even
    // when no --redirect is given, using its default of 302.
    const int redirectStatus = parser.value(redirectStatusOption).toInt();
    if (!radar::tools::IsRedirectStatus(redirectStatus)) {
        return usageError(QStringLiteral("\"%1\" is not a redirect status")
                              .arg(parser.value(redirectStatusOption)));
    }

    radar::tools::DrawServerOptions options;
    options.archivePath = parser.value(archiveOption);
    options.introItalianPath = parser.value(introItOption);
    options.introEnglishPath = parser.value(introEnOption);
    options.fixedAnswerPath = parser.value(answerOption);
    options.updatesFolder = parser.value(updatesOption);

    // A mistyped file name is better caught now than at the first request.
    radar::DrawArchive archive;
    // This read only validates the archive at start-up; the server reads it again for each
    // request. Failures here exit with 1, not the usage code 2.
    const radar::ArchiveStatus status = radar::tools::ReadArchiveFile(options.archivePath, archive);
    if (!status.ok()) {
        err << app.applicationName() << ": cannot read the archive: " << status.message << "\n";
        return 1;
    }
    for (const QString& path :
         {options.introItalianPath, options.introEnglishPath, options.fixedAnswerPath}) {
        // Empty paths mean "use the built-in page" or "no fixed answer" and are skipped; a given
        // path must be a readable regular file.
        if (!path.isEmpty() && !(QFileInfo(path).isFile() && QFileInfo(path).isReadable())) {
            err << app.applicationName() << ": cannot read " << path << "\n";
            return 1;
        }
    }

    if (!options.updatesFolder.isEmpty() && !QFileInfo(options.updatesFolder).isDir()) {
        err << app.applicationName() << ": " << options.updatesFolder << " is not a folder\n";
        return 1;
    }

    radar::tools::DrawServer server(options);
    // The redirect is always set; an empty --redirect leaves `to` empty, which means the service
    // has not moved.
    server.SetUpdateRedirect({parser.value(redirectOption), redirectStatus});
    // The cast cannot truncate, because the port was checked to be at most 65535.
    const quint16 bound = server.Listen(static_cast<quint16>(port));
    if (bound == 0) {
        err << app.applicationName() << ": cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    // Signals are hooked only once the server is listening, so a failed start exits with its own
    // status.
    QuitOnSignals(app);
    // Flushed at once so a script reading stdout learns the bound port, which matters with --port
    // 0.
    QTextStream(stdout) << "listening on http://127.0.0.1:" << bound << "\n" << Qt::flush;
    // exec() returns when a signal's byte makes the notifier call quit.
    return app.exec();
}
