import QtQuick
import Korvale

// The countdown ring of the lobby's phases: seconds left out of a full length, gold while more than 5 seconds
// remain and red from 5 down, the time and a label in capitals in the middle.
VelkyKruh {
    prumer: 112
    barvaKlidu: Tema.zlata
}
