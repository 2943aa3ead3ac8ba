#pragma once

#include <QStringList>

namespace radar {

// The lines an HTML report continues with after its own "<HTML><HEAD>" and
// "<TITLE>" lines: the content type, an empty line, keywords, description and
// generator, in the current language.
QStringList ReportHtmlHeadLines();

}  // namespace radar
