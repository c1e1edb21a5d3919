// Writes sea/heading_table.inc: the cosine and sine of every whole degree,
// each the double nearest the true value. The game steps along whole-degree
// headings with this table instead of the C library's cos and sin, so a
// voyage moves the same bits under every compiler and C library, and a
// recorded voyage sails again exactly. Run once; the output is committed.
//   make_heading_table > sea/heading_table.inc
#include <cmath>
#include <cstdio>

int main()
{
    // From the first octant by symmetry: sin(90 - k) is exactly cos(k), and
    // each quarter turn only swaps and negates.
    const long double pi = 3.141592653589793238462643383279502884L;
    double c[360], s[360];
    for (int k = 0; k <= 45; ++k) {
        c[k] = double(cosl(k * pi / 180));
        s[k] = double(sinl(k * pi / 180));
    }
    for (int k = 46; k <= 90; ++k) {
        c[k] = s[90 - k];
        s[k] = c[90 - k];
    }
    for (int k = 91; k < 360; ++k) {
        const int quarter = k / 90, r = k % 90;
        const double cr = c[r], sr = s[r];
        c[k] = quarter == 1 ? -sr : quarter == 2 ? -cr : sr;
        s[k] = quarter == 1 ? cr : quarter == 2 ? -sr : -cr;
    }
    std::printf("// Made by tools/make_heading_table.cpp: {cos, sin} of 0 to 359 degrees.\n");
    for (int k = 0; k < 360; ++k)
        std::printf("{%a, %a},\n", c[k] + 0.0, s[k] + 0.0);
    return 0;
}
