// The batch file list: the paths a batch may process, each with a check mark.
//
//   BatchList list;
//   list.Append({"/isos/a.iso", "/isos/b.iso"});   // appended checked
//   list.SetChecked(1, false);
//   for (const std::string& path : list.CheckedPaths()) { ... }
//
// Paths are the bytes the file system gave (the tools take 8-bit names); the
// shown text is their decoding. The list holds names only: nothing is opened
// or sized except by a sort by size. Appending costs the same however long
// the list has grown, and a run of paths found together is one insertion.
// The same path may be listed several times; there is no limit but memory.
//
// It is an item model (Qt Core only), so a view shows it without copying.
#pragma once

#include <QAbstractListModel>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ostrel {

class BatchList : public QAbstractListModel {
    Q_OBJECT

  public:
    struct Entry {
        std::string path;
        bool checked = true;
    };

    explicit BatchList(QObject* parent = nullptr);

    // Appends every path, in order, as checked entries.
    void Append(const std::vector<std::string>& paths);
    void AppendOne(const std::string& path);

    // Check all / check none / clear all.
    void SetAllChecked(bool checked);
    void Clear();

    void SetChecked(int row, bool checked);
    bool Checked(int row) const;
    const std::string& Path(int row) const;
    int Count() const { return static_cast<int>(entries_.size()); }

    // Every path in list order, checked or not (what the settings and the
    // saved list keep), and the checked ones.
    std::vector<std::string> Paths() const;
    std::vector<std::string> CheckedPaths() const;

    // Ascending by the shown text, without regard to case, by the rules of
    // the current locale. Every entry ends unchecked.
    void SortByName();
    // Descending by size; `sizeOf` answers -1 for a file it cannot read, so
    // such entries go last. Each size is read once. Every entry ends unchecked.
    using SizeOf = std::function<int64_t(const std::string&)>;
    void SortBySize(const SizeOf& sizeOf);

    // The model's side. Besides the shown text and the mark, each entry gives
    // its path's bytes as a QByteArray under Qt::UserRole (settable, for
    // whoever restores a list through the generic model interface; rows
    // inserted that way start empty and checked).
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

  private:
    void ReplaceAllUnchecked(std::vector<Entry> entries);

    std::vector<Entry> entries_;
};

}  // namespace ostrel
