#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace radar::cli {

// The translation context of radar-cli's own messages.
class CliText {
    Q_DECLARE_TR_FUNCTIONS(RadarCli)
};

// The options of one command: "--name value" or "--name=value" for options
// that take a value, "--name" alone for flags. Anything else is a usage error.
struct CommandOptions {
    QMap<QString, QString> values;
    QSet<QString> flags;
    QString error;  // empty when the arguments parsed

    bool Has(const QString& name) const { return values.contains(name) || flags.contains(name); }
    QString Value(const QString& name, const QString& def = {}) const {
        return values.value(name, def);
    }
};

CommandOptions ParseCommandOptions(const QStringList& arguments, const QSet<QString>& valueOptions,
                                   const QSet<QString>& flagOptions = {});

// "5,17" as numbers, in the order given; nothing when a piece is not a whole
// number.
std::optional<std::vector<int>> NumberList(const QString& text);

}  // namespace radar::cli
