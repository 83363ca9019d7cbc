#include "shell/records_table_text.h"

#include "records/grid_export_table.h"

namespace lt {

std::vector<std::string> recordsTableText(Program& program, int displayChoice) {
    program.readSavedRecords();
    program.layout.window = MainWindowModel{}.window;
    program.setUpRecordsGrid();
    program.FillGrid();
    program.layout.displayIndex = displayChoice;
    program.AdjustGrid1();
    return gridExportLines(program.grid);
}

} // namespace lt
