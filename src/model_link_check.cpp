// Links the whole paper model with Qt Core and the arithmetic only (see
// src/CMakeLists.txt): a model source that calls into the widgets, the database or
// the shell leaves an undefined symbol here and the build stops.
int main() { return 0; }
