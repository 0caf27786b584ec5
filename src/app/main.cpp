#include <cstdio>

int main() {
    std::puts("vorlu: not playable yet");
    return 0;
}
