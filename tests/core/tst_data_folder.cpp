/*
 * Tests where the program keeps its data and its draw archive. ChooseDataFolder picks between a
 * folder given as an option, the program's own folder and a per-user folder that it seeds from
 * read-only installed defaults. RememberArchiveFolder and RememberedArchiveFolder store a chosen
 * archive folder in the settings relative to the data folder and read it back. ChooseArchiveFolder
 * falls back to the data folder when the remembered one has lost its archive. The last test runs
 * RadarState several times over one data folder, showing that a choice made in one run is what the
 * next run opens.
 */
#include "core/data_folder.h"
#include "core/draw_archive.h"
#include "core/ini_file.h"
#include "core/radar_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace radar;

namespace {

// Creates any missing parent folders first; failing to open the file or to write every byte ends
// the whole run through qFatal rather than failing a single check.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // An unreadable or absent file reads as the marker <missing>, so a comparison with the
    // expected content fails and shows why instead of matching an empty result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An installed program: PREFIX/bin without data, the defaults (read-only)
// under PREFIX/share/velmoraradar, and an empty home.
struct Installation {
    // root must stay declared first: members are initialized in declaration order, and the paths
    // below call root.filePath.
    QTemporaryDir root;
    // bin is left without an archive, so ChooseDataFolder cannot keep the data beside the program.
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
            // The defaults are made read-only for owner and others, so the seeding test can show
            // that the copies come out writable.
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
        // A non-empty option is returned as given, even though the installed defaults would
        // otherwise lead to the user's folder.
        const DataFolder chosen = ChooseDataFolder("/somewhere", installed.bin, installed.user);
        QCOMPARE(chosen.path, QStringLiteral("/somewhere"));
        QVERIFY(!QFileInfo::exists(installed.user));  // nothing seeded
    }

    void programWithItsDataKeepsItBesideItself() {
        QTemporaryDir program;
        WriteFile(program.filePath(DrawArchive::FileName()), "archive");
        // An empty QString means no option; the archive file beside the program is enough to keep
        // the data there.
        const DataFolder chosen = ChooseDataFolder({}, program.path(), program.filePath("user"));
        QCOMPARE(chosen.path, program.path());
        QVERIFY(!QFileInfo::exists(program.filePath("user")));
    }

    void programWithoutDataAnywhereStaysPut() {
        QTemporaryDir program;
        const DataFolder chosen = ChooseDataFolder({}, program.path(), program.filePath("user"));
        QCOMPARE(chosen.path, program.path());
        // With no archive beside it and no installed defaults, the program folder is chosen and no
        // problem is reported.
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
        // The defaults were read-only, yet the copy grants the owner write access.
        QVERIFY(QFileInfo(archive).permissions() & QFileDevice::WriteOwner);

        // The user's archive is changed and one seeded file removed before the second start.
        WriteFile(archive, "grown archive");
        QFile::remove(installed.user + "/RadarTab.dat");
        chosen = ChooseDataFolder({}, installed.bin, installed.user);
        QCOMPARE(chosen.path, installed.user);
        QCOMPARE(ReadFile(archive), QByteArray("grown archive"));
        // The second start copies only what is missing: the removed tables come back while the
        // changed archive is kept.
        QCOMPARE(ReadFile(installed.user + "/RadarTab.dat"), QByteArray("tables"));
    }

    void seedingFailureIsReported() {
        Installation installed;
        // A plain file at home/blocked makes it impossible to create the user folder beneath it,
        // so seeding fails and the reason lands in problem.
        WriteFile(installed.root.filePath("home/blocked"), "a file where a folder should be");
        const DataFolder chosen = ChooseDataFolder(
            {}, installed.bin, installed.root.filePath("home/blocked/VelmoraRadar"));
        QVERIFY(!chosen.problem.isEmpty());
    }

    // Where the chosen archive folder is written and how it reads back: the
    // data folder itself as no folder, one inside it relative to it (so the
    // two move together), any other one whole.
    void archiveFolderIsRememberedInTheSettings_data() {
        QTest::addColumn<QString>("chosen");  // relative to a scratch root
        QTest::addColumn<QString>("stored");
        QTest::newRow("the data folder") << "data"
                                         << "";
        QTest::newRow("inside the data folder") << "data/archivi/2026"
                                                << "archivi/2026";
        QTest::newRow("beside it") << "other"
                                   << "<absolute>";
        // data2 starts with the same text as data yet lies beside the data folder, so it is stored
        // as an absolute path.
        QTest::newRow("a folder named like it") << "data2"
                                                << "<absolute>";
    }
    void archiveFolderIsRememberedInTheSettings() {
        QFETCH(QString, chosen);
        QFETCH(QString, stored);
        QTemporaryDir root;
        const QString data = root.filePath("data");
        const QString folder = root.filePath(chosen);
        IniFile settings(QDir(data).filePath(RadarState::SettingsFileName()));
        QVERIFY(QDir().mkpath(data));
        // The trailing slash must not reach the stored value; none of the expected values has it.
        QVERIFY(RememberArchiveFolder(settings, folder + "/", data).ok);
        // The <missing> fallback makes an absent key fail the check, even for the row whose stored
        // value is empty.
        QCOMPARE(settings.Value("Archivio", "Cartella").value_or("<missing>"),
                 stored == "<absolute>" ? folder : stored);
        // A fresh IniFile loaded from disk shows the value was saved to the file, not just held in
        // memory.
        IniFile reread(settings.Path());
        QVERIFY(reread.Load().ok);
        // Reading back yields an empty QString for the data folder itself and the full folder path
        // in every other row.
        QCOMPARE(RememberedArchiveFolder(reread, data), stored.isEmpty() ? QString() : folder);
    }

    void rememberedArchiveIsOpenedWhileItExists() {
        QTemporaryDir root;
        const QString data = root.filePath("data");
        const QString other = root.filePath("other");
        WriteFile(data + '/' + DrawArchive::FileName(), "data archive");
        WriteFile(other + '/' + DrawArchive::FileName(), "other archive");
        // With nothing remembered, the data folder is used.
        QCOMPARE(ChooseArchiveFolder({}, data).path, data);
        const ArchiveFolderChoice found = ChooseArchiveFolder(other, data);
        QCOMPARE(found.path, other);
        // missing stays empty while the remembered archive is found.
        QCOMPARE(found.missing, QString());

        // The folder is there but its archive is not: the usual one opens.
        QVERIFY(QFile::remove(other + '/' + DrawArchive::FileName()));
        QCOMPARE(ChooseArchiveFolder(other, data).path, data);
        // The folder is gone: the same, and it is not made again.
        QVERIFY(QDir(other).removeRecursively());
        const ArchiveFolderChoice gone = ChooseArchiveFolder(other, data);
        QCOMPARE(gone.path, data);
        QCOMPARE(gone.missing, other);
        QVERIFY(!QFileInfo::exists(other));
        // The message must name both the missing archive file and the data folder opened in its
        // place, each with native separators.
        const QString text = MissingArchiveText(gone.missing, data);
        QVERIFY2(text.contains(QDir::toNativeSeparators(other + '/' + DrawArchive::FileName())),
                 qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(data)), qPrintable(text));
    }

    // What one run chose, the next run opens; --data-dir keeps every file,
    // the archive too, in its folder.
    void nextStartOpensTheArchiveChosen() {
        QTemporaryDir root;
        const QString data = root.filePath("data");
        const QString other = root.filePath("other");
        QVERIFY(QDir().mkpath(data));
        // The data folder's archive holds one draw and the other folder's none, so DrawCount tells
        // which archive was opened.
        QVERIFY(WriteArchiveFile(
                    data + '/' + DrawArchive::FileName(),
                    {DrawRecord::ForDraw(DayNumberFromDate(3, 1, 2024), 1, 1, {1, 2, 3, 4, 5, 6})})
                    .ok());
        QVERIFY(QDir().mkpath(other));
        QVERIFY(WriteArchiveFile(other + '/' + DrawArchive::FileName(), {}).ok());
        {
            // The block ends this RadarState before the next one over the same data folder is
            // created, as between two starts.
            RadarState first(data);
            QVERIFY(first.LoadSettings().ok);
            QCOMPARE(first.Archive().ProgramFolder(), QDir::cleanPath(data));
            // UseArchiveFolder switches the archive to other and stores that choice in the
            // settings the next run loads.
            QVERIFY(first.UseArchiveFolder(other).ok);
            QCOMPARE(first.Archive().FilePath(), other + '/' + DrawArchive::FileName());
        }
        RadarState next(data);
        QVERIFY(next.LoadSettings().ok);
        QCOMPARE(next.Archive().FilePath(), other + '/' + DrawArchive::FileName());
        QCOMPARE(next.ArchiveFolderProblem(), QString());
        QVERIFY(next.LoadDrawArchive().ok());
        QCOMPARE(next.Archive().DrawCount(), 0);
        QCOMPARE(next.ProgramFolder(), QDir::cleanPath(data));  // settings and the rest stay

        // With ArchivePlaceFor(data) the archive stays in the data folder despite the remembered
        // other folder, so the archive with one draw opens.
        RadarState named(data, ArchivePlaceFor(data));
        QVERIFY(named.LoadSettings().ok);
        QCOMPARE(named.Archive().FilePath(), data + '/' + DrawArchive::FileName());
        QVERIFY(named.LoadDrawArchive().ok());
        QCOMPARE(named.Archive().DrawCount(), 1);

        QVERIFY(QDir(other).removeRecursively());
        // With the remembered folder deleted, loading the settings falls back to the data folder's
        // archive, reports the lost folder, and does not create it again.
        RadarState afterRemoval(data);
        QVERIFY(afterRemoval.LoadSettings().ok);
        QCOMPARE(afterRemoval.Archive().FilePath(), data + '/' + DrawArchive::FileName());
        QVERIFY(afterRemoval.ArchiveFolderProblem().contains(QDir::toNativeSeparators(other)));
        QVERIFY(!QFileInfo::exists(other));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication, with no GUI, before running the slots.
QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_data_folder.moc"
