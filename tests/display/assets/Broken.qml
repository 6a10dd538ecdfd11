import QtQuick

Item {
    width: 10
    height: nonsense.height
    NoSuchType {}
}
