/*
 * Clears the indicator done flags held in ProgramState and fetches the catalogue messages the
 * indicator routines show, in the language st.sTaal.
 */
#include "core/indicators/IndicatorData.h"

#include "core/indicators/IndicatorSupport.h"
#include "core/indicators/IndicatorTable.h"
#include "core/shell/Catalog.h"
#include "core/shell/CatalogLines.h"

namespace chartelion {

void SetIndicatorsFalse(ProgramState& st) {
    // Rows without a done member are skipped. The Bollinger flags, EditData and Fout are cleared
    // beside the table rows.
    for (const IndicatorRow& row : IndicatorTable())
        if (row.done) st.*row.done = false;
    st.BollingerDone = false;
    st.Bollinger = false;
    st.EditData = false;
    st.Fout = false;
}

namespace indicators_detail {

std::string MsgNotEnoughData(const ProgramState& st) { return Catalog(st.sTaal).line(txt::main::msgNotEnoughData); }

std::string MsgRSNotPossible(const ProgramState& st) { return Catalog(st.sTaal).line(txt::main::msgRSNotPossible); }

std::string MsgNotEnoughDataRS(const ProgramState& st) {
    return Catalog(st.sTaal).line(txt::main::msgNotEnoughDataRS);
}

}  // namespace indicators_detail

}  // namespace chartelion
