#pragma once
// The programs a test starts (the setup tool, paperdump, reportdump) are the builds beside
// it. A test program linked against the sanitized library runs with KESTRUM_SANITIZED_RUN
// set and names the sanitized builds of those programs in the variable of the same name
// as the built path's definition (tests/CMakeLists.txt).

#include <QString>
#include <QtGlobal>

namespace testsupport {

inline QString builtProgram(const char *variable, const char *builtPath)
{
    const QString named = qEnvironmentVariable(variable);
    return named.isEmpty() ? QString::fromUtf8(builtPath) : named;
}

// True in the sanitized run, where the long data-driven tests size themselves down.
inline bool sanitizedRun() { return qEnvironmentVariableIsSet("KESTRUM_SANITIZED_RUN"); }

} // namespace testsupport

// builtProgram of a definition by its own name: KESTRUM_BUILT_PROGRAM(KESTRUM_PAPERDUMP).
#define KESTRUM_BUILT_PROGRAM(name) testsupport::builtProgram(#name, name)
