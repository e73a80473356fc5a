/*
 * Prints an IndexStyle for GoogleTest failure messages, showing only the keys whose values differ
 * from a default IndexStyle. Each key's value is turned into text the same way for the style and
 * for the defaults, so the two texts can be compared directly.
 */
#include "generation/StylePrinter.h"

#include "generation/IndexStyle.h"
#include "generation/StyleKeys.h"

namespace tav {

namespace {

QString ValueText(const StyleKey &key, const IndexStyle &style)
{
    // The binding's Field accessor takes a non-const style; here it is only read.
    IndexStyle &readable = const_cast<IndexStyle &>(style);
    return std::visit(
        [&readable](const auto &binding) {
            const auto &value = binding.Field(readable);
            using Value = std::decay_t<decltype(value)>;
            // String lists are joined with "|", strings are used as they are, and all other field
            // types go through QString::number.
            if constexpr (std::is_same_v<Value, QStringList>)
                return value.join(QStringLiteral("|"));
            else if constexpr (std::is_same_v<Value, QString>)
                return value;
            else
                return QString::number(value);
        },
        key.Bound());
}

} // namespace

void PrintTo(const IndexStyle &style, std::ostream *out)
{
    const IndexStyle defaults;
    *out << "{";
    for (const StyleKey &key : StyleKeys::Current()) {
        const QString value = ValueText(key, style);
        // Keys that equal their default are skipped, and long values are cut to 60 characters so a
        // failure message stays readable.
        if (value != ValueText(key, defaults))
            *out << " [" << key.Section().toStdString() << "] " << key.Key().toStdString() << "="
                 << value.left(60).toStdString() << ";";
    }
    *out << " }";
}

} // namespace tav
