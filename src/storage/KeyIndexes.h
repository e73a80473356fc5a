#pragma once

#include <QString>

namespace tav {

class Database;

// The two indexes of a records table that serve the sorted and the page-ordered view, so
// that neither is ever sorted in memory; the record number rides along in every entry, and
// the sorted one also carries the entry and page fields, so a walk through every record in
// sorted order reads that index alone.
class KeyIndexes
{
public:
    // Creates whichever of them is missing, and rebuilds a sorted index without the fields.
    static void Create(Database &db, const QString &table);
    static void Drop(Database &db, const QString &table);

    // Takes the key indexes away while many keys of a table are written, and puts them back
    // when it ends: building an index once from finished keys is many times faster than
    // keeping it in order through a million single changes. Should the program stop in
    // between, opening the index puts them back.
    class Suspension
    {
    public:
        Suspension(Database &db, QString table);
        // Suspends them only when changing this many records of the table is done sooner by
        // building the indexes again afterwards than by keeping them in order.
        Suspension(Database &db, QString table, qint64 changes);
        ~Suspension();
        Suspension(const Suspension &) = delete;
        Suspension &operator=(const Suspension &) = delete;

        // Builds the indexes again now, inside the work's transaction.
        void Resume();
        // For work that is rolled back: the rollback brings the indexes back by itself, so
        // building them would only keep a cancelling user waiting.
        void Abandon() { m_suspended = false; }

    private:
        static bool WorthSuspending(Database &db, const QString &table, qint64 changes);

        Database &m_db;
        QString m_table;
        bool m_suspended = false;
    };
};

} // namespace tav
