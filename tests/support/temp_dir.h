// A fresh folder for one test, removed with everything in it at the end.
#pragma once

#include <string>

namespace ostrel::test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string File(const std::string& name) const;
    // Writes `content` to path()/name and returns the full path.
    std::string Write(const std::string& name, const std::string& content) const;

  private:
    std::string path_;
};

// Reads a whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

}  // namespace ostrel::test
