// The records of the current data file as the text export lays the grid out,
// at the grid width of a main window of the default size.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"

namespace lt {

// Reads the data file, fills the grid and sets its columns for displayChoice.
void fillRecordsTable(Program& program, int displayChoice);
// fillRecordsTable, then the grid's lines as the export lays them out.
std::vector<std::string> recordsTableText(Program& program, int displayChoice);
// fillRecordsTable, then the same columns as CSV.
std::string recordsTableCsv(Program& program, int displayChoice);

} // namespace lt
