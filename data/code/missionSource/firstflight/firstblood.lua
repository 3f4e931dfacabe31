-- First Flight 3, First Blood: the first fight. Two raiders that shoot back.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('firstblood')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'TWO PIRATE RAIDERS ON SCANNER. THESE ONES SHOOT BACK. I DID NOT TURN THEM OFF.')
  stage.addMessageToGroup(0, 'stolenrobot', 'KEEP MOVING. A RAIDER CIRCLES ITS PREY, SO CUT ACROSS ITS CIRCLE AND FIRE WHERE IT IS GOING.')
  stage.addMessageToGroup(1, 'stolenrobot', 'BOTH RAIDERS DOWN. YOU MAY NOW CALL YOURSELF A PILOT. QUIETLY.')
  stage.activateMessageGroup(0)
end

function update()
  stage.borders()
  if stage.vars.get("done") == 0 and stage.countTrackedShips() == 0 then
    stage.vars.set("done", 1)
    stage.activateMessageGroup(1)
    stage.finish()
  end
end
