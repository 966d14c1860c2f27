// The "Calculate CRC" links beside the path edits of the job pages: a click
// (or Space / Enter on a focused link) computes the CRC32 of the file named
// in the edit and shows the tool's progress and answer in the link itself.
// A second click on a link whose check still runs starts over with the path
// now in its edit, so the link never shows the checksum of an older path;
// the links run their checks side by side. A change of the path in its edit
// (typed, dropped or proposed) gives a link back its caption, and so does
// Escape on a link whose check runs, which ends that check.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

namespace ostrel {

class T_CRC32;
struct Crc32Update;

struct CrcLink {
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;  // whose path the link checks
};

class CrcLabels : public QObject {
    Q_OBJECT

  public:
    // `tool` names the crc32 program at each click.
    explicit CrcLabels(std::vector<CrcLink> links,
                       std::function<std::string()> tool = DefaultTool());
    ~CrcLabels() override;

    // Checks `path` and shows it in `label` (one of the links).
    void StartCrc32(const std::string& path, QLabel* label);
    bool Running(const QLabel* label) const;

    static std::function<std::string()> DefaultTool();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Link;
    void Clicked(Link& link);
    void Forget(std::size_t index);
    void Show(std::size_t index, uint64_t generation, const Crc32Update& update);

    std::vector<std::unique_ptr<Link>> links_;
    std::function<std::string()> tool_;
};

}  // namespace ostrel
