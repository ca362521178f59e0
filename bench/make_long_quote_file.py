#!/usr/bin/env python3
"""Writes the long synthetic quote file the speed checks use.

usage: bench/make_long_quote_file.py DATA_DIR [RECORDS]

Copies nothing: DATA_DIR is a copy of resources/sample-data; the file is
written as DATA_DIR/Quotes/long.prn with RECORDS (default 100000) weekdays
ending on 31 December 2024, the same file bench/bench_cli.cpp builds.
"""
import datetime
import math
import sys


def main():
    folder = sys.argv[1]
    records = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    days = []
    day = datetime.date(2024, 12, 31)
    while len(days) < records:
        if day.weekday() < 5:
            days.append(day)
        day -= datetime.timedelta(days=1)
    days.reverse()
    close = 25.0
    with open(folder + "/Quotes/long.prn", "wb") as out:
        out.write(b"Long History,LNG\r\n")
        for i, d in enumerate(days):
            close *= 1.0 + 0.01 * math.sin(0.37 * i) + 0.0004
            if close > 1e6:
                close /= 1000.0
            line = "%02d/%02d/%04d,%.2f,%.2f,%.2f,%.2f,%d\r\n" % (
                d.month, d.day, d.year, close, close * 1.01, close * 0.99, close,
                100000 + (i * 7919) % 50000)
            out.write(line.encode("ascii"))


if __name__ == "__main__":
    main()
