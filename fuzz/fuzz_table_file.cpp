// The tables file: the fuzzer's bytes are the first records of a file padded
// to its full size with empty records, so every read reaches the records the
// bytes wrote; a file of the bytes alone tries the size check. Each record
// read is measured, checked and, when valid, computed as the tables window
// does.

#include "core/analysis_period.h"
#include "fuzz_support.h"
#include "tables/table_computation.h"
#include "tables/table_file.h"
#include "tables/table_measure.h"

using namespace radar;

namespace {

void UseTable(const TableRecord& table, int record) {
    const TableSize size = MeasureTable(table.cells);
    fuzz::Require(
        size.rows >= 0 && size.rows <= TableSide && size.columns >= 0 && size.columns <= TableSide,
        "a measured table fits its cells");
    TableTextTab(table.description, table.cells);
    if (!InvalidTableCells(table.cells, size).empty()) {
        return;
    }
    AnalysisPeriod period;
    period.SetWholeArchive(fuzz::TenDrawArchive());
    for (int sorte = 1; sorte <= MaxSorte; ++sorte) {
        const TableComputation computation =
            ComputeTable(fuzz::TenDrawArchive(), period, table, record, sorte);
        TableGrid(computation);
        TableText(fuzz::TenDrawArchive(), computation);
        TableJson(fuzz::TenDrawArchive(), computation);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::Bytes(data, size);
    const TablesFile file(fuzz::ScratchFolder());
    fuzz::WriteScratchFile(TablesFile::FileName(), bytes);
    file.Check();

    QByteArray whole = EmptyTablesFileBytes();
    whole.replace(0, std::min(bytes.size(), whole.size()), bytes.left(whole.size()));
    fuzz::WriteScratchFile(TablesFile::FileName(), whole);
    QStringList descriptions;
    fuzz::Require(file.LoadDescriptions(descriptions).ok() && descriptions.size() == TableCount,
                  "a whole file gives every description");
    const int touched = int(std::min<qsizetype>(bytes.size() / TableRecordSize + 1, TableCount));
    for (int record = 0; record < touched; ++record) {
        TableRecord table;
        fuzz::Require(file.LoadTable(record, table).ok(), "a whole file gives every table");
        UseTable(table, record);
    }
    return 0;
}
