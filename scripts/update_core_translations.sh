#!/usr/bin/env bash
# Brings the core's catalogues up to date with the texts in the core's sources (everything under
# src/ but the desktop skin and the command-line front end), keeping the translations made so far;
# new texts come in unfinished, to be translated before the build takes them. The command run is:
#   lupdate -tr-function-alias translate+=Tr -locations none -no-obsolete \
#     src/app src/base ... src/upgrade -target-language LANG -ts src/i18n/translations/tandril_core_LANG.ts
# `Tr` (base/translate.h) is the core's UTF-8 form of QCoreApplication::translate, hence the alias.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
folders=()
for folder in src/*/; do
  case "$folder" in
    src/gui/ | src/cli/ | src/i18n/) ;;
    *) folders+=("${folder%/}") ;;
  esac
done
for lang in en fr; do
  "$lupdate" -tr-function-alias translate+=Tr -locations none -no-obsolete "${folders[@]}" \
    -target-language "$lang" -ts "src/i18n/translations/tandril_core_${lang}.ts"
done
