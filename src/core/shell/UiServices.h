#pragma once
// What core routines need from the user interface: messages, questions,
// the busy pointer, letting pending events run, and where the error log goes.
// The GUI shows message boxes, the CLI writes to stderr, tests record.

#include <string>
#include <vector>

namespace chartelion {

class UiServices {
public:
    virtual ~UiServices() = default;
    virtual void showMessage(const std::string& text) = 0;
    virtual bool askYesNo(const std::string& question) = 0;
    virtual void setBusy(bool /*busy*/) {}
    virtual void processEvents() {}
    // The folder for ErrorChartelion.log, ending in '/'.
    virtual std::string documentsFolder() = 0;
    // True where a message cannot point the user at a log to open later (a
    // console): an error report then shows its own text and the log's path.
    virtual bool showsReportText() const { return false; }
};

// Shows the hourglass for as long as it lives, and takes it away again even
// when the work in between throws or returns early.
class BusyPointer {
public:
    explicit BusyPointer(UiServices& ui) : ui_(ui) { ui_.setBusy(true); }
    ~BusyPointer() { ui_.setBusy(false); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    UiServices& ui_;
};

// Writes messages to stderr and answers every question with the given answer.
class ConsoleUiServices : public UiServices {
public:
    explicit ConsoleUiServices(bool answer = false, std::string docs = {});
    void showMessage(const std::string& text) override;
    bool askYesNo(const std::string& question) override;
    std::string documentsFolder() override;
    bool showsReportText() const override { return true; }

private:
    bool answer_;
    std::string docs_;
};

// Keeps every message and question; answers questions from a script
// (then with the default answer once the script is used up).
class RecordingUiServices : public UiServices {
public:
    explicit RecordingUiServices(std::string docs = {}) : docs_(std::move(docs)) {}
    void showMessage(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string& question) override;
    std::string documentsFolder() override { return docs_; }
    void processEvents() override { ++eventPumps; }

    std::vector<std::string> messages;
    std::vector<std::string> questions;
    std::vector<bool> answers;  // consumed front to back
    bool defaultAnswer = false;
    int eventPumps = 0;

private:
    std::string docs_;
    std::size_t nextAnswer_ = 0;
};

}  // namespace chartelion
