#!/usr/bin/env python3
"""The decoration stage (a stand-in until it is built)."""
from standin import write_standin

write_standin("decoration")
