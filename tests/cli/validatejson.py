#!/usr/bin/env python3
"""Validates the JSON document on standard input against a JSON schema file.

   validatejson.py SCHEMA < document.json

Exit status 0 when the document is valid; 1 with every error on standard error otherwise;
2 when the schema or the document cannot be read."""
import json
import sys

import jsonschema


def main():
    try:
        with open(sys.argv[1], encoding="utf-8") as f:
            schema = json.load(f)
        document = json.load(sys.stdin)
    except (OSError, ValueError, IndexError) as error:
        print(f"validatejson: {error}", file=sys.stderr)
        return 2
    validator = jsonschema.Draft202012Validator(schema)
    jsonschema.Draft202012Validator.check_schema(schema)
    errors = sorted(validator.iter_errors(document), key=lambda e: list(e.path))
    for error in errors:
        where = "/".join(str(p) for p in error.path) or "(document)"
        print(f"{where}: {error.message}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
