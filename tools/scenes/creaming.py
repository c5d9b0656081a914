#!/usr/bin/env python3
"""The creaming stage (a stand-in until it is built)."""
from standin import write_standin

write_standin("creaming")
