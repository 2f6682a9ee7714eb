// A library in the place of libcups that has none of its calls: the print
// system's loader must refuse it and let it go again. Nothing in it keeps it
// loaded (no Qt, no static objects).
extern "C" int qvNotCups()
{
    return 0;
}
