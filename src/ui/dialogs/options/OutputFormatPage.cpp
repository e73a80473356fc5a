/*
 * Builds the Output Format tab: a preset chooser, the file extension, the line ends, a switch for
 * the preview, and one code field for each CodeFields entry, spread over two columns. Choosing a
 * preset overwrites the codes through OutputPresets::Apply and refreshes the page. Update sets the
 * chooser to PresetCode and enables the text-only code fields only for text presets.
 */
#include "ui/dialogs/options/OutputFormatPage.h"

#include "generation/IndexStyle.h"
#include "generation/OutputPresets.h"
#include "generation/StyleChoiceTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>

namespace tav {

namespace {

using namespace Qt::Literals::StringLiterals;

// One code field: its caption, a pointer to the OutputCodes member it edits, and whether only text
// formats use it.
struct CodeField
{
    QString caption;
    QString OutputCodes::*field;
    bool textOnly;
};

const std::vector<CodeField> &CodeFields()
{
    // The static table is built once, on first use, and returned by reference.
    static const std::vector<CodeField> fields {
        { u"Document start:"_s, &OutputCodes::DocStart, false },
        { u"Document end:"_s, &OutputCodes::DocStop, false },
        { u"Main on:"_s, &OutputCodes::MainOn, false },
        { u"Main off:"_s, &OutputCodes::MainOff, false },
        { u"Sub1 on:"_s, &OutputCodes::Sub1On, false },
        { u"Sub1 off:"_s, &OutputCodes::Sub1Off, false },
        { u"Sub2 on:"_s, &OutputCodes::Sub2On, false },
        { u"Sub2 off:"_s, &OutputCodes::Sub2Off, false },
        { u"Sub3 on:"_s, &OutputCodes::Sub3On, false },
        { u"Sub3 off:"_s, &OutputCodes::Sub3Off, false },
        { u"Bold on:"_s, &OutputCodes::BoldOn, true },
        { u"Bold off:"_s, &OutputCodes::BoldOff, true },
        { u"Italic on:"_s, &OutputCodes::ItalicOn, true },
        { u"Italic off:"_s, &OutputCodes::ItalicOff, true },
        { u"Underline on:"_s, &OutputCodes::UnderOn, true },
        { u"Underline off:"_s, &OutputCodes::UnderOff, true },
        { u"Superscript on:"_s, &OutputCodes::SuperOn, true },
        { u"Superscript off:"_s, &OutputCodes::SuperOff, true },
        { u"Subscript on:"_s, &OutputCodes::SubOn, true },
        { u"Subscript off:"_s, &OutputCodes::SubOff, true },
        { u"Separator start:"_s, &OutputCodes::SepStart, true },
        { u"Separator end:"_s, &OutputCodes::SepStop, true },
        { u"En dash:"_s, &OutputCodes::Endash, true },
    };
    return fields;
}

} // namespace

OutputFormatPage::OutputFormatPage(IndexStyle &style, QWidget *parent)
    : OptionsPage(style, parent)
    , m_preset(new QComboBox(this))
{
    StyleFieldBinder &f = Fields();
    m_preset->addItems(OutputPresets::Names());
    auto *settings = new QFormLayout;
    settings->addRow(u"&Format:"_s, m_preset);
    QLineEdit *extension
        = f.Text([](IndexStyle &s) -> QString & { return s.Codes.UserFileName; }, this);
    // The extension is limited to three characters.
    extension->setMaxLength(3);
    settings->addRow(u"File &extension:"_s, extension);
    settings->addRow(u"&Line ends:"_s,
        f.Choice(
            StyleChoiceTexts::NewLines(), [](IndexStyle &s) -> int & { return s.Codes.NewLine; },
            this));
    settings->addRow(f.Check(
        u"&Hide codes in the preview"_s,
        [](IndexStyle &s) -> bool & { return s.Codes.HideCodesInPreviewPane; }, this));
    auto *codes = new QFormLayout;
    const std::vector<CodeField> &fields = CodeFields();
    for (size_t i = 0; i < fields.size(); ++i) {
        // With 23 entries, the first 23/2+1 = 12 (Document start through Bold off) go into the
        // left column and the other 11 into the right.
        auto *form = i < fields.size() / 2 + 1 ? settings : codes;
        // The member pointer is copied into the lambda, so each accessor reaches its own field of
        // Codes.
        QString OutputCodes::*member = fields[i].field;
        QLineEdit *edit
            = f.Code([member](IndexStyle &s) -> QString & { return s.Codes.*member; }, this);
        form->addRow(fields[i].caption, edit);
        if (fields[i].textOnly)
            m_textOnlyCodes << edit;
    }
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(codes);
    connect(m_preset, &QComboBox::activated, this, [this](int preset) {
        // The preset is applied directly to the style, outside the binder, so the page refreshes
        // itself and emits Edited itself.
        OutputPresets::Apply(Style().Codes, preset);
        Refresh();
        Q_EMIT Edited();
    });
}

void OutputFormatPage::Update()
{
    // PresetCode doubles as the combo index, which requires that the order of
    // OutputPresets::Names() matches the preset values.
    m_preset->setCurrentIndex(Style().Codes.PresetCode);
    // Presets from PresetChicago upward count as text formats; any lower preset disables the
    // text-only codes.
    const bool text = Style().Codes.PresetCode >= PresetChicago;
    for (QWidget *field : std::as_const(m_textOnlyCodes))
        field->setEnabled(text);
}

} // namespace tav
