"""What the file generators under tools/ share: write their outputs, or with
--check only compare them, so ctest fails when a generated file was edited by
hand or left stale."""
import os
import sys


def write_or_check(argv, outputs, root, tool, advice):
    """outputs: {path: text}. Returns the exit status; paths are reported
    relative to root. advice ends the stale message ("run ...")."""
    check = argv[1:] == ["--check"]
    if argv[1:] and not check:
        sys.exit(f"usage: {tool}.py [--check]")
    stale = []
    for path, text in outputs.items():
        try:
            with open(path, encoding="utf-8") as f:
                same = f.read() == text
        except FileNotFoundError:
            same = False
        if same:
            continue
        if check:
            stale.append(os.path.relpath(path, root))
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stale:
        print(f"{tool}: {advice}:\n  " + "\n  ".join(stale), file=sys.stderr)
        return 1
    return 0
