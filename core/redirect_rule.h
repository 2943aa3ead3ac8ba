#pragma once

#include <QString>
#include <QUrl>

namespace radar {

// Whether a web client may follow a redirect from `from` to `to` (`to` already
// resolved against `from`): only to the same service, meaning the same scheme,
// host and port. Another host, port or scheme could hand over anything, and
// the program would take it as the service's. A port left out counts as the
// scheme's own (80 for http, 443 for https), so "http://host/" and
// "http://host:80/" are the same service.
inline bool IsSameServiceRedirect(const QUrl& from, const QUrl& to) {
    const auto port = [](const QUrl& url) {
        const QString scheme = url.scheme().toLower();
        return url.port(scheme == QLatin1String("https")  ? 443
                        : scheme == QLatin1String("http") ? 80
                                                          : -1);
    };
    return to.isValid() && to.scheme().compare(from.scheme(), Qt::CaseInsensitive) == 0 &&
           to.host().compare(from.host(), Qt::CaseInsensitive) == 0 && port(to) == port(from);
}

}  // namespace radar
