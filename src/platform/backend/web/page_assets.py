#!/usr/bin/env python3
"""Copies the game's content folder for the page: without the sources that make its pictures and
sounds, without the desktop window's icons (the page has its own), and with every PNG made
smaller by PNGQUANT (a palette of up to 256 colours with alpha; a picture that would lose too much
is copied as it is). Usage: page_assets.py PNGQUANT SOURCE_FOLDER OUTPUT_FOLDER"""
import shutil
import subprocess
import sys
from pathlib import Path

LEFT_OUT_FOLDERS = {Path("Resources/Images/icons")}
LEFT_OUT_SUFFIXES = {".cpp"}
# pngquant's exit status when the picture would fall below the quality asked for.
QUALITY_TOO_LOW = 99


def wanted(relative):
    return relative.suffix not in LEFT_OUT_SUFFIXES and not any(
        folder in relative.parents for folder in LEFT_OUT_FOLDERS)


def copy_picture(pngquant, source, target):
    result = subprocess.run([pngquant, "--quality=70-95", "--speed=1", "--strip", "--force",
                             "--output", str(target), "--", str(source)], check=False)
    if result.returncode == QUALITY_TOO_LOW:
        shutil.copyfile(source, target)
    elif result.returncode != 0:
        sys.exit(f"pngquant failed on {source} ({result.returncode})")


def main(pngquant, source_folder, output_folder):
    source_folder, output_folder = Path(source_folder), Path(output_folder)
    if output_folder.exists():
        shutil.rmtree(output_folder)
    for source in sorted(source_folder.rglob("*")):
        relative = source.relative_to(source_folder)
        if source.is_dir() or not wanted(relative):
            continue
        target = output_folder / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        if source.suffix == ".png":
            copy_picture(pngquant, source, target)
        else:
            shutil.copyfile(source, target)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
