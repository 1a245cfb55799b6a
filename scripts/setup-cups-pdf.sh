#!/bin/sh
# Makes a PDF printer the system's default, for the printing tests and for
# looking at printed pages: installs CUPS with the cups-pdf driver if they are
# missing, starts the CUPS scheduler if it is not running, and adds a queue
# that writes each job as a PDF file (into ~/PDF of the user who printed; see
# /etc/cups/cups-pdf.conf). Beside it, two queues of the same printer that the
# tests make a process's default: PDF-recusa rejects jobs (cupsreject), and
# PDF-pausa takes them and holds them (cupsdisable). Safe to run again: what
# is already set up stays.
#
# Usage: scripts/setup-cups-pdf.sh [queue-name]   (default: PDF)
set -eu

queue="${1:-PDF}"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd

if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    exec sudo -- "$0" "$@"
  fi
  echo "setup-cups-pdf: needs root (or sudo) to set up CUPS" >&2
  exit 1
fi

"$(dirname "$0")/ensure-packages" cups cups-client printer-driver-cups-pdf \
  poppler-utils fonts-dejavu-core

scheduler_running() { lpstat -r 2>/dev/null | grep -q "is running"; }

if ! scheduler_running; then
  echo "setup-cups-pdf: starting cupsd"
  mkdir -p /run/cups
  /usr/sbin/cupsd
  tries=0
  until scheduler_running; do
    tries=$((tries + 1))
    if [ "$tries" -gt 60 ]; then
      echo "setup-cups-pdf: cupsd did not start" >&2
      exit 1
    fi
    sleep 0.5
  done
fi

if ! lpstat -p "$queue" >/dev/null 2>&1; then
  echo "setup-cups-pdf: adding queue $queue"
  # -P takes the driver's PPD file directly; CUPS warns that printer drivers
  # are deprecated, which does not matter here.
  lpadmin -p "$queue" -v cups-pdf:/ -P "$ppd" -E 2>/dev/null
fi
cupsenable "$queue"
cupsaccept "$queue"
lpadmin -d "$queue"

for extra in PDF-recusa PDF-pausa; do
  if ! lpstat -p "$extra" >/dev/null 2>&1; then
    echo "setup-cups-pdf: adding queue $extra"
    lpadmin -p "$extra" -v cups-pdf:/ -P "$ppd" -E 2>/dev/null
  fi
done
cupsreject -r "fila de teste que recusa trabalhos" PDF-recusa
cupsenable PDF-recusa
cupsaccept PDF-pausa
cupsdisable -r "fila de teste parada" PDF-pausa

lpstat -d
