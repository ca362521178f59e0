#pragma once
// A data folder with a small quote series for the chart tests.

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "core/charting/RecordingSurface.h"
#include "core/shell/NumberText.h"

namespace chartelion::testing {

// Open, high, low, close, volume of one day.
using Ohlcv = std::array<float, 5>;

class ChartFolder : public TempDataFolder {
public:
    ChartFolder() {
        st.EvgPeriod1 = 13;
        st.EvgPeriod2 = 175;
        st.AvgVolPeriod = 21;
        st.DataPeriod = 12;
        st.bCandleSticks = true;
        st.MacdColors = true;
        st.iEVGdikte = 1;
        st.iIlijn = 1;
        st.iVolWidth = 2;
        st.iMacdWidth = 2;
        st.KleurEVG1 = RGB(1, 2, 3);
        st.KleurEVG2 = RGB(4, 5, 6);
        st.KleurIlijn = kBlue;
        st.Stock = "Test Stock";
    }

    // The days get consecutive weekdays from Monday 4 January 2021 on.
    void load(const std::vector<Ohlcv>& days) {
        st.Datum.clear();
        st.QuoteOpen.clear();
        st.QuoteHigh.clear();
        st.QuoteLow.clear();
        st.QuoteClose.clear();
        st.QuoteVolume.clear();
        std::int64_t serial = DaySerial(2021, 1, 4);
        for (const Ohlcv& d : days) {
            int y = 0, m = 0, dd = 0;
            DateFromSerial(serial, y, m, dd);
            char text[16];
            std::snprintf(text, sizeof text, "%02d/%02d/%02d", m, dd, y % 100);
            st.Datum.push_back(text);
            st.QuoteOpen.push_back(d[0]);
            st.QuoteHigh.push_back(d[1]);
            st.QuoteLow.push_back(d[2]);
            st.QuoteClose.push_back(d[3]);
            st.QuoteVolume.push_back(d[4]);
            serial += (serial + 5) % 7 == 4 ? 3 : 1;  // Friday to Monday
        }
        st.NrOfRecords = static_cast<std::int32_t>(days.size()) - 1;
    }

    // n days around a price that drifts upward a little each day.
    void loadRising(int n, float start = 10.0f) {
        std::vector<Ohlcv> days;
        for (int i = 0; i < n; ++i) {
            const float c = start + 0.01f * static_cast<float>(i);
            days.push_back({c - 0.05f, c + 0.1f, c - 0.1f, c, 1000.0f + static_cast<float>(i)});
        }
        load(days);
    }

    int reports() const {
        const std::string log = errorLog();
        int n = 0;
        for (auto at = log.find("Sub-procedure"); at != std::string::npos; at = log.find("Sub-procedure", at + 1)) ++n;
        return n;
    }
};

}  // namespace chartelion::testing
