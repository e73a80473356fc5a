#pragma once

#include <QString>

#include <stdexcept>

namespace tav {

// A failure of a command that is not an engine or record-layer error: wrong arguments, a
// refused question, a file that is not there. Its message is the one line the user sees.
class CliError : public std::runtime_error
{
public:
    explicit CliError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }

    const QString &Message() const { return m_message; }

private:
    QString m_message;
};

} // namespace tav
