#pragma once

#include "tables/table_file.h"

#include <QByteArray>
#include <vector>

namespace radar::tools {

// The example tables shipped in "RadarTab.dat", in record order from record 0:
// classic groupings of the 42 numbers (decades, final digits, figures, the
// regular shapes on the cyclometric circle ...). Each fills a rectangle from
// row 1, column 1, so it measures exactly its size.
std::vector<TableRecord> SampleTables();

// The whole shipped file: the example tables, then empty records (blank texts,
// "." trailers) up to TableCount.
QByteArray SampleTablesFileBytes();

}  // namespace radar::tools
