/*
 * Names every catalogue line each window reads, one namespace per window. Each namespace lists the
 * runs of lines that window reads and the lines it applies by control name. allWindows ties these
 * together by window name. ReadsLine tells whether a line falls in a window's runs, and NAMED
 * builds a NamedLine whose name is the constant's own spelling. All constants are inline
 * constexpr, so every includer shares one definition and can use them in constant arrays. One line
 * number may belong to several windows, as 498, 499, 573 and 574 do.
 */
#pragma once
// Line numbers of the text catalogues, one block per window.
//
// A window reads its captions, tool tips and messages by these numbers only
// (Catalog::line), never by searching for a text. Several windows share a line
// (498 and 499 for ShowStock, 573 and 574 for the save/delete questions, ...);
// each window still has its own name for it here, so a window's block is
// complete on its own.
//
// `lines` of each block lists every line that window reads. The catalogue
// check (tests/core/CatalogTest.cpp) proves that each of them holds a text in
// both languages and that every other line is the placeholder "'".
//
// Control arrays: a constant's number suffix is the control index, so
// `cmdGen3` is cmdGen(3) and `lblHeader10ToolTip` the tool tip of lblHeader(10).

#include <span>
#include <string_view>

namespace chartelion::txt {

// A run of line numbers, both ends included.
struct LineRange {
    // Lowest line of the run; a single line is written with first equal to last, e.g. {653, 653}.
    int first;
    // Highest line of the run, itself read too.
    int last;
};

// Scans the runs in any order and stops at the first hit; an empty span gives false. Example: with
// main::lines, 475 is read and 500 is not.
constexpr bool ReadsLine(std::span<const LineRange> ranges, int line)
{
    for (const LineRange& r : ranges) {
        if (line >= r.first && line <= r.last) return true;
    }
    return false;
}

// A line that belongs to the control of the same object name: `caption` is
// the window's title, `<control>ToolTip` a control's tool tip, `<control>` its
// caption. An indexed name (`cmdAction2`) belongs to the array element
// (`cmdAction_2`). Each window's `byName` lists the lines it applies this way.
struct NamedLine {
    // The object name as text; from NAMED it is a string literal, so the view never dangles.
    std::string_view name;
    // The catalogue line applied to that object.
    int line;
};

// Stringising the identifier keeps name and number together, so renaming a constant renames the
// control it applies to. Where the control name differs, as fraPeriod for periodFrame, the entry
// is written out by hand.
#define NAMED(constant) NamedLine{#constant, constant}

// ---------------------------------------------------------------------------------
// frmMainChartelion: indicator buttons, main-window captions and the menu bar.
// Applied when an existing settings file is read; first start keeps English.
namespace main {
// optIndicator(0) .. optIndicator(9): caption 2 i, tool tip 2 i + 1.
// optIndicator(10) (volatility) keeps its design texts.
constexpr int optIndicatorCaption(int i) { return 2 * i; }
// Example: optIndicatorToolTip(4) is 9 and optIndicatorCaption(4) is 8, the values of the named
// constants below.
constexpr int optIndicatorToolTip(int i) { return 2 * i + 1; }
// The named constants repeat what the two functions compute, for code that wants a fixed index.
inline constexpr int optIndicatorCaption0 = 0;   // "&Volume"
inline constexpr int optIndicatorToolTip0 = 1;   // "Volume"
inline constexpr int optIndicatorCaption1 = 2;   // "&MACD"
inline constexpr int optIndicatorToolTip1 = 3;
inline constexpr int optIndicatorCaption2 = 4;   // "&RSI"
inline constexpr int optIndicatorToolTip2 = 5;
inline constexpr int optIndicatorCaption3 = 6;   // "&A/D"
inline constexpr int optIndicatorToolTip3 = 7;
inline constexpr int optIndicatorCaption4 = 8;   // "&OBV"
inline constexpr int optIndicatorToolTip4 = 9;
inline constexpr int optIndicatorCaption5 = 10;  // "AD&X"
inline constexpr int optIndicatorToolTip5 = 11;
inline constexpr int optIndicatorCaption6 = 12;  // "SR&C"
inline constexpr int optIndicatorToolTip6 = 13;
inline constexpr int optIndicatorCaption7 = 14;  // "St.I&nd."
inline constexpr int optIndicatorToolTip7 = 15;
inline constexpr int optIndicatorCaption8 = 16;  // "&Wm%R"
inline constexpr int optIndicatorToolTip8 = 17;
inline constexpr int optIndicatorCaption9 = 18;  // "RS"
inline constexpr int optIndicatorToolTip9 = 19;
// The ten indicator pairs end at 19, so the Bollinger button follows at 20 and 21.
inline constexpr int cmdBollingerBand = 20;
inline constexpr int cmdBollingerBandToolTip = 21;
inline constexpr int lblMessage = 22;                // "Not possible for indices"
inline constexpr int cmdActivateTimeSetting = 23;    // "Ac&tivate"
inline constexpr int lblStockNameFirst = 24;         // "Stock", then replaced by 28
inline constexpr int cmdIndicatorHelpToolTip = 25;
// One tool tip shared by three controls.
inline constexpr int quoteBoxToolTip = 26;           // lblQuotes1, lblQuotes2 and picQuotes
inline constexpr int cmdActivateTimeSettingToolTip = 27;
inline constexpr int lblStockName = 28;              // "Close"

// Menu captions, in menu-bar order.
inline constexpr int menuFile = 29;
inline constexpr int menuImport = 30;
inline constexpr int menuPrint = 31;
inline constexpr int menuPrintStockList = 32;
inline constexpr int menuExit = 33;
inline constexpr int menuEdit = 34;
inline constexpr int menuEditData = 35;
inline constexpr int menuEditStockList = 36;
inline constexpr int menuSettings = 37;
inline constexpr int menuDraw = 38;
// Example: menuDrawLine(3) is 42, equal to menuDrawLine3.
constexpr int menuDrawLine(int i) { return 39 + i; }  // mnuDrawLine(0..3): "Line &1  " ..
inline constexpr int menuDrawLine0 = 39;
inline constexpr int menuDrawLine1 = 40;
inline constexpr int menuDrawLine2 = 41;
inline constexpr int menuDrawLine3 = 42;
inline constexpr int menuNiks = 43;                  // separator "-"
inline constexpr int menuDrawmodeOnOff = 44;
inline constexpr int menuStock = 45;
inline constexpr int menuSelectStock = 46;
inline constexpr int menuCompare = 47;
inline constexpr int menuAddNewQuotes = 48;
inline constexpr int menuAddDelete = 49;
inline constexpr int menuSplit = 50;
inline constexpr int menuExtra = 51;
inline constexpr int menuPortfolio = 52;
inline constexpr int menuSignals = 53;
inline constexpr int menuSignalsOverview = 54;
inline constexpr int menuSignalsEdit = 55;
inline constexpr int menuGainersLosers = 56;
inline constexpr int menuShowQuoteValue = 57;
inline constexpr int menuHelp = 58;
inline constexpr int menuShowHelpFile = 59;
inline constexpr int menuIndicators = 60;
inline constexpr int menuSelectedIndicator = 61;
inline constexpr int menuIndex = 62;
inline constexpr int menuAbout = 63;

// A single word, not a whole caption: the rules window builds its caption around it.
inline constexpr int tradingRulesWord = 64;          // "trading rules", in the rules window caption
inline constexpr int cboDataPeriodToolTip = 65;

// Messages of the indicator, comparison and relative-strength graphs.
inline constexpr int msgNotEnoughData = 473;
// The graph messages sit at 473 to 478, far from the window's captions, hence a second run.
inline constexpr int msgErrorReadingQuotes = 474;
inline constexpr int msgErrorReading = 475;          // "Error in reading ", a file name follows
inline constexpr int msgCompareNoOverlap = 476;
inline constexpr int msgRSNotPossible = 477;
inline constexpr int msgNotEnoughDataRS = 478;
inline constexpr int msgDateConversion = 653;        // description of ConvertDate's error 1001

// main passes no byName to allWindows, so code applies all of these lines by number. 653 stands
// alone as its own run.
inline constexpr LineRange lines[] = {{0, 65}, {473, 478}, {653, 653}};
}  // namespace main

// ---------------------------------------------------------------------------------
// frmGainersLosers
namespace gainersLosers {
inline constexpr int chkCheckData = 106;
inline constexpr int chkCheckDataToolTip = 107;
// The control is fraPeriod; byName pairs that name with this constant by hand.
inline constexpr int periodFrame = 108;              // "Select period"
inline constexpr int optNrOfDays4 = 109;             // "Year &to date (Ytd.)"
inline constexpr int optNrOfDays4ToolTip = 110;
inline constexpr int optNrOfDays0 = 111;             // "&Day"
inline constexpr int optNrOfDays1 = 112;             // "&5 Days"
inline constexpr int optNrOfDays2 = 113;             // "&Month"
inline constexpr int optNrOfDays3 = 114;             // "&Year"
inline constexpr int optNrOfDays3ToolTip = 115;
inline constexpr int optNrOfDays5 = 116;             // "&Quarter"
inline constexpr int optNrOfDays5ToolTip = 117;
inline constexpr int typeFrame = 118;                // "Select type"
inline constexpr int fraLosers = 119;
inline constexpr int fraGainers = 120;
inline constexpr int chkCalcOnLoad = 121;
inline constexpr int chkCalcOnLoadToolTip = 122;
inline constexpr int cmdClose = 123;
inline constexpr int cmdCalc = 124;
inline constexpr int caption = 125;
inline constexpr int msgMakeSelection = 481;
inline constexpr int msgNoCandidates = 482;
inline constexpr int msgNotEnoughDataIn = 483;       // a file name follows
inline constexpr int msgErrorInFile = 484;           // a file name follows
// 498 and 499 are shared with signalsEdit, signalsOverview and selectStock.
inline constexpr int msgFileNotFound = 498;          // ShowStock's not-found text
inline constexpr int msgErrorReading = 499;

inline constexpr NamedLine byName[] = {
    NAMED(chkCheckData), NAMED(chkCheckDataToolTip), {"fraPeriod", periodFrame}, {"fraType", typeFrame},
    NAMED(optNrOfDays0), NAMED(optNrOfDays1), NAMED(optNrOfDays2), NAMED(optNrOfDays3),
    NAMED(optNrOfDays3ToolTip), NAMED(optNrOfDays4), NAMED(optNrOfDays4ToolTip), NAMED(optNrOfDays5),
    NAMED(optNrOfDays5ToolTip), NAMED(fraLosers), NAMED(fraGainers), NAMED(chkCalcOnLoad),
    NAMED(chkCalcOnLoadToolTip), NAMED(cmdClose), NAMED(cmdCalc), NAMED(caption),
};

// Three runs: the controls, the messages 481 to 484, and the shared 498 and 499.
inline constexpr LineRange lines[] = {{106, 125}, {481, 484}, {498, 499}};
}  // namespace gainersLosers

// ---------------------------------------------------------------------------------
// frmSignalsEdit
namespace signalsEdit {
// The control lines run from 133 to 158, with four more further up that other windows share.
inline constexpr int framSignalsList = 133;
inline constexpr int cmdShowOverview = 134;
inline constexpr int cmdShowOverviewToolTip = 135;
inline constexpr int picDownToolTip = 136;
inline constexpr int picUpToolTip = 137;
inline constexpr int cmdDelete = 138;
inline constexpr int cmdChange = 139;
inline constexpr int lblTekst0 = 140;
inline constexpr int lblTekst1 = 141;
inline constexpr int lblTekst2 = 142;
inline constexpr int lblTekst3 = 143;
inline constexpr int lblTekst4 = 144;
inline constexpr int lblTekst5 = 145;
inline constexpr int lblHeader0 = 146;
inline constexpr int lblHeader1 = 147;
inline constexpr int lblHeader2 = 148;
inline constexpr int lblHeader3 = 149;
inline constexpr int lblHeader4 = 150;
inline constexpr int lblHeader5 = 151;
inline constexpr int cmdClose = 152;
inline constexpr int framNew = 153;
inline constexpr int cmdAdd = 154;
inline constexpr int cmdAddToolTip = 155;
inline constexpr int caption = 156;
// lblHeader6 and lblHeader7 follow the caption at 157 and 158; settings also reads 157 as a colour
// label.
inline constexpr int lblHeader6 = 157;
inline constexpr int lblHeader7 = 158;
// 192 is also signalsOverview's cmdShowGraph, and 271 its tool tip.
inline constexpr int cmdShowGraph = 192;
// 257 and 258 are also read by signalsOverview and selectStock.
inline constexpr int chkCheckData = 257;
inline constexpr int chkCheckDataToolTip = 258;
inline constexpr int cmdShowGraphToolTip = 271;
inline constexpr int msgFileNotFound = 498;          // for ShowStock
inline constexpr int msgErrorReading = 499;          // for ShowStock
inline constexpr int msgSelectFromSignalsList = 570;
inline constexpr int msgEmptyLevel = 651;
inline constexpr int msgSelectFund = 652;

// Every non-message constant of this window is applied by name.
inline constexpr NamedLine byName[] = {
    NAMED(framSignalsList), NAMED(framNew), NAMED(caption), NAMED(cmdShowOverview),
    NAMED(cmdShowOverviewToolTip), NAMED(picDownToolTip), NAMED(picUpToolTip), NAMED(cmdDelete),
    NAMED(cmdChange), NAMED(lblTekst0), NAMED(lblTekst1), NAMED(lblTekst2), NAMED(lblTekst3),
    NAMED(lblTekst4), NAMED(lblTekst5), NAMED(lblHeader0), NAMED(lblHeader1), NAMED(lblHeader2),
    NAMED(lblHeader3), NAMED(lblHeader4), NAMED(lblHeader5), NAMED(lblHeader6), NAMED(lblHeader7),
    NAMED(cmdClose), NAMED(cmdAdd), NAMED(cmdAddToolTip), NAMED(chkCheckData), NAMED(chkCheckDataToolTip),
    NAMED(cmdShowGraph), NAMED(cmdShowGraphToolTip),
};

// Seven runs, each an exact span of the lines above.
inline constexpr LineRange lines[] = {{133, 158}, {192, 192}, {257, 258}, {271, 271},
                                      {498, 499}, {570, 570}, {651, 652}};
}  // namespace signalsEdit

// ---------------------------------------------------------------------------------
// frmSignalsOverview
namespace signalsOverview {
inline constexpr int cmdHelp = 162;
// lblHeader(0..10) are 163..173, then 11 and 12 skip the tool-tip lines.
constexpr int lblHeader(int k) { return k <= 10 ? 163 + k : (k == 11 ? 175 : 177); }
// Examples of lblHeader(k): 4 gives 167, 11 gives 175, and any k above 11 gives 177.
inline constexpr int lblHeader0 = 163;               // "Stock"
inline constexpr int lblHeader1 = 164;               // "Last Close"
inline constexpr int lblHeader2 = 165;               // "Support"
inline constexpr int lblHeader3 = 166;               // "Resistance"
inline constexpr int lblHeader4 = 167;               // "Stop-Loss"
inline constexpr int lblHeader5 = 168;               // "Short EMA"
inline constexpr int lblHeader6 = 169;               // "Long EMA"
inline constexpr int lblHeader7 = 170;               // "MACD-histogram"
inline constexpr int lblHeader8 = 171;               // "RSI"
inline constexpr int lblHeader9 = 172;               // "Alert"
inline constexpr int lblHeader10 = 173;              // "Position"
inline constexpr int lblHeader10ToolTip = 174;
inline constexpr int lblHeader11 = 175;              // "OBV"
inline constexpr int lblHeader11ToolTip = 176;
inline constexpr int lblHeader12 = 177;              // "SRC"
inline constexpr int cmdOscillators = 178;
inline constexpr int cmdTrend = 179;
inline constexpr int cmdCharting = 180;
inline constexpr int cmdEdit = 181;
inline constexpr int cmdClose = 182;
inline constexpr int lblLegend_3 = 183;              // also the Charting legend
inline constexpr int lblLegend_2 = 184;
inline constexpr int lblLegend_1 = 185;
inline constexpr int lblLegend = 186;
inline constexpr int caption = 187;
inline constexpr int trendLegend1 = 188;             // "ShortP" and "LongP" are replaced at load
inline constexpr int trendLegend2 = 189;
inline constexpr int trendLegend3 = 190;
inline constexpr int oscillatorsLegend = 191;
inline constexpr int cmdShowGraph = 192;
inline constexpr int chkCheckData = 257;
inline constexpr int chkCheckDataToolTip = 258;
inline constexpr int cmdShowGraphToolTip = 271;
inline constexpr int msgFileNotFound = 498;          // for ShowStock
inline constexpr int msgErrorReading = 499;          // for ShowStock
// 566 and 567 are read by this window alone.
inline constexpr int msgNoHelpFile = 566;
inline constexpr int msgNoSignalsList = 567;

// Applies the headers and their two tool tips by name; every legend line except lblLegend is left
// to code.
inline constexpr NamedLine byName[] = {
    NAMED(cmdHelp), NAMED(caption), NAMED(lblHeader0), NAMED(lblHeader1), NAMED(lblHeader2),
    NAMED(lblHeader3), NAMED(lblHeader4), NAMED(lblHeader5), NAMED(lblHeader6), NAMED(lblHeader7),
    NAMED(lblHeader8), NAMED(lblHeader9), NAMED(lblHeader10), NAMED(lblHeader11), NAMED(lblHeader12),
    NAMED(lblHeader10ToolTip), NAMED(lblHeader11ToolTip), NAMED(cmdOscillators), NAMED(cmdTrend),
    NAMED(cmdCharting), NAMED(cmdEdit), NAMED(cmdClose), NAMED(lblLegend), NAMED(chkCheckData),
    NAMED(chkCheckDataToolTip), NAMED(cmdShowGraph), NAMED(cmdShowGraphToolTip),
};

// Five runs, from the controls 162 to 192 to the two messages of this window.
inline constexpr LineRange lines[] = {{162, 192}, {257, 258}, {271, 271},
                                      {498, 499}, {566, 567}};
}  // namespace signalsOverview

// ---------------------------------------------------------------------------------
// frmPortfolio
namespace portfolio {
// The five buttons run downward: cmdGen4 has the lowest number and cmdGen0 the highest.
inline constexpr int cmdGen4 = 194;                  // "&Help..."
inline constexpr int cmdGen3 = 195;                  // "&Print"
inline constexpr int cmdGen3ToolTip = 196;
inline constexpr int cmdGen2 = 197;                  // "&Close"
inline constexpr int cmdGen1 = 198;                  // "&Change..."
inline constexpr int cmdGen0 = 199;                  // "&Add..."
// famData is not in byName, so code applies its line; famStocks is applied by name.
inline constexpr int famData = 200;
inline constexpr int famStocks = 201;                // spaced to stand over the two columns
inline constexpr int lblTotalLabel3 = 202;           // "Total income:"
inline constexpr int lblQuoteDat = 203;
inline constexpr int lblQuoteDatToolTip = 204;
inline constexpr int lblTotalLabel2 = 205;           // "Total value of portfolio:"
inline constexpr int lblTotalLabel1 = 206;           // "Return on investment:"
inline constexpr int lblDateToolTip = 207;
inline constexpr int lblTotalLabel0 = 208;           // "Total investment:"
inline constexpr int caption = 209;
// The column headers lie far from the other captions, at 644 to 649, hence their own run.
inline constexpr int lblHeader0 = 644;               // "Amount"
inline constexpr int lblHeader1 = 645;               // "Investment"
inline constexpr int lblHeader2 = 646;               // "Income"
inline constexpr int lblHeader3 = 647;               // "Quotes"
inline constexpr int lblHeader4 = 648;               // "Total"
inline constexpr int lblHeader5 = 649;               // "Return"
// 533 and 534 are the messages this window shows itself.
inline constexpr int msgNoPortfolio = 533;
inline constexpr int msgNothingToPrint = 534;

inline constexpr NamedLine byName[] = {
    NAMED(cmdGen0), NAMED(cmdGen1), NAMED(cmdGen2), NAMED(cmdGen3), NAMED(cmdGen4), NAMED(cmdGen3ToolTip),
    NAMED(famStocks), NAMED(caption), NAMED(lblTotalLabel0), NAMED(lblTotalLabel1), NAMED(lblTotalLabel2),
    NAMED(lblTotalLabel3), NAMED(lblQuoteDat), NAMED(lblQuoteDatToolTip), NAMED(lblDateToolTip),
    NAMED(lblHeader0), NAMED(lblHeader1), NAMED(lblHeader2), NAMED(lblHeader3), NAMED(lblHeader4),
    NAMED(lblHeader5),
};

// Three runs: the captions 194 to 209, the two messages, and the headers.
inline constexpr LineRange lines[] = {{194, 209}, {533, 534}, {644, 649}};
}  // namespace portfolio

// ---------------------------------------------------------------------------------
// frmPrintGraphs
namespace printGraphs {
inline constexpr int cmdDeselectAll = 214;
inline constexpr int cmdSelectAll = 215;
// chkItem2Print9, chkItem2Print0 and lblNote are in the run but not in byName, so code applies
// them.
inline constexpr int chkItem2Print9 = 216;           // "Quotes"
inline constexpr int chkItem2Print0 = 217;           // "Volume"
inline constexpr int cmdCancelButton = 218;
inline constexpr int cmdPrint = 219;
inline constexpr int lblNote = 220;
inline constexpr int lblSelectItems2Print = 221;
inline constexpr int caption = 222;

inline constexpr NamedLine byName[] = {
    NAMED(cmdDeselectAll), NAMED(cmdSelectAll), NAMED(cmdCancelButton), NAMED(cmdPrint),
    NAMED(lblSelectItems2Print), NAMED(caption),
};

// One run covers every line of this window.
inline constexpr LineRange lines[] = {{214, 222}};
}  // namespace printGraphs

// ---------------------------------------------------------------------------------
// frmPrintStockList
namespace printStockList {
inline constexpr int cmdCancel = 228;
inline constexpr int cmdPrint = 229;
inline constexpr int lblTekst = 230;
// lblNote at 231 is in the run but not in byName.
inline constexpr int lblNote = 231;
inline constexpr int caption = 232;
// 530 is read by this window alone, hence its own run.
inline constexpr int msgPrintFailed = 530;

inline constexpr NamedLine byName[] = {
    NAMED(cmdCancel), NAMED(cmdPrint), NAMED(lblTekst), NAMED(caption),
};

inline constexpr LineRange lines[] = {{228, 232}, {530, 530}};
}  // namespace printStockList

// ---------------------------------------------------------------------------------
// frmChangePortfolio
namespace changePortfolio {
// cmdAction runs downward like frmPortfolio's buttons: cmdAction3 is at 237 and cmdAction0 at 240.
inline constexpr int cmdAction3 = 237;               // "Help..."
inline constexpr int cmdAction2 = 238;               // "&Cancel"
inline constexpr int cmdAction1 = 239;               // "&Delete"
inline constexpr int cmdAction0 = 240;               // "Ch&ange"
inline constexpr int lblText7 = 241;
inline constexpr int lblText6 = 242;                 // "Quote"
inline constexpr int lblText5 = 243;
inline constexpr int lblText4 = 244;                 // "Income"
inline constexpr int lblText3 = 245;                 // "Investment"
inline constexpr int lblText2 = 246;                 // "Amount"
inline constexpr int lblText1 = 247;                 // "Name"
inline constexpr int lblText0 = 248;                 // "Note"
// The tool tips of the three copy-down boxes; pcbUpToolTip follows the caption at 254.
inline constexpr int pcbDown0ToolTip = 249;
inline constexpr int pcbDown1ToolTip = 250;
inline constexpr int pcbDown2ToolTip = 251;
inline constexpr int txtCalc2ToolTip = 252;
inline constexpr int caption = 253;
inline constexpr int pcbUpToolTip = 254;
// MakeWriteStringForPortfolio shows 549 for an empty name and 550 for a bad number box;
// AddQuote2File shows 552 for a quote that is no number.
inline constexpr int msgUseCopyButtons = 548;
inline constexpr int msgInvalidName = 549;
inline constexpr int msgInvalidNumber = 550;
inline constexpr int msgSelectItem = 551;
inline constexpr int msgInvalidQuote = 552;
// 573 and 574 are shared with editStockList.
inline constexpr int msgSaveChanges = 573;
inline constexpr int msgDelete = 574;

inline constexpr NamedLine byName[] = {
    NAMED(cmdAction0), NAMED(cmdAction1), NAMED(cmdAction2), NAMED(cmdAction3), NAMED(lblText0),
    NAMED(lblText1), NAMED(lblText2), NAMED(lblText3), NAMED(lblText4), NAMED(lblText5), NAMED(lblText6),
    NAMED(lblText7), NAMED(pcbDown0ToolTip), NAMED(pcbDown1ToolTip), NAMED(pcbDown2ToolTip),
    NAMED(pcbUpToolTip), NAMED(txtCalc2ToolTip), NAMED(caption),
};

inline constexpr LineRange lines[] = {{237, 254}, {548, 552}, {573, 574}};
}  // namespace changePortfolio

// ---------------------------------------------------------------------------------
// frmSelectStock (select, compare and split)
namespace selectStock {
// This window's run starts with the two lines it shares with signalsEdit and signalsOverview.
inline constexpr int chkCheckData = 257;
inline constexpr int chkCheckDataToolTip = 258;
inline constexpr int cmdSelect0 = 259;
inline constexpr int cmdSelect1 = 260;
inline constexpr int cmdSplit = 261;
inline constexpr int cmdCloseSelectStock = 262;
inline constexpr int cmdCancelButton = 263;
inline constexpr int cmdShow = 264;
inline constexpr int lblDateOfSplit = 265;
inline constexpr int lblSelectedStock = 266;
inline constexpr int lblSplitRatio = 267;
inline constexpr int lblType = 268;
inline constexpr int lblSelectStock = 269;
inline constexpr int caption = 270;                  // "Select a Stock for analysis"
// selectStock's msgPortfolioChanged is 496, while editStockList's is 522.
inline constexpr int msgPortfolioChanged = 496;
inline constexpr int msgSplitReady = 497;
inline constexpr int msgFileNotFound = 498;          // for ShowStock
inline constexpr int msgErrorReading = 499;          // for ShowStock
inline constexpr int msgContinueSplit = 575;
inline constexpr int cmdSplitCompare = 580;          // "Com&pare", cmdSplit in comparison mode

inline constexpr NamedLine byName[] = {
    NAMED(chkCheckData), NAMED(chkCheckDataToolTip), NAMED(cmdSelect0), NAMED(cmdSelect1), NAMED(cmdSplit),
    NAMED(cmdShow), NAMED(cmdCloseSelectStock), NAMED(cmdCancelButton), NAMED(lblType), NAMED(lblSelectStock),
    NAMED(lblSelectedStock), NAMED(lblSplitRatio), NAMED(lblDateOfSplit), NAMED(caption),
};

// Four runs: the controls 257 to 270 and three runs of messages and captions.
inline constexpr LineRange lines[] = {{257, 270}, {496, 499}, {575, 575}, {580, 580}};
}  // namespace selectStock

// ---------------------------------------------------------------------------------
// frmAddStock2List
namespace addStock2List {
// The text boxes are named with a capital T (Text0), so their tool tips are paired with those
// names by hand in byName.
inline constexpr int frmStockType = 278;             // frame "Category"
inline constexpr int text3ToolTip = 279;
inline constexpr int cboIndexTypeToolTip = 280;
inline constexpr int lblText1 = 281;                 // "New:"
inline constexpr int lblText0 = 282;                 // "Existing:"
inline constexpr int text1ToolTip = 283;
inline constexpr int text0ToolTip = 284;
inline constexpr int cmdCancel = 285;
inline constexpr int cmdAdd = 286;
inline constexpr int lblFileName = 287;
inline constexpr int lblText3 = 288;                 // "Code:"
inline constexpr int lblText2 = 289;                 // "Stock:"
inline constexpr int caption = 290;
// The starting texts of the three text boxes are not in byName and are set by code.
inline constexpr int text0Initial = 291;
inline constexpr int text1Initial = 292;
inline constexpr int text2Initial = 293;
inline constexpr int msgFillRequired = 507;
inline constexpr int msgDone = 508;
// 509 is this window's own 25-character message; frmPortfolioAdd has its own at 537.
inline constexpr int msgMax25Characters = 509;
inline constexpr int msgNoComma = 510;
inline constexpr int msgChooseOtherName = 511;
inline constexpr int msgCodePresent = 512;           // the stock's name follows
// 576 and 577 lie outside 507 to 512, hence the third run.
inline constexpr int msgFileExists = 576;
inline constexpr int msgFileReadOnly = 577;

inline constexpr NamedLine byName[] = {
    NAMED(frmStockType), NAMED(cboIndexTypeToolTip), NAMED(lblText0), NAMED(lblText1), NAMED(lblText2),
    NAMED(lblText3), {"Text0ToolTip", text0ToolTip}, {"Text1ToolTip", text1ToolTip},
    {"Text3ToolTip", text3ToolTip}, NAMED(cmdCancel), NAMED(cmdAdd), NAMED(lblFileName), NAMED(caption),
};

// Three runs: the controls 278 to 293 and two runs of messages.
inline constexpr LineRange lines[] = {{278, 293}, {507, 512}, {576, 577}};
}  // namespace addStock2List

// ---------------------------------------------------------------------------------
// frmAddNewQuotes (daily quote files)
namespace addNewQuotes {
inline constexpr int chkAppendInsert = 297;
inline constexpr int chkMoveAll2Backup = 298;
inline constexpr int chkMoveAll2BackupToolTip = 299;
inline constexpr int chkMoveSelected2Backup = 300;
inline constexpr int chkMoveSelected2BackupToolTip = 301;
inline constexpr int cmdAddRemove2 = 302;            // "All"
inline constexpr int cmdAddRemove2ToolTip = 303;
inline constexpr int cmdAddRemove1ToolTip = 304;
inline constexpr int cmdAddRemove0ToolTip = 305;
inline constexpr int cmdCancelButton = 306;
inline constexpr int cmdAddQuotes = 307;
inline constexpr int cmdAddQuotesToolTip = 308;
inline constexpr int lblHelp = 309;
inline constexpr int lblDateInProgram = 310;
inline constexpr int lblControleer = 311;
inline constexpr int lblFiles = 312;
inline constexpr int lblFolders = 313;
inline constexpr int lblNewest = 314;
inline constexpr int lblNewestToolTip = 315;
inline constexpr int lblOldest = 316;
inline constexpr int lblOldestToolTip = 317;
inline constexpr int lblSelectedFiles = 318;
inline constexpr int lblSelectedFilesToolTip = 319;
inline constexpr int caption = 320;
inline constexpr int msgCannotMoveFile = 502;
inline constexpr int msgAddQuotesError = 503;        // "xxx" is the error number, the index follows
inline constexpr int msgNoFilesSelected = 504;
// 505 is also importNewQuotes's msgDeleteFiles.
inline constexpr int msgDeleteFiles = 505;

inline constexpr NamedLine byName[] = {
    NAMED(chkAppendInsert), NAMED(chkMoveAll2Backup), NAMED(chkMoveAll2BackupToolTip),
    NAMED(chkMoveSelected2Backup), NAMED(chkMoveSelected2BackupToolTip), NAMED(cmdAddRemove2),
    NAMED(cmdAddRemove2ToolTip), NAMED(cmdAddRemove1ToolTip), NAMED(cmdAddRemove0ToolTip),
    NAMED(cmdCancelButton), NAMED(cmdAddQuotes), NAMED(cmdAddQuotesToolTip), NAMED(lblHelp),
    NAMED(lblDateInProgram), NAMED(lblControleer), NAMED(lblFiles), NAMED(lblFolders), NAMED(lblNewest),
    NAMED(lblNewestToolTip), NAMED(lblOldest), NAMED(lblOldestToolTip), NAMED(lblSelectedFiles),
    NAMED(lblSelectedFilesToolTip), NAMED(caption),
};

// Two runs: the controls and the four messages 502 to 505.
inline constexpr LineRange lines[] = {{297, 320}, {502, 505}};
}  // namespace addNewQuotes

// ---------------------------------------------------------------------------------
// frmEditStockList (stock-list editor and quote editor)
namespace editStockList {
inline constexpr int cmdSearch = 328;
inline constexpr int cmdSearchToolTip = 329;
inline constexpr int cmdChangeCancel2 = 330;         // "&Delete"
inline constexpr int cmdChangeCancel2ToolTip = 331;
inline constexpr int cmdChangeCancel1 = 332;         // "&Cancel"
inline constexpr int cmdChangeCancel0 = 333;         // "Ch&ange"
inline constexpr int cmdChangeCancel0ToolTip = 334;
inline constexpr int lblTekst0 = 335;                // "Type:"
// lblQuote0 and the two captions are left out of byName, so code sets them, the caption according
// to EditData.
inline constexpr int lblQuote0 = 336;                // "mm-dd-yy"
inline constexpr int lblQuote6 = 337;                // "Quotes:"
inline constexpr int lblQuote5 = 338;                // "Volume"
inline constexpr int lblQuote4 = 339;                // "Close"
inline constexpr int lblQuote3 = 340;                // "Low"
inline constexpr int lblQuote2 = 341;                // "High"
inline constexpr int lblQuote1 = 342;                // "Open"
inline constexpr int lblTekst3 = 343;
inline constexpr int lblTekst2 = 344;                // "Code:"
inline constexpr int lblTekst1 = 345;                // "Stock name:"
inline constexpr int captionStockList = 346;         // EditData False
inline constexpr int captionData = 347;              // EditData True
inline constexpr int msgFillAllFields = 515;
inline constexpr int msgLowNotLowest = 516;
inline constexpr int msgHighNotHighest = 517;
inline constexpr int msgSignalsRenamed = 518;
inline constexpr int msgDone = 519;
inline constexpr int msgTypeSearchText = 520;
inline constexpr int msgSearchNotFound = 521;
// editStockList's msgPortfolioChanged is 522, not selectStock's 496.
inline constexpr int msgPortfolioChanged = 522;
inline constexpr int msgSaveChanges = 573;
inline constexpr int msgDelete = 574;

inline constexpr NamedLine byName[] = {
    NAMED(cmdSearch), NAMED(cmdSearchToolTip), NAMED(cmdChangeCancel0), NAMED(cmdChangeCancel0ToolTip),
    NAMED(cmdChangeCancel1), NAMED(cmdChangeCancel2), NAMED(cmdChangeCancel2ToolTip), NAMED(lblTekst0),
    NAMED(lblTekst1), NAMED(lblTekst2), NAMED(lblTekst3), NAMED(lblQuote1), NAMED(lblQuote2),
    NAMED(lblQuote3), NAMED(lblQuote4), NAMED(lblQuote5), NAMED(lblQuote6),
};

// Three runs, the last being the two questions shared with changePortfolio.
inline constexpr LineRange lines[] = {{328, 347}, {515, 522}, {573, 574}};
}  // namespace editStockList

// ---------------------------------------------------------------------------------
// frmImportNewQuotes (historical quote import); not in control order.
namespace importNewQuotes {
inline constexpr int cmdChangeSettings = 354;
inline constexpr int framColumn8 = 355;
inline constexpr int framColumn7 = 356;
inline constexpr int lblColSetting7 = 357;
inline constexpr int framColumn6 = 358;
inline constexpr int lblColSetting6 = 359;
inline constexpr int framColumn5 = 360;
inline constexpr int lblColSetting5 = 361;
inline constexpr int framColumn4 = 362;
inline constexpr int lblColSetting4 = 363;
inline constexpr int framColumn3 = 364;
inline constexpr int lblColSetting3 = 365;
inline constexpr int framColumn2 = 366;
inline constexpr int lblColSetting2 = 367;
inline constexpr int framFormat = 368;
inline constexpr int lblSkipLastLine = 369;
inline constexpr int lblOtherSetting5 = 370;         // "Skip last line:"
inline constexpr int lblOtherSetting3 = 371;         // "Skip first line:"
inline constexpr int lblSkipFirsLine = 372;
inline constexpr int lblStockCode = 373;
inline constexpr int lblOtherSetting4 = 374;         // "Stock code:"
inline constexpr int lblOtherSetting2 = 375;         // "Append or replace:"
inline constexpr int lblAdd = 376;
inline constexpr int lblOtherSetting0 = 377;         // "Date format:"
inline constexpr int lblOtherSetting1 = 378;         // "Column delimiter:"
inline constexpr int lblDelimiter = 379;
inline constexpr int framColumn1 = 380;
inline constexpr int lblColSetting1 = 381;
inline constexpr int framColumn0 = 382;
inline constexpr int lblColSetting0 = 383;
inline constexpr int chkMoveSelected2Backup = 384;
inline constexpr int cmdAddRemove2 = 385;            // "All"
inline constexpr int cmdCancelButton = 386;
inline constexpr int cmdImport = 387;
inline constexpr int lblSettingsHeader1 = 388;
inline constexpr int lblSettingsHeader0 = 389;
inline constexpr int lblHelp = 390;
inline constexpr int lblDateInProgram = 391;         // lblLastDate goes 40 twips right of its end
inline constexpr int lblFiles = 392;
inline constexpr int lblFolders = 393;
inline constexpr int lblSelectedFiles = 394;
inline constexpr int lblOtherSetting5ToolTip = 395;
inline constexpr int lblOtherSetting3ToolTip = 396;
inline constexpr int cmdAddRemove2ToolTip = 397;
inline constexpr int cmdAddRemove1ToolTip = 398;
inline constexpr int cmdAddRemove0ToolTip = 399;
inline constexpr int cmdImportToolTip = 400;
inline constexpr int caption = 401;
// 505 is shared with addNewQuotes. This window's msgNoFilesSelected is 578, not addNewQuotes's
// 504.
inline constexpr int msgDeleteFiles = 505;
inline constexpr int msgNoFilesSelected = 578;
inline constexpr int msgErrorInFile = 579;           // the path follows

inline constexpr NamedLine byName[] = {
    NAMED(cmdChangeSettings), NAMED(framFormat), NAMED(caption), NAMED(framColumn0), NAMED(framColumn1),
    NAMED(framColumn2), NAMED(framColumn3), NAMED(framColumn4), NAMED(framColumn5), NAMED(framColumn6),
    NAMED(framColumn7), NAMED(framColumn8), NAMED(lblColSetting0), NAMED(lblColSetting1),
    NAMED(lblColSetting2), NAMED(lblColSetting3), NAMED(lblColSetting4), NAMED(lblColSetting5),
    NAMED(lblColSetting6), NAMED(lblColSetting7), NAMED(lblOtherSetting0), NAMED(lblOtherSetting1),
    NAMED(lblOtherSetting2), NAMED(lblOtherSetting3), NAMED(lblOtherSetting4), NAMED(lblOtherSetting5),
    NAMED(lblOtherSetting3ToolTip), NAMED(lblOtherSetting5ToolTip), NAMED(lblSkipFirsLine),
    NAMED(lblSkipLastLine), NAMED(lblStockCode), NAMED(lblAdd), NAMED(lblDelimiter),
    NAMED(lblSettingsHeader0), NAMED(lblSettingsHeader1), NAMED(lblHelp), NAMED(lblDateInProgram),
    NAMED(lblFiles), NAMED(lblFolders), NAMED(lblSelectedFiles), NAMED(chkMoveSelected2Backup),
    NAMED(cmdAddRemove2), NAMED(cmdAddRemove2ToolTip), NAMED(cmdAddRemove1ToolTip),
    NAMED(cmdAddRemove0ToolTip), NAMED(cmdCancelButton), NAMED(cmdImport), NAMED(cmdImportToolTip),
};

// Three runs: the controls 354 to 401, the shared 505, and 578 to 579.
inline constexpr LineRange lines[] = {{354, 401}, {505, 505}, {578, 579}};
}  // namespace importNewQuotes

// ---------------------------------------------------------------------------------
// frmChangeImportSettings
namespace changeImportSettings {
inline constexpr int chkSkipFirstLine = 407;
inline constexpr int chkSkipLastLine = 408;
inline constexpr int cmdDefaults = 409;
inline constexpr int cmdCancel = 410;
inline constexpr int cmdOK = 411;
inline constexpr int optAddReplace1 = 412;           // "&Replace"
// The option pair runs downward: optAddReplace1 is at 412 and optAddReplace0 at 413.
inline constexpr int optAddReplace0 = 413;           // "&Add"
inline constexpr int lblCode = 414;
inline constexpr int lblTekst0 = 415;                // "Date format"
constexpr int lblColumnTekst(int i) { return 416 + i; }  // "Column 1" .. "Column 9"
// lblColumnTekst(i) gives 416 + i, e.g. 4 gives 420; only the ends 416 and 424 are named.
inline constexpr int lblColumnTekst0 = 416;
inline constexpr int lblColumnTekst8 = 424;
inline constexpr int lblTekst1 = 425;                // "Column delimiter"
inline constexpr int cmdDefaultsToolTip = 426;
inline constexpr int cmdOKToolTip = 427;
inline constexpr int optAddReplace1ToolTip = 428;
inline constexpr int optAddReplace0ToolTip = 429;
inline constexpr int caption = 430;
// The column labels and txtNewCode are not in byName, so code sets them.
inline constexpr int txtNewCode = 431;               // initial text "Enter code"
inline constexpr int msgTooManyFiles = 555;
inline constexpr int msgSameColumns = 556;           // "nnn" and "mmm" are the column numbers
inline constexpr int msgDateMissing = 557;
inline constexpr int msgOpenMissing = 558;
inline constexpr int msgHighMissing = 559;
inline constexpr int msgLowMissing = 560;
inline constexpr int msgCloseMissing = 561;
inline constexpr int msgSelectCode = 562;

inline constexpr NamedLine byName[] = {
    NAMED(chkSkipFirstLine), NAMED(chkSkipLastLine), NAMED(lblCode), NAMED(lblTekst0), NAMED(lblTekst1),
    NAMED(caption), NAMED(cmdDefaults), NAMED(cmdDefaultsToolTip), NAMED(cmdCancel), NAMED(cmdOK),
    NAMED(cmdOKToolTip), NAMED(optAddReplace0), NAMED(optAddReplace0ToolTip), NAMED(optAddReplace1),
    NAMED(optAddReplace1ToolTip),
};

// Two runs: the controls 407 to 431 and the messages 555 to 562.
inline constexpr LineRange lines[] = {{407, 431}, {555, 562}};
}  // namespace changeImportSettings

// ---------------------------------------------------------------------------------
// frmPortfolioAdd
namespace portfolioAdd {
inline constexpr int chkBox = 436;
inline constexpr int cmdCancel = 437;
inline constexpr int cmdAdd = 438;
inline constexpr int cmdHelp = 439;
inline constexpr int lblNote = 440;
inline constexpr int lblIncome = 441;
inline constexpr int lblSelectStock0 = 442;
inline constexpr int lblSelectStock0ToolTip = 443;
inline constexpr int lblSelectStock1 = 444;
inline constexpr int lblSelectStock1ToolTip = 445;
inline constexpr int lblSelectStock2 = 446;
inline constexpr int lblSelectStock2ToolTip = 447;
inline constexpr int lblInvestment = 448;
inline constexpr int lblQuantity = 449;
inline constexpr int txtNoteToolTip = 450;
inline constexpr int caption = 451;                  // "Add to portfolio " (trailing blank)
inline constexpr int msgMax25Characters = 537;
inline constexpr int msgNoSlashOrSemicolon = 538;
// AddPortfolioEntry shows 539 only after the line is written.
inline constexpr int msgItemAdded = 539;
// CheckFields shows 540 to 545. 541 is shown both for an empty amount and for a holding's
// non-positive amount, and 544 for a holding's zero investment.
inline constexpr int msgFillName = 540;
inline constexpr int msgPositiveAmount = 541;
inline constexpr int msgInvalidAmount = 542;
inline constexpr int msgInvalidIncome = 543;
inline constexpr int msgZeroInvestment = 544;
inline constexpr int msgInvalidInvestment = 545;

inline constexpr NamedLine byName[] = {
    NAMED(chkBox), NAMED(cmdCancel), NAMED(cmdAdd), NAMED(cmdHelp), NAMED(caption), NAMED(lblNote),
    NAMED(lblIncome), NAMED(lblInvestment), NAMED(lblQuantity), NAMED(txtNoteToolTip), NAMED(lblSelectStock0),
    NAMED(lblSelectStock0ToolTip), NAMED(lblSelectStock1), NAMED(lblSelectStock1ToolTip),
    NAMED(lblSelectStock2), NAMED(lblSelectStock2ToolTip),
};

// Two runs: the controls 436 to 451 and the messages 537 to 545.
inline constexpr LineRange lines[] = {{436, 451}, {537, 545}};
}  // namespace portfolioAdd

// ---------------------------------------------------------------------------------
// frmAbout
namespace about {
// frmAbout has no byName, so code applies these lines and adds the texts their comments name.
inline constexpr int lblVersion = 633;               // the version number follows
inline constexpr int lblDescription = 634;           // the release month follows
inline constexpr int lblTekst1 = 635;                // "Homepage: "
inline constexpr int lblTekst0 = 636;                // "E-mail: "
inline constexpr int lblDisclaimer = 637;            // between "NOTE:" CR LF and CR LF

// One run for the five lines of this window.
inline constexpr LineRange lines[] = {{633, 637}};
}  // namespace about

// ---------------------------------------------------------------------------------
// frmSettings: applied again whenever the language list changes.
namespace settings {
// cmdTabs2 is at 630, inside the first run. Its tool tip is at 658, the last catalogue line, which
// has a run of its own.
inline constexpr int cmdTabs0 = 587;                 // "&General"
inline constexpr int cmdTabs1 = 588;                 // "&Indicators"
inline constexpr int cmdTabs2 = 630;                 // "Colors"
inline constexpr int cmdTabs2ToolTip = 658;
inline constexpr int chkCandleSticks = 589;
inline constexpr int chkCandleSticksToolTip = 590;
inline constexpr int chkMacdColors = 591;
inline constexpr int chkMacdColorsToolTip = 592;
inline constexpr int chkCheckData = 593;
inline constexpr int chkCheckDataToolTip = 594;
inline constexpr int chkOverwriteBackup = 619;
inline constexpr int caption = 618;
inline constexpr int cmdAction0 = 597;               // "&Set"
inline constexpr int cmdAction0ToolTip = 628;
inline constexpr int cmdAction1 = 598;               // "&Defaults"
inline constexpr int cmdAction1ToolTip = 629;
inline constexpr int cmdAction2Cancel = 599;         // "&Cancel" while changes are pending
inline constexpr int cmdAction2Close = 123;          // "&Close" after "Set"

// Lbl(0) and Lbl(1) on the General panel; Lbl(2) .. Lbl(18) on the
// Indicators panel, a name and its hint for each period box.
constexpr int lbl(int i) { return i == 0 ? 595 : i == 1 ? 596 : i <= 15 ? 615 - i : 598 + i; }
// Examples of lbl(i): 2 gives 613, 15 gives 600, 16 gives 614 and 18 gives 616.
inline constexpr int lbl0 = 595;                     // "Stock at startup:"
inline constexpr int lbl1 = 596;                     // "Time:"
inline constexpr int lbl15 = 600;                    // "Average volume"
inline constexpr int lbl14 = 601;                    // "Days (21)"
inline constexpr int lbl13 = 602;                    // "Short EMA"
inline constexpr int lbl12 = 603;                    // "Days (13)"
inline constexpr int lbl11 = 604;                    // "Long EMA"
inline constexpr int lbl10 = 605;                    // "Days (175)"
inline constexpr int lbl9 = 606;                     // "MACD"
inline constexpr int lbl8 = 607;                     // "Days (12)"
inline constexpr int lbl7 = 608;                     // "RSI"
inline constexpr int lbl6 = 609;                     // "Days (14)"
inline constexpr int lbl5 = 610;                     // "ADX"
inline constexpr int lbl4 = 611;                     // "Days (13)"
inline constexpr int lbl3 = 612;                     // "Stochastic Indicator"
inline constexpr int lbl2 = 613;                     // "Days (5)"
inline constexpr int lbl16 = 614;                    // "Williams %R"
inline constexpr int lbl17 = 615;                    // "Days (7)"
inline constexpr int lbl18 = 616;                    // "Bollinger Bands"
// Among the labels only lblBollingeBand is applied by name; the Lbl array is left to code.
inline constexpr int lblBollingeBand = 617;          // "Width (1.5)"

// Colors panel: the labels beside the swatches and the width boxes.
inline constexpr int picColToolTip = 627;
// picCol0Label reads 157, signalsEdit's lblHeader6, hence the run {157, 157}.
inline constexpr int picCol0Label = 157;             // "Quotes Graph"
inline constexpr int picCol1Label = 622;             // "Indicator graph"
inline constexpr int picCol2Label = 625;             // "Indicator line"
inline constexpr int picCol3Label = 623;             // "Short EMA"
inline constexpr int picCol4Label = 624;             // "Long EMA"
// The width labels are not in numeric order, but all of them lie inside 587 to 631.
inline constexpr int txtWidth0Label = 621;           // "MACD histogram thickness"
inline constexpr int txtWidth1Label = 620;           // "Indicator line thickness"
inline constexpr int txtWidth2Label = 626;           // "Thickness EMA line"
inline constexpr int txtWidth3Label = 631;           // "Volume histogram thickness"

inline constexpr int msgQuoteFileMissing = 525;      // "yyy" is the file name
inline constexpr int msgValuesPositive = 526;
inline constexpr int msgChooseStartupStock = 527;

// The labels, swatch and width texts and the two cmdAction(2) captions are absent here, so code
// applies them.
inline constexpr NamedLine byName[] = {
    NAMED(cmdTabs0), NAMED(cmdTabs1), NAMED(cmdTabs2), NAMED(cmdTabs2ToolTip), NAMED(chkCandleSticks),
    NAMED(chkCandleSticksToolTip), NAMED(chkMacdColors), NAMED(chkMacdColorsToolTip), NAMED(chkCheckData),
    NAMED(chkCheckDataToolTip), NAMED(chkOverwriteBackup), NAMED(cmdAction0), NAMED(cmdAction0ToolTip),
    NAMED(cmdAction1), NAMED(cmdAction1ToolTip), NAMED(lblBollingeBand), NAMED(caption),
};

// The runs need not be sorted, since ReadsLine tests every one.
inline constexpr LineRange lines[] = {{587, 631}, {658, 658}, {123, 123},
                                      {157, 157}, {525, 527}};
}  // namespace settings

// ---------------------------------------------------------------------------------
// Every window that takes texts from the catalogue. frmSplash, frmIndicatorHelp,
// frmReadme, MyMsgbox and MyMsgYesNobox take none.
struct WindowLines {
    std::string_view window;
    std::span<const LineRange> lines;
    // An empty span, as for frmMainChartelion and frmAbout, means the window applies no line by
    // name.
    std::span<const NamedLine> byName;
};

// Seventeen windows. A line such as 498 falls in the runs of several of them.
inline constexpr WindowLines allWindows[] = {
    {"frmMainChartelion", main::lines, {}},
    {"frmGainersLosers", gainersLosers::lines, gainersLosers::byName},
    {"frmSignalsEdit", signalsEdit::lines, signalsEdit::byName},
    {"frmSignalsOverview", signalsOverview::lines, signalsOverview::byName},
    {"frmPortfolio", portfolio::lines, portfolio::byName},
    {"frmPrintGraphs", printGraphs::lines, printGraphs::byName},
    {"frmPrintStockList", printStockList::lines, printStockList::byName},
    {"frmChangePortfolio", changePortfolio::lines, changePortfolio::byName},
    {"frmSelectStock", selectStock::lines, selectStock::byName},
    {"frmAddStock2List", addStock2List::lines, addStock2List::byName},
    {"frmAddNewQuotes", addNewQuotes::lines, addNewQuotes::byName},
    {"frmEditStockList", editStockList::lines, editStockList::byName},
    {"frmImportNewQuotes", importNewQuotes::lines, importNewQuotes::byName},
    {"frmChangeImportSettings", changeImportSettings::lines, changeImportSettings::byName},
    {"frmPortfolioAdd", portfolioAdd::lines, portfolioAdd::byName},
    {"frmAbout", about::lines, {}},
    {"frmSettings", settings::lines, settings::byName},
};

#undef NAMED

}  // namespace chartelion::txt
