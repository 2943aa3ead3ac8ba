#pragma once

// A settings file that exists but cannot be read, for the tests that check the
// program leaves such a file exactly as it found it.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QString>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif

namespace radar::test {

enum class Unreadable {
    NoPermission,  // a file with every permission taken away
    WriteOnly,     // a file that may be written but not read
    Folder,        // a folder, with a file inside, in place of the file
    ReadError,     // a link to a file that opens but fails on the first read
};

class UnreadableFile {
  public:
    // Puts `kind` at `path`, holding `content`; the folder around `path` must
    // hold nothing else.
    UnreadableFile(Unreadable kind, QString path, QByteArray content)
        : kind_(kind), path_(std::move(path)), content_(std::move(content)) {
        switch (kind_) {
            case Unreadable::NoPermission:
            case Unreadable::WriteOnly:
#if defined(Q_OS_UNIX)
                if (geteuid() == 0) {
                    unavailable_ = QStringLiteral("permissions do not stop root from reading");
                    return;
                }
#endif
                made_ = Write(path_) && QFile::setPermissions(path_, Permissions());
                break;
            case Unreadable::Folder:
                made_ = QDir().mkdir(path_) && Write(InsidePath());
                break;
            case Unreadable::ReadError:
                // Linux: the process's memory opens, but reading at offset 0,
                // which is never mapped, fails with an I/O error.
                if (!QFileInfo::exists(MemoryFile())) {
                    unavailable_ = QStringLiteral("no file here fails on reading");
                    return;
                }
                made_ = QFile::link(MemoryFile(), path_);
                break;
        }
    }

    ~UnreadableFile() {
        // Lets the temporary folder go, whatever the test left behind.
        if ((kind_ == Unreadable::NoPermission || kind_ == Unreadable::WriteOnly) &&
            QFileInfo(path_).isFile()) {
            QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    UnreadableFile(const UnreadableFile&) = delete;
    UnreadableFile& operator=(const UnreadableFile&) = delete;

    // Why this kind cannot be made here (the test skips); empty when it can.
    QString Unavailable() const {
        return unavailable_;
    }
    bool Made() const {
        return made_;
    }

    // Empty when the path and its folder are exactly as made, otherwise what
    // changed.
    QString Changes() const {
        const QFileInfo info(path_);
        const QStringList folder = info.dir().entryList(QDir::AllEntries | QDir::Hidden |
                                                        QDir::System | QDir::NoDotAndDotDot);
        if (folder != QStringList{info.fileName()}) {
            return QStringLiteral("the folder holds %1").arg(folder.join(QLatin1String(", ")));
        }
        switch (kind_) {
            case Unreadable::NoPermission:
            case Unreadable::WriteOnly: {
                if (!info.isFile() || info.isSymLink()) {
                    return QStringLiteral("no longer a plain file");
                }
                if (info.permissions() != Permissions()) {
                    return QStringLiteral("permissions changed");
                }
                QFile::setPermissions(path_, QFile::ReadOwner);
                const QByteArray bytes = Read(path_);
                QFile::setPermissions(path_, Permissions());
                return bytes == content_ ? QString() : QStringLiteral("content changed");
            }
            case Unreadable::Folder:
                if (!info.isDir()) {
                    return QStringLiteral("no longer a folder");
                }
                if (QDir(path_).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) !=
                    QStringList{QFileInfo(InsidePath()).fileName()}) {
                    return QStringLiteral("the folder's content changed");
                }
                return Read(InsidePath()) == content_ ? QString()
                                                      : QStringLiteral("content changed");
            case Unreadable::ReadError:
                return info.isSymLink() && info.symLinkTarget() == MemoryFile()
                           ? QString()
                           : QStringLiteral("no longer the link");
        }
        return {};
    }

  private:
    QFile::Permissions Permissions() const {
        return kind_ == Unreadable::WriteOnly ? QFile::WriteOwner | QFile::WriteUser
                                              : QFile::Permissions();
    }
    static QString MemoryFile() {
        return QStringLiteral("/proc/self/mem");
    }
    QString InsidePath() const {
        return QDir(path_).filePath(QStringLiteral("inside.ini"));
    }

    bool Write(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content_) == content_.size();
    }
    static QByteArray Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    Unreadable kind_;
    QString path_;
    QByteArray content_;
    QString unavailable_;
    bool made_ = false;
};

}  // namespace radar::test

Q_DECLARE_METATYPE(radar::test::Unreadable)

namespace radar::test {

// A "kind" column with one row for each kind.
inline void AddUnreadableRows() {
    QTest::addColumn<Unreadable>("kind");
    QTest::newRow("no permission") << Unreadable::NoPermission;
    QTest::newRow("write only") << Unreadable::WriteOnly;
    QTest::newRow("folder in its place") << Unreadable::Folder;
    QTest::newRow("read error") << Unreadable::ReadError;
}

}  // namespace radar::test
