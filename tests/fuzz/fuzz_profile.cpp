// Profiles: any file that loads, saved over and loaded again, gives the same record, and a second
// save the same bytes; a file that is refused on load is never saved over. Seeded from the
// profile fixtures (tests/config/profiles), the broken ones among them.
#include "fuzzcheck.h"
#include "profileproperty.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    zel::fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString problem = profileRoundTripProblem(file);
    zel::fuzz::require(problem.isEmpty(), "profile load, save, load", problem);
    return 0;
}
