#pragma once
// Sine, cosine and the inverse functions of the drawing's arcs and of the workshop's figures,
// the same to the last bit on every machine. C libraries round sin, cos and acos apart in the
// last bit for some arguments (glibc and the browser's, for one), and a last bit is enough to
// move a pixel that lies on the boundary between two, or a workshop figure's last digit. These
// use only + - * / and sqrt, which IEEE 754 rounds the same everywhere (no fused multiply-add:
// the build has -ffp-contract=off), so every machine gets the same bits. sin and cos are within
// a unit of the last place of the C library's, the inverse functions within two.
namespace ruota::trig {

double sin(double x);
double cos(double x);
// The angle of the point (x, y), from -pi to pi, with the signs of zeros as IEEE's atan2.
double atan2(double y, double x);
// NaN outside -1 to 1.
double asin(double s);
double acos(double c);

}  // namespace ruota::trig
