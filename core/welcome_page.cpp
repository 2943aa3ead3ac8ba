/*
 * Builds the start-up introduction page as one HTML string. HeadLines writes the document head and
 * turns the WelcomeColors values into the style classes the body refers to. BuildWelcomePageHtml
 * then lays out a header bar with three quick links, a two-column table framed in colors.frame,
 * and a footer bar. Addresses come from WebAddresses and WelcomeAboutLink, and translated texts
 * are HTML-escaped before insertion. The result depends only on the arguments and the translation
 * in force.
 */
#include "welcome_page.h"

#include "language.h"
#include "web_addresses.h"

#include <QCoreApplication>
#include <QStringList>

namespace radar {

namespace {

// Gives the page's texts the translation context "WelcomePage".
class WelcomeText {
    Q_DECLARE_TR_FUNCTIONS(WelcomePage)
};

// Escapes both the address and the text, so "a&b" in a query is written as "a&amp;b". The class
// attribute appears only for a non-empty class and is inserted as given. Every link shares one
// named target, so a browser that honours it reuses the same window.
QString Link(const QString& address, const QString& text, const QString& cssClass = {}) {
    const QString classAttribute =
        cssClass.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(cssClass);
    return QStringLiteral("<a%1 href=\"%2\" target=\"velmora\">%3</a>")
        .arg(classAttribute, address.toHtmlEscaped(), text.toHtmlEscaped());
}

// Used for translated and caller text, so a "<" or "&" in it shows as text instead of markup.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Colour values are pasted into the CSS as given, so each WelcomeColors field must already be a
// CSS colour such as "#1F6FB2". The ".white" class uses bannerText rather than literal white, so
// the header links match the banner text. The two no-cache lines ask the viewer to fetch the page
// afresh each time.
QStringList HeadLines(const WelcomeColors& c) {
    return {
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>VelmoraRadar</TITLE>"),
        QStringLiteral(
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">"),
        QStringLiteral("<META HTTP-EQUIV=\"Pragma\" CONTENT=\"no-cache\">"),
        QStringLiteral("<META HTTP-EQUIV=\"Cache-Control\" CONTENT=\"no-cache\">"),
        QStringLiteral("<STYLE TYPE=\"text/css\">"),
        QStringLiteral(
            "body { font-family: Verdana, Arial, sans-serif; font-size: 11px; color: %1; }")
            .arg(c.text),
        QStringLiteral("a { color: %1; text-decoration: none; }").arg(c.text),
        QStringLiteral("a:hover { color: %1; }").arg(c.hover),
        QStringLiteral(".header1 { font-weight: bold; font-size: 13px; color: %1; "
                       "background-color: %2; }")
            .arg(c.bannerText, c.bannerBack),
        QStringLiteral(".header2 { font-weight: bold; font-size: 12px; color: %1; "
                       "background-color: %2; }")
            .arg(c.headingText, c.headingBack),
        QStringLiteral(".intd { font-size: 11px; text-align: justify; padding-left: 12px; }"),
        QStringLiteral(".inte { font-size: 13px; color: %1; background-color: %2; "
                       "border-left: 1px solid #2D9A16; border-top: 1px solid #2D9A16; "
                       "border-right: 1px solid #104A7B; border-bottom: 1px solid #104A7B; }")
            .arg(c.boxText, c.boxBack),
        QStringLiteral(
            ".btn { font-size: 13px; color: %1; background-color: %2; border-left: 1px "
            "solid #2D9A16; border-top: 1px solid #2D9A16; border-right: 1px solid #104A7B; "
            "border-bottom: 1px solid #104A7B; cursor: pointer; }")
            .arg(c.boxText, c.boxBack),
        QStringLiteral(".Logo { font-size: 20px; color: %1; text-align: right; }").arg(c.logo),
        QStringLiteral(".white { color: %1; }").arg(c.bannerText),
        QStringLiteral("</STYLE>"),
        QStringLiteral("</HEAD>"),
    };
}

}  // namespace

// archiveSummary is escaped and shown in italics. version is placed in a translated line that is
// escaped as a whole, so both appear as plain text.
QString BuildWelcomePageHtml(int languageIndex, const WebAddresses& web, const QString& version,
                             const QString& archiveSummary, const WelcomeColors& colors) {
    // Any index other than the two supported languages yields an empty string instead of a page.
    if (languageIndex != EnglishLanguage && languageIndex != ItalianLanguage) {
        return {};
    }
    // Picks the FAQ folder for the Supporto link; the Italian index takes "ita".
    const bool english = languageIndex == EnglishLanguage;
    QStringList page = HeadLines(colors);
    // Multi-argument arg() fills %1 to %3 in one pass, so a "%" in a link's address or text is not
    // taken for a placeholder. Partner names are put into their translated strings before Link
    // escapes them, so a name containing "&" stays valid. The forum address appears twice: after
    // the forum text and in the Links list. The left column is fixed at 250 pixels and the right
    // column takes the rest.
    page
        << QStringLiteral("<BODY BGCOLOR=\"%1\" TOPMARGIN=\"6\" LEFTMARGIN=\"6\">").arg(colors.page)
        // Header: name and the three quick links.
        << QStringLiteral("<TABLE WIDTH=\"100%\" CELLSPACING=\"0\" CELLPADDING=\"4\" BORDER=\"0\">")
        << QStringLiteral("<TR><TD CLASS=\"header1\">VelmoraRadar</TD>")
        << QStringLiteral(
               "<TD CLASS=\"header1\" ALIGN=\"right\">%1 &nbsp;|&nbsp; %2 &nbsp;|&nbsp; "
               "%3</TD></TR>")
               .arg(Link(WelcomeAboutLink(), QStringLiteral("About"), QStringLiteral("white")),
                    Link(web.Faq(english), WelcomeText::tr("Supporto"), QStringLiteral("white")),
                    Link(web.playOnline, WelcomeText::tr("Gioca On-line"), QStringLiteral("white")))
        << QStringLiteral("</TABLE>")
        // Two columns on a dark green frame.
        << QStringLiteral(
               "<TABLE WIDTH=\"100%\" CELLSPACING=\"1\" CELLPADDING=\"0\" BORDER=\"0\" "
               "BGCOLOR=\"%1\"><TR>")
               .arg(colors.frame)
        << QStringLiteral("<TD WIDTH=\"250\" VALIGN=\"top\" BGCOLOR=\"%1\">").arg(colors.page)
        << QStringLiteral("<TABLE WIDTH=\"100%\" CELLSPACING=\"0\" CELLPADDING=\"4\" BORDER=\"0\">")
        << QStringLiteral("<TR><TD CLASS=\"header2\">Forum</TD></TR>")
        << QStringLiteral("<TR><TD CLASS=\"intd\">%1 %2</TD></TR>")
               .arg(Escaped(WelcomeText::tr("Scambia opinioni con gli altri giocatori, suggerisci "
                                            "miglioramenti e segnala gli errori sul")),
                    Link(web.Forum(), WelcomeText::tr("forum di VelmoraLotto.")))
        << QStringLiteral("<TR><TD CLASS=\"header2\">%1</TD></TR>")
               .arg(Escaped(WelcomeText::tr("Caratteristiche")))
        << QStringLiteral("<TR><TD CLASS=\"intd\">%1</TD></TR>")
               .arg(Escaped(WelcomeText::tr(
                   "VelmoraRadar è scritto per i desktop Linux con Qt 6. I dati restano sul tuo "
                   "computer: l'archivio delle estrazioni, le tabelle e le impostazioni stanno "
                   "accanto al programma o, se è installato, nella tua cartella dei dati.")))
        << QStringLiteral("<TR><TD CLASS=\"header2\">Links</TD></TR>")
        << QStringLiteral("<TR><TD CLASS=\"intd\">&bull; %1<BR>&bull; %2<BR>&bull; %3</TD></TR>")
               .arg(Link(web.MakerHomePage(), WelcomeText::tr("Home Page VelmoraLotto")),
                    Link(web.partnerSite, WelcomeText::tr("Home Page %1").arg(web.partnerName)),
                    Link(web.Forum(), QStringLiteral("Forum VelmoraLotto")))
        << QStringLiteral("</TABLE>") << QStringLiteral("</TD>")
        << QStringLiteral("<TD VALIGN=\"top\" BGCOLOR=\"%1\">").arg(colors.page)
        << QStringLiteral("<TABLE WIDTH=\"100%\" CELLSPACING=\"0\" CELLPADDING=\"4\" BORDER=\"0\">")
        << QStringLiteral("<TR><TD CLASS=\"Logo\">VelmoraRadar</TD></TR>")
        << QStringLiteral("<TR><TD CLASS=\"intd\">%1</TD></TR>")
               .arg(Escaped(WelcomeText::tr(
                   "Analizza l'archivio delle estrazioni del Zived Lotto: ritardi, frequenze, "
                   "lunghette, tabelle, sistemi, previsioni e grafici sul periodo che scegli.")))
        << QStringLiteral("<TR><TD CLASS=\"header2\">%1</TD></TR>")
               .arg(Escaped(WelcomeText::tr("Per iniziare")))
        << QStringLiteral("<TR><TD CLASS=\"intd\">1. %1<BR>2. %2<BR>3. %3</TD></TR>")
               .arg(Escaped(WelcomeText::tr("Aggiorna l'archivio da Archivi, Caricamento Dati.")),
                    Escaped(WelcomeText::tr(
                        "Scegli il periodo da Funzioni, Personalizza, Settaggio calendari.")),
                    Escaped(WelcomeText::tr("Avvia una ricerca dal menu Statistica.")))
        << QStringLiteral("<TR><TD CLASS=\"intd\"><I>%1</I></TD></TR>").arg(Escaped(archiveSummary))
        << QStringLiteral("<TR><TD CLASS=\"inte\">%1</TD></TR>")
               .arg(Link(
                   web.playOnline,
                   WelcomeText::tr("Gioca i tuoi numeri in sicurezza su %1.").arg(web.partnerName)))
        << QStringLiteral("<TR><TD CLASS=\"header2\">%1</TD></TR>")
               .arg(Escaped(WelcomeText::tr("Versione %1").arg(version)))
        << QStringLiteral("<TR><TD CLASS=\"intd\">%1</TD></TR>")
               .arg(Link(
                   web.partnerSite,
                   WelcomeText::tr("Visita %1 per le versioni più recenti.").arg(web.partnerName)))
        << QStringLiteral("</TABLE>") << QStringLiteral("</TD></TR></TABLE>")
        << QStringLiteral("<TABLE WIDTH=\"100%\" CELLSPACING=\"0\" CELLPADDING=\"4\" BORDER=\"0\">")
        << QStringLiteral(
               "<TR><TD CLASS=\"header1\" ALIGN=\"center\"><SPAN "
               "CLASS=\"white\">%1</SPAN></TD></TR>")
               .arg(Escaped(WelcomeText::tr(
                   "© 2026 Velmora Software. Nessun metodo garantisce vincite: gioca "
                   "responsabilmente.")))
        << QStringLiteral("</TABLE>") << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    // Lines are joined with LF alone and the last line has no newline, unlike the CR LF report
    // pages.
    return page.join(QLatin1Char('\n'));
}

}  // namespace radar
