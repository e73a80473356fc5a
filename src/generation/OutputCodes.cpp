#include "generation/OutputCodes.h"

#include <QStringList>

#include <array>

namespace tav {

namespace {

const QString Joiner = QStringLiteral(":^");

// The stored order of the packed set. SepStart and SepStop appear twice; on unpacking the
// later pair wins, and packing writes the same values in both places.
constexpr std::array<QString OutputCodes::*, 25> PackedOrder = { &OutputCodes::SepStart,
    &OutputCodes::SepStop, &OutputCodes::MainOn, &OutputCodes::MainOff, &OutputCodes::Sub1On,
    &OutputCodes::Sub1Off, &OutputCodes::Sub2On, &OutputCodes::Sub2Off, &OutputCodes::Sub3On,
    &OutputCodes::Sub3Off, &OutputCodes::BoldOn, &OutputCodes::BoldOff, &OutputCodes::ItalicOn,
    &OutputCodes::ItalicOff, &OutputCodes::UnderOn, &OutputCodes::UnderOff, &OutputCodes::SuperOn,
    &OutputCodes::SuperOff, &OutputCodes::SubOn, &OutputCodes::SubOff, &OutputCodes::SepStart,
    &OutputCodes::SepStop, &OutputCodes::Endash, &OutputCodes::DocStart, &OutputCodes::DocStop };

} // namespace

QString OutputCodes::PackUserCodes() const
{
    QStringList parts;
    for (QString OutputCodes::*field : PackedOrder)
        parts << this->*field;
    return parts.join(Joiner);
}

bool OutputCodes::UnpackUserCodes(const QString &packed)
{
    const QStringList parts = packed.split(Joiner);
    if (parts.size() < 2)
        return false;
    for (QString OutputCodes::*field : PackedOrder)
        (this->*field).clear();
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(PackedOrder.size()); ++i)
        this->*PackedOrder[size_t(i)] = parts[i];
    return true;
}

} // namespace tav
