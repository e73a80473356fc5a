#pragma once

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;

namespace tav {

// "Alternative Fonts": the two fonts that the alternative-font codes of formatted text
// switch to, chosen among the installed fonts with a preview of the one chosen last.
class AlternativeFontsDialog : public QDialog
{
    Q_OBJECT

public:
    struct Fonts
    {
        QString first;
        QString second;
    };

    AlternativeFontsDialog(const Fonts &current, QWidget *parent = nullptr);

    Fonts Chosen() const;
    // The chosen fonts, or none when the dialog was cancelled.
    static std::optional<Fonts> Ask(const Fonts &current, QWidget *parent);

private:
    QComboBox *FontList(const QString &current);
    void ShowPreview(const QString &font);

    QComboBox *m_first;
    QComboBox *m_second;
    QLabel *m_preview;
};

} // namespace tav
