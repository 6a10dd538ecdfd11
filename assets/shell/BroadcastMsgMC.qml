// The announcement banner over the portrait lobby (1080 wide; placed at 0, 0 unscaled).
// States 1 to 186: 1 rests; played from 2 it slides in, holds and is gone at 186. The clip `msgMC`
// holds the text `msgTxt` and draws the background that fits it.
import Rummy.Look

Banner {
    wide: false
}
