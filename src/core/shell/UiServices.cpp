/*
 * Console and recording versions of the UI services: the console one writes to stderr and always
 * gives its fixed answer, and the recording one keeps each question and plays back a script of
 * answers.
 */
#include "core/shell/UiServices.h"

#include <cstdio>
#include <cstdlib>

namespace chartelion {

ConsoleUiServices::ConsoleUiServices(bool answer, std::string docs) : answer_(answer), docs_(std::move(docs)) {}

void ConsoleUiServices::showMessage(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

bool ConsoleUiServices::askYesNo(const std::string& question) {
    std::fprintf(stderr, "%s [%s]\n", question.c_str(), answer_ ? "Yes" : "No");
    return answer_;
}

std::string ConsoleUiServices::documentsFolder() {
    // With no folder given, falls back to Documents under HOME, or ./Documents/ when HOME is
    // unset.
    if (!docs_.empty()) return docs_;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/Documents/";
}

bool RecordingUiServices::askYesNo(const std::string& question) {
    questions.push_back(question);
    // Once the scripted answers run out, every further question gets defaultAnswer.
    if (nextAnswer_ < answers.size()) return answers[nextAnswer_++];
    return defaultAnswer;
}

}  // namespace chartelion
