import QtQuick

// A damped spring, given by the period of its swing in seconds and the fraction of critical damping.
SpringAnimation {
    property real response: 0.3
    property real dampingFraction: 0.8

    // The base type takes its constants for each step of 16 ms.
    spring: Math.pow(2 * Math.PI / response, 2) * 0.016
    damping: 4 * Math.PI * dampingFraction / response * 0.016
    epsilon: 0.005
}
