#pragma once

#include <QByteArray>

namespace tav::bench {

struct GeneratedRecord;

// The entries of generated records as makeindex input lines ("\indexentry{key}{page}"), so
// that the reference tool indexes the same entries: levels joined with "!", its special
// characters quoted, formatting dropped, a range as an opening and a closing entry and a
// cross-reference as a "see" or "seealso" encapsulator.
class MakeindexInput
{
public:
    static QByteArray Lines(const GeneratedRecord &record);
};

} // namespace tav::bench
