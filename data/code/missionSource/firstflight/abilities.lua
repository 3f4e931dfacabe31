-- First Flight 4, Abilities: special abilities and heat. Skimmers too quick
-- to chase on thrust alone.
function init()
  stage.trackFaction = 3
  stage.trackBeacons = 3
  stage.loadMap('abilities')
  stage.setMusic('music_battle.ogg', 0)
  stage.addMessageToGroup(0, 'stolenrobot', 'SKIMMERS. THEY DIVE IN, FIRE ONE VOLLEY AND RUN. YOU WILL NOT CATCH THEM BY FLYING NICELY.')
  stage.addMessageToGroup(0, 'stolenrobot', 'PRESS [' .. stage.controlName('ability') .. '] FOR YOUR SHIP ABILITY. EVERY SHIP HAS ITS OWN: SHIELDS, BLINKS, BURSTS.')
  stage.addMessageToGroup(0, 'stolenrobot', 'ABILITIES HEAT THE SHIP. OVERHEAT AND EVERYTHING SHUTS DOWN UNTIL IT COOLS. I FIND THIS RELATABLE.')
  stage.addMessageToGroup(1, 'stolenrobot', 'WELL USED. THE SKIMMERS WILL TELL THEIR FRIENDS. THEY HAVE MANY FRIENDS.')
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
