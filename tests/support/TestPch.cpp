// Anchor of the precompiled header that every test program reuses; the
// target exists only to build that header once.
