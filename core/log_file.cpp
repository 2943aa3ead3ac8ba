/*
 * Builds the log file's path in the program folder from the program file's name, and appends one
 * entry to it per call. An entry is the seven fields joined by " | ", followed by a time stamp. A
 * file that did not exist first gets a line saying when it was created. Any failure to open, write
 * or flush comes back as a FileStatus with a translated message that names the file.
 */
#include "log_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace radar {

namespace {

class LogText {
    // Gives the message texts the translation context "LogFile".
    Q_DECLARE_TR_FUNCTIONS(LogFile)
};

QString TimeText(const QDateTime& time) {
    return time.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

}  // namespace

QString LogFilePath(const QString& programFolder, const QString& programFileName) {
    const QString name = QFileInfo(programFileName).fileName();
    // The stem ends at the first dot, so "radar.cli.exe" gives "radar.log", while "radar-cli"
    // gives "radar-cli.log".
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // A program file without an extension (as on Linux) keeps its whole name.
    const QString stem = dot < 0 ? name : name.left(dot);
    return QDir(programFolder).filePath(stem + QStringLiteral(".log"));
}

FileStatus WriteLog(const QString& logPath, const std::array<QString, 7>& fields,
                    const QDateTime& now) {
    QFile file(logPath);
    // This check must come before open, because opening in Append mode creates the file and would
    // hide that it is new.
    const bool isNew = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return {false, LogText::tr("Errore con il file %1: %2")
                           .arg(QDir::toNativeSeparators(logPath), file.errorString())};
    }
    QString text;
    if (isNew) {
        text += LogText::tr("File di log creato il ") + TimeText(now) + QStringLiteral("\n\n");
    }
    text += QStringList(fields.begin(), fields.end()).join(QStringLiteral(" | ")) +
            QLatin1Char(' ') + TimeText(now) + QLatin1Char('\n');
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure, and so does a flush that fails. The message then carries
    // the file's own error text.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        return {false, LogText::tr("Errore con il file %1: %2")
                           .arg(QDir::toNativeSeparators(logPath), file.errorString())};
    }
    return {};
}

}  // namespace radar
