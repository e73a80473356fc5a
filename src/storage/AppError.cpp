/*
 * Builds an error's message texts once, so what() returns a pointer into a buffer that the error
 * itself owns.
 */
#include "storage/AppError.h"

#include "storage/Errors.h"

namespace tav {

AppError::AppError(int code, QString source, int underlyingNumber)
    : m_code(code)
    , m_source(std::move(source))
    , m_underlying(underlyingNumber)
    , m_description(
          Errors::Message(code) + QStringLiteral(" - Code: ") + QString::number(underlyingNumber))
    , m_what((m_source + QStringLiteral(": ") + m_description).toUtf8())
{
}

} // namespace tav
