#pragma once

// The sample scripts a script window holds when it is first shown: a short
// tour of the lottery routines, one per dialect.

#include <QStringList>

namespace radar {

QStringList PascalSampleScript();
QStringList BasicSampleScript();

}  // namespace radar
