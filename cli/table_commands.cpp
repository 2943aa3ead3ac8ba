// The tables of "RadarTab.dat": the list of the stored tables, the
// computation of one table and the standard boards, printed as the window
// "Tabelle" shows them.
#include "cli_command.h"
#include "core/radar_state.h"
#include "period_options.h"
#include "tables/standard_boards.h"
#include "tables/table_computation.h"
#include "tables/table_file.h"
#include "tables/table_measure.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <array>

namespace radar::cli {

namespace {

// A stored table as the list shows it.
struct ListedTable {
    // The record index plus one: record 0 of the file lists as table 1.
    int number = 0;  // 1..250
    QString description;
    QString shortName;
    // The used block as MeasureTable reports it; rows is 0 when the record has no used block.
    TableSize size;
    bool valid = true;  // every cell of the used block is a number of 1..42
};

// The records that hold something (a text or a used block), in file order; an
// untouched record is left out.
std::optional<std::vector<ListedTable>> ListTables(Invocation& call, int& exitCode) {
    // The records are loaded in file order, and the first one that fails stops the whole list;
    // exitCode gets the data-error code and nothing is returned, so no partial list is ever
    // printed.
    const TablesFile file(call.state.ProgramFolder());
    std::vector<ListedTable> listed;
    for (int record = 0; record < TableCount; ++record) {
        TableRecord table;
        const TableFileStatus status = file.LoadTable(record, table);
        if (!status.ok()) {
            exitCode = Fail(call.err, ExitDataError, status.message);
            return std::nullopt;
        }
        // A record is left out only when both trimmed texts are empty and the block has no rows; a
        // record with only a short name, or only cells, is still listed.
        const TableSize size = MeasureTable(table.cells);
        if (table.TrimmedDescription().isEmpty() && table.TrimmedShortName().isEmpty() &&
            size.rows == 0) {
            continue;
        }
        // Validity comes from InvalidTableCells over the measured size and holds when that
        // function reports no cell.
        listed.push_back({record + 1, table.TrimmedDescription(), table.TrimmedShortName(), size,
                          InvalidTableCells(table.cells, size).empty()});
    }
    return listed;
}

QString TablesText(const std::vector<ListedTable>& tables) {
    // Columns are right-aligned under the header with widths 4, 5 and 4; e.g. table 3 with 6 rows
    // and 2 columns gives "   3     6    2".
    QString text = CliText::tr("Tab. Righe Col. Descrizione") + QLatin1Char('\n');
    for (const ListedTable& table : tables) {
        QString line = QStringLiteral("%1 %2 %3")
                           .arg(table.number, 4)
                           .arg(table.size.rows, 5)
                           .arg(table.size.columns, 4);
        // The description, the bracketed short name and the invalid mark are each appended only
        // when present, so an entry with only cells ends after its column count.
        if (!table.description.isEmpty()) {
            line += QLatin1Char(' ') + table.description;
        }
        if (!table.shortName.isEmpty()) {
            line += QStringLiteral(" [%1]").arg(table.shortName);
        }
        if (!table.valid) {
            line += CliText::tr(" (valori non validi)");
        }
        text += line + QLatin1Char('\n');
    }
    // The count is of listed tables, not of records; e.g. four non-empty records give "Tabelle
    // usate: 4 su" followed by TableCount.
    text += CliText::tr("Tabelle usate: %1 su %2.").arg(tables.size()).arg(TableCount) +
            QLatin1Char('\n');
    return text;
}

QByteArray TablesJson(const QString& path, const std::vector<ListedTable>& tables) {
    QJsonArray list;
    for (const ListedTable& table : tables) {
        // Each listed table becomes one object with the fields the text shows, and its validity as
        // a boolean; the root adds the file path with native separators and the total record
        // count.
        list.append(QJsonObject{{QStringLiteral("table"), table.number},
                                {QStringLiteral("description"), table.description},
                                {QStringLiteral("shortName"), table.shortName},
                                {QStringLiteral("rows"), table.size.rows},
                                {QStringLiteral("columns"), table.size.columns},
                                {QStringLiteral("valid"), table.valid}});
    }
    return JsonText(QJsonObject{{QStringLiteral("file"), QDir::toNativeSeparators(path)},
                                {QStringLiteral("records"), TableCount},
                                {QStringLiteral("tables"), list}});
}

int RunTables(Invocation& call) {
    int code = ExitSuccess;
    // The list is built first, so a load failure returns its exit code before any output is
    // printed.
    const std::optional<std::vector<ListedTable>> tables = ListTables(call, code);
    if (!tables) {
        return code;
    }
    // The path comes from a fresh TablesFile on the same program folder, so it names the file the
    // list was read from.
    const QString path = TablesFile(call.state.ProgramFolder()).FilePath();
    // Both report builders capture the list by reference; it is a local of this function, so it
    // lives for the whole PrintReport call.
    return PrintReport(call, {.text = [&tables] { return TablesText(*tables); },
                              .json = [&tables, path] { return TablesJson(path, *tables); }});
}

int RunTable(Invocation& call) {
    // The table number must lie in 1..TableCount and the sorte in 1..MaxSorte; a value that
    // WholeOption does not accept gives a usage error naming the range.
    const std::optional<int> number = WholeOption(call, QStringLiteral("table"), 1, TableCount);
    if (!number) {
        return Fail(
            call.err, ExitUsageError,
            CliText::tr("--table vuole il numero di una tabella da 1 a %1").arg(TableCount));
    }
    const std::optional<int> sorte = WholeOption(call, QStringLiteral("sorte"), 1, MaxSorte);
    if (!sorte) {
        return Fail(
            call.err, ExitUsageError,
            CliText::tr("--sorte vuole un numero da 1 (estratto) a %1 (cinquina)").arg(MaxSorte));
    }
    // Users count tables from 1 and the file counts records from 0: --table 3 reads record 2.
    const int record = *number - 1;
    TableRecord table;
    const TableFileStatus status = TablesFile(call.state.ProgramFolder()).LoadTable(record, table);
    if (!status.ok()) {
        return Fail(call.err, ExitDataError, status.message);
    }
    const TableSize size = MeasureTable(table.cells);
    // An empty block is refused as a usage error instead of being computed, because there would be
    // no rows to report.
    if (size.rows == 0) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("la tabella %1 è vuota: non c'è niente da calcolare").arg(*number));
    }
    const std::vector<std::pair<int, int>> invalid = InvalidTableCells(table.cells, size);
    // Only the first bad cell is reported, as the row and column pair InvalidTableCells puts
    // first; the table is computed only when no cell of the block is outside 1..HighestNumber.
    if (!invalid.empty()) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("la tabella %1 ha un valore fuori da 1..%2 nella riga %3, "
                                "colonna %4")
                        .arg(*number)
                        .arg(HighestNumber)
                        .arg(invalid.front().first)
                        .arg(invalid.front().second));
    }
    const DrawArchive& archive = call.state.Archive();
    const TableComputation computation = ComputeTable(archive, *call.period, table, record, *sorte);
    // ComputeTable may use another sorte than the one requested, as the option help says for
    // tables with fewer columns; e.g. --sorte 3 on a 2-column table prints a notice naming 2
    // columns and the sorte used, and the command goes on.
    if (computation.sorte != computation.requestedSorte) {
        call.err << "radar-cli: "
                 << CliText::tr("la tabella %1 ha %2 colonne: calcolo per sorte %3")
                        .arg(*number)
                        .arg(computation.size.columns)
                        .arg(computation.sorte)
                 << '\n';
    }
    return PrintReport(call, TableOutputs(archive, computation));
}

// Pairs each board with the name that selects it, both after the command and with --board.
struct BoardKey {
    Board board;
    const char* key;
};

// The name lookup below scans this table, and the error texts list the same three names.
constexpr std::array<BoardKey, 3> BoardKeys{{
    {Board::Analytic, "analytic"},
    {Board::Comparative, "comparative"},
    {Board::Draws, "draws"},
}};

int RunBoard(Invocation& call) {
    // The board is named first (kept as the optional file argument) or by
    // --board.
    const QString positional = call.options.Value(QStringLiteral("file"));
    const QString option = call.options.Value(QStringLiteral("board"));
    // Both forms may be given only when they agree: "board draws --board draws" is accepted, while
    // "board draws --board analytic" is refused.
    if (!positional.isEmpty() && !option.isEmpty() && positional != option) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("due tabelloni diversi: %1 e --board %2").arg(positional, option));
    }
    // The positional name wins when present; otherwise the --board value is used.
    const QString name = positional.isEmpty() ? option : positional;
    const BoardKey* chosen = nullptr;
    // Names are matched exactly and case-sensitively, so "Analytic" is unknown.
    for (const BoardKey& key : BoardKeys) {
        if (name == QLatin1String(key.key)) {
            chosen = &key;
        }
    }
    // The empty-name test comes before the unknown-name test, so a missing name gets its own
    // message.
    if (name.isEmpty()) {
        return Fail(call.err, ExitUsageError,
                    CliText::tr("manca il tabellone: analytic, comparative o draws"));
    }
    if (chosen == nullptr) {
        return Fail(
            call.err, ExitUsageError,
            CliText::tr("tabellone sconosciuto: \"%1\" (analytic, comparative o draws)").arg(name));
    }
    // The board is built from the archive over the parsed period, which the command asks for
    // through needsPeriod.
    return PrintReport(call, BoardOutputs(call.state.Archive(), *call.period, chosen->board));
}

}  // namespace

// Declares the three commands of this file. tables takes no period and offers only text and JSON;
// table and board accept the period options and all four formats.
QList<Command> TableCommands() {
    // Shared by table and board, while tables lists its own two formats.
    const QStringList allFormats{QStringLiteral("text"), QStringLiteral("html"),
                                 QStringLiteral("csv"), QStringLiteral("json")};
    return {
        {.name = "tables",
         .usage = QT_TRANSLATE_NOOP("RadarCli", "[--format text|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Le tabelle del file RadarTab.dat che contengono "
                                      "qualcosa: numero, righe e colonne usate, descrizione e "
                                      "nome breve."),
         .valueOptions = {QStringLiteral("format")},
         .formats = {QStringLiteral("text"), QStringLiteral("json")},
         .run = RunTables,
         .examples = {"radar-cli tables", "radar-cli tables --format json"}},
        {.name = "table",
         .usage = QT_TRANSLATE_NOOP("RadarCli",
                                    "--table N --sorte K [periodo] [--format text|html|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "Per ogni riga della tabella N (1..250) ritardo attuale, "
                                      "ritardo storico e frequenza per la sorte K (1 estratto .. "
                                      "5 cinquina)."),
         .valueOptions =
             PeriodOptionNames + QSet<QString>{QStringLiteral("format"), QStringLiteral("table"),
                                               QStringLiteral("sorte")},
         .formats = allFormats,
         .run = RunTable,
         .optionHelp = {{"--table N",
                         QT_TRANSLATE_NOOP("RadarCli", "Il numero della tabella, da 1 a 250.")},
                        {"--sorte K",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "La sorte, da 1 estratto a 5 cinquina; una tabella "
                                           "con meno colonne conta per le sue colonne.")}},
         .examples = {"radar-cli table --table 3 --sorte 2",
                      "radar-cli table --table 12 --sorte 1 --format html > tabella.html"},
         .needsPeriod = true},
        {.name = "board",
         .usage = QT_TRANSLATE_NOOP(
             "RadarCli", "analytic|comparative|draws [periodo] [--format text|html|csv|json]"),
         .summary = QT_TRANSLATE_NOOP("RadarCli",
                                      "I tabelloni: analitico, comparativo, le estrazioni "
                                      "dell'anno. Il nome va subito dopo il comando, oppure con "
                                      "--board NOME."),
         .valueOptions =
             PeriodOptionNames + QSet<QString>{QStringLiteral("format"), QStringLiteral("board")},
         .formats = allFormats,
         .run = RunBoard,
         .takesFileArgument = true,
         .optionHelp = {{"analytic|comparative|draws",
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Il tabellone: i numeri per ritardo e posizione, "
                                           "ritardo e frequenza di ogni numero, o le estrazioni "
                                           "dell'anno della fine del periodo.")},
                        {QT_TRANSLATE_NOOP("RadarCli", "--board NOME"),
                         QT_TRANSLATE_NOOP("RadarCli",
                                           "Il tabellone, al posto del nome dopo il comando.")}},
         .examples = {"radar-cli board comparative",
                      "radar-cli board analytic --format html > tabellone.html"},
         .needsPeriod = true},
    };
}

}  // namespace radar::cli
