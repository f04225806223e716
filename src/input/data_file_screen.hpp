#pragma once

#include "input/session.hpp"

namespace marola {

// The screens of data files (input/data_file.hpp keeps the file itself).

// Main-menu option 19: 1 save, 2 load, any other key back to the menu.
void dataFileMenu(Session& s);

// Asks for a file name and saves the working data. No message on success;
// an empty name or a failed write is reported, and an older file of that
// name is left as it was.
void saveDataFile(Session& s);

// Asks for a file name, reads the working data and refreshes the table. No
// message on success; a file that cannot be read or checked is reported and
// nothing is changed.
void loadDataFile(Session& s);

}  // namespace marola
