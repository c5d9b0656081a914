#!/usr/bin/env python3
"""The mixing stage (a stand-in until it is built)."""
from standin import write_standin

write_standin("mixing")
