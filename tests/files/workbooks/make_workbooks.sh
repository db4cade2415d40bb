#!/usr/bin/env bash
# Makes the workbooks the files' tests open, with LibreOffice as a person's spreadsheet program
# writes them: each is described below as a flat OpenDocument spreadsheet (.fods, plain XML) and
# saved by LibreOffice (headless) as .ods and .xlsx, and one as a legacy .xls. The damaged
# workbook is a saved one cut short. Needs libreoffice-calc-nogui (apt-get install
# --no-install-recommends libreoffice-calc-nogui), which neither the build nor the tests need.
#
#   bash tests/files/workbooks/make_workbooks.sh     # rewrites the workbooks beside this script
set -euo pipefail
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

header='<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2"
 office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:automatic-styles>
  <number:date-style style:name="N1"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
  <number:time-style style:name="N2"><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/></number:time-style>
  <number:boolean-style style:name="N3"><number:boolean/></number:boolean-style>
  <number:percentage-style style:name="N4"><number:number number:decimal-places="0" number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
  <style:style style:name="datum" style:family="table-cell" style:data-style-name="N1"/>
  <style:style style:name="cas" style:family="table-cell" style:data-style-name="N2"/>
  <style:style style:name="pravda" style:family="table-cell" style:data-style-name="N3"/>
  <style:style style:name="procento" style:family="table-cell" style:data-style-name="N4"/>
 </office:automatic-styles>
 <office:body>
  <office:spreadsheet>'
footer='  </office:spreadsheet>
 </office:body>
</office:document>'

text() { printf '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' "$1"; }
number() { printf '<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$1"; }
formula() { printf '<table:table-cell table:formula="of:=%s" office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$2" "$2"; }
error() { printf '<table:table-cell table:formula="of:=%s"/>' "$1"; }
date() { printf '<table:table-cell table:style-name="datum" office:value-type="date" office:date-value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$1"; }
clock() { printf '<table:table-cell table:style-name="cas" office:value-type="time" office:time-value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$1"; }
truth() { printf '<table:table-cell table:style-name="pravda" office:value-type="boolean" office:boolean-value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$1"; }
percent() { printf '<table:table-cell table:style-name="procento" office:value-type="percentage" office:value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$1"; }
empty() { printf '<table:table-cell/>'; }
row() { printf '    <table:table-row>%s</table:table-row>\n' "$*"; }

# Two sheets of cells of every kind, and a third one left empty.
{
  echo "$header"
  echo '   <table:table table:name="Měření">'
  row "$(text Jméno)$(text 'Výška [cm]')$(text Narozen)$(text Dvojnásobek)$(text Poznámka)$(text Podíl)"
  row "$(text Anna)$(number 165.5)$(date 2011-03-14)$(formula '[.B2]*2' 331)$(text ok)$(number 0.1)"
  row "$(text Petr)$(number 180)$(date 2010-11-02)$(formula '[.B3]*2' 360)$(empty)$(number 1E-05)"
  row "$(text Eva)$(empty)$(clock PT12H30M00S)$(error '1/0')$(truth true)$(percent 0.25)"
  row "$(text Jan)$(number 172.25)$(empty)$(formula '[.B5]*2' 344.5)$(text 12)$(number -12345678.9)"
  echo '   </table:table>'
  echo '   <table:table table:name="Teploty">'
  row "$(text 'Teplota °C')"
  row "$(number 21.5)"
  row "$(number -3)"
  row "$(formula '[.A2]+[.A3]' 18.5)"
  echo '   </table:table>'
  echo '   <table:table table:name="Prázdný">'
  row "$(empty)"
  echo '   </table:table>'
  echo "$footer"
} >"$work/tabulka.fods"

# One sheet, one column under its heading: a list.
{
  echo "$header"
  echo '   <table:table table:name="List1">'
  row "$(text Body)"
  row "$(number 7)"
  row "$(number 9.5)"
  row "$(number 10)"
  echo '   </table:table>'
  echo "$footer"
} >"$work/sloupec.fods"

# Formulas whose results are errors, beside one whose result is a number.
{
  echo "$header"
  echo '   <table:table table:name="Chyby">'
  row "$(text Vzorec)$(text Výsledek)"
  row "$(text 'podíl nulou')$(error '1/0')"
  row "$(text 'chybějící hodnota')$(error 'NA()')"
  row "$(text 'text místo čísla')$(error '&quot;a&quot;+1')"
  row "$(text 'neznámá funkce')$(error 'NEEXISTUJE(1)')"
  row "$(text 'číslo')$(error '2*3')"
  echo '   </table:table>'
  echo "$footer"
} >"$work/chyby.fods"

# A long sheet, 1500 rows of a name, a measurement and its double, with a gap in every seventh
# row.
{
  echo "$header"
  echo '   <table:table table:name="Dlouhý">'
  row "$(text Jméno)$(text Délka)$(text Dvojnásobek)"
  for ((k = 1; k <= 1500; k++)); do
    hundredths=$((k * 37 % 1000 * 100 + k % 100))
    value=$(printf '%d.%02d' $((hundredths / 100)) $((hundredths % 100)))
    double=$(printf '%d.%02d' $((hundredths * 2 / 100)) $((hundredths * 2 % 100)))
    if ((k % 7 == 0)); then
      printf '    <table:table-row>%s%s%s</table:table-row>\n' "$(text "Vzorek $k")" \
        "$(empty)" "$(empty)"
    else
      printf '    <table:table-row>%s%s%s</table:table-row>\n' "$(text "Vzorek $k")" \
        "$(number "$value")" "$(formula "[.B$((k + 1))]*2" "$double")"
    fi
  done
  echo '   </table:table>'
  echo "$footer"
} >"$work/dlouhy.fods"

# LibreOffice takes its own profile, so that it neither needs nor touches the user's.
office=(soffice -env:UserInstallation=file://"$work"/profile --headless)
"${office[@]}" --convert-to ods --outdir "$work" "$work/tabulka.fods" "$work/sloupec.fods" \
  "$work/chyby.fods" "$work/dlouhy.fods"
"${office[@]}" --convert-to xlsx --outdir "$work" "$work/tabulka.fods" "$work/sloupec.fods" \
  "$work/chyby.fods" "$work/dlouhy.fods"
"${office[@]}" --convert-to xls --outdir "$work" "$work/sloupec.fods"

cp "$work/tabulka.ods" "$work/tabulka.xlsx" "$work/sloupec.ods" "$work/sloupec.xlsx" \
  "$work/chyby.ods" "$work/chyby.xlsx" "$work/dlouhy.ods" "$work/dlouhy.xlsx" .
cp "$work/sloupec.xls" stary.xls
# A download broken off: the first half of a workbook, without the zip's directory at its end.
head -c "$(($(stat -c %s tabulka.xlsx) / 2))" tabulka.xlsx >poskozeny.xlsx
ls -l ./*.ods ./*.xlsx ./*.xls
