#include "web_addresses.h"

#include "ini_file.h"

namespace radar {

namespace {

// Joins a site and a path with exactly one "/" between them.
QString Under(const QString& site, const QString& path) {
    // Only trailing slashes are removed, and an empty site yields the bare path.
    QString base = site;
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    return base + path;
}

QString LanguageFolder(bool english) {
    return english ? QStringLiteral("eng") : QStringLiteral("ita");
}

}  // namespace

// Each key is read with its own default. The draw service and the introduction site both default
// to the local service address.
WebAddresses WebAddresses::Read(const IniFile& file) {
    const QString section = QStringLiteral("Web");
    WebAddresses addresses;
    addresses.makerSite = ReadSettingValue(file, section, QStringLiteral("MakerSite"),
                                           "https://www.velmoralotto.example/");
    addresses.partnerSite = ReadSettingValue(file, section, QStringLiteral("PartnerSite"),
                                             "https://www.zivedpartner.example/");
    addresses.partnerName =
        ReadSettingValue(file, section, QStringLiteral("PartnerName"), "ZivedPartner");
    addresses.playOnline = ReadSettingValue(file, section, QStringLiteral("PlayOnline"),
                                            "https://www.zivedpartner.example/gioca/");
    addresses.drawService =
        ReadSettingValue(file, section, QStringLiteral("DrawService"), LocalServiceAddress());
    addresses.introSite =
        ReadSettingValue(file, section, QStringLiteral("IntroSite"), LocalServiceAddress());
    return addresses;
}

QString WebAddresses::MakerHomePage() const {
    return Under(makerSite, QStringLiteral("/"));
}

QString WebAddresses::Forum() const {
    return Under(makerSite, QStringLiteral("/forum/"));
}

QString WebAddresses::Faq(bool english) const {
    return Under(makerSite,
                 QStringLiteral("/velmorairish/%1/faq.php").arg(LanguageFolder(english)));
}

QString WebAddresses::BugReport(bool english) const {
    return Under(makerSite,
                 QStringLiteral("/velmorairish/%1/bug.php").arg(LanguageFolder(english)));
}

// Returns the path alone, which IntroPage appends to introSite.
QString IntroPagePath(bool english) {
    return QStringLiteral("/velmorairish/%1/intro.html").arg(LanguageFolder(english));
}

QString WebAddresses::IntroPage(bool english) const {
    return Under(introSite, IntroPagePath(english));
}

}  // namespace radar
