import QtQuick

// A home with nothing in it but a name, to find it by.
Item {
    objectName: "home"
}
