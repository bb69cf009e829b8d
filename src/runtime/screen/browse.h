#pragma once

namespace runtime {

class Runtime;
class WorkArea;

// Shows the records of a table in its order, with the record number as the first column, until the
// user closes the window. The table then stands on the record on which it stood before.
void BrowseTable(Runtime& runtime, WorkArea& area);

}  // namespace runtime
