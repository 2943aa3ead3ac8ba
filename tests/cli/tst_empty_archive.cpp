// Every command that reads the archive, run on an empty one: no output may
// show the date of day number 0 ("-2/00/-4712"), which is what an empty
// period's first and last draw read. The reports say there are no draws; the
// JSON outputs carry null where the date would stand.

#include "cli/cli_command.h"
#include "cli/period_options.h"
#include "support/cli_support.h"
#include "support/test_support.h"
#include "tools/sample_tables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

using test::CliResult;

struct EmptyArchiveCase {
    QStringList arguments;  // the command and its required options
    int exitCode = 0;
    // The report names a date of the period (its first or last draw, the draw
    // it is up to): its text and pages must say instead that there are none.
    bool namesDates = false;
};

// One case per way of calling each command that reads the archive; the
// formats come from the command itself.
QList<EmptyArchiveCase> Cases(const QString& scriptPath) {
    const auto args = [](const char* line) {
        return QString::fromLatin1(line).split(QLatin1Char(' '));
    };
    QList<EmptyArchiveCase> cases{
        {args("info"), 0, false},
        {args("draws"), 0, false},
        {args("export"), 0, false},
        {args("check"), 0, false},
        {args("search --numbers 5,17 --sorte 1"), 0, true},
        {args("hot"), 0, false},
        {args("cycles"), 0, false},
        {args("follow --number 5 --distance 3"), 0, false},
        {args("follow --number 5 --up-to 3"), 0, false},
        {args("isochronous --first 1,2,3 --second 4,5,6 --distance 2"), 0, false},
        {args("isochronous --first 1,2,3 --second 4,5,6 --up-to 2"), 0, false},
        {args("cyclometry"), 0, false},
        {args("table --table 1 --sorte 1"), 0, true},
        {args("board analytic"), 0, true},
        {args("board comparative"), 0, true},
        {args("board draws"), 0, true},
        // No draw to forecast from: an error saying the archive holds none.
        {args("forecast --method 1 --draw 1"), 1, false},
        {args("forecast --method 2 --date 01/01/2024"), 1, false},
        {args("chart frequency"), 0, false},
        {args("chart delays"), 0, false},
        {args("chart histogram --number 5"), 0, false},
        {args("chart drawn"), 0, false},
        {args("chart sums"), 0, false},
        {args("script") << scriptPath, 1, false},
    };
    for (const char* figures : {"sums42", "sums", "diffs", "cyclo"}) {
        cases.append({args("extracted --figures") << QString::fromLatin1(figures), 0, false});
    }
    for (const char* listing : {"ambo", "freq", "all", "late", "3", "10"}) {
        cases.append({args("pairs --listing") << QString::fromLatin1(listing), 0, true});
    }
    return cases;
}

// The first piece of `text` that is day number 0 printed as a date (day -2,
// month 0 of the year -4712): "-2/00/-4712", the search report's
// "-2-00--4712", and the draws board's year "(0)".
QString DayZeroTrace(const QString& text) {
    static const QRegularExpression trace(QStringLiteral("4712|/00/|-00-|\\(0\\)"));
    const QRegularExpressionMatch match = trace.match(text);
    return match.hasMatch() ? text.mid(std::max<qsizetype>(0, match.capturedStart() - 40), 80)
                            : QString();
}

// Every value under a key that holds a date (or the draws board's year) is
// null; `where` collects the ones that are not.
void CollectDatedValues(const QJsonValue& value, const QString& path, QStringList& where) {
    static const QSet<QString> datedKeys{
        QStringLiteral("start"), QStringLiteral("end"),      QStringLiteral("date"),
        QStringLiteral("year"),  QStringLiteral("lastDate"), QStringLiteral("maxDelayDate")};
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString at = path + QLatin1Char('.') + it.key();
            if (datedKeys.contains(it.key()) && !it.value().isNull()) {
                where << at;
            }
            CollectDatedValues(it.value(), at, where);
        }
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype k = 0; k < array.size(); ++k) {
            CollectDatedValues(array.at(k), path + QStringLiteral("[%1]").arg(k), where);
        }
    }
}

}  // namespace

class TestEmptyArchive : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir folder_;
    QString scriptPath_;

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        const CliResult init = test::RunCli(
            folder_.path(), {QStringLiteral("init"), folder_.path()}, QStringLiteral("it"));
        QCOMPARE(init.code, 0);
        QVERIFY(test::WriteTextFile(QDir(folder_.path()).filePath(QStringLiteral("RadarTab.dat")),
                                    tools::SampleTablesFileBytes()));
        // A script asking for the date of the period's last draw: there is
        // none, and the script fails without inventing one.
        scriptPath_ = QDir(folder_.path()).filePath(QStringLiteral("dates.pas"));
        QVERIFY(test::WriteTextFile(scriptPath_,
                                    "begin\n  WriteLn(DataEstrazione(EstrazioneFine));\nend.\n"));
    }

    // Every command that takes a period is among the cases, so a new one
    // cannot be left out.
    void everyPeriodCommandIsCovered() {
        QSet<QString> covered;
        for (const EmptyArchiveCase& c : Cases(scriptPath_)) {
            covered << c.arguments.first();
        }
        for (const cli::Command& command : cli::AllCommands()) {
            if (command.valueOptions.contains(cli::PeriodOptionNames)) {
                QVERIFY2(covered.contains(QString::fromLatin1(command.name)), command.name);
            }
        }
    }

    void noOutputShowsDayZero_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("namesDates");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("language");
        for (const EmptyArchiveCase& c : Cases(scriptPath_)) {
            const cli::Command* command = cli::FindCommand(c.arguments.first());
            QVERIFY(command != nullptr);
            const QStringList formats =
                command->formats.isEmpty() ? QStringList{QString()} : command->formats;
            for (const QString& format : formats) {
                for (const char* language : {"it", "en"}) {
                    QTest::addRow("%s %s %s", qPrintable(c.arguments.join(QLatin1Char(' '))),
                                  qPrintable(format), language)
                        << c.arguments << c.exitCode << c.namesDates << format
                        << QString::fromLatin1(language);
                }
            }
        }
    }

    void noOutputShowsDayZero() {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(bool, namesDates);
        QFETCH(QString, format);
        QFETCH(QString, language);
        if (!format.isEmpty()) {
            arguments << QStringLiteral("--format") << format;
        }
        const CliResult r = test::RunCli(folder_.path(), arguments, language);
        QVERIFY2(r.code == exitCode, qPrintable(r.err));
        QVERIFY2(DayZeroTrace(r.out).isEmpty(), qPrintable(DayZeroTrace(r.out)));
        QVERIFY2(DayZeroTrace(r.err).isEmpty(), qPrintable(DayZeroTrace(r.err)));
        if (arguments.contains(QStringLiteral("forecast"))) {
            QVERIFY2(r.err.contains(language == QLatin1String("it")
                                        ? QLatin1String("l'archivio non contiene estrazioni")
                                        : QLatin1String("the archive holds no draws")),
                     qPrintable(r.err));
        }
        if (format == QLatin1String("json") && r.code == 0) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(r.out.toUtf8(), &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QStringList dated;
            CollectDatedValues(
                document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()),
                QString(), dated);
            QVERIFY2(dated.isEmpty(), qPrintable(dated.join(QStringLiteral(", "))));
        } else if (namesDates && format != QLatin1String("csv")) {
            const QString noDraws = language == QLatin1String("it")
                                        ? QStringLiteral("nessuna estrazione")
                                        : QStringLiteral("no draws");
            QVERIFY2(r.out.contains(noDraws, Qt::CaseInsensitive), qPrintable(r.out.left(600)));
        }
    }
};

QTEST_GUILESS_MAIN(TestEmptyArchive)
#include "tst_empty_archive.moc"
