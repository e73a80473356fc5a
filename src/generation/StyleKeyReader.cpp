#include "generation/StyleKeyReader.h"

#include "storage/Configuration.h"

#include <cmath>

namespace tav {

StyleKeyReader::StyleKeyReader(Configuration &store)
    : m_store(store)
{
}

template <typename Read> void StyleKeyReader::Guarded(Read read)
{
    try {
        read();
    } catch (const AppError &error) {
        if (!m_firstError)
            m_firstError = error;
    }
}

void StyleKeyReader::ReadBool(
    const QString &section, const QString &key, bool &value, bool defaultValue)
{
    Guarded([&] {
        bool stored = defaultValue;
        m_store.GetEntry(section, key, stored, defaultValue);
        value = stored;
    });
}

void StyleKeyReader::ReadInt(const QString &section, const QString &key, int &value,
    int defaultValue, int minimum, int maximum)
{
    Guarded([&] {
        int stored = defaultValue;
        m_store.GetEntry(section, key, stored, defaultValue);
        // Out-of-range numbers would later index lists of conditions, borders and methods.
        value = stored >= minimum && stored <= maximum ? stored : defaultValue;
    });
}

void StyleKeyReader::ReadSingle(
    const QString &section, const QString &key, float &value, float defaultValue)
{
    int status = Configuration::SingleDone;
    float stored = defaultValue;
    if (!m_store.GetSingle(section, key, stored, defaultValue, status))
        return;
    // The store reads the leading number and takes text without one as 0, which would turn a
    // damaged font size or margin into 0; such text keeps the default instead.
    QString text;
    bool isNumber = false;
    if (m_store.FindSection(section) && m_store.FindEntry(key, text)) {
        const float number = text.trimmed().toFloat(&isNumber);
        isNumber = isNumber && std::isfinite(number);
    }
    value = isNumber ? stored : defaultValue;
}

void StyleKeyReader::ReadText(
    const QString &section, const QString &key, QString &value, const QString &defaultValue)
{
    Guarded([&] {
        QString stored;
        m_store.GetEntry(section, key, stored, defaultValue);
        value = stored;
    });
}

} // namespace tav
