#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tav {

class IndexSession;

// Creating, opening, closing and saving under a new name the one open index of this copy
// of the program, with the questions and notices of each step. Every command that replaces
// or moves the open file goes through CloseIndex and OpenIndex here.
class IndexFiles
{
public:
    // Imports the template at a path into the open index. Templates belong to a layer beside
    // this one, so the program hands the import in.
    using TemplateImport = std::function<void(const QString &templatePath)>;

    explicit IndexFiles(IndexSession &session);

    // What a new index does with the templates folder's "default.tpl".
    void SetDefaultTemplateImport(TemplateImport import)
    {
        m_importDefaultTemplate = std::move(import);
    }

    // Brings the window of another copy of the program that holds the index at path to the
    // front. The channel to other copies belongs to the window, so the program hands it in.
    using HolderShow = std::function<void(const QString &path)>;
    void SetHolderShow(HolderShow show) { m_showHolder = std::move(show); }

    IndexSession &Session() { return m_session; }

    // Creates an index and opens it. Automatic (the command line's "/n"): "Untitled" and the
    // first free number in the indexes folder; otherwise the file given, or chosen in the
    // dialog. The new index takes the default template when there is one. False when
    // cancelled or failed.
    bool NewIndex(bool automatic, const QString &given = QString());
    // Opens the index at path (empty: the open dialog), converting a version-5 index and
    // offering to repair one that cannot be opened. Unless keepSort, an index whose keys
    // were made by an older release is resorted. False when no index was opened; the index
    // open before is then closed.
    bool OpenIndex(const QString &path, bool keepSort);
    // Saves the working state of the open index into it and closes it; nothing when none is
    // open.
    void CloseIndex();
    // Closes the open index and deletes it with the files the engine and the lock kept
    // beside it: an index made for an import that brought nothing into it.
    void DiscardNewIndex();
    // Saves the open index under a new name, the whole index or (asked while the view is
    // grouped or filtered) only the records of the view, and opens the new file. The
    // original stays as it was. False when cancelled or failed.
    bool SaveAs(const QString &given = QString());
    // Opens the index of a slot of the recent files (1 to 4).
    bool OpenRecentFile(int slot);

    // True, with the notice where one is due, when path is open in this or another copy of
    // the program, so that nothing may open, replace, move or delete it. The window that
    // holds it is brought to the front.
    bool RefuseInUse(const QString &path);
    // Reopens the index that was open before a command closed it; a failure leaves none open.
    void Reopen(const QString &path);

    static QString UntitledPath(const QString &indexesFolder);
    // Creates an empty index at path, replacing any file there, with the style of a new
    // index stored in it: its keys are marked as made by the current sorting rules, so that
    // opening it never resorts it as an index of an older release. False, with the reason in
    // status, when it cannot be created. Every new index of the program and the tool is
    // made here.
    bool CreateFile(const QString &path, int &status);

private:
    enum class Content { Current, Version5, Unopenable };
    static Content Probe(const QString &path);
    std::optional<QString> RenameVersion5(const QString &path);
    bool OpenFile(const QString &path);
    bool ConvertVersion5(const QString &path, const QString &oldPath);
    void UndoVersion5(const QString &path, const QString &oldPath);
    bool SaveWhole(const QString &previous, const QString &target);
    bool SaveGrouped(const QString &previous, const QString &target);

    IndexSession &m_session;
    TemplateImport m_importDefaultTemplate;
    HolderShow m_showHolder;
};

} // namespace tav
