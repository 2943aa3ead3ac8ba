#pragma once

// The numbered versions of the files the crash writer saves: each version is
// one complete, recognisable content for each file, so a reader can tell which
// version a file holds and whether it holds all of it.

#include "core/ini_file.h"
#include "editor/text_file_io.h"
#include "systems/system_catalog.h"
#include "systems/ticket_lines.h"
#include "tables/table_file.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace radar::crash {

// The table every version rewrites; the other records stay empty.
inline constexpr int VersionedTable = 7;
inline constexpr int TicketCount = 300;
inline constexpr int SettingsPayloadLength = 3000;
inline constexpr int EditorLineCount = 400;

inline QString SettingsSection() {
    return QStringLiteral("Crash");
}
inline QString TicketFileName() {
    return QStringLiteral("giocate.txt");
}
inline QString EditorFileName() {
    return QStringLiteral("script.txt");
}
inline QString VersionText(int version) {
    return QStringLiteral("versione %1").arg(version);
}

inline TableRecord TableOfVersion(int version) {
    TableCells cells{};
    for (int row = 0; row < TableSide; ++row) {
        for (int column = 0; column < TableEditColumns; ++column) {
            cells[std::size_t(row)][std::size_t(column)] =
                ((row + 1) * (column + 3) + version) % (HighestNumber + 1);
        }
    }
    return TableRecord::Make(VersionText(version), QStringLiteral("v%1").arg(version), cells);
}

// The whole tables file once `version` is saved over an empty one.
inline QByteArray TablesFileOfVersion(int version) {
    QByteArray bytes = EmptyTablesFileBytes();
    bytes.replace(qint64(VersionedTable) * TableRecordSize, TableRecordSize,
                  TableOfVersion(version).ToBytes());
    return bytes;
}

// A text of known length that differs from one version to the next all along.
inline QString SettingsPayload(int version) {
    QString text;
    text.reserve(SettingsPayloadLength);
    for (int k = 0; k < SettingsPayloadLength; ++k) {
        text += QChar(u'a' + (k + version) % 26);
    }
    return text;
}

inline QStringList TicketLinesOfVersion(int version) {
    QStringList lines{QString::number(version)};
    for (int k = 0; k < TicketCount; ++k) {
        Ticket ticket;
        for (int j = 0; j < NumbersPerDraw; ++j) {
            ticket.push_back((k + version + j * 7) % HighestNumber + 1);
        }
        lines += TicketLine(ticket, false);
    }
    return lines;
}

inline QString EditorTextOfVersion(int version) {
    QString text = VersionText(version) + u'\n';
    for (int k = 0; k < EditorLineCount; ++k) {
        text += QStringLiteral("riga %1 della versione %2\n").arg(k).arg(version);
    }
    return text;
}

// A systems catalogue of two entries whose tickets change with the version:
// what the catalogue generator writes, in small.
inline std::vector<CatalogEntryData> CatalogOfVersion(int version) {
    std::vector<CatalogEntryData> entries;
    for (int numbers = 7; numbers <= 8; ++numbers) {
        SystemRecord record;
        record.kind = quint8(SystemKind::Reduced);
        record.numbers = quint8(numbers);
        record.ticketSize = 3;
        record.guarantee = 2;
        record.tickets = quint16(numbers + version % 5);
        QByteArray data;
        for (int ticket = 0; ticket < record.tickets; ++ticket) {
            for (int k = 0; k < record.ticketSize; ++k) {
                data += char((ticket + k * 2 + version) % numbers + 1);
            }
        }
        entries.push_back({record, data});
    }
    return entries;
}

inline QString TicketFilePath(const QString& folder) {
    return QDir(folder).filePath(TicketFileName());
}
inline QString EditorFilePath(const QString& folder) {
    return QDir(folder).filePath(EditorFileName());
}

}  // namespace radar::crash
