#pragma once

#include <QString>

#include <stdexcept>

namespace tav {

// A failure reported by the database engine; Code() is the engine's extended result code,
// which the record layer passes on as the "underlying number" of its own errors.
class SqlError : public std::runtime_error
{
public:
    SqlError(int code, const QString &message)
        : std::runtime_error(message.toStdString())
        , m_code(code)
    {
    }

    int Code() const { return m_code; }

private:
    int m_code;
};

} // namespace tav
