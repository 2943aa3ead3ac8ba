#include "whole_file.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace radar {

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // QSaveFile renames whatever reached the disk when committed, even after a
    // short write, so every byte is checked before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason =
            file.error() != QFileDevice::NoError
                ? file.errorString()
                : QCoreApplication::translate("WholeFile", "scrittura incompleta (disco pieno?)");
        file.cancelWriting();
        return reason;
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

}  // namespace radar
