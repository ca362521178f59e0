#!/usr/bin/env python3
"""Writes the generated part of the sample Data folder.

    python3 resources/sample-data-generator/generate.py [--out DIR]

Without --out it writes into resources/sample-data beside this folder.
It produces StockList.clx, one quote file per stock in Quotes/, the
portfolio's hand-valued quote file, Signals.ini, Portfolio.clx and the
import files in Temp/. The help texts, Readme.txt and Backup/ are written
by hand and left alone.

The output depends on nothing but this file: fixed seeds, a fixed last
trading day, and only the basic IEEE operations (+, -, *, /) on floats, so
that every run on every platform gives the same bytes. Prices are kept as
whole cents and printed from those integers, the way the program prints a
single-precision value ("12.5", "13", "12.75"). Every line ends in CR LF,
the last one included; every file is plain ASCII.
"""

import argparse
import datetime
import os
import random
import struct
import sys

# The last trading day in the quote files (a Friday), and the last day the
# price paths are continued for the import files in Temp.
LAST_DAY = datetime.date(2026, 12, 11)
CONTINUE_TO = datetime.date(2026, 12, 18)
DAILY_FILE_DAY = datetime.date(2026, 12, 14)

# Prices stay within [1.00, 65536.00) so that two decimals always survive a
# round trip through a single-precision float; volumes stay below 10
# million so that the program rewrites them as plain integers.
MIN_CENTS = 100
MAX_CENTS = 6553600
MAX_VOLUME = 9999999
SOFT_VOLUME = 6000000.0


class Stock:
    def __init__(self, kind, name, code, start, price, drift, sigma, volume,
                 seed, lot=100, split=None, gap=None, flat=None):
        self.kind = kind          # stock-list type
        self.name = name
        self.code = code
        self.start = start        # first trading day (moved to a weekday)
        self.price = price        # first close, in cents
        self.drift = drift        # mean daily return
        self.sigma = sigma        # daily volatility
        self.volume = volume      # typical daily volume, 0 for none
        self.seed = seed
        self.lot = lot            # volumes are whole multiples of this
        self.split = split        # (first day after the split, factor)
        self.gap = gap            # (first, last) weekday left out
        self.flat = flat          # day with open = high = low = close
        self.file = name + ".prn"


D = datetime.date

# The first line is the stock shown when the program starts for the first
# time.
STOCKS = [
    Stock("Shares", "Norvale Industries", "NVI", D(2016, 12, 12), 2400,
          0.00035, 0.016, 850000, seed=1101),
    Stock("Index", "Meridian 25 Index", "MX25", D(2001, 12, 12), 145000,
          0.00022, 0.011, 0, seed=1102),
    Stock("Index", "Meridian Midcap Index", "MXMC", D(2014, 12, 15), 82000,
          0.00025, 0.012, 2400000, seed=1103, lot=1000),
    Stock("Shares", "Calderon Biotech", "CBT", D(2020, 12, 14), 3800,
          0.0008, 0.026, 420000, seed=2007,
          split=(D(2025, 6, 16), 3)),
    Stock("Shares", "Halvorsen Shipping", "HSHP", D(2018, 12, 10), 1140,
          0.0002, 0.022, 1300000, seed=1105,
          gap=(D(2021, 3, 15), D(2021, 3, 18))),
    Stock("Shares", "Brightwater Utilities", "BWU", D(2021, 12, 13), 1780,
          0.0002, 0.009, 260000, seed=1106, flat=D(2023, 8, 18)),
    Stock("Shares", "Quillon Software", "QLSW", D(2024, 12, 16), 2100,
          0.0006, 0.028, 1800000, seed=1107),
    Stock("Shares", "Tessaro Foods", "TSF", D(2019, 12, 16), 4650,
          0.00025, 0.012, 380000, seed=2005),
    Stock("Shares", "Veltrona Energy", "VTRN", D(2017, 12, 11), 875,
          0.0003, 0.021, 3100000, seed=1109),
    Stock("Shares", "Pelham Ross Retail", "PRR", D(2022, 12, 12), 520,
          -0.0001, 0.021, 2600000, seed=1110),
    Stock("Funds", "Lindqvist Global Equity Fund", "LGEF", D(2017, 12, 11),
          10000, 0.0003, 0.009, 12000, seed=1111, lot=10),
    Stock("Funds", "Corvina Bond Fund", "CVBF", D(2022, 12, 12), 5000,
          0.0001, 0.003, 8000, seed=1112, lot=10),
    Stock("Funds", "Estmere Property Fund", "EPF", D(2023, 12, 11), 3120,
          0.0001, 0.010, 45000, seed=1113, lot=10),
    Stock("Shares", "Ardwick Telecom", "ADWK", D(2021, 12, 13), 342,
          0.0001, 0.018, 3600000, seed=2066),
]

# A stock that is not in the stock list: the historical import file for a
# new code adds it (as type "Other").
NEW_STOCK = Stock("Other", "Solvik Aerospace", "SLVK", D(2025, 12, 15), 6000,
                  0.0004, 0.019, 640000, seed=1115)


# --- text forms ------------------------------------------------------------

def f32(x):
    return struct.unpack("<f", struct.pack("<f", x))[0]


def price_text(cents):
    """The general text of a price held as whole cents: 12.5, 13, 12.75."""
    if not MIN_CENTS <= cents < MAX_CENTS:
        raise ValueError("price out of range: %d cents" % cents)
    whole, frac = divmod(cents, 100)
    if frac == 0:
        text = "%d" % whole
    elif frac % 10 == 0:
        text = "%d.%d" % (whole, frac // 10)
    else:
        text = "%d.%02d" % (whole, frac)
    # The program writes a single-precision value with at most seven
    # significant digits; the text must be what it would write itself.
    assert text == "%.7g" % f32(cents / 100), text
    return text


def volume_text(volume):
    if not 0 <= volume <= MAX_VOLUME:
        raise ValueError("volume out of range: %d" % volume)
    return "%d" % volume


def date_text(day):
    return "%02d/%02d/%02d" % (day.month, day.day, day.year % 100)


def quote_line(q):
    day, o, h, low, c, v = q
    return ",".join([date_text(day), price_text(o), price_text(h),
                     price_text(low), price_text(c), volume_text(v)])


# --- price paths -----------------------------------------------------------

def weekdays(first, last):
    day = first
    while day <= last:
        if day.weekday() < 5:
            yield day
        day += datetime.timedelta(days=1)


def normal(rng):
    """A standard normal deviate from twelve uniforms (Irwin-Hall).

    Sums of uniforms keep the generator free of log, exp and cos, whose last
    bit may differ between C libraries."""
    total = 0.0
    for _ in range(12):
        total += rng.random()
    return total - 6.0


def generate(stock, last=CONTINUE_TO):
    """Daily quotes (day, open, high, low, close, volume), prices in cents,
    from the stock's first weekday to `last`, with its split, gap and flat
    day."""
    rng = random.Random(stock.seed)
    close = stock.price
    base_volume = stock.volume
    quotes = []
    for day in weekdays(stock.start, last):
        if stock.split and day == stock.split[0]:
            # The history stays uncorrected: the price simply drops.
            close = int(round(close / stock.split[1]))
            base_volume *= stock.split[1]
        z = normal(rng)
        if rng.random() < 0.006:
            z *= 2.5                      # now and then a big move
        gap_z = normal(rng)
        high_z = abs(normal(rng))
        low_z = abs(normal(rng))
        vol_u = rng.random()

        if stock.flat == day:
            v = int(round(base_volume * 0.02 / stock.lot)) * stock.lot
            quotes.append((day, close, close, close, close, v))
            continue

        prev = close
        o = int(round(prev * (1.0 + 0.3 * stock.sigma * gap_z)))
        c = int(round(prev * (1.0 + stock.drift + stock.sigma * z)))
        # Keep the path inside the printable range by reflection.
        floor = max(MIN_CENTS, stock.price // 8)
        if c < floor:
            c = 2 * floor - c
        if o < floor:
            o = floor
        if c >= MAX_CENTS // 2 or o >= MAX_CENTS // 2:
            raise ValueError("%s grew too far" % stock.name)
        top = max(o, c)
        bottom = min(o, c)
        h = top + int(round(top * 0.45 * stock.sigma * high_z))
        low = bottom - int(round(bottom * 0.45 * stock.sigma * low_z))
        low = max(low, MIN_CENTS)
        if h == low:
            h += 1                        # only the planned flat day is flat
        close = c

        if base_volume:
            move = abs(c - prev) / prev
            raw = base_volume * (0.55 + 0.9 * vol_u) * (1.0 + 25.0 * move)
            if raw > SOFT_VOLUME:
                # Very busy days are damped, so that no stock reaches the limit.
                raw = SOFT_VOLUME + (raw - SOFT_VOLUME) * 0.3
            v = int(round(raw / stock.lot)) * stock.lot
            v = min(max(v, stock.lot), MAX_VOLUME // stock.lot * stock.lot)
        else:
            v = 0

        if stock.gap and stock.gap[0] <= day <= stock.gap[1]:
            continue                      # trading halted: no quote
        quotes.append((day, o, h, low, c, v))
    for q in quotes:
        assert q[3] <= min(q[1], q[4]) and max(q[1], q[4]) <= q[2], q
    return quotes


def until(quotes, last):
    return [q for q in quotes if q[0] <= last]


def on(quotes, day):
    for q in quotes:
        if q[0] == day:
            return q
    raise KeyError(day)


# --- files -----------------------------------------------------------------

def write(root, relpath, lines):
    text = "".join(line + "\r\n" for line in lines)
    data = text.encode("ascii")
    path = os.path.join(root, *relpath.split("/"))
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    return relpath


def cents_text(cents):
    """A money amount as a user types it: 4312.8, 1500, 86.45."""
    whole, frac = divmod(cents, 100)
    if frac == 0:
        return "%d" % whole
    if frac % 10 == 0:
        return "%d.%d" % (whole, frac // 10)
    return "%d.%02d" % (whole, frac)


def level(cents, step):
    """A price level rounded to a step of cents, as a user would type it."""
    return cents_text(int(round(cents / step)) * step)


def step_for(cents):
    if cents >= 100000:
        return 500          # 5.00 for an index
    if cents >= 2000:
        return 10
    return 5


def band_position(support, resistance, high, low):
    """Where the last day lies in the band from support (0) to resistance
    (100), as the signals overview decides its alert."""
    if resistance > support:
        p = 100.0 * (high - support) / (resistance - support)
        if p < 50:
            p = 100.0 * (low - support) / (resistance - support)
        return p
    return None


def alert(p):
    if p is None:
        return "none"
    if p > 100:
        return "green"
    if p > 90:
        return "orange"
    if p < 0:
        return "red"
    if p < 10:
        return "orange"
    return "none"


def signals(series):
    """Signals.ini: one entry of each alert colour, and the split stock with
    the levels the user set before its split."""
    def entry(name, lo_factor, hi_factor, expected, ref=None):
        quotes = series[name]
        last = until(quotes, LAST_DAY)[-1]
        ref_q = last if ref is None else ref
        if expected in ("green", "orange-high", "none-high"):
            base = ref_q[2]
        else:
            base = ref_q[3]
        step = step_for(base)
        s = level(base * lo_factor, step)
        r = level(base * hi_factor, step)
        sl = level(base * lo_factor * 0.94, step)
        p = band_position(float(s) * 100, float(r) * 100, last[2], last[3])
        got = alert(p)
        want = expected.split("-")[0]
        assert got == want, (name, got, want, p)
        return ",".join([name, name + ".prn", s, r, sl])

    cbt = next(s for s in STOCKS if s.split)
    before_split = [q for q in series[cbt.name] if q[0] < cbt.split[0]]
    window = before_split[-60:]
    cbt_low = min(q[3] for q in window)
    cbt_high = max(q[2] for q in window)
    step = step_for(cbt_low)
    s = level(cbt_low * 0.97, step)
    r = level(cbt_high * 1.03, step)
    cbt_line = ",".join([cbt.name, cbt.file, s, r,
                         level(cbt_low * 0.97 * 0.94, step)])
    last_cbt = until(series[cbt.name], LAST_DAY)[-1]
    assert alert(band_position(float(s) * 100, float(r) * 100,
                               last_cbt[2], last_cbt[3])) == "red"

    return [
        entry("Norvale Industries", 0.86, 1.16, "none-high"),
        entry("Veltrona Energy", 0.84, 0.985, "green"),
        entry("Meridian 25 Index", 0.90, 1.008, "orange-high"),
        cbt_line,
        entry("Lindqvist Global Equity Fund", 0.995, 1.12, "orange-low"),
        entry("Halvorsen Shipping", 0.80, 1.25, "none-low"),
    ]


def portfolio(series):
    """Portfolio.clx: holdings bought on fixed days at that day's close plus
    a broker's fee, a savings account and one holding that is valued by hand
    (not in the stock list). Lines are in the order the program keeps them:
    whole lines compared without regard to case."""
    fee = 995

    def holding(note, name, amount_text, amount, bought, income):
        q = on(series[name], bought)
        invest = int(round(q[4] * amount)) + fee
        return ",".join([note, name, amount_text, cents_text(invest),
                         income, "B", name + ".prn"])

    lines = [
        holding("Broker", "Norvale Industries", "200", 200, D(2019, 3, 11),
                "214.5"),
        holding("Broker", "Tessaro Foods", "150", 150, D(2022, 9, 5),
                "96.75"),
        # Bought before the split: the amount is still the old one until the
        # split is corrected.
        holding("Broker", "Calderon Biotech", "60", 60, D(2024, 4, 8), "0"),
        holding("Pension", "Lindqvist Global Equity Fund", "85.5", 85.5,
                D(2020, 6, 1), "0"),
        "Harbour Bank,Savings account,12500,0,187.5,S,",
        "Private,Oakhurst Brewery,40,1000,32,B,Oakhurst Brewery.prn",
    ]
    return sorted(lines, key=str.lower)


def hand_valued_quotes():
    """The quote file the portfolio window creates for a holding that is not
    in the stock list: the start quote (investment / amount, two decimals),
    then the quotes the user typed later."""
    return [
        "Oakhurst Brewery,Code",
        "03/16/26,Open,Hoog,Laag,25.00,Volume",
        "09/14/26,Open,Hoog,Laag,26.8,Volume",
        "12/11/26,Open,Hoog,Laag,27.35,Volume",
    ]


def import_line(stock, q):
    return ",".join([stock.name, stock.code, quote_line(q), "0"])


def history_existing(stock, quotes):
    """A historical file in the default import layout (Name, Code, Date,
    Open, High, Low, Close, Volume, O.I.; "," delimiter; mm/dd/yy; Replace):
    the last week again with two corrections, then three new days."""
    first = LAST_DAY - datetime.timedelta(days=4)
    rows = [q for q in quotes if first <= q[0] <= D(2026, 12, 16)]
    fixed = []
    for q in rows:
        day, o, h, low, c, v = q
        if day == D(2026, 12, 8):
            v = v + 23400                 # late trades reported
        if day == D(2026, 12, 10):
            c = c + 4                     # corrected close
            h = max(h, c)
        fixed.append((day, o, h, low, c, v))
    return [import_line(stock, q) for q in fixed]


def history_new(stock, quotes):
    return [import_line(stock, q) for q in until(quotes, LAST_DAY)]


def daily_file(all_stocks, series):
    lines = []
    for stock in sorted(all_stocks, key=lambda s: s.name):
        q = on(series[stock.name], DAILY_FILE_DAY)
        lines.append(stock.name + "," + stock.code + "," + quote_line(q))
    return lines


def check_folder(root):
    """Every file of the folder is ASCII with CR LF after every line."""
    bad = []
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                data = f.read()
            if not data:
                continue
            if any(b > 127 for b in data):
                bad.append(path + ": not ASCII")
            if not data.endswith(b"\r\n"):
                bad.append(path + ": last line without CR LF")
            if data.replace(b"\r\n", b"").count(b"\n") or \
                    data.replace(b"\r\n", b"").count(b"\r"):
                bad.append(path + ": line end other than CR LF")
    return bad


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", default=os.path.join(here, "..",
                                                      "sample-data"))
    args = parser.parse_args()
    root = os.path.normpath(args.out)

    series = {s.name: generate(s) for s in STOCKS + [NEW_STOCK]}
    written = []
    written.append(write(root, "StockList.clx",
                         [",".join([s.kind, s.name, s.code, s.file])
                          for s in STOCKS]))
    for s in STOCKS:
        lines = [s.name + "," + s.code]
        lines += [quote_line(q) for q in until(series[s.name], LAST_DAY)]
        written.append(write(root, "Quotes/" + s.file, lines))
    written.append(write(root, "Quotes/Oakhurst Brewery.prn",
                         hand_valued_quotes()))
    written.append(write(root, "Signals.ini", signals(series)))
    written.append(write(root, "Portfolio.clx", portfolio(series)))
    written.append(write(root, "Temp/history-NVI.csv",
                         history_existing(STOCKS[0],
                                          series[STOCKS[0].name])))
    written.append(write(root, "Temp/history-SLVK.csv",
                         history_new(NEW_STOCK, series[NEW_STOCK.name])))
    written.append(write(root, "Temp/daily-%s.csv"
                         % DAILY_FILE_DAY.strftime("%Y%m%d"),
                         daily_file(STOCKS + [NEW_STOCK], series)))

    # Files in the generated folders that this run did not write are left
    # alone, but named: they would not come back after a fresh generation.
    ours = set(written)
    for sub in ("Quotes", "Temp"):
        folder = os.path.join(root, sub)
        for name in sorted(os.listdir(folder)):
            if sub + "/" + name not in ours:
                print("note: %s/%s is not generated" % (sub, name))

    problems = check_folder(root)
    for p in problems:
        print("error: " + p, file=sys.stderr)
    print("wrote %d files to %s" % (len(written), root))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
