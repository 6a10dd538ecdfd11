// A login screen that cannot be drawn: its root is no visual item.
import QtQml

QtObject {}
