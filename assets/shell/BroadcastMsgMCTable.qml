// The announcement banner across a landscape table (1920 wide; placed at 0, 0 and scaled as a table
// is, 0.565 across and 1.78 down). States and children are those of BroadcastMsgMC.
import Rummy.Look

Banner {
    wide: true
}
