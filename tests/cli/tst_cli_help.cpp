/*
 * Checks that radar-cli's help agrees with its command table. Each command in AllCommands must
 * have a usage, a summary and examples, and the options its help describes must equal the options
 * it accepts. Every way of asking for help must print the same text without writing into the data
 * folder. The data functions give one row per command, so a new command is tested without editing
 * this file. The man page is checked line by line: only the listed macros, every hyphen escaped,
 * plain ASCII, with TroffText's escaping pinned by its own table.
 */
#include "cli/cli_command.h"
#include "cli/command_help.h"
#include "cli/man_page.h"
#include "support/cli_support.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;
using namespace radar::cli;

namespace {

// Builds a QStringList from Latin-1 literals, keeping their order, so argument lists stay short at
// the call sites.
QStringList Arguments(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromLatin1(text);
    }
    return list;
}

// Joins the names of value options and flag options, without their "--", and sorts them so the
// comparison with the described options does not depend on order.
QStringList AcceptedOptions(const Command& command) {
    QStringList names = command.valueOptions.values() + command.flagOptions.values();
    names.sort();
    return names;
}

// "--number" of "--number N", "--help" of "--help, -h"; empty for an argument.
QString OptionName(const QString& written) {
    static const QRegularExpression name(QStringLiteral("^--[a-z0-9-]+"));
    return name.match(written).captured();
}

// The only troff requests the man page may use; any other control line fails
// manPageHoldsEveryCommandInPlainTroff.
const QSet<QString> ManMacros = {
    QStringLiteral(".TH"), QStringLiteral(".SH"), QStringLiteral(".SS"),
    QStringLiteral(".PP"), QStringLiteral(".TP"), QStringLiteral(".RS"),
    QStringLiteral(".RE"), QStringLiteral(".nf"), QStringLiteral(".fi")};

}  // namespace

class TestCliHelp : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // One row per command in AllCommands, named after the command. The other per-command tests
    // reuse it, so their rows always match this list.
    void everyCommandIsDocumented_data() {
        QTest::addColumn<QString>("name");
        for (const Command& command : AllCommands()) {
            QTest::newRow(command.name) << QString::fromLatin1(command.name);
        }
    }
    void everyCommandIsDocumented() {
        QFETCH(QString, name);
        const Command* command = FindCommand(name);
        QVERIFY(command != nullptr);
        // usage and summary are C strings: a first character of '\0' means empty.
        QVERIFY(*command->usage != '\0');
        QVERIFY(*command->summary != '\0');
        QVERIFY(!command->examples.isEmpty());
        for (const char* example : command->examples) {
            // Words are split on single spaces, so an option written "--x=y" is one word and never
            // equals the command name.
            const QStringList words = QString::fromUtf8(example).split(QLatin1Char(' '));
            QCOMPARE(words.first(), QStringLiteral("radar-cli"));
            // An example passes if one whole word is the command's name or "--help", such as
            // "radar-cli --help NAME".
            QVERIFY2(words.contains(name) || words.contains(QStringLiteral("--help")), example);
        }
    }

    // Every option the command accepts is described, and nothing it refuses.
    void optionsDescribedAreTheOptionsAccepted_data() { everyCommandIsDocumented_data(); }
    void optionsDescribedAreTheOptionsAccepted() {
        QFETCH(QString, name);
        const Command& command = *FindCommand(name);
        QStringList described;
        // Every described line needs a description. Lines whose text does not start with "--", the
        // positional arguments, add no name.
        for (const OptionLine& line : OptionLines(command)) {
            QVERIFY(!line.description.isEmpty());
            if (const QString option = OptionName(line.option); !option.isEmpty()) {
                // Drops the leading "--": "--number N" becomes "number", matching the form
                // AcceptedOptions returns.
                described << option.mid(2);
            }
        }
        described.sort();
        // Both lists are sorted, so a missing, extra or duplicated name shows as a mismatch.
        QCOMPARE(described, AcceptedOptions(command));
    }

    // Help never runs the command: an empty folder, without archive, will do.
    void everyFormOfHelpPrintsTheSameText_data() { everyCommandIsDocumented_data(); }
    void everyFormOfHelpPrintsTheSameText() {
        QFETCH(QString, name);
        QTemporaryDir empty;
        // "help NAME" is the reference text that the other forms must print exactly.
        const test::CliResult help = test::RunCli(empty.path(), {QStringLiteral("help"), name});
        QCOMPARE(help.code, 0);
        QVERIFY2(help.err.isEmpty(), qPrintable(help.err));
        // Spaces around the name keep a command whose name is part of another's from matching by
        // accident.
        QVERIFY(help.out.contains(QLatin1Char(' ') + name + QLatin1Char(' ')));
        QVERIFY(help.out.contains(QString::fromUtf8(FindCommand(name)->examples.first())));
        // The last form passes an invalid --format value before --help: help must win over option
        // checking and still exit 0.
        for (const QStringList& arguments :
             {QStringList{name, QStringLiteral("--help")}, QStringList{name, QStringLiteral("-h")},
              QStringList{QStringLiteral("--help"), name},
              QStringList{name, QStringLiteral("--format"), QStringLiteral("nonsense"),
                          QStringLiteral("--help")}}) {
            const test::CliResult other = test::RunCli(empty.path(), arguments);
            QCOMPARE(other.code, 0);
            QCOMPARE(other.out, help.out);
        }
        // A run that created any file in the folder, even without an archive, fails here.
        QVERIFY2(QDir(empty.path()).isEmpty(), "help wrote into the data folder");
    }

    void helpAloneListsEveryCommand() {
        QTemporaryDir empty;
        // The three forms are tried in the same empty folder; each must list every command.
        for (const char* form : {"help", "--help", "-h"}) {
            const test::CliResult r = test::RunCli(empty.path(), {QString::fromLatin1(form)});
            QCOMPARE(r.code, 0);
            for (const Command& command : AllCommands()) {
                // Each command is expected at the start of a line indented by two spaces, followed
                // by a space, as the command list prints it.
                QVERIFY2(r.out.contains(QStringLiteral("\n  ") + QLatin1String(command.name) +
                                        QLatin1Char(' ')),
                         command.name);
            }
        }
    }

    void helpOfAnUnknownCommandIsAUsageError() {
        QTemporaryDir empty;
        const test::CliResult r = test::RunCli(empty.path(), Arguments({"help", "nosuch"}));
        // Exit code 2 with empty stdout and the unknown name on stderr, the same shape as the
        // other usage errors.
        QCOMPARE(r.code, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.contains(QStringLiteral("nosuch")), qPrintable(r.err));
    }

    // Rows show TroffText's rules. "-" becomes "\-" and "\" becomes "\e". A dot or quote at the
    // start of the text gets "\&" so troff does not read a request, while inner ones stay.
    // Characters beyond ASCII become "\[uXXXX]" in uppercase hex.
    void troffText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("troff");
        QTest::newRow("hyphens") << "radar-cli --format"
                                 << "radar\\-cli \\-\\-format";
        QTest::newRow("backslash") << "C:\\dati"
                                   << "C:\\edati";
        QTest::newRow("leading dot") << ".bas is Basic"
                                     << "\\&.bas is Basic";
        QTest::newRow("leading quote") << "'quoted'"
                                       << "\\&'quoted'";
        QTest::newRow("inner dot and quote") << "a .b 'c'"
                                             << "a .b 'c'";
        QTest::newRow("beyond ASCII") << QStringLiteral("è C×18") << "\\[u00E8] C\\[u00D7]18";
        // A code point above 16 bits is one escape of the full code point, "\[u1F600]", not two
        // escapes for its surrogate halves.
        QTest::newRow("beyond 16 bits") << QStringLiteral("\U0001F600") << "\\[u1F600]";
    }
    void troffText() {
        QFETCH(QString, text);
        QFETCH(QString, troff);
        QCOMPARE(TroffText(text), troff);
    }

    void manPageHoldsEveryCommandInPlainTroff() {
        QTemporaryDir empty;
        // "help --man" prints the whole page on stdout and, like the other help forms, needs no
        // archive.
        const test::CliResult r = test::RunCli(empty.path(), Arguments({"help", "--man"}));
        QCOMPARE(r.code, 0);
        const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The check uses the second non-empty line; empty lines are dropped by SkipEmptyParts, and
        // the first line is not checked here.
        QVERIFY(lines.at(1).startsWith(QStringLiteral(".TH RADAR\\-CLI 1 ")));
        for (const Command& command : AllCommands()) {
            // Each command needs a ".SS" line followed by its escaped name alone on the next line,
            // e.g. "radar\-cli"-style escaping of any hyphen in it.
            QVERIFY2(r.out.contains(QStringLiteral("\n.SS\n") +
                                    TroffText(QLatin1String(command.name)) + QLatin1Char('\n')),
                     command.name);
        }
        for (const QString& line : lines) {
            if (line.startsWith(QStringLiteral(".\\\""))) {
                continue;  // a comment
            }
            // A line starting with "." or "'" is a control line; its first space-separated word
            // must be in ManMacros.
            if (line.startsWith(QLatin1Char('.')) || line.startsWith(QLatin1Char('\''))) {
                QVERIFY2(ManMacros.contains(line.section(QLatin1Char(' '), 0, 0)),
                         qPrintable(line));
                continue;
            }
            // Matches a hyphen at line start or after any character but a backslash: "\-\-format"
            // passes, "--format" fails.
            static const QRegularExpression rawHyphen(QStringLiteral("(^|[^\\\\])-"));
            QVERIFY2(!rawHyphen.match(line).hasMatch(), qPrintable(line));
            // Text lines must be pure ASCII; anything else must already be written as a "\[u...]"
            // escape.
            for (const QChar c : line) {
                QVERIFY2(c.unicode() < 0x80, qPrintable(line));
            }
        }
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(TestCliHelp)
#include "tst_cli_help.moc"
