#pragma once

// Splits a Basic script into tokens. Comments (' and Rem) and blanks vanish,
// as does a line continuation (" _" at the end of a line). Each line end and
// each ':' becomes one EndOfLine token, whose text is "\n" or ":", so the
// parser can tell a one-line If's ':' from the end of its line. A type suffix
// on a name (Left$, n%, total&, x!) is dropped.

#include "script/script_token.h"

#include <QString>
#include <vector>

namespace radar::script {

using BasicTokens = TokenList;

BasicTokens LexBasic(const QString& source);

}  // namespace radar::script
