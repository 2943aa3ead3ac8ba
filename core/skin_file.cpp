/*
 * Turns a skin file into a SkinDefinition and resolves skin file names for the skin menu.
 * LoadSkinFile checks that the file exists and loads it as an INI file. It takes Name, or else the
 * file's base name, and requires all four colours to parse. It then reads an optional style sheet
 * from beside the skin. Any failure returns nothing, with a translated message in `error`.
 * SkinFilePath, ListSkinFiles and SkinDisplayName all look in the skins folder under the program
 * folder.
 */
#include "skin_file.h"

#include "ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace radar {

namespace {

class SkinText {
    Q_DECLARE_TR_FUNCTIONS(Skin)
};

// Tries "#RRGGBB" first and packs the digits as 0xRRGGBB, so "#1F6FB2" gives red 0x1F, green 0x6F
// and blue 0xB2. Any other text, including a "#" with the wrong number of digits, is parsed as a
// settings-file colour instead.
std::optional<StoredColor> ParseSkinColor(const QString& text) {
    static const QRegularExpression hex(QStringLiteral("^#([0-9A-Fa-f]{6})$"));
    if (const QRegularExpressionMatch match = hex.match(text.trimmed()); match.hasMatch()) {
        const uint rgb = match.captured(1).toUInt(nullptr, 16);
        return StoredColor::Rgb(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
    }
    return StoredColor::FromSettingText(text);
}

// A style sheet is a few kilobytes; a larger file is refused unread.
constexpr qint64 MaxStyleSheetBytes = 1024 * 1024;

// Checks the reported size before reading and checks the bytes actually read afterwards. Reading
// one byte past the limit lets the second check catch a file that is larger than its reported
// size. The contents are decoded as UTF-8.
std::optional<QString> ReadStyleSheet(const QString& path, QString& error) {
    QFile sheet(path);
    const auto failure = [&](const QString& reason) {
        error = SkinText::tr("Errore con il file %1: %2")
                    .arg(QDir::toNativeSeparators(sheet.fileName()), reason);
        return std::nullopt;
    };
    if (!sheet.open(QIODevice::ReadOnly)) {
        return failure(sheet.errorString());
    }
    const QString tooLarge = SkinText::tr("è più grande di %1 byte, troppo per un foglio di stile")
                                 .arg(MaxStyleSheetBytes);
    if (sheet.size() > MaxStyleSheetBytes) {
        return failure(tooLarge);
    }
    const QByteArray bytes = sheet.read(MaxStyleSheetBytes + 1);
    if (sheet.error() != QFileDevice::NoError) {
        return failure(sheet.errorString());
    }
    if (bytes.size() > MaxStyleSheetBytes) {
        return failure(tooLarge);
    }
    return QString::fromUtf8(bytes);
}

}  // namespace

// The file's existence is checked before Load, so a missing file gets its own message. The first
// colour that is missing or malformed aborts the load with its key named, so a partly coloured
// skin is never returned.
std::optional<SkinDefinition> LoadSkinFile(const QString& path, QString& error) {
    const QString section = QStringLiteral("Skin");
    IniFile file(path);
    if (!QFileInfo::exists(path)) {
        error = SkinText::tr("Il file skin %1 non esiste.").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (const FileStatus status = file.Load(); !status.ok) {
        error = status.message;
        return std::nullopt;
    }
    SkinDefinition skin;
    skin.name = file.Value(section, QStringLiteral("Name")).value_or(QFileInfo(path).baseName());
    const std::pair<const char*, StoredColor*> colors[] = {
        {"Face", &skin.face}, {"Text", &skin.text}, {"Low", &skin.low}, {"High", &skin.high}};
    for (const auto& [key, target] : colors) {
        // A missing key becomes an empty string, which ParseSkinColor refuses, so it gets the same
        // error as a malformed value.
        const std::optional<StoredColor> color =
            ParseSkinColor(file.Value(section, QLatin1String(key)).value_or(QString()));
        if (!color) {
            error = SkinText::tr("Il file skin %1 non ha un colore valido per \"%2\".")
                        .arg(QDir::toNativeSeparators(path), QLatin1String(key));
            return std::nullopt;
        }
        *target = *color;
    }
    const QString sheetName = file.Value(section, QStringLiteral("StyleSheet")).value_or(QString());
    // Any folder part of StyleSheet is dropped, so "../x.qss" reads "x.qss" from the skin's
    // folder. A sheet that fails to load fails the whole skin.
    if (!sheetName.isEmpty()) {
        // Only a file beside the skin: a skin cannot point the program elsewhere.
        std::optional<QString> styleSheet =
            ReadStyleSheet(QFileInfo(path).dir().filePath(QFileInfo(sheetName).fileName()), error);
        if (!styleSheet) {
            return std::nullopt;
        }
        skin.styleSheet = *std::move(styleSheet);
    }
    return skin;
}

QStringList ListSkinFiles(const QString& programFolder) {
    const QDir folder(QDir(programFolder).filePath(SkinFolderName()));
    return folder.entryList({QStringLiteral("*.skn")}, QDir::Files, QDir::Name);
}

QString CheckedSkinName(const QString& skinFilePath) {
    if (!skinFilePath.isEmpty() && QFileInfo::exists(skinFilePath)) {
        return QFileInfo(skinFilePath).fileName();
    }
    return DefaultSkinName();
}

QString SkinFilePath(const QString& programFolder, const QString& fileName) {
    return QDir(QDir(programFolder).filePath(SkinFolderName())).filePath(fileName);
}

// Loads the whole skin just to read its Name. If loading fails or Name is blank, the file name is
// used instead, so "graphite.skn" gives "Graphite". Only the first letter is upper-cased.
QString SkinDisplayName(const QString& programFolder, const QString& fileName) {
    QString error;
    const std::optional<SkinDefinition> skin =
        LoadSkinFile(SkinFilePath(programFolder, fileName), error);
    QString name = skin ? skin->name.trimmed() : QString();
    if (name.isEmpty()) {
        name = QFileInfo(fileName).completeBaseName();
    }
    if (!name.isEmpty()) {
        name[0] = name[0].toUpper();
    }
    return name;
}

}  // namespace radar
