#pragma once

#include <QString>

namespace radar {

struct WebAddresses;

// Internal link targets of the welcome page, handled by the main window.
inline QString WelcomeAboutLink() {
    return QStringLiteral("radar:about");
}

// The welcome page's colours, as CSS colours. The defaults are the page's own
// light design; a dark skin gives its own so the page does not stay bright.
struct WelcomeColors {
    QString page = QStringLiteral("#ECFDEE");  // the body and the two columns
    QString text = QStringLiteral("#000000");  // body text and links
    QString hover = QStringLiteral("#FF0000");
    QString bannerBack = QStringLiteral("#5F5D23");  // the top and bottom bars
    QString bannerText = QStringLiteral("#FFFFFF");
    QString headingBack = QStringLiteral("#D5D14E");
    QString headingText = QStringLiteral("#000000");
    QString boxBack = QStringLiteral("#E5E9A4");  // the partner's box
    QString boxText = QStringLiteral("#10305A");
    QString frame = QStringLiteral("#1F5D1F");  // the line between the columns
    QString logo = QStringLiteral("#343399");
};

// The main window's welcome page in the current language: what the program
// does, how to start, where to get help. `archiveSummary` is a line about the
// archive loaded (already in the current language). Languages other than 0
// (English) and 1 (Italian) build nothing.
QString BuildWelcomePageHtml(int languageIndex, const WebAddresses& web, const QString& version,
                             const QString& archiveSummary,
                             const WelcomeColors& colors = WelcomeColors());

}  // namespace radar
