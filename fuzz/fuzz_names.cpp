// The directory reader takes any bytes a file named qvnames.dat may hold. Besides
// what the sanitizers catch, a directory it has read must come back the same
// through a save and a read: the save of a read must be a fixed point.

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "QvPeople.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace QvGlobal;
    ClearPeople();
    ReadNamesData(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    const QByteArray saved = NamesFileData();
    const int count = PersonCount;

    ClearPeople();
    const NamesFileReport again = ReadNamesData(saved);
    if (again.status != NamesFileReport::Read || PersonCount != count || NamesFileData() != saved) {
        std::fprintf(stderr, "a saved directory of %d people did not read back the same (%d people, %d bad lines)\n",
            count, int(PersonCount), again.badLines);
        std::abort();
    }
    return 0;
}
