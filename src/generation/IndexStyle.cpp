/*
 * Fills a new style with each key table entry's default.
 */
#include "generation/IndexStyle.h"

#include "generation/StyleKeys.h"

namespace tav {

IndexStyle::IndexStyle()
{
    for (const StyleKey &key : StyleKeys::Current())
        key.ApplyDefault(*this);
}

} // namespace tav
