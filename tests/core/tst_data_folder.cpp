#include "core/data_folder.h"
#include "core/draw_archive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An installed program: PREFIX/bin without data, the defaults (read-only)
// under PREFIX/share/velmoraradar, and an empty home.
struct Installation {
    QTemporaryDir root;
    QString bin = root.filePath("prefix/bin");
    QString defaults = root.filePath("prefix/share/velmoraradar");
    QString user = root.filePath("home/.local/share/VelmoraRadar");

    Installation() {
        QDir().mkpath(bin);
        WriteFile(defaults + '/' + DrawArchive::FileName(), "archive");
        WriteFile(defaults + "/RadarTab.dat", "tables");
        WriteFile(defaults + "/skins/graphite.skin", "skin");
        for (const QString& f : {DrawArchive::FileName(), QStringLiteral("RadarTab.dat"),
                                 QStringLiteral("skins/graphite.skin")}) {
            QFile::setPermissions(defaults + '/' + f,
                                  QFileDevice::ReadOwner | QFileDevice::ReadOther);
        }
    }
};

}  // namespace

class TestDataFolder : public QObject {
    Q_OBJECT

  private slots:
    void optionAlwaysDecides() {
        Installation installed;
        const DataFolder chosen = ChooseDataFolder("/somewhere", installed.bin, installed.user);
        QCOMPARE(chosen.path, QStringLiteral("/somewhere"));
        QVERIFY(!QFileInfo::exists(installed.user));  // nothing seeded
    }

    void programWithItsDataKeepsItBesideItself() {
        QTemporaryDir program;
        WriteFile(program.filePath(DrawArchive::FileName()), "archive");
        const DataFolder chosen = ChooseDataFolder({}, program.path(), program.filePath("user"));
        QCOMPARE(chosen.path, program.path());
        QVERIFY(!QFileInfo::exists(program.filePath("user")));
    }

    void programWithoutDataAnywhereStaysPut() {
        QTemporaryDir program;
        const DataFolder chosen = ChooseDataFolder({}, program.path(), program.filePath("user"));
        QCOMPARE(chosen.path, program.path());
        QVERIFY(chosen.problem.isEmpty());
    }

    // The first start copies the defaults into the user's folder, writable;
    // later starts never overwrite what the user's folder holds.
    void installedProgramSeedsTheUsersFolderOnce() {
        Installation installed;
        DataFolder chosen = ChooseDataFolder({}, installed.bin, installed.user);
        QCOMPARE(chosen.path, installed.user);
        QCOMPARE(chosen.problem, QString());
        const QString archive = installed.user + '/' + DrawArchive::FileName();
        QCOMPARE(ReadFile(archive), QByteArray("archive"));
        QCOMPARE(ReadFile(installed.user + "/skins/graphite.skin"), QByteArray("skin"));
        QVERIFY(QFileInfo(archive).permissions() & QFileDevice::WriteOwner);

        WriteFile(archive, "grown archive");
        QFile::remove(installed.user + "/RadarTab.dat");
        chosen = ChooseDataFolder({}, installed.bin, installed.user);
        QCOMPARE(chosen.path, installed.user);
        QCOMPARE(ReadFile(archive), QByteArray("grown archive"));
        QCOMPARE(ReadFile(installed.user + "/RadarTab.dat"), QByteArray("tables"));
    }

    void seedingFailureIsReported() {
        Installation installed;
        WriteFile(installed.root.filePath("home/blocked"), "a file where a folder should be");
        const DataFolder chosen = ChooseDataFolder(
            {}, installed.bin, installed.root.filePath("home/blocked/VelmoraRadar"));
        QVERIFY(!chosen.problem.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
