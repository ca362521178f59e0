# Times R's TTR package on the quotes the indicator benchmark uses, for the
# series that match Chartelion's indicators, as the reference a user would
# otherwise pick. Run through bench/ttr_compare, which writes the quotes.
#
# usage: Rscript bench/ttr_compare.R QUOTES.csv [RUNS]
#
# The periods are Chartelion's defaults of the benchmark stock. Where TTR
# has no identical series, the closest one stands in:
#   averages of the quote graph  EMA(close, 13) and EMA(close, 150)
#   Bollinger bands              BBands(close, 13, EMA, 1.5 sd)
#   average volume               EMA(volume, 21)
#   MACD                         MACD(close, 12, 26, 9, EMA)
#   RSI                          RSI(close, 14, SMA): sums of gains and losses
#   A/D                          chaikinAD (close location, not open-to-close)
#   OBV                          OBV
#   ADX                          ADX(HLC, 13)
#   SRC                          ROC(EMA(close, 13), 21, discrete)
#   stochastic                   stoch(HLC, 5, 3, 3)
#   Williams %R                  WPR(HLC, 7)
#   volatility                   volatility(close, 20, close-to-close, 252 days)
# The relative strength (a ratio of two closes) has no TTR function and is left out.

suppressPackageStartupMessages(library(TTR))

args <- commandArgs(trailingOnly = TRUE)
if (length(args) < 1) stop("usage: Rscript bench/ttr_compare.R QUOTES.csv [RUNS]")
runs <- if (length(args) >= 2) as.integer(args[2]) else 7L

q <- read.csv(args[1])
hlc <- as.matrix(q[, c("high", "low", "close")])
ohlc <- as.matrix(q[, c("open", "high", "low", "close")])
close <- q$close
volume <- q$volume

series <- list(
  "EMA 13 + EMA 150" = function() list(EMA(close, 13), EMA(close, 150)),
  "BBands"           = function() BBands(close, n = 13, maType = "EMA", sd = 1.5),
  "EMA volume"       = function() EMA(volume, 21),
  "MACD"             = function() MACD(close, 12, 26, 9, maType = "EMA"),
  "RSI"              = function() RSI(close, 14, maType = "SMA"),
  "chaikinAD"        = function() chaikinAD(hlc, volume),
  "OBV"              = function() OBV(close, volume),
  "ADX"              = function() ADX(hlc, 13),
  "ROC of EMA"       = function() ROC(EMA(close, 13), 21, type = "discrete"),
  "stoch"            = function() stoch(hlc, 5, 3, 3),
  "WPR"              = function() WPR(hlc, 7),
  "volatility"       = function() volatility(ohlc, n = 20, calc = "close", N = 252)
)

# Milliseconds per call: the clock ticks in milliseconds, so a quick series is
# called in a loop that lasts at least 50 ms.
ms <- function(f, calls = 1L) {
  t0 <- proc.time()[["elapsed"]]
  for (k in seq_len(calls)) f()
  1000 * (proc.time()[["elapsed"]] - t0) / calls
}
callsFor <- function(f) max(1L, as.integer(ceiling(50 / max(ms(f), 0.5))))

for (f in series) invisible(f())  # warm up: byte-compile and load what the first call needs
times <- sapply(series, function(f) {
  calls <- callsFor(f)
  replicate(runs, ms(f, calls))
})  # runs x series
all <- function() for (f in series) f()
totals <- replicate(runs, ms(all))

cat(sprintf("TTR %s, R %s, %d quotes, median of %d runs\n", as.character(packageVersion("TTR")),
            getRversion(), nrow(q), runs))
for (name in colnames(times)) cat(sprintf("  %-18s %9.2f ms\n", name, median(times[, name])))
cat(sprintf("TTR all series: %.1f ms\n", median(totals)))
