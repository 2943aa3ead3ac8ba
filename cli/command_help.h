#pragma once

// The help radar-cli prints: the list of commands and each command's usage,
// options and examples, in the language in force. The manual page is made of
// the same texts.

#include "cli_command.h"

namespace radar::cli {

// An option and what it does, translated.
struct OptionLine {
    QString option;
    QString description;
};

// The entries in the language in force.
QList<OptionLine> TranslatedLines(const QList<OptionHelp>& entries);

// "radar-cli [--data-dir DIR] [--lang it|en]": how every invocation starts.
QString GlobalSynopsis();
// "radar-cli [--data-dir DIR] [--lang it|en] NAME USAGE".
QString CommandSynopsis(const Command& command);
// The options that go before the command.
QList<OptionLine> GlobalOptionLines();
// Every option the command takes: its own, then the period options and
// --format (with the values it accepts) when it takes them.
QList<OptionLine> OptionLines(const Command& command);

// How the period options choose the draws, in one sentence.
QString PeriodSummary();

// What "radar-cli help NAME" and "radar-cli NAME --help" print.
QString CommandHelpText(const Command& command);
// What "radar-cli help" prints.
QString CommandListText(const QList<Command>& commands);

}  // namespace radar::cli
