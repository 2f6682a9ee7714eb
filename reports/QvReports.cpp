/*
 * Keeps the table that maps a report code to its drawing function; adding a code again replaces
 * its function.
 */
#include "QvReports.h"

#include <QHash>

namespace QvReports {

namespace {
QHash<int, Report> &table()
{
    static QHash<int, Report> t;
    return t;
}
} // namespace

void add(int code, Report report)
{
    table().insert(code, std::move(report));
}

// The pointer leads into the table, so a later add may invalidate it.
const Report *find(int code)
{
    const auto it = table().constFind(code);
    return it == table().constEnd() ? nullptr : &it.value();
}

} // namespace QvReports
