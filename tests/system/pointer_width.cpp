// Ends with the width of its pointers in bits, and does nothing else: a machine that runs it and
// gets that code back runs programs of its build's bitness.
int main() { return static_cast<int>(sizeof(void*) * 8); }
