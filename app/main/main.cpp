#include <cstdio>

int main() {
    std::puts("Vistrel: no screen exists yet.");
    return 0;
}
