#pragma once

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace tav::fuzz {

// Stops the run when a guarantee does not hold, naming it and the input that broke it.
inline void Require(bool ok, const char *what, const QString &input)
{
    if (ok)
        return;
    std::fprintf(stderr, "violated: %s\ninput: %s\n", what, input.toUtf8().constData());
    std::abort();
}

// The same where the broken guarantee is plain from the line that checks it.
inline void Require(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace tav::fuzz
