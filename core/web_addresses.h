#pragma once

#include <QString>

namespace radar {

class IniFile;

// The web pages the program hands to the system's browser. The sites are
// settings (section "Web") so they can follow the maker and the partner
// wherever they move; only the paths below them are fixed.
// The default address of the draw-update service and of the introduction page:
// the reference service (radar-drawserver) running on this computer.
inline QString LocalServiceAddress() {
    return QStringLiteral("http://127.0.0.1:8642");
}

// Where the introduction page lives below its site.
QString IntroPagePath(bool english);

struct WebAddresses {
    QString makerSite;    // "MakerSite"
    QString partnerSite;  // "PartnerSite"
    QString partnerName;  // "PartnerName"
    QString playOnline;   // "PlayOnline": the betting partner's page
    QString drawService;  // "DrawService": base address of the draw-update service
    QString introSite;    // "IntroSite": where the introduction page is fetched from

    static WebAddresses Read(const IniFile& file);

    QString MakerHomePage() const;
    QString Forum() const;
    QString Faq(bool english) const;
    QString BugReport(bool english) const;
    QString IntroPage(bool english) const;
};

}  // namespace radar
