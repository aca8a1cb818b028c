#!/usr/bin/env bash
# Makes the foreign test files of tests/data/foreign with the programs that write them:
#   excel/biff8/kunden.xls   LibreOffice Calc (Excel 97-2003) from kunden.csv
#   excel/biff5/kunden.xls   Gnumeric's ssconvert (Excel 5.0/95; LibreOffice no longer writes it)
#   excel/biff8/bereich.xls  LibreOffice Calc (Excel 97-2003) from bereich.fods: two sheets, a named range
#   excel/biff5/bereich.xls  the same through Calc's .ods and Gnumeric's ssconvert (Excel 5.0/95)
#   excel/biff8/formeln.xls  LibreOffice Calc (Excel 97-2003) from formeln.fods: formulas with number,
#                            text, empty text, date, error and truth-value results
#   dbase/kunden.dbf         LibreOffice Calc (dBase, Windows-1252) from kunden.csv
#   dbase3, fox2, fox3       python3-dbf: dBase III with .dbt, FoxPro 2.x and 3.0 with .fpt memos
#   paradox/kunden.db, .mb   pxlib's own writer (make_paradox.c)
#   jet/nwind.mdb, jet/DateTestDatabase.mdb   copied from the shared foreign data, the folder
#                            shared/data/foreign beside the checkout (../shared/data/foreign from its top)
# Run from anywhere; needs tools/install-deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
data=$(dirname "$here")
checkout=$(cd "$here/../../../.." && pwd)
shared=$checkout/../shared/data/foreign
for jet in nwind.mdb DateTestDatabase.mdb; do
  if [ ! -f "$shared/$jet" ]; then
    echo "make_fixtures.sh: $shared/$jet is missing (the shared data folder beside the checkout)" >&2
    exit 1
  fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home

csv_in="CSV:59,34,76,1,,1031" # ";" separated, UTF-8, German number and date format
soffice --headless --infilter="$csv_in" --convert-to 'xls:MS Excel 97' --outdir "$work/biff8" "$here/kunden.csv"
soffice --headless --convert-to 'xls:MS Excel 97' --outdir "$work/biff8" "$here/bereich.fods"
soffice --headless --convert-to 'xls:MS Excel 97' --outdir "$work/biff8" "$here/formeln.fods"
soffice --headless --infilter="$csv_in" --convert-to 'dbf:dBase:1' --outdir "$work/dbase" "$here/kunden.csv"
soffice --headless --infilter="$csv_in" --convert-to 'ods' --outdir "$work/ods" "$here/kunden.csv"
ssconvert --export-type=Gnumeric_Excel:excel_biff7 "$work/ods/kunden.ods" "$work/kunden_biff5.xls"
soffice --headless --convert-to ods --outdir "$work/ods" "$here/bereich.fods"
ssconvert --export-type=Gnumeric_Excel:excel_biff7 "$work/ods/bereich.ods" "$work/bereich_biff5.xls"

mkdir -p "$data/excel/biff8" "$data/excel/biff5" "$data/dbase" "$data/paradox" "$data/jet"
cp "$work/biff8/kunden.xls" "$data/excel/biff8/kunden.xls"
cp "$work/biff8/bereich.xls" "$data/excel/biff8/bereich.xls"
cp "$work/biff8/formeln.xls" "$data/excel/biff8/formeln.xls"
cp "$work/kunden_biff5.xls" "$data/excel/biff5/kunden.xls"
cp "$work/bereich_biff5.xls" "$data/excel/biff5/bereich.xls"
cp "$work/dbase/kunden.dbf" "$data/dbase/kunden.dbf"

rm -rf "$data/dbase3" "$data/fox2" "$data/fox3"
/usr/bin/python3 "$here/make_dbf.py" "$data"

cc -o "$work/make_paradox" "$here/make_paradox.c" $(pkg-config --cflags --libs pxlib)
rm -f "$data/paradox/kunden.db" "$data/paradox/kunden.mb"
"$work/make_paradox" "$data/paradox"

cp "$shared/nwind.mdb" "$shared/DateTestDatabase.mdb" "$data/jet/"
chmod 644 "$data/jet/"*.mdb

# Text files of the import, all from the sources above, every column read as text:
#   text/kunden_utf8.csv      LibreOffice Calc's CSV in UTF-8 (no byte-order mark) from kunden.csv
#   text/kunden_utf8_bom.txt  LibreOffice Writer's "Text (encoded)" in UTF-8 (with the mark) from kunden.csv
#   text/artikel_1252.csv     LibreOffice Calc's CSV in Windows-1252 from artikel.csv ("ä", "€")
#   dbase_utf8/kunden.dbf     LibreOffice Calc's dBase in UTF-8 (its header names no code page)
as_text="CSV:59,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2,1031"
soffice --headless --infilter="$as_text" --convert-to 'csv:Text - txt - csv (StarCalc):59,34,76,1,,1031' \
  --outdir "$work/utf8" "$here/kunden.csv"
cp "$here/kunden.csv" "$work/kunden_bom.txt"
soffice --headless --infilter="Text (encoded):UTF8,LF,,," --convert-to 'txt:Text (encoded):UTF8,CRLF,,' \
  --outdir "$work/bom" "$work/kunden_bom.txt"
soffice --headless --infilter="$as_text" --convert-to 'csv:Text - txt - csv (StarCalc):59,34,1,1,,1031' \
  --outdir "$work/cp1252" "$here/artikel.csv"
soffice --headless --infilter="$csv_in" --convert-to 'dbf:dBase:76' --outdir "$work/dbase_utf8" "$here/kunden.csv"
mkdir -p "$data/text" "$data/dbase_utf8"
cp "$work/utf8/kunden.csv" "$data/text/kunden_utf8.csv"
cp "$work/bom/kunden_bom.txt" "$data/text/kunden_utf8_bom.txt"
cp "$work/cp1252/artikel.csv" "$data/text/artikel_1252.csv"
cp "$work/dbase_utf8/kunden.dbf" "$data/dbase_utf8/kunden.dbf"

# What importing nwind.mdb's Customers into Kunden_Tabelle must give, by mdbtools' own export: each
# value cut to its customer field's size, an empty value Null, CR and LF written as \r and \n.
mdb-export "$data/jet/nwind.mdb" Customers | /usr/bin/python3 -c '
import csv, io, sys
sys.stdin = io.TextIOWrapper(sys.stdin.buffer, newline="")
fields = [("CustomerID", 15), ("CompanyName", 30), ("ContactName", 30), ("Address", 30), ("PostalCode", 8),
          ("City", 30), ("Country", 5), ("Phone", 18), ("Fax", 18)]
rows = list(csv.DictReader(sys.stdin))
for row in sorted(rows, key=lambda r: r["CustomerID"]):
    print("|".join(row[f][:n].replace("\r", "\\r").replace("\n", "\\n") or "<null>" for f, n in fields))
' > "$data/jet/nwind_kunden.txt"

# No fixture holds a path of the machine that made it (a writer may keep the name it was given).
if grep -rlaF -e "$checkout" -e "$work" -e /work/ -e /home/ -e /tmp/ --exclude-dir=tools "$data" >&2; then
  echo "make_fixtures.sh: the files above hold a path of this machine" >&2
  exit 1
fi
