#pragma once

#include <QByteArray>
#include <QString>

namespace radar {

// Replaces the file at `path` with `bytes` as a whole: they go to a temporary
// file beside it, which is synced and renamed over the old one only when every
// byte was written. A short write (a full disk, a size limit) or any other
// failure leaves the old file exactly as it was. Returns an empty text, or the
// system's reason for the failure.
QString WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace radar
