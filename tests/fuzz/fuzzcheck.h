#pragma once

#include <QString>

// What every fuzz target shares: one application object for the Qt parts that want one, Qt's own
// messages kept off the terminal (a fuzzer's output is its findings), and the stop when a
// property does not hold.
namespace zel::fuzz {

// Once, from LLVMFuzzerInitialize.
void initialize(int *argc, char ***argv);

// Prints which property broke and how, then aborts: libFuzzer keeps the input as a crash.
[[noreturn]] void fail(const char *property, const QString &detail);

inline void require(bool holds, const char *property, const QString &detail = QString())
{
    if (!holds)
        fail(property, detail);
}

} // namespace zel::fuzz
