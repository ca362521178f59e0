#include "core/store/FileRoutines.h"
#include "core/shell/TextUtil.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "core/shell/ErrorReport.h"
#include "core/store/FileTail.h"

namespace fs = std::filesystem;

namespace chartelion {

namespace {

const std::string kCrLf = "\r\n";

bool writeBytes(const std::string& path, const std::string& bytes, bool append) {
    std::FILE* f = std::fopen(path.c_str(), append ? "ab" : "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return (std::fclose(f) == 0) && ok;
}

void reportFileError(const ProgramState& st, UiServices& ui, const std::string& routine, int number,
                     const std::string& description, const std::string& path) {
    ReportError(st, ui, ErrorReportText("MainBas.bas." + routine, number, description, {{"strPadEnBestand", path}}));
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const auto pos = text.find(kCrLf, start);
        if (pos == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, pos - start));
        start = pos + 2;
    }
}

std::vector<std::string> SplitFields(const std::string& line, char delimiter) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto pos = line.find(delimiter, start);
        if (pos == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, pos - start));
        start = pos + 1;
    }
}

std::string NormaliseLineEnds(std::string text) {
    if (text.find('\n') != std::string::npos) {
        std::string out;
        out.reserve(text.size() + text.size() / 32);
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
            out += text[i];
        }
        text.swap(out);
    }
    // A last line without its CR LF is still a line; without the line end the
    // next rewrite of the file would drop it.
    if (!text.empty() && !(text.size() >= 2 && text.compare(text.size() - 2, 2, kCrLf) == 0)) text += kCrLf;
    return text;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

long long FileLength(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
}

bool ReadRawFile(const std::string& path, std::string& content) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    content.clear();
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

void ClearEmptyLines(std::string& text) {
    const std::string doubled = kCrLf + kCrLf;
    for (auto pos = text.find(doubled); pos != std::string::npos; pos = text.find(doubled, pos))
        text.erase(pos, 2);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, kCrLf) == 0) text.erase(text.size() - 2);
}

std::string ReadFileFromDisk(const ProgramState& st, UiServices& ui, const std::string& path) {
    if (path.empty() || path.back() == '/' || path.back() == '\\') return {};
    if (!FileExists(path)) return {};
    std::string text;
    if (!ReadRawFile(path, text)) {
        reportFileError(st, ui, "ReadFileFromDisk", err::PathFileAccess, "Path/File access error", path);
        return {};
    }
    text = NormaliseLineEnds(std::move(text));
    if (text.find(kCrLf + kCrLf) == std::string::npos) return text;

    ClearEmptyLines(text);
    if (text.empty()) {
        reportFileError(st, ui, "ReadFileFromDisk", err::ClearEmptyLines, "ClearEmptyLines Error", path);
        return {};
    }
    WriteFileToDisk(st, ui, path, "Output", text);
    return text + kCrLf;
}

bool WriteFileToDisk(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& mode,
                     const std::string& text) {
    const std::string bytes = text + kCrLf;
    bool ok;
    int number = err::PathFileAccess;
    std::string description;
    if (mode == "Append") {
        ok = writeBytes(path, bytes, true);
    } else {
        // Never truncate the old file first: write aside, then rename over it.
        const std::string temp = path + ".partial";
        ok = writeBytes(temp, bytes, false);
        if (ok) {
            std::error_code ec;
            fs::rename(temp, path, ec);
            ok = !ec;
        }
        if (!ok) std::remove(temp.c_str());
    }
    if (ok) return true;
    description = std::strerror(errno);
    const std::string report = NowText() + kCrLf + "Sub-procedure: MainBas.WriteFileToDisk" + kCrLf + "Error nr. " +
                               std::to_string(number) + "; " + description + kCrLf + kCrLf + "strData= " + text +
                               kCrLf + "strPadEnBestand= " + path + kCrLf;
    if (fs::path(path).filename() != kErrorLogName) ReportError(st, ui, report);
    return false;
}

bool AppendToErrorLog(const std::string& path, const std::string& report) {
    return writeBytes(path, report + kCrLf, true);
}

std::string TempNameReplace(const std::string& path) {
    const auto dot = path.rfind('.');
    const auto slash = path.find_last_of("/\\");
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "tmp";
    return path.substr(0, dot + 1) + "tmp";
}

std::string BackupNameReplace(const std::string& path) {
    const std::string temp = TempNameReplace(path);
    return temp.substr(0, temp.size() - 3) + "bak";
}

std::string BackupNameChange(const std::string& path) {
    return (path.size() >= 3 ? path.substr(0, path.size() - 3) : std::string()) + "bak";
}

bool InstallReplacement(const std::string& tempPath, const std::string& path, const std::string& backupPath) {
    std::error_code ec;
    if (FileExists(path)) {
        fs::remove(backupPath, ec);
        fs::rename(path, backupPath, ec);
        if (ec) return false;
    }
    fs::rename(tempPath, path, ec);
    return !ec;
}

bool ReplaceFileOnDisk(const ProgramState& st, UiServices& ui, const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    const std::string temp = TempNameReplace(path);
    if (!writeBytes(temp, text + kCrLf, false) || !InstallReplacement(temp, path, BackupNameReplace(path))) {
        reportFileError(st, ui, "ReplaceFileOnDisk", err::PathFileAccess, "Path/File access error", path);
        return false;
    }
    return true;
}

bool Write2EmptyFile(const ProgramState& st, UiServices& ui, const std::string& fileName, const std::string& text) {
    const std::string path = st.Pad + fileName;
    if (text.empty()) {
        if (writeBytes(path, "", false)) return true;
        reportFileError(st, ui, "Write2EmptyFile", err::PathFileAccess, "Path/File access error", path);
        return false;
    }
    return WriteFileToDisk(st, ui, path, "Output", text);
}

void ChangeFileSorted(const ProgramState& st, UiServices& ui, const std::string& newLine, const std::string& oldLine,
                      const std::string& fileName, ChangeMode mode) {
    const std::string path = st.Pad + fileName;
    const long long length = FileLength(path);
    if (length < 0) {
        Write2EmptyFile(st, ui, fileName, newLine);
        return;
    }
    if (length == 0) {
        std::error_code ec;
        fs::remove(path, ec);
        if (!newLine.empty()) Write2EmptyFile(st, ui, fileName, newLine);
        return;
    }
    std::string text;
    if (!ReadRawFile(path, text)) {
        reportFileError(st, ui, "ChangeFileSorted", err::PathFileAccess, "Path/File access error", path);
        return;
    }
    std::vector<std::string> lines = SplitLines(NormaliseLineEnds(text));
    lines.pop_back();  // the remainder after the final CR LF

    std::string out;
    auto emit = [&out](const std::string& line) { out += line + kCrLf; };
    bool done = false;
    const std::string newLower = LowerCase(newLine);
    for (const auto& line : lines) {
        if (mode == ChangeMode::InsertSorted) {
            if (!done && LowerCase(line) >= newLower) {
                emit(newLine);
                done = true;
            }
            emit(line);
        } else if (!done && line == oldLine) {
            if (mode == ChangeMode::Replace) emit(newLine);
            done = true;
        } else {
            emit(line);
        }
    }
    if (mode == ChangeMode::InsertSorted && !done) emit(newLine);

    const std::string temp = path + "new";
    if (!writeBytes(temp, out, false)) {
        reportFileError(st, ui, "ChangeFileSorted", err::PathFileAccess, "Path/File access error", path);
        return;
    }

    if (mode == ChangeMode::Delete && done && (fileName == "StockList.clx" || fileName == "Portfolio.clx")) {
        const auto fields = SplitFields(oldLine);
        const std::size_t field = fileName == "StockList.clx" ? 3 : 6;
        if (fields.size() > field) {
            const std::string quoteFile = LowerCase(fields[field]);
            std::string stockList, signals;
            ReadRawFile(st.Pad + "StockList.clx", stockList);
            // A quote file that another portfolio line or the signals list still
            // names is shared, and stays.
            std::string otherNames = LowerCase(stockList);
            if (fileName == "Portfolio.clx") {
                ReadRawFile(st.Pad + "Signals.ini", signals);
                otherNames += LowerCase(out + signals);
            }
            if (IsSafeFileName(quoteFile) && otherNames.find(quoteFile) == std::string::npos &&
                FileExists(st.QuotesS + fields[field])) {
                std::error_code ec;
                fs::remove(st.QuotesS + fields[field], ec);
            }
        }
    }
    if (!InstallReplacement(temp, path, BackupNameChange(path)))
        reportFileError(st, ui, "ChangeFileSorted", err::PathFileAccess, "Path/File access error", path);
}

std::string CreateBestandsNaam(const ProgramState& st, UiServices& ui, const std::string& base) {
    if (!IsSafeFileName(base + ".prn")) {
        reportFileError(st, ui, "CreateBestandsNaam", err::PathFileAccess, "Path/File access error", base);
        return {};
    }
    std::string name = base + ".prn";
    for (int i = 1; FileExists(st.QuotesS + name); ++i) name = base + std::to_string(i) + ".prn";
    return name;
}

LastQuoteFields ReadLastQuoteFields(const ProgramState& st, UiServices& ui, const std::string& fileName) {
    LastQuoteFields end;
    if (fileName.empty()) return end;
    const std::string path = st.QuotesS + fileName;
    // Only the last line matters: read a little more than the 100 bytes examined,
    // so that line ends normalised below cannot pull in a byte not read.
    constexpr long long kTailBytes = 128;
    std::string text;
    if (!IsSafeFileName(fileName) || !FileExists(path) || !ReadFileTail(path, kTailBytes, text)) {
        ui.showMessage(st.isDutch() ? "Bestand " + fileName + " ontbreekt. Voeg a.u.b. opnieuw toe."
                                    : "File " + fileName + " is missing. Please re-enter the stock.");
        end.missing = true;
        return end;
    }
    text = NormaliseLineEnds(std::move(text));
    if (text.size() >= 2) text.erase(text.size() - 2);  // the final CR LF
    if (text.size() + 2 >= 111) text = text.substr(text.size() - 100);
    end.fields = SplitFields(text);
    return end;
}

std::string LastQuoteField(const ProgramState& st, UiServices& ui, const std::string& fileName,
                           const LastQuoteFields& end, int fromEnd) {
    if (fileName.empty()) return {};
    if (end.missing) return "0";
    if (fromEnd < 0 || static_cast<std::size_t>(fromEnd) >= end.fields.size()) {
        reportFileError(st, ui, "GetLastQuote", err::SubscriptOutOfRange, "Subscript out of range",
                        st.QuotesS + fileName);
        return {};
    }
    return end.fields[end.fields.size() - 1 - static_cast<std::size_t>(fromEnd)];
}

std::string GetLastQuote(const ProgramState& st, UiServices& ui, const std::string& fileName, int fromEnd) {
    return LastQuoteField(st, ui, fileName, ReadLastQuoteFields(st, ui, fileName), fromEnd);
}

bool IsSafeFileName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.size() > 255) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name) {
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

}  // namespace chartelion
