#pragma once

#include <QString>

namespace radar {

class IniFile;

// The web pages the program hands to the system's browser. The sites are
// settings (section "Web") so they can follow the maker and the partner
// wherever they move; only the paths below them are fixed.
struct WebAddresses {
    QString makerSite;    // "MakerSite"
    QString partnerSite;  // "PartnerSite"
    QString partnerName;  // "PartnerName"
    QString playOnline;   // "PlayOnline": the betting partner's page

    static WebAddresses Read(const IniFile& file);

    QString MakerHomePage() const;
    QString Forum() const;
    QString Faq(bool english) const;
    QString BugReport(bool english) const;
};

}  // namespace radar
