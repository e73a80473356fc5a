#pragma once

#include <QString>

#include <exception>

namespace tav {

// The number and description of a failure caught at the edge of the event loop, as the
// messages that report it show them.
struct CaughtError
{
    qint64 Number = 0;
    QString Description;

    static CaughtError From(const std::exception_ptr &error);
};

} // namespace tav
