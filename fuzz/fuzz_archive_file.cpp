// The archive file: a damaged or foreign file must load (or be refused)
// without reading past its end, and every draw it loaded must be showable.

#include "archive/archive_management.h"
#include "core/draw_archive.h"
#include "fuzz_support.h"

using namespace radar;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString path = fuzz::WriteScratchFile(DrawArchive::FileName(), fuzz::Bytes(data, size));
    DrawArchive archive(fuzz::ScratchFolder());
    const ArchiveStatus status = archive.LoadArchiveFile(path);
    fuzz::Require(archive.DrawCount() >= 0 && archive.DrawCount() <= MaxDraws, "draw count");
    if (status.ok()) {
        fuzz::Require(
            qint64(archive.DrawCount()) * DrawRecordSize + status.fragmentBytes == qint64(size),
            "a loaded archive holds every whole record of the file");
    }
    for (int i = 1; i <= archive.DrawCount(); ++i) {
        archive.DrawDateText(i);
        archive.DrawNumbersText(i);
    }
    const ArchiveCheck check = CheckArchiveFile(path);
    ArchiveCheckText(check);
    ArchiveCheckJson(check);
    return 0;
}
