#pragma once

// Splits a Pascal script into tokens. Comments ({ }, (* *), //, compiler
// directives alike) and blanks vanish; a string literal made of quoted parts
// and #-codes written next to each other becomes one String token.

#include "script/script_token.h"

#include <QString>
#include <vector>

namespace radar::script {

using PascalTokens = TokenList;

PascalTokens LexPascal(const QString& source);

}  // namespace radar::script
