"""The names each stage's scene script gives and its code looks up, one
module a stage; tools/scenes/names_header.py writes the stage's C++ header
from it."""
