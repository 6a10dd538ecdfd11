// With a GPU, a round box is Rectangle itself: it draws its corners without keeping any picture.
import QtQuick

Rectangle {}
