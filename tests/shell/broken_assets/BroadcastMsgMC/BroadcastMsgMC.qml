// A banner that cannot be drawn: its root is no visual item.
import QtQml

QtObject {}
