// The main window's charts: layout, period list, scrolling and the graphs.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "charting/DataPeriod.h"
#include "charting/PictureBox.h"
#include "indicators/IndicatorData.h"
#include "shell/Cp1252.h"
#include "shell/frmMainChartelion.h"

namespace chartelion::gui {

void frmMainChartelion::ResizeWindow(int, int) {}

void frmMainChartelion::FillDataPeriodCBO(int index, QComboBox* destin) {
    destin->hide();
    destin->clear();
    for (const auto& entry : DataPeriodEntries(st_.NrOfRecords, st_.isDutch())) destin->addItem(fromCp1252(entry));
    destin->setCurrentIndex(index >= 0 && index < destin->count() ? index : destin->count() - 1);
    destin->show();
}

int frmMainChartelion::calcDataPeriod(QComboBox* destin) {
    return chartelion::calcDataPeriod(destin->currentIndex(), destin->count());
}

void frmMainChartelion::MakeQuotesGraph() {}
void frmMainChartelion::optIndicator_Click(int) {}
void frmMainChartelion::cboDataPeriod_Click() {}
void frmMainChartelion::cmdActivateTimeSetting_Click() {}
void frmMainChartelion::HScrollTime_Change() {}
void frmMainChartelion::cmdBollingerBand_Click() {}
void frmMainChartelion::cboRS_Click() {}
void frmMainChartelion::SwitchOffLines() {}

int frmMainChartelion::selectedIndicator() const {
    for (int i = 0; i < 11; ++i)
        if (optIndicator[i]->isChecked()) return i;
    return 11;
}

void frmMainChartelion::clearGraphs() {
    pcbGraphQuotes->clearPicture();
    pcbGraphIndicator->clearPicture();
}

double frmMainChartelion::volatilityValue() const { return 0.0; }

}  // namespace chartelion::gui
