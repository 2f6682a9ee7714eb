// Start-up fills the tables in this order; no fill procedure reads another's
// table, so the order only keeps start-up predictable.
#include "QvTables.h"

namespace QvGlobal {

void FillAllTables()
{
    FillTrigramTables();
    FillCompassTables();
    FillElementTables();
    FillLocationTables();
    FillAnimalTables();
    FillStemTables();
    FillHexagramTable();
    FillYearFortunes();
    FillHourTexts();
    FillActivityStars();
    FillFlyingStarCharts();
    FillFlightTables();
    FillSpecialDays();
    FillCalendarYears();
}

} // namespace QvGlobal
