#pragma once
// The keys of Chartelion.ini as one table, a row per key in file order.
// Reading the file, the defaults of a new file and writing the file all loop
// over it, so a new setting is one new row.

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "core/shell/ProgramState.h"
#include "core/shell/UiServices.h"

namespace chartelion {

class SettingsHost;

// How the text of a value becomes its member, and how the member is written back.
enum class SettingKind {
    Number,       // int16 or int32: the leading number of the text, halves to the even neighbour
    WholeNumber,  // int16: the whole text must be a number, otherwise the read ends there
    Colour,       // int32 0x00BBGGRR: the whole text must be a number, otherwise the read ends there
    Decimal,      // float: the leading number with its fraction, written in its shortest form
    Flag,         // bool: "True", "False" or a number (not 0 is True), otherwise the read ends there
    Text,
};

using SettingMember = std::variant<std::int16_t ProgramState::*, std::int32_t ProgramState::*, float ProgramState::*,
                                   bool ProgramState::*, std::string ProgramState::*>;

// A default value as the file would spell it, fixed or depending on the state
// (the language). Neither set: the row's hooks supply the value.
struct SettingDefault {
    const char* text = nullptr;
    std::string (*computed)(const ProgramState&) = nullptr;

    constexpr SettingDefault() = default;
    constexpr SettingDefault(const char* fixed) : text(fixed) {}
    constexpr SettingDefault(std::string (*compute)(const ProgramState&)) : computed(compute) {}

    constexpr bool givenByHooks() const { return text == nullptr && computed == nullptr; }
    std::string of(const ProgramState& st) const {
        if (computed) return computed(st);
        return text ? std::string(text) : std::string();
    }
};
inline constexpr SettingDefault kGivenByHooks{};

// A value the program does not accept, and what it becomes instead.
struct SettingCorrection {
    enum class When { Never, Below, Above, Outside, Zero, Within };
    When when = When::Never;
    double low = 0.0, high = 0.0, to = 0.0;

    static constexpr SettingCorrection below(double low, double to) { return {When::Below, low, 0.0, to}; }
    static constexpr SettingCorrection above(double high, double to) { return {When::Above, 0.0, high, to}; }
    static constexpr SettingCorrection outside(double low, double high, double to) {
        return {When::Outside, low, high, to};
    }
    static constexpr SettingCorrection zeroGives(double to) { return {When::Zero, 0.0, 0.0, to}; }
    // A value outside [low, high] becomes the nearer bound.
    static constexpr SettingCorrection within(double low, double high) { return {When::Within, low, high, 0.0}; }

    bool rejects(double value) const {
        switch (when) {
            case When::Below: return value < low;
            case When::Above: return value > high;
            case When::Outside:
            case When::Within: return value < low || value > high;
            case When::Zero: return value == 0.0;
            case When::Never: break;
        }
        return false;
    }
    double corrected(double value) const {
        if (!rejects(value)) return value;
        if (when == When::Within) return value < low ? low : high;
        return to;
    }
};

// Reading starts with the language, which the other defaults and the window
// texts depend on; the indicator line's colour and width come last.
enum class ReadStage { First, InOrder, Last };

// What the defaults do to the member: take the new file's value, take a value
// of their own while the file gets another, or leave the member alone.
enum class MemberOnDefaults { TakesNewFile, TakesOwn, Kept };

// Where the written value comes from when it is not the member: the window as
// it stands and the comparison list's selection belong to the main window.
enum class WrittenFrom { Member, ComparisonSelection, PeriodText, WindowLeft, WindowTop, WindowHeight, WindowWidth };

// What a few rows do besides filling their member.
struct SettingHooks {
    void (*afterRead)(ProgramState&, UiServices&, SettingsHost&) = nullptr;
    void (*onDefaults)(ProgramState&, UiServices&, SettingsHost&) = nullptr;
    void (*beforeWrite)(ProgramState&, UiServices&, SettingsHost&) = nullptr;
};

struct SettingRow {
    const char* key;
    SettingMember member;
    SettingKind kind;
    SettingDefault newFile;  // written by the defaults, and their member value unless said otherwise
    SettingDefault missing;  // read when the key is absent or its value empty
    int progress;            // the read's progress marker ("Positie") in an error report
    SettingCorrection readCorrection{};
    SettingCorrection writeCorrection{};  // applied to the member before every write
    ReadStage stage = ReadStage::InOrder;
    MemberOnDefaults onDefaults = MemberOnDefaults::TakesNewFile;
    const char* ownDefault = nullptr;  // with MemberOnDefaults::TakesOwn
    WrittenFrom source = WrittenFrom::Member;
    SettingMember alsoFills{};  // a second member that reading and the defaults fill (null: none)
    const SettingHooks* hooks = nullptr;

    // Defined before the setters that use it: clang evaluates the constant
    // table before it has seen a template defined further down the class.
    template <class T, class V>
    constexpr SettingRow with(T SettingRow::*field, V value) const {
        SettingRow r = *this;
        r.*field = value;
        return r;
    }

    // The rarer columns, named where a row uses them.
    constexpr SettingRow readFix(SettingCorrection c) const { return with(&SettingRow::readCorrection, c); }
    constexpr SettingRow writeFix(SettingCorrection c) const { return with(&SettingRow::writeCorrection, c); }
    constexpr SettingRow readFirst() const { return with(&SettingRow::stage, ReadStage::First); }
    constexpr SettingRow readLast() const { return with(&SettingRow::stage, ReadStage::Last); }
    constexpr SettingRow memberDefault(const char* value) const {
        SettingRow r = with(&SettingRow::onDefaults, MemberOnDefaults::TakesOwn);
        r.ownDefault = value;
        return r;
    }
    constexpr SettingRow memberKeptByDefaults() const { return with(&SettingRow::onDefaults, MemberOnDefaults::Kept); }
    constexpr SettingRow writtenFrom(WrittenFrom from) const { return with(&SettingRow::source, from); }
    constexpr SettingRow alsoFilling(SettingMember second) const { return with(&SettingRow::alsoFills, second); }
    constexpr SettingRow withHooks(const SettingHooks& h) const { return with(&SettingRow::hooks, &h); }

    constexpr bool showsWindow() const {
        return source == WrittenFrom::WindowLeft || source == WrittenFrom::WindowTop ||
               source == WrittenFrom::WindowHeight || source == WrittenFrom::WindowWidth;
    }

};

// The 49 rows, in file order.
std::span<const SettingRow> SettingsRows();

}  // namespace chartelion
