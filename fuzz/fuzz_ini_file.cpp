// The settings file: read as the program reads it at start-up, then one key
// is written in memory and must read back as written, with the file's other
// lines kept.

#include "core/ini_file.h"
#include "core/settings.h"
#include "fuzz_support.h"

using namespace radar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path =
        fuzz::WriteScratchFile(QStringLiteral("Radar.ini"), fuzz::Bytes(data, size));
    IniFile file(path);
    file.Load();
    LoadSettings(file);
    ReadNumberColors(file);
    ReadWindowPlacement(file, PlacementSection, QStringLiteral("TFormMain"),
                        DefaultPlacementText(QStringLiteral("TFormMain")));
    for (const QString& key : file.Keys(QStringLiteral("Web"))) {
        file.Value(QStringLiteral("Web"), key);
    }
    // A batch keeps the write in memory: the scratch file is not rewritten.
    file.BeginBatch();
    const QString value = QStringLiteral("àè 1,5");
    if (file.SetValue(QStringLiteral("Quote"), QStringLiteral("Ambo"), value).ok) {
        fuzz::Require(file.Value(QStringLiteral("quote"), QStringLiteral("AMBO")) == value,
                      "a written key reads back");
    }
    return 0;
}
