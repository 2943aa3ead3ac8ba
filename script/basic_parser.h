#pragma once

// Turns a Basic script into the shared tree.

#include "script/syntax_tree.h"

#include <QString>

namespace radar::script {

ParseResult ParseBasic(const QString& source);

}  // namespace radar::script
