// Hands a web, mail or file address to the desktop's program for it (the
// browser, the mail program, the help page's viewer). A desktop with no such
// program says nothing of its own: then the user is told, with the address,
// so that it can be opened by hand.
#pragma once

class QUrl;

namespace ostrel {

void OpenAddress(const QUrl& url);

}  // namespace ostrel
