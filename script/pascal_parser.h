#pragma once

// Turns a Pascal script into the shared tree.

#include "script/syntax_tree.h"

#include <QString>

namespace radar::script {

ParseResult ParsePascal(const QString& source);

}  // namespace radar::script
