/*
 * Turns a command's argument list into a CommandOptions, checked against the command's value and
 * flag sets, and stops at the first problem with its message left in error. NumberList parses the
 * comma-separated lists that some option values hold.
 */
#include "cli_options.h"

#include <QCoreApplication>

namespace radar::cli {

CommandOptions ParseCommandOptions(const QStringList& arguments, const QSet<QString>& valueOptions,
                                   const QSet<QString>& flagOptions) {
    CommandOptions options;
    for (qsizetype k = 0; k < arguments.size(); ++k) {
        QString name = arguments.at(k);
        QString value;
        bool hasInlineValue = false;
        // The '=' split applies only to arguments starting with "--"; for example, "--cycles=4"
        // gives the name "--cycles" and the value "4".
        if (const qsizetype eq = name.indexOf(QLatin1Char('='));
            name.startsWith(QLatin1String("--")) && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
            hasInlineValue = true;
        }
        if (!name.startsWith(QLatin1String("--"))) {
            options.error = CliText::tr("argomento inatteso: %1").arg(name);
            return options;
        }
        name = name.mid(2);
        // A flag written with "=value" falls through: it is accepted only if it is also a value
        // option, and is otherwise unknown.
        if (flagOptions.contains(name) && !hasInlineValue) {
            options.flags.insert(name);
        } else if (valueOptions.contains(name)) {
            if (!hasInlineValue) {
                if (k + 1 >= arguments.size()) {
                    options.error = CliText::tr("manca il valore dell'opzione --%1").arg(name);
                    return options;
                }
                // In the separate form, the next argument is taken as the value even when it
                // starts with "--".
                value = arguments.at(++k);
            }
            // Giving an option twice is an error; the later value never replaces the earlier one.
            if (options.values.contains(name)) {
                options.error = CliText::tr("opzione ripetuta: --%1").arg(name);
                return options;
            }
            options.values.insert(name, value);
        } else {
            options.error = CliText::tr("opzione sconosciuta: --%1").arg(name);
            return options;
        }
    }
    return options;
}

std::optional<std::vector<int>> NumberList(const QString& text) {
    std::vector<int> numbers;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        bool ok = false;
        // Each piece is trimmed, so "5, 17" parses. An empty piece, from an empty text or a
        // trailing comma, fails toInt and rejects the whole list.
        const int number = piece.trimmed().toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace radar::cli
