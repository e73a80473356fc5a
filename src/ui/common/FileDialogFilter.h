#pragma once

#include <QStringList>

namespace tav {

// The file filters of the library's dialogs ("TAV Index 6.0 (*.tvx)|*.tvx": description and
// pattern pairs joined by "|", several patterns joined by ";") in the form Qt's file dialog
// reads: one "description (pattern pattern)" per pair. Qt takes the patterns from the last
// parentheses of each entry and splits them at spaces, so a description's own pattern text
// is replaced by the pair's patterns.
class FileDialogFilter
{
public:
    static QStringList ToQt(const QString &filter);
};

} // namespace tav
