import QtQuick

SettingsMC1 {}
