-- A warband: the leg's heavy ships (mob group "heavy") behind a screen of
-- small ones.
function setup()
  local lead = generator.getMobGroup('heavy')
  actor.setShipIcon(string.lower(lead) .. '.png')
  actor.scale = 0.5
  actor.rot = -90
  actor.displayName = 'Nemesis warband'
  actor.portrait = 'stolenrobot'
  actor.addWave(generator.getMobGroup('swarm'), 3, 3, 'null', '', 0)
  actor.addWave(lead, 1, 8, 'null', '', 0)
  actor.addWave(generator.getMobGroup('heavy'), 1, 14, 'null', '', 0)
  actor.addMessage('HEAVY CONTACTS. THEIR ARMOUR IS THICK. YOUR ARMOUR IS LESS THICK. PLAN ACCORDINGLY.', 'stolenrobot', 0, 1, 0)
  actor.addTerrain('backdrop_' .. generator.starnodeName)
  actor.addTerrain('music_battle.ogg')
end
