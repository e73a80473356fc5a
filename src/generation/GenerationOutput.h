#pragma once

#include <QSaveFile>
#include <QString>

namespace tav {

// The output file of a generation run. Everything is written to a temporary file beside the
// target, which replaces the target only when the run commits: a failed or cancelled run
// leaves an older good index in place. RTF is written as 8-bit text (characters of code
// page 1252 as themselves or "\'hh", every other character as "\uN?"); the text presets as
// UTF-8.
class GenerationOutput
{
public:
    enum class Encoding { Rtf, Utf8 };

    // False when the temporary file cannot be made; ErrorString tells why.
    bool Open(const QString &path, Encoding encoding);
    void Write(const QString &text);
    // Replaces the target with what was written; false (target untouched) on any failure.
    bool Commit();
    QString ErrorString() const;

    // The bytes RTF output writes for text.
    static QByteArray EncodeRtf(const QString &text);

private:
    QSaveFile m_file;
    Encoding m_encoding = Encoding::Rtf;
    bool m_failed = false;
};

} // namespace tav
