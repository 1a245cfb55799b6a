#!/bin/sh
# Imports three Bibles nobody here wrote, exported from Debian's SWORD
# modules with mod2osis: the World English Bible (Strong's numbers, notes
# between words, deuterocanonical books, lists that cross verses, a glossary
# inside its last verse, psalm titles), the Reina-Valera 1909 and the King
# James Version (end tags of elements never opened inside verses, USFM
# markers left in the text). Every verse is compared with what SWORD's own
# diatheke prints for it. Skipped (77) when the modules, mod2osis, diatheke
# or python3 are not installed; .ci/install-sword-modules installs them.
# Their text stays in the build tree and is checked by digests only.
set -eu
build_dir=$1
import=$2
core_tests=$3  # runs RealTranslationTest on each imported folder
fail() { echo "FAIL: $*" >&2; exit 1; }
modules="engWEB2015eb spaRV1909eb engKJV2006eb"
for tool in mod2osis diatheke python3; do
  command -v $tool >/dev/null || { echo "$tool not installed"; exit 77; }
done
for module in $modules; do
  [ -e "/usr/share/sword/mods.d/$module.conf" ] ||
    { echo "SWORD module $module not installed"; exit 77; }
done

real="$build_dir/real"
mkdir -p "$real"
export_osis() {  # module -> OSIS file, exported once per build tree
  [ -s "$real/$1.osis.xml" ] ||
    { mod2osis "$1" >"$real/$1.osis.tmp" 2>/dev/null &&
      mv "$real/$1.osis.tmp" "$real/$1.osis.xml"; }
}
digest() { tr -d '\r' | sha256sum | cut -c1-16; }

for module in $modules; do
  export_osis "$module"
  # Each run imports afresh: a folder a build from before the importer's
  # mark left here would be refused as the user's own.
  rm -rf "${real:?}/$module"
  out=$("$import" "$real/$module.osis.xml" "$real/$module") ||
    fail "$module: import refused"
  for f in VELHO.DAT NOVO.DAT VELHO.IDX NOVO.IDX TRADUCAO.TXT; do
    [ -s "$real/$module/$f" ] || fail "$module: no $f"
  done
  [ "$(wc -l <"$real/$module/VELHO.IDX")" -eq 929 ] || fail "$module: Old captions"
  [ "$(wc -l <"$real/$module/NOVO.IDX")" -eq 260 ] || fail "$module: New captions"
  grep -q "abreviatura=$module" "$real/$module/TRADUCAO.TXT" ||
    fail "$module: abbreviation not taken from the header"
  echo "$out"
done

web="$real/engWEB2015eb"
# Genesis 1:1 with "God" and "created" apart although only a note lies
# between them in the source.
[ "$(sed -n 2p "$web/VELHO.DAT" | digest)" = 1d574c95afb5e7a0 ] ||
  fail "WEB Genesis 1:1 is not as it reads"
# Revelation 22:21 without the glossary that follows it in the export.
[ "$(tail -n 1 "$web/NOVO.DAT" | digest)" = f2ebc992b3f23a9d ] ||
  fail "WEB Revelation 22:21 holds more than the verse"
[ "$(tail -n 1 "$real/spaRV1909eb/NOVO.DAT" | digest)" = cc3a5ad4355f3d93 ] ||
  fail "RV1909 Revelation 22:21 is not as it reads"
# The deuterocanonical books are skipped and listed.
"$import" "$real/engWEB2015eb.osis.xml" "$web" | grep -q 'deixados de lado: Tob, Jdt' ||
  fail "WEB: skipped books not listed"
# No markup, note or Strong's number reaches the text.
if grep -q -e '<' -e 'strong:' "$web/VELHO.DAT" "$web/NOVO.DAT"; then
  fail "WEB: markup in the text"
fi
# Every verse whole: each verse diatheke prints is found, in order, in the
# imported verse lines (diatheke's plain rendering joins the words around a
# note in the WEB and the RV1909, so spaces do not count there).
for module in $modules; do
  diatheke -b "$module" -f plain -k "Gen 1:1-Rev 22:21" \
    >"$real/$module.diatheke.txt" 2>/dev/null ||
    fail "$module: diatheke"
  spaces=--ignore-spaces
  [ "$module" = engKJV2006eb ] && spaces=
  python3 "$(dirname "$0")/compare_with_diatheke.py" \
    "$real/$module.diatheke.txt" "$real/$module" $spaces ||
    fail "$module: verses not whole"
done
kjv="$real/engKJV2006eb"
# No USFM marker left in the text.
if grep -q -e '\\nd' -e '\\+' "$kjv/VELHO.DAT" "$kjv/NOVO.DAT"; then
  fail "KJV: USFM markers in the text"
fi
# Psalm 3 begins with its canonical title.
tr -d '\r' <"$kjv/VELHO.DAT" | grep -a -A1 '^Salmos 3$' | sed -n 2p |
  grep -q '^1 A Psalm of David, when he fled from Absalom his son\. ' ||
  fail "KJV: Psalm 3's title is not in verse 1"
for module in $modules; do
  ORVALIA_REAL_TRANSLATION="$real/$module" "$core_tests" \
    --gtest_filter='RealTranslationTest.*' >"$real/$module.test.log" 2>&1 ||
    { cat "$real/$module.test.log"; fail "$module: dialogs' core paths"; }
done
echo "three modules imported whole, read, searched and composed"
