// Saves numbered versions of a tables file, a settings file, a ticket list,
// an editor file and a systems catalogue in FOLDER through the program's own
// save functions, in that order, and prints "saved N" once all hold version N. Started as
// `crash_writer FOLDER FIRST [COUNT]`: versions FIRST, FIRST+1, ... until
// COUNT are saved, or until it is killed when COUNT is missing.
#include "core/radar_state.h"
#include "core/whole_file.h"
#include "crash_versions.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

using namespace radar;

// Why version `version` could not be saved; empty once all four files hold it.
QString SaveVersion(const QString& folder, IniFile& settings, int version) {
    const TableFileStatus table =
        TablesFile(folder).WriteTable(crash::VersionedTable, crash::TableOfVersion(version));
    if (!table.ok()) {
        return table.message;
    }
    {
        const SettingsBatch batch(settings);
        WriteSettingValue(settings, crash::SettingsSection(), QStringLiteral("Version"), version);
        WriteSettingValue(settings, crash::SettingsSection(), QStringLiteral("Payload"),
                          crash::SettingsPayload(version));
        WriteSettingValue(settings, crash::SettingsSection(), QStringLiteral("End"), version);
    }
    if (!settings.LastWriteStatus().ok) {
        return settings.LastWriteStatus().message;
    }
    if (QString failure =
            WriteTicketFile(crash::TicketFilePath(folder), crash::TicketLinesOfVersion(version));
        !failure.isEmpty()) {
        return failure;
    }
    if (QString failure = SaveEditorFile(crash::EditorFilePath(folder),
                                         crash::EditorTextOfVersion(version), TextFormat{});
        !failure.isEmpty()) {
        return failure;
    }
    return WriteSystemCatalog(folder, crash::CatalogOfVersion(version));
}

int Refuse(const QString& text) {
    std::fprintf(stderr, "crash_writer: %s\n", qPrintable(text));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    IgnoreFileSizeSignal();
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool firstOk = false;
    bool countOk = true;
    const int first = args.value(2).toInt(&firstOk);
    const int count = args.size() > 3 ? args.at(3).toInt(&countOk) : 0;
    if (args.size() < 3 || !firstOk || !countOk) {
        return Refuse(QStringLiteral("usage: crash_writer FOLDER FIRST [COUNT]"));
    }
    const QString folder = args.at(1);
    // Only a first run makes the tables file: its creation is no rewrite.
    if (const TableFileStatus created = TablesFile(folder).CreateEmpty();
        !created.ok() && created.kind != TableFileStatus::Kind::Exists) {
        return Refuse(created.message);
    }
    IniFile settings(QDir(folder).filePath(RadarState::SettingsFileName()));
    if (const FileStatus loaded = settings.Load(); !loaded.ok) {
        return Refuse(loaded.message);
    }
    for (int version = first; count == 0 || version < first + count; ++version) {
        if (const QString failure = SaveVersion(folder, settings, version); !failure.isEmpty()) {
            return Refuse(failure);
        }
        // One short write per line, so a kill never leaves half a line.
        std::printf("saved %d\n", version);
        std::fflush(stdout);
    }
    return 0;
}
