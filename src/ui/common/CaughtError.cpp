/*
 * Turns a caught exception into the number and text a message shows by rethrowing it and matching
 * its type.
 */
#include "ui/common/CaughtError.h"

#include "storage/AppError.h"
#include "storage/SqlError.h"

namespace tav {

CaughtError CaughtError::From(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const AppError &appError) {
        return { qint64(appError.Number()), appError.Description() };
    } catch (const SqlError &sqlError) {
        return { sqlError.Code(), QString::fromUtf8(sqlError.what()) };
    } catch (const std::exception &other) {
        // Other standard exceptions carry no number, so 0 is given.
        return { 0, QString::fromUtf8(other.what()) };
    }
}

} // namespace tav
