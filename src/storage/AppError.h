#pragma once

#include <QString>

#include <cstdint>
#include <exception>

namespace tav {

// An error raised by a storage or higher class: number is the object-error base plus one of
// the codes of Errors, source the raising class, description the code's message followed by
// " - Code: " and the number of the underlying failure (0 when there was none).
class AppError : public std::exception
{
public:
    static constexpr std::uint32_t ObjectErrorBase = 0x80040000u;

    AppError(int code, QString source, int underlyingNumber = 0);

    int Code() const { return m_code; }
    std::uint32_t Number() const { return ObjectErrorBase + static_cast<std::uint32_t>(m_code); }
    const QString &Source() const { return m_source; }
    const QString &Description() const { return m_description; }
    int UnderlyingNumber() const { return m_underlying; }

    const char *what() const noexcept override { return m_what.constData(); }

private:
    int m_code;
    QString m_source;
    int m_underlying;
    QString m_description;
    QByteArray m_what;
};

} // namespace tav
