// Start-up fills the tables in this order; no fill procedure reads another's
// table, so the order only keeps start-up predictable.
#include "QvTables.h"

namespace QvGlobal {

void FillAllTables()
{
    FillTrigramTables();
    FillCompassTables();
    FillLocationTables();
    FillHexagramTable();
    FillActivityStars();
    FillSpecialDays();
    FillCalendarYears();
}

} // namespace QvGlobal
