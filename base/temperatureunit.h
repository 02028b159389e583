#pragma once

// Degrees Celsius and degrees Fahrenheit, one way and the other. Every temperature the program
// shows in Fahrenheit is converted here, in this order of operations, so that a value converted
// on two surfaces gives the same digits on both.
namespace TemperatureUnit {

// A difference of two temperatures (a span, a level in hundredths from the freezing point).
inline double DifferenceToFahrenheit(double celsius) { return celsius * 9.0 / 5.0; }
inline double DifferenceToCelsius(double fahrenheit) { return fahrenheit * 5.0 / 9.0; }

inline double ToFahrenheit(double celsius) { return DifferenceToFahrenheit(celsius) + 32.0; }
inline double ToCelsius(double fahrenheit) { return DifferenceToCelsius(fahrenheit - 32.0); }

// In the unit shown, and back: unchanged while Celsius is shown.
inline double Shown(double celsius, bool celsiusShown) { return celsiusShown ? celsius : ToFahrenheit(celsius); }
inline double FromShown(double shown, bool celsiusShown) { return celsiusShown ? shown : ToCelsius(shown); }

} // namespace TemperatureUnit
