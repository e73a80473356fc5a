#pragma once

#include "storage/AppError.h"

#include <QString>

#include <limits>
#include <optional>

namespace tav {

class Configuration;

// Reads single settings from an open configuration so that no key can spoil the others: a
// value that cannot be read keeps the default, and a failing read keeps the previous value
// and is remembered (the first one) for a single report after the whole pass.
class StyleKeyReader
{
public:
    explicit StyleKeyReader(Configuration &store);

    void ReadBool(const QString &section, const QString &key, bool &value, bool defaultValue);
    // Values outside minimum..maximum are as unreadable as text.
    void ReadInt(const QString &section, const QString &key, int &value, int defaultValue,
        int minimum = std::numeric_limits<int>::min(),
        int maximum = std::numeric_limits<int>::max());
    // Written in the single-precision form; a value that is not a finite number reads as the
    // default.
    void ReadSingle(const QString &section, const QString &key, float &value, float defaultValue);
    void ReadText(
        const QString &section, const QString &key, QString &value, const QString &defaultValue);

    const std::optional<AppError> &FirstError() const { return m_firstError; }

private:
    template <typename Read> void Guarded(Read read);

    Configuration &m_store;
    std::optional<AppError> m_firstError;
};

} // namespace tav
