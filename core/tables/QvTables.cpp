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
    FillHexagramTexts();
    FillHexagramTable();
    FillYearFortunes();
    FillHourTexts();
    FillAnimalTraits();
    FillCompatibility();
    FillActivityStars();
    FillTaoReadings();
    FillFlyingStarCharts();
    FillFlightTables();
    FillSpecialDays();
    FillCalendarYears();
    FillTips();
}

} // namespace QvGlobal
