// The start screen while the version check and the player's address wait for their answers, portrait
// (1080 by 1920): the loading screen's felt and emblem from the first frame, and a busy ring with
// "Connecting..." where the loading bar comes. States: 1 rests (the ground alone); played from 2 the ring
// turns for two minutes at 30 states a second, longer than any call waits, and at the last state rests.
import Rummy.Look

Loading {
    wide: false
    connecting: true
    stateCount: 3602
}
