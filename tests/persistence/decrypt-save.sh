#!/usr/bin/env bash
# Prints the JSON inside a save file, decrypted by the stock openssl command.
# Usage: FREECELL_SAVE_KEY='<the 32-character key>' tests/persistence/decrypt-save.sh <save file>
set -euo pipefail
file=$1
hex() { od -An -v -tx1 | tr -d ' \n'; }

blob=$(mktemp)
trap 'rm -f "$blob"' EXIT
openssl base64 -d -A -in "$file" -out "$blob"        # IV (16 bytes) + ciphertext
key=$(printf '%s' "$FREECELL_SAVE_KEY" | hex)
iv=$(head -c 16 "$blob" | hex)
tail -c +17 "$blob" | openssl enc -d -aes-256-cbc -K "$key" -iv "$iv"
