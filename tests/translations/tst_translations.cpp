// Every text the program shows is written in Italian in the sources; this test
// collects them afresh and fails for any that has no English translation, or
// whose translation drops a placeholder or a trailing blank.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "support/ts_messages.h"

namespace {

using Message = radar::test::TsMessage;

QList<Message> ReadMessages(const QString& path) {
    return radar::test::ReadTsMessages(path);
}

QSet<QString> Placeholders(const QString& text) {
    // Static, so the pattern is compiled once; it matches a percent sign and one digit, so "%10"
    // counts as "%1".
    static const QRegularExpression placeholder(QStringLiteral("%[0-9]"));
    // A set, so order and repetition do not matter: "%1 e %1" and "%1" have the same placeholders.
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found.insert(it.next().captured());
    }
    return found;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void everySourceTextHasItsEnglish() {
        QTemporaryDir dir;
        // lupdate works on a copy in a temporary folder: existing translations are kept, texts new
        // in the sources are added unfinished, and the shipped file is left untouched.
        const QString ts = dir.filePath(QStringLiteral("en.ts"));
        QVERIFY(
            QFile::copy(QStringLiteral(RADAR_SOURCE_DIR "/translations/velmoraradar_en.ts"), ts));
        // -no-obsolete drops texts no longer in the sources, so only texts the program still shows
        // are judged.
        QStringList arguments{QStringLiteral("-no-obsolete"), QStringLiteral("-locations"),
                              QStringLiteral("none")};
        const QDir source(QStringLiteral(RADAR_SOURCE_DIR));
        for (const char* folder : {"core", "ui", "cli", "online", "stats", "tables", "systems",
                                   "forecast", "charts", "script", "editor"}) {
            // Folders absent from the source tree are skipped rather than passed to lupdate.
            if (source.exists(QLatin1String(folder))) {
                arguments << source.filePath(QLatin1String(folder));
            }
        }
        arguments << QStringLiteral("-ts") << ts;
        QProcess lupdate;
        lupdate.start(QStringLiteral(LUPDATE_PATH), arguments);
        // Two minutes for lupdate; a timeout fails here before the exit code is read.
        QVERIFY(lupdate.waitForFinished(120000));
        QCOMPARE(lupdate.exitCode(), 0);

        const QList<Message> messages = ReadMessages(ts);
        // Guards against lupdate scanning nothing, which would leave no problems and pass.
        QVERIFY(messages.size() > 100);
        QStringList problems;
        for (const Message& m : messages) {
            const QString where = m.context + QStringLiteral(": \"") + m.source + QLatin1Char('"');
            // Unfinished, empty, or with any empty plural form all count as untranslated; the
            // chained else-ifs report each message once, with its first problem only.
            if (!m.finished || m.translation.isEmpty() || m.forms.contains(QString())) {
                problems << where + QStringLiteral(" has no English translation");
            } else if (Placeholders(m.source) != Placeholders(m.translation)) {
                problems << where + QStringLiteral(" loses a placeholder");
            } else if (m.source.endsWith(QLatin1Char(' ')) !=
                       m.translation.endsWith(QLatin1Char(' '))) {
                problems << where + QStringLiteral(" changes its trailing blank");
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
