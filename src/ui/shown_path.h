// A path as the window shows it, in labels, lists, grids and messages: kept
// between Unicode's left-to-right isolate (U+2066) and its closing pop
// (U+2069), so that it reads left to right inside a right-to-left text (a
// Persian sentence, a right-to-left control) and leaves the text around it
// as it was. Only for showing: edits and anything read back as a path keep
// the bare path.
//
//   label->setText(ShownPath(QString::fromStdString(job.inputPath)));
//   ShowNotice(ReplaceMark(CatalogueText(slot), "%s", ShownPath(path)));
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ostrel {

// UTF-8; an empty path stays empty.
std::string ShownPath(std::string_view path);
QString ShownPath(const QString& path);

}  // namespace ostrel
