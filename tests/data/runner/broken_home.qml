import QtQuick

// Does not compile: the window's content cannot be created.
Item {
    width: 10 +
}
