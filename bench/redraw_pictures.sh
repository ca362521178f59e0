#!/bin/bash
# Renders the main window's graphs and prints the graphs of the sample data
# (candles and bars, several stocks and periods, every indicator), so that two
# builds can be compared pixel for pixel:
#   bench/redraw_pictures.sh render BUILD_DIR OUT_DIR
#   bench/redraw_pictures.sh compare BEFORE_DIR AFTER_DIR
#   bench/redraw_pictures.sh distances BEFORE_DIR AFTER_DIR
# compare needs ImageMagick (compare) and poppler (pdftotext, pdftoppm) for the prints.
# distances lists, for each screen picture that changed, the share of its
# pixels that differ and how far the farthest of them lies from what the
# before picture drew (pixels that are not white), in pixels, up to 4.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)

render() {
    local build=$1 out=$2 work
    work=$(mktemp -d)
    mkdir -p "$out"
    for kind in candles bars; do
        cp -r "$here/resources/sample-data" "$work/$kind"
    done
    printf 'Language=English\r\nCandleSticks=True\r\nMacdColors=True\r\n' > "$work/candles/Chartelion.ini"
    printf 'Language=English\r\nCandleSticks=False\r\nMacdColors=False\r\n' > "$work/bars/Chartelion.ini"
    for kind in candles bars; do
        for stock in "Meridian 25 Index" "Norvale Industries" "Quillon Software" "Oakhurst Brewery"; do
            local s=${stock// /_}
            for months in 2 12 60 300; do
                for indicator in 0 1 2 3 4 5 6 7 8 9 10; do
                    local f="$out/$kind-$s-$months-$indicator"
                    "$build/chartelion-cli" render --data "$work/$kind" --stock "$stock" --months $months \
                        --indicator $indicator --out "$f.png" > "$f.out" 2>&1
                    echo "rc=$?" >> "$f.out"
                done
            done
            "$build/chartelion-cli" render --data "$work/$kind" --stock "$stock" --months 12 --end 300 \
                --indicator 2 --out "$out/$kind-$s-end300.png" > "$out/$kind-$s-end300.out" 2>&1
            "$build/chartelion-cli" render --data "$work/$kind" --stock "$stock" --months 24 --width 1400 \
                --height 900 --indicator 0 --out "$out/$kind-$s-big.png" > "$out/$kind-$s-big.out" 2>&1
            for items in "1,2,4" "0,3,5,6,7,8"; do
                local f="$out/print-$kind-$s-${items//,/_}"
                "$build/chartelion-cli" print graphs --data "$work/$kind" --stock "$stock" --months 60 \
                    --items $items --out "$f.pdf" > "$f.out" 2>&1
                echo "rc=$?" >> "$f.out"
                pdftotext -layout "$f.pdf" "$f.txt"
                pdftoppm -r 100 -png "$f.pdf" "$f"
            done
        done
    done
    rm -rf "$work"
}

compare_sets() {
    local before=$1 after=$2 bad=0 n=0
    for f in "$before"/*.png; do
        local g="$after/$(basename "$f")"
        n=$((n + 1))
        if [ ! -f "$g" ]; then echo "missing $g"; bad=$((bad + 1)); continue; fi
        local ae
        ae=$(compare -metric AE "$f" "$g" null: 2>&1)
        if [ "$ae" != "0" ]; then echo "$ae pixels differ: $(basename "$f")"; bad=$((bad + 1)); fi
    done
    # Error reports carry the time they were written; the rest of the text must match.
    for f in "$before"/*.txt "$before"/*.out; do
        local g="$after/$(basename "$f")"
        if ! diff -q <(grep -v '^[0-9][0-9]-[0-9][0-9]-20' "$f") <(grep -v '^[0-9][0-9]-[0-9][0-9]-20' "$g") > /dev/null; then
            echo "text differs: $(basename "$f")"
            bad=$((bad + 1))
        fi
    done
    echo "compared $n pictures and their texts: $bad differences"
    [ $bad -eq 0 ]
}

# Pixels of the picture that are not white, as a white mask.
ink() { convert "$1" -alpha off -negate -threshold 0 -separate -evaluate-sequence max "$2"; }

distances() {
    local before=$1 after=$2 work
    work=$(mktemp -d)
    for f in "$before"/*.png; do
        case $(basename "$f") in print-*) continue ;; esac
        local g="$after/$(basename "$f")"
        [ -f "$g" ] || continue
        convert "$f" "$g" -alpha off -compose difference -composite -threshold 0 -separate \
            -evaluate-sequence max "$work/changed.png"
        local changed total
        changed=$(convert "$work/changed.png" -format '%[fx:round(mean*w*h)]' info:)
        [ "$changed" = "0" ] && continue
        total=$(convert "$f" -format '%[fx:w*h]' info:)
        ink "$f" "$work/ink.png"
        local r far=">4"
        for r in 0 1 2 3 4; do
            local outside
            outside=$(convert "$work/changed.png" \( "$work/ink.png" -morphology Dilate "Square:$r" -negate \) \
                -compose multiply -composite -format '%[fx:round(mean*w*h)]' info:)
            if [ "$outside" = "0" ]; then far=$r; break; fi
        done
        echo "$(basename "$f") $changed $total $far"
    done
    rm -rf "$work"
}

case "${1:-}" in
    render) render "$2" "$3" ;;
    compare) compare_sets "$2" "$3" ;;
    distances) distances "$2" "$3" ;;
    *) sed -n '2,12p' "$0"; exit 2 ;;
esac
