#pragma once

#include "storage/AppError.h"
#include "storage/SqlError.h"

#include <QString>

#include <stdexcept>

namespace tav {

// A failed step of a file command, with the number and text the user is shown ("Error "
// number ": " description): the system's error number for file operations, the engine's
// result code for database ones.
class FileError : public std::runtime_error
{
public:
    FileError(int number, const QString &description)
        : std::runtime_error(description.toStdString())
        , m_number(number)
        , m_description(description)
    {
    }

    static FileError From(const SqlError &error)
    {
        return FileError(error.Code(), QString::fromUtf8(error.what()));
    }

    int Number() const { return m_number; }
    const QString &Description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

// Runs work and returns the description of the failure it threw, or a null text when it
// ran through.
template <typename Work> QString FailureOf(Work &&work)
{
    try {
        work();
        return QString();
    } catch (const FileError &error) {
        return error.Description();
    } catch (const SqlError &error) {
        return QString::fromUtf8(error.what());
    } catch (const AppError &error) {
        return error.Description();
    }
}

} // namespace tav
