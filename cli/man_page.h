#pragma once

// The manual page radar-cli.1, in troff for man(1), made of the same texts as
// radar-cli's help so the two never tell different stories.

#include "cli_command.h"

namespace radar::cli {

// The whole page, in the language in force.
QString ManPage(const QList<Command>& commands);

// `text` as troff prints it literally: backslashes and hyphens escaped,
// characters beyond ASCII named, and a line that would start with a control
// character ("." or "'") guarded.
QString TroffText(const QString& text);

}  // namespace radar::cli
