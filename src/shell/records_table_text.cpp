/*
 * Fills the program's grid from its data file at the default window's size, then returns the grid
 * as export lines or as CSV.
 */
#include "shell/records_table_text.h"

#include "records/grid_export_table.h"

namespace lt {

void fillRecordsTable(Program& program, int displayChoice) {
    program.readSavedRecords();
    // The grid width comes from a default-size window, so the output does not depend on the
    // current window's size.
    program.layout.window = MainWindowModel{}.window;
    program.setUpRecordsGrid();
    program.FillGrid();
    program.layout.displayIndex = displayChoice;
    program.AdjustGrid1();
}

std::vector<std::string> recordsTableText(Program& program, int displayChoice) {
    fillRecordsTable(program, displayChoice);
    return gridExportLines(program.grid);
}

std::string recordsTableCsv(Program& program, int displayChoice) {
    fillRecordsTable(program, displayChoice);
    return gridExportCsv(program.grid);
}

} // namespace lt
