#pragma once

#include <QString>

namespace radar {

struct WebAddresses;

// Internal link targets of the welcome page, handled by the main window.
inline QString WelcomeAboutLink() {
    return QStringLiteral("radar:about");
}

// The main window's welcome page in the current language: what the program
// does, how to start, where to get help. `archiveSummary` is a line about the
// archive loaded (already in the current language). Languages other than 0
// (English) and 1 (Italian) build nothing.
QString BuildWelcomePageHtml(int languageIndex, const WebAddresses& web, const QString& version,
                             const QString& archiveSummary);

}  // namespace radar
