#include "batch/batch_list.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <algorithm>
#include <utility>

#include "platform/locale_names.h"

namespace ostrel {

BatchList::BatchList(QObject* parent) : QAbstractListModel(parent) {}

void BatchList::Append(const std::vector<std::string>& paths) {
    if (paths.empty()) {
        return;
    }
    const int first = Count();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(paths.size()) - 1);
    entries_.reserve(entries_.size() + paths.size());
    for (const std::string& path : paths) {
        entries_.push_back({path, true});
    }
    endInsertRows();
}

void BatchList::AppendOne(const std::string& path) {
    Append(std::vector<std::string>{path});
}

void BatchList::SetAllChecked(bool checked) {
    for (Entry& entry : entries_) {
        entry.checked = checked;
    }
    if (!entries_.empty()) {
        emit dataChanged(index(0), index(Count() - 1), {Qt::CheckStateRole});
    }
}

void BatchList::Clear() {
    beginResetModel();
    entries_.clear();
    entries_.shrink_to_fit();
    endResetModel();
}

void BatchList::SetChecked(int row, bool checked) {
    if (row < 0 || row >= Count() || entries_[static_cast<std::size_t>(row)].checked == checked) {
        return;
    }
    entries_[static_cast<std::size_t>(row)].checked = checked;
    emit dataChanged(index(row), index(row), {Qt::CheckStateRole});
}

bool BatchList::Checked(int row) const {
    return row >= 0 && row < Count() && entries_[static_cast<std::size_t>(row)].checked;
}

const std::string& BatchList::Path(int row) const {
    return entries_.at(static_cast<std::size_t>(row)).path;
}

std::vector<std::string> BatchList::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(entries_.size());
    for (const Entry& entry : entries_) {
        paths.push_back(entry.path);
    }
    return paths;
}

std::vector<std::string> BatchList::CheckedPaths() const {
    std::vector<std::string> paths;
    for (const Entry& entry : entries_) {
        if (entry.checked) {
            paths.push_back(entry.path);
        }
    }
    return paths;
}

void BatchList::ReplaceAllUnchecked(std::vector<Entry> entries) {
    for (Entry& entry : entries) {
        entry.checked = false;
    }
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

void BatchList::SortByName() {
    QCollator collator;  // the current locale's rules
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    // One key per entry, so each comparison is a plain byte compare. The text
    // is case-folded first: the C locale's collation ignores the setting.
    struct Keyed {
        QCollatorSortKey key;
        Entry entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries_.size());
    for (Entry& entry : entries_) {
        keyed.push_back({collator.sortKey(LocalText(entry.path).toCaseFolded()), std::move(entry)});
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    std::vector<Entry> sorted;
    sorted.reserve(keyed.size());
    for (Keyed& item : keyed) {
        sorted.push_back(std::move(item.entry));
    }
    ReplaceAllUnchecked(std::move(sorted));
}

void BatchList::SortBySize(const SizeOf& sizeOf) {
    std::vector<std::pair<int64_t, Entry>> sized;
    sized.reserve(entries_.size());
    for (Entry& entry : entries_) {
        const int64_t size = sizeOf(entry.path);
        sized.emplace_back(size, std::move(entry));
    }
    std::sort(sized.begin(), sized.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Entry> sorted;
    sorted.reserve(sized.size());
    for (auto& item : sized) {
        sorted.push_back(std::move(item.second));
    }
    ReplaceAllUnchecked(std::move(sorted));
}

int BatchList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Count();
}

QVariant BatchList::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count()) {
        return {};
    }
    const Entry& entry = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return LocalText(entry.path);
        case Qt::CheckStateRole:
            return entry.checked ? Qt::Checked : Qt::Unchecked;
        case Qt::UserRole:
            return QByteArray::fromStdString(entry.path);
        default:
            return {};
    }
}

bool BatchList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.row() >= Count()) {
        return false;
    }
    if (role == Qt::CheckStateRole) {
        SetChecked(index.row(), value.toInt() == Qt::Checked);
        return true;
    }
    if (role == Qt::UserRole) {
        entries_[static_cast<std::size_t>(index.row())].path = value.toByteArray().toStdString();
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::UserRole});
        return true;
    }
    return false;
}

bool BatchList::insertRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || row > Count() || count <= 0) {
        return false;
    }
    beginInsertRows(QModelIndex(), row, row + count - 1);
    entries_.insert(entries_.begin() + row, static_cast<std::size_t>(count), Entry{});
    endInsertRows();
    return true;
}

bool BatchList::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || row < 0 || count <= 0 || row + count > Count()) {
        return false;
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    entries_.erase(entries_.begin() + row, entries_.begin() + row + count);
    endRemoveRows();
    return true;
}

Qt::ItemFlags BatchList::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable |
           Qt::ItemNeverHasChildren;
}

}  // namespace ostrel
