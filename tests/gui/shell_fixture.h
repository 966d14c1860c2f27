// A program folder of its own for each window test: the tool files the
// start-up check looks for, an optional settings file and skin folders, and
// message boxes that are recorded and answered instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/job_control.h"
#include "app/main_window.h"
#include "app/shell.h"
#include "engine/tool_set.h"
#include "i18n/catalogue.h"
#include "platform/program_paths.h"
#include "support/temp_dir.h"
#include "ui/dialogs.h"

namespace ostrel::test {

class RecordingDialogs final : public Dialogs {
  public:
    int Message(const std::string& text, int kind, unsigned buttons) override {
        messages.push_back(text);
        kinds.push_back(kind);
        (void)buttons;
        if (whileOpen) {
            whileOpen();
        }
        if (!answers.empty()) {
            const int next = answers.front();
            answers.erase(answers.begin());
            return next;
        }
        return answer;
    }
    std::vector<std::string> messages;
    std::vector<int> kinds;
    int answer = kResultOk;
    // Answers given in turn before `answer` holds again.
    std::vector<int> answers;
    // Runs while a box is "open", before it is answered (a real box runs the
    // event loop meanwhile).
    std::function<void()> whileOpen;
};

// A day on which the reminder never shows.
inline ReminderSources QuietReminder() {
    return {[] { return std::chrono::sys_days(std::chrono::year{2007} / 10 / 1); },
            [] { return 0; }};
}

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetProgramFolderForTesting(folder_.path());
        previous_ = SetDialogs(&dialogs_);
        CurrentLanguage = 0;
    }

    void TearDown() override {
        shell_.reset();
        SetDialogs(previous_);
        SetProgramFolderForTesting({});
        CurrentLanguage = 0;
    }

    void InstallTools() const {
        for (const ToolFile& tool : ToolSet()) {
            const std::filesystem::path folder =
                std::filesystem::path(folder_.path()) / tool.folder;
            std::filesystem::create_directories(folder);
            std::ofstream(folder / tool.fileName) << "#!/bin/sh\n";
        }
    }

    // The real relay and tools of the build in the program's folder. The relay
    // is copied, not linked, so that it finds the tools of this folder.
    void InstallRealTools() const {
        const std::filesystem::path folder(folder_.path());
        std::filesystem::copy_file(std::filesystem::path(OSTREL_TEST_BIN_DIR) / "sluv",
                                   folder / "sluv");
        std::filesystem::create_symlink(std::filesystem::path(OSTREL_TEST_BIN_DIR) / "unrar",
                                        folder / "unrar");
        std::filesystem::create_directory(folder / "third party");
        for (const char* tool : {"ciso", "daxcr", "skelda", "jiso", "crc32", "systeminfo"}) {
            std::filesystem::create_symlink(std::filesystem::path(OSTREL_TEST_TOOL_DIR) / tool,
                                            folder / "third party" / tool);
        }
    }

    void AddSkins(std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            std::filesystem::create_directories(std::filesystem::path(folder_.path()) / "skins" /
                                                name);
        }
    }

    // A whole skin, copied from one the build painted, under `name`.
    std::string AddShippedSkin(const char* shipped, const std::string& name) const {
        const std::filesystem::path target = std::filesystem::path(folder_.path()) / "skins" / name;
        std::filesystem::create_directories(target.parent_path());
        std::filesystem::copy(ShippedSkinsFolder() + "/" + shipped, target,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        return target.string();
    }

    static std::string ShippedSkinsFolder() {
        return std::string(OSTREL_TEST_BIN_DIR) + "/../share/ostrel/skins";
    }

    void WriteSettings(const std::string& content) const { folder_.Write("vorn.ini", content); }

    std::string SettingsFile() const { return folder_.File("vorn.ini"); }

    Shell& Start() {
        shell_ = StartShell(QuietReminder());
        QApplication::processEvents();
        return *shell_;
    }

    TF_MainForm& Main() const { return *shell_->F_MainForm; }

    template <typename T>
    T* Control(const char* name) const {
        return Main().findChild<T*>(name);
    }

    TempDir folder_;
    RecordingDialogs dialogs_;
    Dialogs* previous_ = nullptr;
    std::unique_ptr<Shell> shell_;
};

}  // namespace ostrel::test
